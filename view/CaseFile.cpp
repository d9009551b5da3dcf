#include "view/CaseFile.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>
#include <vector>

#include "view/NumberFormat.h"

namespace {

std::string Quoted(std::string_view text) {
    // Keys in messages: cut, so that a huge key cannot flood a message.
    constexpr std::size_t kMax = 40;
    std::string quoted(1, '"');
    quoted.append(text.substr(0, kMax)).append(text.size() > kMax ? "...\"" : "\"");
    return quoted;
}

std::string EnglishMessage(TCaseFault fault, const std::string& field, const std::string& detail, int line,
                           int column) {
    switch (fault) {
    case TCaseFault::Unreadable:
        return "cannot read the file (" + detail + ")";
    case TCaseFault::TooLarge:
        return "the file is larger than 1 MB; a case file is a few hundred bytes";
    case TCaseFault::Binary:
        return "the file is not text";
    case TCaseFault::NotJson:
        return "not JSON: " + detail + " (line " + std::to_string(line) + ", column " + std::to_string(column) + ")";
    case TCaseFault::OtherFormat:
        return "the format is " + Quoted(detail) + ", not \"" + std::string(CaseFormatName) + "\"";
    case TCaseFault::NewerVersion:
        return "version " + detail + " is newer than this program reads (" + std::to_string(CaseFormatVersion) + ")";
    case TCaseFault::BadVersion:
        return "the version is not a whole number from 1";
    case TCaseFault::UnknownField:
        return "unknown field " + Quoted(field);
    case TCaseFault::DuplicateField:
        return "the field " + Quoted(field) + " is given twice";
    case TCaseFault::MissingField:
        return "the field " + Quoted(field) + " is missing";
    case TCaseFault::NotANumber:
        return "the field " + Quoted(field) + " is not a number";
    case TCaseFault::NotFinite:
        return "the field " + Quoted(field) + " is beyond the range of a double";
    }
    return "invalid case file";
}

// Valid UTF-8 without control characters other than blanks and line ends.
bool IsText(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F) return false;
            ++i;
            continue;
        }
        int more = 0;
        unsigned min = 0;
        unsigned code = 0;
        if ((c & 0xE0) == 0xC0) {
            more = 1, min = 0x80, code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            more = 2, min = 0x800, code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            more = 3, min = 0x10000, code = c & 0x07;
        } else {
            return false;
        }
        if (i + more >= text.size()) return false;
        for (int k = 1; k <= more; ++k) {
            const auto d = static_cast<unsigned char>(text[i + k]);
            if ((d & 0xC0) != 0x80) return false;
            code = (code << 6) | (d & 0x3F);
        }
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += more + 1;
    }
    return true;
}

struct TJsonValue {
    enum class Kind { String, Number, Other } kind = Kind::Other;
    std::string text;    // a string's content
    double number = 0;   // a number's value
    bool inRange = true; // a number within the range of a double
};

// A strict reader of one flat JSON object; nested values are skipped (they are never a valid field).
class TFlatJsonReader {
public:
    explicit TFlatJsonReader(std::string_view text) : text_(text) {}

