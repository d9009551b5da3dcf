/*
 * Turns computed resonances, crossings and pressure traces into translated strings for display.
 * Cells converts ready-made text cells, and the row functions then insert, pick or reword columns
 * by position, so they depend on the column order of the cells they are given.
 * CriticalPressureText and TraceNotes build sentences out of formatted numbers. Nothing is kept
 * between calls: the decimal separator comes in with each one.
 */
#include "ui/ChartTexts.h"

#include <algorithm>
#include <cmath>

#include "model/ThinRing.h"
#include "ui/Tr.h"
#include "view/FloatFault.h"
#include "view/Inputs.h"
#include "view/TraceNotes.h"

namespace {

QString Text(double value, TNumberFormat format, const std::string& separator) {
    return QString::fromStdString(FormatNumber(value, format, separator));
}

} // namespace

QStringList Cells(const std::vector<std::string>& cells) {
    QStringList row;
    for (const std::string& cell : cells) row << QString::fromStdString(cell);
    return row;
}

QStringList ResonanceRow(const TResonance& resonance, const TModeComparison& mode, bool compared,
                         const std::string& separator, TForceDirection force) {
    // The family and the mode before the damping ratio, which stays the last column as on the command line.
    QStringList row = Cells(ResonanceCells(resonance, mode, compared, separator));
    // NaturalRow reads this cell back as row[6], so the two positions must change together.
    row.insert(6, FamilyModeText(mode, force));
    return row;
}

QString FamilyModeText(const TModeComparison& m, TForceDirection force) {
    // The family is tested first: the antisymmetric mark belongs to in-plane modes, and an
    // out-of-plane mode reads the same whatever the force.
    if (m.family == TModeFamily::OutOfPlane) return Tr("ringvib", "из плоскости n = %1").arg(m.n);
    if (force == TForceDirection::Tangential) return Tr("ringvib", "в плоскости n = %1, антисимметричная").arg(m.n);
    return Tr("ringvib", "в плоскости n = %1").arg(m.n);
}

// Builds the whole resonance row and picks four of its columns, so both tables show the same text
// for the same value.
QStringList NaturalRow(const TResonance& r, const TModeComparison& m, bool compared, const std::string& separator,
                       TForceDirection force) {
    const QStringList row = ResonanceRow(r, m, compared, separator, force);
    return QStringList{row[6], row[1], row[4], row[5]};
}

QStringList CrossingRow(const TPressureCrossing& crossing, const std::string& separator) {
    QStringList row = Cells(CrossingCells(crossing, separator));
    if (crossing.outOfPlane) row[1] = Tr("ringvib", "%1 из плоскости").arg(row[1]);
    return row;
}

QColor ModeColour(int n) {
    const TColor c = ModeColor(n);
    return QColor(c.r, c.g, c.b);
}

QString CriticalFormula(TPressureLoad kind, const std::string& separator) {
    return QString::fromStdString(FormatNumber(CriticalPressureFactor(kind, 2), TNumberFormat::General, separator)) +
           QString::fromUtf8("·E·Jn/R³");
}

// The sentence is put together in steps: the ring's own kind of pressure with the other kinds in
// brackets, then the percentage, then the out-of-plane limit before or after it all. The first
// part therefore ends without a full stop, and the pieces added later bring their own punctuation.
QString CriticalPressureText(const TRingParams& params, const std::string& separator) {
    const TPressureLoad kind = params.PressureLoad;
    const double critical = CriticalPressure(params);
    QStringList others;
    for (const TPressureLoadName& other : PressureLoadNames) {
        if (other.kind != kind)
            others << Tr("ringvib", "%1 — %2 = %3 Н/м")
                          .arg(Tr("ringvib", other.windowText), CriticalFormula(other.kind, separator),
                               Text(CriticalPressure(params, other.kind), TNumberFormat::General, separator));
    }
    // One arg call with all five strings fills the places in a single pass, so a percent sign
    // inside an inserted text is not taken for a place.
    QString text = Tr("ringvib", "Критическое давление P₂ = %1 = %2 Н/м (давление %3; %4). Сейчас P = %5 Н/м")
                       .arg(CriticalFormula(kind, separator), Text(critical, TNumberFormat::General, separator),
                            Tr("ringvib", PressureLoadName(kind).windowText), others.join("; "),
                            Text(params.P, TNumberFormat::General, separator));
    // The percentage needs a positive, finite divisor; otherwise it is left out. With P = 50 and a
    // critical pressure of 200 it reads 25 % in the Fixed2 format.
    if (critical > 0 && std::isfinite(critical))
        text += Tr("ringvib", ", %1 % от P₂").arg(Text(100 * params.P / critical, TNumberFormat::Fixed2, separator));
    // A free ring buckles out of its plane too: the lower of the two governs and is named first.
    for (const TCriticalPressure& c : FamilyCriticalPressures(params)) {
        if (c.family != TModeFamily::OutOfPlane) continue;
        // Decides both the wording and the place: the governing sentence ends in a full stop and a
        // space because the main text follows it, the other begins with a full stop because it
        // comes after.
        const bool governs = GoverningCriticalPressure(params).family == TModeFamily::OutOfPlane;
        const QString outOfPlane =
            (governs ? Tr("ringvib", "Свободное кольцо раньше теряет устойчивость из плоскости: P₂ = %1 Н/м (n = %2). ")
                     : Tr("ringvib", ". Из плоскости кольцо теряет устойчивость при P₂ = %1 Н/м (n = %2)"))
                .arg(Text(c.P, TNumberFormat::General, separator))
                .arg(c.n);
        text = governs ? outOfPlane + text : text + outOfPlane;
    }
    // Done last, when all the pieces are joined, so that every number stays on one line with its
    // unit. The unit is looked up through Tr because the text is already translated.
    text.replace(Tr("ringvib", " Н/м"), QString(QChar::Nbsp) + Tr("ringvib", "Н/м"));
    return text;
}

