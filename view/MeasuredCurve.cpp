/*
 * Reads a measured resonance curve from a delimited text table, finds its peaks with their damping
 * ratios, and writes the curve out as tab-separated text. ReadMeasuredFile loads the file into
 * memory and passes it to ReadMeasuredCurve, which takes the first meaningful line as the header
 * and lets it decide how the later lines are split, scaled and checked. A fault in the input
 * leaves as a TMeasuredError with its line number, so a caller gets a whole curve or none.
 * MeasuredPeaks relies on the strictly rising frequencies that the reader enforces.
 */
#include "view/MeasuredCurve.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <numbers>

#include "model/Damping.h"
#include "view/NumberFormat.h"
#include "view/Translate.h"

namespace {

// One fault in two wordings: english goes into the exception's message, window is marked for
// translation. Where a fault has a detail, both carry %1 in its place.
struct TFaultText {
    TMeasuredFault fault;
    const char* english;
    const char* window;
};

// Searched by fault, so the order is free except for the first entry, which FaultText falls back
// on. A new fault needs an entry here, or it will be reported as unreadable.
constexpr TFaultText kFaultTexts[] = {
    {TMeasuredFault::Unreadable, "cannot be read (%1)", VIEW_TRANSLATE_NOOP("ringvib", "файл не читается (%1)")},
    {TMeasuredFault::TooLarge, "larger than 16 MiB", VIEW_TRANSLATE_NOOP("ringvib", "файл больше 16 МиБ")},
    {TMeasuredFault::Empty, "no header: the file is empty", VIEW_TRANSLATE_NOOP("ringvib", "нет заголовка: файл пуст")},
    {TMeasuredFault::NoColumns,
     "the header needs a frequency and an amplitude column, separated by tabs, commas or semicolons",
     VIEW_TRANSLATE_NOOP("ringvib", "в заголовке нужны столбцы частоты и амплитуды, разделённые табуляцией, "
                                    "запятой или точкой с запятой")},
    // The units listed are those of the quantities' table (view/Quantities.h).
    {TMeasuredFault::NoUnit, "the frequency's header \"%1\" names no unit: rad/s, Hz, kHz or rpm",
     VIEW_TRANSLATE_NOOP("ringvib", "заголовок частоты «%1» не называет единицу: rad/s, Hz, kHz или rpm "
                                    "(рад/с, Гц, кГц, об/мин)")},
    {TMeasuredFault::NotAFrequency, "the frequency's unit \"%1\" is none of rad/s, Hz, kHz or rpm",
     VIEW_TRANSLATE_NOOP("ringvib", "единица частоты «%1» — не rad/s, Hz, kHz или rpm (рад/с, Гц, кГц, об/мин)")},
    {TMeasuredFault::NotALength, "the amplitude's unit \"%1\" is none of m, mm, cm or um",
     VIEW_TRANSLATE_NOOP("ringvib", "единица амплитуды «%1» — не m, mm, cm или um (м, мм, см, мкм)")},
    {TMeasuredFault::TooFewFields, "%1 field(s), fewer than the header's columns",
     VIEW_TRANSLATE_NOOP("ringvib", "полей: %1, меньше, чем столбцов в заголовке")},
    {TMeasuredFault::NotANumber, "\"%1\" is not a number", VIEW_TRANSLATE_NOOP("ringvib", "«%1» — не число")},
    {TMeasuredFault::NotFinite, "\"%1\" is not a finite number",
     VIEW_TRANSLATE_NOOP("ringvib", "«%1» — не конечное число")},
    {TMeasuredFault::NotPositive, "the frequency must be above 0",
     VIEW_TRANSLATE_NOOP("ringvib", "частота должна быть больше 0")},
    {TMeasuredFault::Negative, "the amplitude must not be negative",
     VIEW_TRANSLATE_NOOP("ringvib", "амплитуда не может быть отрицательной")},
    {TMeasuredFault::NotIncreasing, "the frequency must be above the one before it",
     VIEW_TRANSLATE_NOOP("ringvib", "частота должна быть больше предыдущей")},
    {TMeasuredFault::TooFewPoints, "fewer than three lines of numbers",
     VIEW_TRANSLATE_NOOP("ringvib", "меньше трёх строк с числами")},
};

const TFaultText& FaultText(TMeasuredFault fault) {
    for (const TFaultText& t : kFaultTexts) {
        if (t.fault == fault) return t;
    }
    return kFaultTexts[0];
}

// A field as a message shows it: at most 40 characters.
std::string Shortened(std::string_view text) {
    // 41 characters become the first 37 plus three dots, which is 40 again.
    if (text.size() <= 40) return std::string(text);
    return std::string(text.substr(0, 37)) + "...";
}

// A line of 0 stands for a fault of the input as a whole and leaves out the "line N: " prefix.
std::string Message(TMeasuredFault fault, int line, const std::string& detail) {
    const std::string text = WithArg(FaultText(fault).english, detail);
    return line > 0 ? "line " + std::to_string(line) + ": " + text : text;
}

// The result is a view into the argument, so it must not outlive that text. Dropping '\r' is what
// lets files with CRLF line ends be split at '\n' alone.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The fields of a line, each trimmed and unquoted ("" inside quotes is one quote).
std::vector<std::string> Fields(std::string_view line, char separator) {
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // Inside quotes a separator is plain text: "Frequency, Hz",x splits at commas into
        // Frequency, Hz and x. A quote that is never closed runs to the end of the line.
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"' && Trimmed(field).empty()) {
            // A quote opens a quoted part only where nothing but blanks precede it in the field,
            // and those blanks are dropped. After other text it is kept as an ordinary character.
            field.clear();
            quoted = true;
        } else if (c == separator) {
            fields.emplace_back(Trimmed(field));
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field has no separator after it, so it is added here. An empty line therefore gives
    // one empty field, not none.
    fields.emplace_back(Trimmed(field));
    return fields;
}

// Changes ASCII letters only and passes other bytes through, so UTF-8 text stays intact but
// Cyrillic capitals stay capitals.
std::string Lower(std::string_view s) {
    std::string lower(s);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The number of a field; `exponent` scales it by a power of ten, as a decimal unit of its column does.
double Number(const std::string& field, int line, bool commaDecimal, int exponent = 0) {
    std::string text = field;
    // "1,5" becomes "1.5". Text that already has a point keeps its commas, so "1,234.5" is refused
    // below and not silently misread.
    if (commaDecimal && text.find('.') == std::string::npos) std::replace(text.begin(), text.end(), ',', '.');
    // std::from_chars accepts a minus sign but no leading plus.
    if (!text.empty() && text.front() == '+') text.erase(0, 1);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must reach the end of the text, so "12abc" is refused although its start is a
    // number.
    if (text.empty() || end != text.data() + text.size() || ec == std::errc::invalid_argument)
        throw TMeasuredError(TMeasuredFault::NotANumber, line, Shortened(field));
    // std::from_chars also accepts "inf" and "nan", which the finiteness test catches.
    if (ec == std::errc::result_out_of_range || !std::isfinite(value))
        throw TMeasuredError(TMeasuredFault::NotFinite, line, Shortened(field));
    if (exponent == 0) return value;
    try {
        // The text is parsed again with the exponent, because value has already been rounded to a
        // double. It is known to be a finite number by now, so a failure here is reported as
        // NotFinite and TConvertError does not escape.
        return ParseNumber(text, ".", exponent);
    } catch (const TConvertError&) {
        throw TMeasuredError(TMeasuredFault::NotFinite, line, Shortened(field));
    }
}

bool IsWordBreak(char c) { return c == ' ' || c == '\t' || c == '_' || c == ',' || c == ';'; }

// The unit a header's field names for its quantity. The text inside its last brackets, "(kHz)" or
// "[kHz]", is meant as a unit whatever it holds: one that is not the quantity's is refused. Without
// brackets its last word (after a blank, "_", "," or ";"), or that word's part after a "/" ("f/Hz"), is
// the unit where it is one of the quantity's; none otherwise.
const TUnit* HeaderUnit(std::string_view field, TPhysical physical, TMeasuredFault unknown, int line) {
    const std::size_t close = field.find_last_of(")]");
    if (close != std::string_view::npos) {
        const std::size_t open = field.find_last_of(field[close] == ')' ? '(' : '[', close);
        // A closing bracket without its opening partner falls through to the search by last word.
        if (open != std::string_view::npos) {
            const std::string_view inside = Trimmed(field.substr(open + 1, close - open - 1));
            // Empty brackets count as no unit. The caller decides what that means: an error for
            // the frequency, the default for the amplitude.
            if (inside.empty()) return nullptr;
            if (const TUnit* unit = FindUnit(physical, inside, true)) return unit;
            throw TMeasuredError(unknown, line, Shortened(inside));
        }
    }
    // In "freq_Hz" end stays at 7 and begin stops at 5, just after the underscore, which leaves
    // "Hz".
    std::size_t end = field.size();
    while (end > 0 && IsWordBreak(field[end - 1])) --end;
    std::size_t begin = end;
    while (begin > 0 && !IsWordBreak(field[begin - 1])) --begin;
    const std::string_view word = field.substr(begin, end - begin);
    // The whole word is tried before its part after a slash, because a unit may hold a slash
    // itself, as rad/s does. For "w/rad/s" the cut at the first slash still leaves "rad/s".
    if (const TUnit* unit = FindUnit(physical, word, true)) return unit;
    const std::size_t slash = word.find('/');
    if (slash != std::string_view::npos) return FindUnit(physical, word.substr(slash + 1), true);
    return nullptr;
}

} // namespace

// The base class is built first, so Message reads detail before it is moved into detail_.
TMeasuredError::TMeasuredError(TMeasuredFault fault, int line, std::string detail)
    : std::runtime_error(Message(fault, line, detail)), fault_(fault), line_(line), detail_(std::move(detail)) {}

// Both functions return the text with %1 still in it; filling in the detail is up to the caller.
const char* MeasuredFaultText(TMeasuredFault fault) { return FaultText(fault).english; }
const char* MeasuredFaultWindowText(TMeasuredFault fault) { return FaultText(fault).window; }

TMeasuredCurve ReadMeasuredCurve(std::string_view text) {
    TMeasuredCurve curve;
    // Zero also means that no header has been read yet.
    char separator = 0;
    // A phaseColumn of 0 means no phase, which is unambiguous because columns 0 and 1 are the
    // frequency and the amplitude.
    std::size_t columns = 0, phaseColumn = 0;
    bool phaseInRadians = false;
    int line = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Blank and comment lines are counted too, so the number in a message matches the line in
        // the file.
        ++line;
        const std::string_view content = Trimmed(raw);
        if (content.empty() || content.front() == '#') continue;
        // A tab anywhere in the header wins over a comma, and a comma over a semicolon, even
        // inside quotes. A header split by semicolons must therefore hold no comma.
        if (!separator) {
            // The header: its separator, the frequency's unit, the phase's column.
            separator = Contains(content, "\t")  ? '\t'
                        : Contains(content, ",") ? ','
                        : Contains(content, ";") ? ';'
                                                 : 0;
            if (!separator) throw TMeasuredError(TMeasuredFault::NoColumns, line);
            const std::vector<std::string> header = Fields(content, separator);
            // The first two columns are taken by position; their names need only be non-empty.
            if (header.size() < 2 || header[0].empty() || header[1].empty())
                throw TMeasuredError(TMeasuredFault::NoColumns, line);
            curve.frequencyUnit =
                HeaderUnit(header[0], TPhysical::CircularFrequency, TMeasuredFault::NotAFrequency, line);
            if (!curve.frequencyUnit) throw TMeasuredError(TMeasuredFault::NoUnit, line, Shortened(header[0]));
            curve.hertz = curve.frequencyUnit->factor != 1;
            // An amplitude without a unit is in metres, as it always was.
            if (const TUnit* unit = HeaderUnit(header[1], TPhysical::Length, TMeasuredFault::NotALength, line))
                curve.amplitudeUnit = unit;
            columns = 2;
            for (std::size_t i = 2; i < header.size(); ++i) {
                const std::string name = Lower(header[i]);
                // Both Cyrillic spellings are needed because Lower leaves that capital alone.
                if (Contains(name, "phase") || Contains(name, "фаза") || Contains(name, "Фаза")) {
                    phaseColumn = i;
                    // Data lines must reach the phase column but need not go beyond it. For a
                    // header f,x,note,phase the phaseColumn is 3 and columns is 4.
                    columns = i + 1;
                    phaseInRadians = Contains(name, "rad") || Contains(name, "рад");
                    curve.hasPhase = true;
                    break;
                }
            }
            continue;
        }
        const std::vector<std::string> fields = Fields(content, separator);
        if (fields.size() < columns)
            throw TMeasuredError(TMeasuredFault::TooFewFields, line, std::to_string(fields.size()));
        // A comma can be a decimal sign only where it does not separate the fields.
        const bool commaDecimal = separator != ',';
        TMeasuredPoint p{};
        // A decimal unit scales the typed decimal, so that "1.5" kHz is read as "1500" Hz would be.
        const TUnit& frequency = *curve.frequencyUnit;
        const double f = Number(fields[0], line, commaDecimal, frequency.exponent);
        p.w = frequency.factor == 1 ? f : frequency.factor * f;
        // A frequency or a phase beyond a double's range once converted is as unreadable as one beyond
        // it as written.
        if (!std::isfinite(p.w)) throw TMeasuredError(TMeasuredFault::NotFinite, line, Shortened(fields[0]));
        // Only the exponent is applied, not a factor, so a length unit has to be a power of ten of
        // the metre. With an exponent of -3, "2" is stored as 0.002.
        p.amplitude = Number(fields[1], line, commaDecimal, curve.amplitudeUnit->exponent);
        if (phaseColumn) {
            const double phase = Number(fields[phaseColumn], line, commaDecimal);
            // The phase is stored in degrees, and a header without "rad" is taken to be in degrees
            // already.
            p.phase = phaseInRadians ? phase * (180 / std::numbers::pi) : phase;
            if (!std::isfinite(*p.phase))
                throw TMeasuredError(TMeasuredFault::NotFinite, line, Shortened(fields[phaseColumn]));
        }
        // These range checks follow the parsing of the whole line, so a line with frequency 0 and
        // a non-numeric amplitude is reported as NotANumber.
        if (!(f > 0)) throw TMeasuredError(TMeasuredFault::NotPositive, line);
        if (p.amplitude < 0) throw TMeasuredError(TMeasuredFault::Negative, line);
        // A repeated frequency is refused as well as a falling one. MeasuredPeaks needs this order
        // to treat adjacent samples as neighbours and to stop at a band's edge.
        if (!curve.points.empty() && !(p.w > curve.points.back().w))
            throw TMeasuredError(TMeasuredFault::NotIncreasing, line);
        curve.points.push_back(p);
    }
    // Reached with no separator when the text is empty or holds just blank and comment lines.
    if (!separator) throw TMeasuredError(TMeasuredFault::Empty, 0);
    if (curve.points.size() < 3) throw TMeasuredError(TMeasuredFault::TooFewPoints, line);
    return curve;
}

