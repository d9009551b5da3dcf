/*
 * Words a finished design check as lines of text joined by line breaks: one for buckling, one for
 * stress, then one for each resonance with a positive frequency. It computes no verdict of its
 * own; Verdict and FamilyText only put the check's enumerators into words, and numbers go through
 * CheckNumber with the caller's separator.
 */
#include "ui/CheckPanel.h"

#include <QStringList>

#include "ui/Tr.h"
#include "ui/WindowTexts.h"
#include "view/CheckText.h"

namespace {

// There is no default branch, so a compiler can warn of an enumerator added later; until it is
// handled it would read as "без оценки".
QString Verdict(TVerdict verdict) {
    switch (verdict) {
    case TVerdict::Pass:
        return Tr("ringvib", "выполнено");
    case TVerdict::Fail:
        return Tr("ringvib", "НЕ ВЫПОЛНЕНО");
    case TVerdict::None:
        break;
    }
    return Tr("ringvib", "без оценки");
}

QString FamilyText(TResonanceFamily family) {
    switch (family) {
    case TResonanceFamily::InPlaneBending:
        return Tr("ringvib", "изгиб в плоскости");
    case TResonanceFamily::Breathing:
        return Tr("ringvib", "радиальные колебания");
    case TResonanceFamily::OutOfPlaneBending:
        break;
    }
    return Tr("ringvib", "изгиб из плоскости");
}

} // namespace

QString CheckPanelText(const TDesignCheck& check, const std::string& separator) {
    auto n = [&](double value) { return QString::fromStdString(CheckNumber(value, separator)); };
    QStringList lines;
    const TBucklingCheck& b = check.buckling;
    // Zero and negative pressure take the other branch, where no factor is shown. The places in
    // the text are numbered by argument and not by position: the family is the sixth argument but
    // stands second in the sentence.
    if (b.pressure > 0)
        lines << Tr("ringvib", "Устойчивость: Pкр = %1 (%6, n = %2), запас Pкр/P = %3, требуется %4 — %5")
                     .arg(WithUnit(n(b.critical.P), TPhysical::LineLoad), QString::number(b.critical.n), n(b.factor),
                          n(b.required), Verdict(b.verdict),
                          FamilyText(b.critical.family == TModeFamily::InPlane ? TResonanceFamily::InPlaneBending
                                                                               : TResonanceFamily::OutOfPlaneBending));
    else
        lines << Tr("ringvib", "Устойчивость: давление не сжимает кольцо — %1").arg(Verdict(b.verdict));
    const TStressCheck& s = check.stress;
    // Without fibres the line says how to get them, and none of the stress values are read.
    if (!s.hasFibres) {
        lines << Tr("ringvib", "Напряжение: сечение задано числами, волокон нет — выберите «Сечение…»");
    } else {
        QString line = Tr("ringvib", "Напряжение: |σст| + σa = %1 (узел %2)")
                           .arg(WithUnit(n(s.peak.total), TPhysical::Stress), QString::number(s.peak.node));
        if (s.curved) line += Tr("ringvib", ", кривой брус (R/h < 5), по прямому брусу %1").arg(n(s.straightTotal));
        // The allowable stress is optional: it is dereferenced only when set, and the verdict is
        // shown either way.
        if (s.allowable)
            line += Tr("ringvib", ", допускаемое %1 — %2").arg(n(*s.allowable), Verdict(s.verdict));
        else
            line += Tr("ringvib", ", допускаемое не задано — %1").arg(Verdict(s.verdict));
        lines << line;
    }
    for (const TResonanceCheck& r : check.resonances) {
        // Written as a negation so that NaN is skipped along with zero and negative values.
        if (!(r.resonance > 0)) continue;
        // The separations are fractions and are shown in per cent: 0.15 reads as 15 %.
        lines << Tr("ringvib", "Отстройка (%1): n = %2, %3, w/wn = %4, %5 % при требуемых %6 % — %7")
                     .arg(FamilyText(r.family), QString::number(r.mode),
                          WithUnit(n(r.resonance), TPhysical::CircularFrequency), n(r.ratio), n(100 * r.separation),
                          n(100 * r.required), Verdict(r.verdict));
    }
    return lines.join('\n');
}