// At most one note on why there are no curves comes first, then the one on suction, which does not
// depend on it, then one note for each group of curves that stop alike.
QStringList TraceNotes(const TRingParams& params, const TPressureTrace& trace, const TRange& range, double wFrom,
                       double wTo, const std::string& separator) {
    // Shadows the helper of the same name to fix the separator; the leading :: is needed to reach
    // the helper from inside the lambda.
    auto Text = [&](double value, TNumberFormat format) { return ::Text(value, format, separator); };
    const TTraceNotes decided = DecideTraceNotes(params, trace);
    QStringList notes;
    if (trace.fault) {
        // the message in place of the chart says it
    } else if (decided.aboveCritical) {
        notes << Tr("ringvib", "Начальное давление не ниже критического P₂: кольцо теряет устойчивость, "
                               "кривых нет.");
    } else if (decided.noResonance) {
        notes << Tr("ringvib", "При P = %1 Н/м в диапазоне частот от %2 до %3 рад/с резонансов нет.")
                     .arg(Text(range.from, TNumberFormat::General), Text(wFrom, TNumberFormat::General),
                          Text(wTo, TNumberFormat::General));
    }
    if (decided.suction)
        notes << Tr("ringvib", "При P < 0 нагрузка к центру уводит кольцо от центра: устойчивого положения там "
                               "нет, штриховые кривые начинаются с P = 0.");
    // The curves that stop at the same pressure for the same reason share one note: at the critical
    // pressure they all do.
    std::vector<std::pair<QString, QStringList>> stops; // the note's end, and its modes
    for (const TTraceStopNote& mode : decided.stops) {
        QString why;
        switch (mode.stop) {
        case TTraceStop::Complete:
            // Goes on to the next mode, not just out of the switch: a complete curve gets no note.
            continue;
        case TTraceStop::Critical:
            why = Tr("ringvib", "давление достигло критического P₂, кольцо теряет устойчивость");
            break;
        case TTraceStop::Lost:
            why = Tr("ringvib", "резонанс потерян");
            break;
        case TTraceStop::Fault:
            // The fault is optional and is read only when present; without it the brackets stay
            // empty.
            why = Tr("ringvib", "ошибка вычислений (%1)").arg(mode.fault ? FloatFaultMessage(*mode.fault) : "");
            break;
        case TTraceStop::Cancelled:
            why = Tr("ringvib", "расчёт прерван");
            break;
        }
        const QString end = Tr("ringvib", "при P = %1 Н/м — %2.").arg(Text(mode.pressure, TNumberFormat::General), why);
        // Groups are matched by the finished wording, so pressures that differ but print alike
        // fall together. If modes 2 and 3 both reach the critical pressure at the same printed P,
        // the first adds an entry and the second joins it, giving "n=2, n=3". The linear search
        // over a vector keeps the groups in the order they first appear.
        auto same = std::find_if(stops.begin(), stops.end(), [&](const auto& s) { return s.first == end; });
        if (same == stops.end()) same = stops.insert(stops.end(), {end, {}});
        same->second << QString("n=%1").arg(mode.n);
    }
    // The singular or plural form is chosen at run time, so both literals carry the translation
    // mark for the tool that collects texts; it could not find them through the expression.
    for (const auto& [end, modes] : stops)
        notes << Tr("ringvib", modes.size() == 1 ? QT_TRANSLATE_NOOP("ringvib", "%1: кривая обрывается %2")
                                                 : QT_TRANSLATE_NOOP("ringvib", "%1: кривые обрываются %2"))
                     .arg(modes.join(", "), end);
    return notes;
}