    std::vector<std::pair<std::string, TJsonValue>> Read() {
        std::vector<std::pair<std::string, TJsonValue>> fields;
        SkipBlanks();
        if (!Take('{')) Fail("expected '{' at the start");
        SkipBlanks();
        if (!Take('}')) {
            for (;;) {
                SkipBlanks();
                if (Peek() != '"') Fail("expected a field name in double quotes");
                std::string key = ReadString();
                SkipBlanks();
                if (!Take(':')) Fail("expected ':' after a field name");
                SkipBlanks();
                fields.emplace_back(std::move(key), ReadValue(0));
                SkipBlanks();
                if (Take(',')) continue;
                if (Take('}')) break;
                Fail("expected ',' or '}'");
            }
        }
        SkipBlanks();
        if (pos_ != text_.size()) Fail("text after the closing '}'");
        return fields;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        int line = 1, column = 1;
        for (std::size_t i = 0; i < pos_ && i < text_.size(); ++i) {
            if (text_[i] == '\n') {
                ++line;
                column = 1;
            } else if ((static_cast<unsigned char>(text_[i]) & 0xC0) != 0x80) {
                ++column;
            }
        }
        throw TCaseError(TCaseFault::NotJson, "", what, line, column);
    }
    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    bool Take(char c) {
        if (Peek() != c || pos_ >= text_.size()) return false;
        ++pos_;
        return true;
    }
    void SkipBlanks() {
        while (pos_ < text_.size() &&
               (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r'))
            ++pos_;
    }

    unsigned ReadHex4() {
        unsigned code = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = Peek();
            unsigned digit;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                Fail("bad \\u escape");
            code = code * 16 + digit;
            ++pos_;
        }
        return code;
    }

    static void AppendUtf8(std::string& out, unsigned code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    std::string ReadString() {
        ++pos_; // the opening quote
        std::string out;
        for (;;) {
            if (pos_ >= text_.size()) Fail("a string is not closed");
            const char c = text_[pos_++];
            if (c == '"') return out;
            if (static_cast<unsigned char>(c) < 0x20) Fail("a control character inside a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= text_.size()) Fail("a string is not closed");
            const char e = text_[pos_++];
            switch (e) {
            case '"':
            case '\\':
            case '/':
                out += e;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                unsigned code = ReadHex4();
                if (code >= 0xD800 && code <= 0xDBFF) {
                    if (!Take('\\') || !Take('u')) Fail("a lone surrogate in a \\u escape");
                    const unsigned low = ReadHex4();
                    if (low < 0xDC00 || low > 0xDFFF) Fail("a lone surrogate in a \\u escape");
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                } else if (code >= 0xDC00 && code <= 0xDFFF) {
                    Fail("a lone surrogate in a \\u escape");
                }
                AppendUtf8(out, code);
                break;
            }
            default:
                Fail("bad escape in a string");
            }
        }
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    TJsonValue ReadNumber() {
        const std::size_t start = pos_;
        Take('-');
        if (Take('0')) {
        } else if (IsDigit(Peek())) {
            while (IsDigit(Peek())) ++pos_;
        } else {
            Fail("bad number");
        }
        if (Take('.')) {
            if (!IsDigit(Peek())) Fail("bad number: digits must follow '.'");
            while (IsDigit(Peek())) ++pos_;
        }
        if (Peek() == 'e' || Peek() == 'E') {
            ++pos_;
            if (!Take('+')) Take('-');
            if (!IsDigit(Peek())) Fail("bad number: digits must follow the exponent");
            while (IsDigit(Peek())) ++pos_;
        }
        TJsonValue value;
        value.kind = TJsonValue::Kind::Number;
        const char* first = text_.data() + start;
        const char* last = text_.data() + pos_;
        const auto r = std::from_chars(first, last, value.number);
        // Out of range covers both overflow and an underflow to zero: neither is the written value.
        value.inRange = r.ec == std::errc() && r.ptr == last && std::isfinite(value.number);
        return value;
    }

    void ReadLiteral(std::string_view word) {
        if (text_.substr(pos_, word.size()) != word) Fail("unknown word");
        pos_ += word.size();
    }

    TJsonValue ReadValue(int depth) {
        // Deep nesting is never a case; the limit keeps the recursion small.
        if (depth > 32) Fail("nested too deeply");
        const char c = Peek();
        if (c == '"') {
            TJsonValue value;
            value.kind = TJsonValue::Kind::String;
            value.text = ReadString();
            return value;
        }
        if (c == '-' || IsDigit(c)) return ReadNumber();
        if (c == 't')
            ReadLiteral("true");
        else if (c == 'f')
            ReadLiteral("false");
        else if (c == 'n')
            ReadLiteral("null");
        else if (c == '{' || c == '[')
            SkipContainer(depth);
        else
            Fail("expected a value");
        return TJsonValue{};
    }

    void SkipContainer(int depth) {
        const char close = Peek() == '{' ? '}' : ']';
        ++pos_;
        SkipBlanks();
        if (Take(close)) return;
        for (;;) {
            SkipBlanks();
            if (close == '}') {
                if (Peek() != '"') Fail("expected a field name in double quotes");
                ReadString();
                SkipBlanks();
                if (!Take(':')) Fail("expected ':' after a field name");
                SkipBlanks();
            }
            ReadValue(depth + 1);
            SkipBlanks();
            if (Take(',')) continue;
            if (Take(close)) return;
            Fail(std::string("expected ',' or '") + close + "'");
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace

TCaseError::TCaseError(TCaseFault fault, std::string field, std::string detail, int line, int column)
    : std::runtime_error(EnglishMessage(fault, field, detail, line, column)), fault_(fault), field_(std::move(field)),
      detail_(std::move(detail)), line_(line), column_(column) {}

std::string WriteCase(const TCaseValues& values) {
    std::string text = "{\n  \"format\": \"" + std::string(CaseFormatName) +
                       "\",\n  \"version\": " + std::to_string(CaseFormatVersion);
    for (int i = 0; i < InputCount; ++i) {
        if (!std::isfinite(values[i]))
            throw std::invalid_argument(std::string(Inputs[i].name) + " is not a finite number");
        text += ",\n  \"" + std::string(Inputs[i].caseKey) + "\": " + ExactNumber(values[i]);
    }
    return text + "\n}\n";
}

TCaseValues ReadCase(std::string_view text) {
    if (text.size() > CaseFileMaxBytes) throw TCaseError(TCaseFault::TooLarge, "", "");
    // A byte-order mark, as some editors write one.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    if (!IsText(text)) throw TCaseError(TCaseFault::Binary, "", "");
    const auto fields = TFlatJsonReader(text).Read();

    auto find = [&](std::string_view key) -> const TJsonValue* {
        const TJsonValue* found = nullptr;
        for (const auto& [name, value] : fields) {
            if (name != key) continue;
            if (found) throw TCaseError(TCaseFault::DuplicateField, name, "");
            found = &value;
        }
        return found;
    };

    // What the file claims to be comes first: a file of another kind has other fields.
    const TJsonValue* format = find("format");
    if (!format) throw TCaseError(TCaseFault::MissingField, "format", "");
    if (format->kind != TJsonValue::Kind::String || format->text != CaseFormatName)
        throw TCaseError(TCaseFault::OtherFormat, "format",
                         format->kind == TJsonValue::Kind::String ? format->text : "(not a text)");
    const TJsonValue* version = find("version");
    if (!version) throw TCaseError(TCaseFault::MissingField, "version", "");
    if (version->kind != TJsonValue::Kind::Number || !version->inRange || version->number < 1 ||
        version->number != std::floor(version->number))
        throw TCaseError(TCaseFault::BadVersion, "version", "");
    if (version->number > CaseFormatVersion)
        throw TCaseError(TCaseFault::NewerVersion, "version", ExactNumber(version->number));

    for (const auto& [name, value] : fields) {
        bool known = name == "format" || name == "version";
        for (const TInput& input : Inputs) known = known || name == input.caseKey;
        if (!known) throw TCaseError(TCaseFault::UnknownField, name, "");
    }

    TCaseValues values{};
    for (int i = 0; i < InputCount; ++i) {
        const char* key = Inputs[i].caseKey;
        const TJsonValue* value = find(key);
        if (!value) throw TCaseError(TCaseFault::MissingField, key, "");
        if (value->kind != TJsonValue::Kind::Number) throw TCaseError(TCaseFault::NotANumber, key, "");
        if (!value->inRange) throw TCaseError(TCaseFault::NotFinite, key, "");
        values[i] = value->number;
    }
    return values;
}

TCaseValues ReadCaseFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) throw TCaseError(TCaseFault::Unreadable, "", "a folder");
    std::ifstream file(path, std::ios::binary);
    if (!file) throw TCaseError(TCaseFault::Unreadable, "", std::strerror(errno));
    std::string text;
    // One byte more than allowed tells a file that is too large without reading all of it.
    text.resize(CaseFileMaxBytes + 1);
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (file.bad()) throw TCaseError(TCaseFault::Unreadable, "", std::strerror(errno));
    text.resize(static_cast<std::size_t>(file.gcount()));
    return ReadCase(text);
}