TMeasuredCurve ReadMeasuredFile(const std::filesystem::path& path) {
    std::error_code ec;
    // On some platforms a folder opens as a stream and fails only when read, so it is refused
    // first. With ec the test does not throw, and a missing path is left for the open below to
    // report.
    if (std::filesystem::is_directory(path, ec)) throw TMeasuredError(TMeasuredFault::Unreadable, 0, "a folder");
    std::ifstream file(path, std::ios::binary);
    if (!file) throw TMeasuredError(TMeasuredFault::Unreadable, 0, std::strerror(errno));
    std::string text;
    // Asking for one byte beyond the limit shows an oversized file without reading the rest: a
    // file of exactly the limit passes, and one byte more gives TooLarge.
    text.resize(MeasuredFileMaxBytes + 1);
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the buffer sets eof and fail but not bad, so a normal short read passes.
    if (file.bad()) throw TMeasuredError(TMeasuredFault::Unreadable, 0, std::strerror(errno));
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (text.size() > MeasuredFileMaxBytes) throw TMeasuredError(TMeasuredFault::TooLarge, 0);
    TMeasuredCurve curve = ReadMeasuredCurve(text);
    curve.name = path.filename().string();
    return curve;
}

// The limits are inclusive and apply to the peak's own frequency; its neighbours and its band may
// lie outside them.
std::vector<TMeasuredPeak> MeasuredPeaks(const TMeasuredCurve& curve, double from, double to) {
    std::vector<TPeakPoint> samples;
    for (const TMeasuredPoint& p : curve.points) samples.push_back({p.w, p.amplitude});
    std::vector<TMeasuredPeak> peaks;
    // The first and last samples lack a neighbour on one side and cannot be peaks. Writing i + 1 <
    // size avoids the wrap-around that size - 1 would have on an empty curve.
    for (std::size_t i = 1; i + 1 < samples.size(); ++i) {
        const TPeakPoint& s = samples[i];
        if (!(s.w >= from && s.w <= to)) continue;
        // Strict on the left and not on the right, so a flat top counts once: in 1, 3, 3, 1 the
        // first 3 qualifies and the second does not.
        if (!(s.amplitude > samples[i - 1].amplitude && s.amplitude >= samples[i + 1].amplitude)) continue;
        const std::optional<THalfPower> band = HalfPowerBandOfSamples(samples, i);
        if (!band) continue;
        // A bump on the flank of a higher peak has that peak inside its band: it is not a resonance.
        bool highest = true;
        // j is tested before it is decremented, so the body sees i - 1 down to 0 and the unsigned
        // index is never used after wrapping. An equally high sample inside the band does not rule
        // the peak out.
        for (std::size_t j = i; j-- > 0 && samples[j].w > band->low;)
            highest = highest && samples[j].amplitude <= s.amplitude;
        for (std::size_t j = i + 1; j < samples.size() && samples[j].w < band->high; ++j)
            highest = highest && samples[j].amplitude <= s.amplitude;
        if (highest) peaks.push_back({s.w, s.amplitude, DampingRatio(s.w, *band)});
    }
    return peaks;
}

std::string MeasuredText(const TMeasuredCurve& curve, std::string_view separator) {
    // Columns are always split by tabs; separator is used only within the numbers. The values are
    // those stored after conversion, not those in the file's units.
    std::string text = "measured " + curve.name + "\nw\tWb_load_abs" + (curve.hasPhase ? "\tphase_deg\n" : "\n");
    for (const TMeasuredPoint& p : curve.points) {
        text += FormatNumber(p.w, TNumberFormat::General, separator) + '\t' +
                FormatNumber(p.amplitude, TNumberFormat::General, separator);
        // ReadMeasuredCurve sets the phase for every point or for none, which keeps the rows in
        // step with the header chosen by hasPhase.
        if (p.phase) text += '\t' + FormatNumber(*p.phase, TNumberFormat::General, separator);
        text += '\n';
    }
    return text;
}
