#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "tests/ScratchFolder.h"
#include "view/CaseFile.h"

namespace {

const TInputValues kDefaults{0.006, 4.5e-08, 2.1e11, 1.6e11, 7800, 1.0, 999, 354, 100};

// A case of the nine numbers of the first version, a kind of pressure and a phase; every later input at
// its default.
TCase CaseWith(const TInputValues& values, TPressureLoad kind = TPressureLoad::Fixed, TPhase phase = {}) {
    TCase c;
    SetInputValues(c.params, values);
    c.params.PressureLoad = kind;
    c.phase = phase;
    return c;
}

TInputValues ValuesOf(const TCase& c) { return InputValues(c.params); }

// A case file's text with one field replaced (or removed when the value is empty).
std::string WithField(std::string_view key, std::string_view value) {
    std::string text = WriteCase(CaseWith(kDefaults));
    std::string quoted(1, '"');
    quoted.append(key).push_back('"');
    const std::size_t at = text.find(quoted);
    const std::size_t end = text.find_first_of(",\n", text.find(':', at));
    if (value.empty()) {
        const std::size_t lineStart = text.rfind('\n', at);
        text.erase(lineStart, text.find('\n', at) - lineStart);
        // The field before the removed last one keeps no trailing comma.
        const std::size_t comma = text.rfind(',');
        if (text.find_first_not_of(" \n}", comma + 1) == std::string::npos) text.erase(comma, 1);
    } else {
        text.replace(text.find(':', at) + 2, end - text.find(':', at) - 2, value);
    }
    return text;
}

void ExpectSameBits(const TInputValues& a, const TInputValues& b) {
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(a[i]), std::bit_cast<std::uint64_t>(b[i])) << Inputs[i].caseKey;
}

// A case file's text with the phase given as this JSON text (a default case has none).
std::string WithPhase(std::string_view value) {
    std::string text = WriteCase(CaseWith(kDefaults));
    text.insert(text.rfind("\n}"), ",\n  \"phase_deg\": " + std::string(value));
    return text;
}

TEST(CaseFileTest, ValuesRoundTripToTheBit) {
    const double max = std::numeric_limits<double>::max();
    const double tiny = std::numeric_limits<double>::denorm_min();
    const TInputValues rows[] = {
        kDefaults,
        {1e-300, 1.7976931348623157e308, -1e-300, -max, 1.234567e-3, -0.0, -999.123456789012345, 0.1, -1e300},
        {tiny, -tiny, std::numeric_limits<double>::min(), 1.0 / 3.0, 2.0 / 3.0, 1e22, 1e23, 5e-324, 0},
    };
    for (const TInputValues& values : rows) ExpectSameBits(ValuesOf(ReadCase(WriteCase(CaseWith(values)))), values);
}

// The phase, an angle to the bit or the peak, goes through the file with the values; a file of version
// 1, which has no phase, reads as the phase 0.
TEST(CaseFileTest, PhaseRoundTripsAndOldFilesReadAsZero) {
    const TPhase phases[] = {{false, 0},      {false, -0.0}, {false, 30}, {false, -123.456789012345},
                             {false, 1e-300}, {true, 0}};
    for (const TPhase& phase : phases) {
        const TCase read = ReadCase(WriteCase(CaseWith(kDefaults, TPressureLoad::Fixed, phase)));
        EXPECT_EQ(read.phase.peak, phase.peak) << phase.degrees;
        EXPECT_EQ(std::bit_cast<std::uint64_t>(read.phase.degrees), std::bit_cast<std::uint64_t>(phase.degrees))
            << phase.degrees;
        ExpectSameBits(ValuesOf(read), kDefaults);
    }
    // After the kind of pressure; left out at θ = 0, so that such a file reads where phases are unknown.
    EXPECT_NE(WriteCase(CaseWith(kDefaults, TPressureLoad::Fixed, {true, 0}))
                  .find("\"pressure_load\": \"fixed\",\n  \"phase_deg\": \"peak\"\n}"),
              std::string::npos);
    EXPECT_NE(WriteCase(CaseWith(kDefaults, TPressureLoad::Fixed, {false, 30})).find(",\n  \"phase_deg\": 30\n}\n"),
              std::string::npos);
    EXPECT_EQ(WriteCase(CaseWith(kDefaults)).find("phase_deg"), std::string::npos);
    EXPECT_NE(WriteCase(CaseWith(kDefaults, TPressureLoad::Fixed, {false, -0.0})).find("\"phase_deg\": -0\n"),
              std::string::npos);
    EXPECT_THROW(
        WriteCase(CaseWith(kDefaults, TPressureLoad::Fixed, {false, std::numeric_limits<double>::quiet_NaN()})),
        std::invalid_argument);

    const std::string version1 = "{\"format\": \"ringvib-case\", \"version\": 1, \"So_m2\": 0.006, \"Jn_m4\": 4.5e-08, "
                                 "\"E_N_per_m2\": 2.1e+11, \"G_N_per_m2\": 1.6e+11, \"d_kg_per_m3\": 7800, "
                                 "\"R_m\": 1, \"Q_N\": 999, \"w_rad_per_s\": 354, \"P_N_per_m\": 100}";
    const TCase old = ReadCase(version1);
    ExpectSameBits(ValuesOf(old), kDefaults);
    EXPECT_FALSE(old.phase.peak);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(old.phase.degrees), std::bit_cast<std::uint64_t>(0.0));
    // The phase may be given in any version: one check of the version for every setting to come.
    const std::string version1Peak = version1.substr(0, version1.size() - 1) + ", \"phase_deg\": \"peak\"}";
    EXPECT_TRUE(ReadCase(version1Peak).phase.peak);
}

TEST(CaseFileTest, WrittenFormIsReadableJson) {
    const std::string text =
        WriteCase(CaseWith({1e-300, 1.7976931348623157e308, -0.5, 0, 0, 1, 999, 354, -100}, TPressureLoad::Follower));
    EXPECT_EQ(text.rfind("{\n  \"format\": \"ringvib-case\",\n  \"version\": 2,\n  \"So_m2\": 1e-300,\n", 0), 0u)
        << text;
    EXPECT_NE(text.find("\"Jn_m4\": 1.7976931348623157e+308,\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\"P_N_per_m\": -100,\n  \"pressure_load\": \"follower\"\n}\n"), std::string::npos) << text;
    EXPECT_THROW(WriteCase(CaseWith({std::numeric_limits<double>::infinity(), 0, 0, 0, 0, 0, 0, 0, 0})),
                 std::invalid_argument);
}

TEST(CaseFileTest, AcceptsAnyJsonLayoutAndOrder) {
    const std::string text = "\xEF\xBB\xBF { \"P_N_per_m\":1E2,\"w_rad_per_s\":354.0,\"Q_N\":999,\"R_m\":1,"
                             "\"d_kg_per_m3\":7.8e3,\"G_N_per_m2\":1.6e+11,\"E_N_per_m2\":2.1E11,"
                             "\"Jn_m4\":4.5e-8,\"So_m2\":0.006,\"version\":1,\"format\":\"ringvib-\\u0063ase\"}\r\n";
    ExpectSameBits(ValuesOf(ReadCase(text)), kDefaults);
}

// The parser under the C library's locale puts that locale's decimal point into a number's text (a
// window sets the user's locale): the values must still read to the bit.
TEST(CaseFileTest, ReadsTheValuesWhateverTheLocale) {
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "ru_RU.UTF-8")) GTEST_SKIP() << "no ru_RU.UTF-8 locale";
    const TInputValues values{0.0061234567890123, 4.5e-08, 2.1e11, 1.6e11, 7812.5, 1.25, -0.0, 1e-300, -123.456};
    const TInputValues read = ValuesOf(ReadCase(WriteCase(CaseWith(values))));
    std::setlocale(LC_ALL, previous.c_str());
    ExpectSameBits(read, values);
}

struct BadCase {
    const char* name;
    std::string text;
    TCaseFault fault;
    const char* field;
};

// The row's text must be refused with its fault and field; the refusal's message, empty if accepted.
std::string ExpectRefused(const BadCase& row) {
    try {
        ReadCase(row.text);
        ADD_FAILURE() << row.name << ": accepted";
    } catch (const TCaseError& e) {
        EXPECT_EQ(e.Fault(), row.fault) << row.name << ": " << e.what();
        EXPECT_EQ(e.Field(), row.field) << row.name << ": " << e.what();
        return e.what();
    }
    return {};
}

TEST(CaseFileTest, RefusesAnythingButTheFormat) {
    const std::string good = WriteCase(CaseWith(kDefaults));
    const BadCase rows[] = {
        {"empty", "", TCaseFault::NotJson, ""},
        {"not json", "So = 0.006\n", TCaseFault::NotJson, ""},
        {"cut short", good.substr(0, good.size() / 2), TCaseFault::NotJson, ""},
        {"text after", good + "x", TCaseFault::NotJson, ""},
        {"trailing comma", WithField("P_N_per_m", "100,"), TCaseFault::NotJson, ""},
        {"array", "[" + good + "]", TCaseFault::NotJson, ""},
        {"nan word", WithField("E_N_per_m2", "NaN"), TCaseFault::NotJson, ""},
        {"leading plus", WithField("E_N_per_m2", "+1"), TCaseFault::NotJson, ""},
        {"decimal comma", WithField("R_m", "1,5"), TCaseFault::NotJson, ""},
        {"deep", WithField("R_m", std::string(100, '[') + std::string(100, ']')), TCaseFault::NotJson, ""},
        {"binary", std::string("{\0\x01\x02}", 5), TCaseFault::Binary, ""},
        {"latin-1", WithField("format", "\"ringvib-case\xE9\""), TCaseFault::Binary, ""},
        {"huge", std::string(CaseFileMaxBytes + 1, ' '), TCaseFault::TooLarge, ""},
        {"no format", WithField("format", ""), TCaseFault::MissingField, "format"},
        {"other format", WithField("format", "\"ringvib-picture\""), TCaseFault::OtherFormat, "format"},
        {"format a number", WithField("format", "1"), TCaseFault::OtherFormat, "format"},
        {"newer version", WithField("version", std::to_string(CaseFormatVersion + 1)), TCaseFault::NewerVersion,
         "version"},
        {"version zero", WithField("version", "0"), TCaseFault::BadVersion, "version"},
        {"version fraction", WithField("version", "1.5"), TCaseFault::BadVersion, "version"},
        {"version text", WithField("version", "\"1\""), TCaseFault::BadVersion, "version"},
        {"missing field", WithField("Q_N", ""), TCaseFault::MissingField, "Q_N"},
        {"missing last input", WithField("P_N_per_m", ""), TCaseFault::MissingField, "P_N_per_m"},
        {"text value", WithField("So_m2", "\"0.006\""), TCaseFault::NotANumber, "So_m2"},
        {"null value", WithField("Jn_m4", "null"), TCaseFault::NotANumber, "Jn_m4"},
        {"object value", WithField("d_kg_per_m3", "{\"value\": 7800}"), TCaseFault::NotANumber, "d_kg_per_m3"},
        {"overflow", WithField("E_N_per_m2", "1e309"), TCaseFault::NotFinite, "E_N_per_m2"},
        {"underflow", WithField("Jn_m4", "1e-400"), TCaseFault::NotFinite, "Jn_m4"},
        {"unknown field", WithField("R_m", "1, \"R_mm\": 1000"), TCaseFault::UnknownField, "R_mm"},
        {"duplicate field", WithField("R_m", "1, \"R_m\": 2"), TCaseFault::DuplicateField, "R_m"},
        {"phase a word", WithPhase("\"max\""), TCaseFault::BadValue, "phase_deg"},
        {"phase in Russian", WithPhase("\"по максимуму\""), TCaseFault::BadValue, "phase_deg"},
        {"phase null", WithPhase("null"), TCaseFault::BadValue, "phase_deg"},
        {"phase a list", WithPhase("[90]"), TCaseFault::BadValue, "phase_deg"},
        {"phase overflow", WithPhase("1e400"), TCaseFault::NotFinite, "phase_deg"},
        {"phase twice", WithPhase("0, \"phase_deg\": \"peak\""), TCaseFault::DuplicateField, "phase_deg"},
    };
    for (const BadCase& row : rows) ExpectRefused(row);
}

// A file of a newer version than the program reads is refused by its version, naming both versions,
// before any of its fields is looked at: a field that version brought is unknown here.
TEST(CaseFileTest, ANewerVersionIsRefusedNamingBothVersions) {
    const std::string newer = std::to_string(CaseFormatVersion + 1);
    std::string text = WithField("version", newer);
    text.insert(text.find("\"version\""), "\"a_later_field\": 1,\n  ");
    const std::string message = ExpectRefused({"newer", text, TCaseFault::NewerVersion, "version"});
    EXPECT_EQ(message,
              "version " + newer + " is newer than this program reads (" + std::to_string(CaseFormatVersion) + ")");
    // The program's own version reads, whatever it carries that it knows.
    EXPECT_NO_THROW(ReadCase(WithField("version", std::to_string(CaseFormatVersion))));
}

// The kind of pressure: each kind written and read back as itself, under its own name; a case
// without it, of either version, is a pressure of fixed direction, as every case was before the kinds.
TEST(CaseFileTest, TheKindOfPressureRoundTripsAndDefaultsToFixed) {
    const struct {
        TPressureLoad kind;
        const char* written;
    } kinds[] = {
        {TPressureLoad::Fixed, "\"pressure_load\": \"fixed\""},
        {TPressureLoad::Follower, "\"pressure_load\": \"follower\""},
        {TPressureLoad::Central, "\"pressure_load\": \"central\""},
    };
    for (const auto& k : kinds) {
        const std::string text = WriteCase(CaseWith(kDefaults, k.kind));
        EXPECT_NE(text.find(k.written), std::string::npos) << text;
        const TCase read = ReadCase(text);
        EXPECT_EQ(read.params.PressureLoad, k.kind) << k.written;
        ExpectSameBits(ValuesOf(read), kDefaults);
    }
    // Version 1 had neither the field nor any other than the nine inputs.
    std::string versionOne = WithField("pressure_load", "");
    versionOne.replace(versionOne.find("\"version\": 2"), 12, "\"version\": 1");
    const struct {
        const char* name;
        std::string text;
        TPressureLoad kind;
    } rows[] = {
        {"version 1, as written before the kinds", versionOne, TPressureLoad::Fixed},
        {"version 2 without the kind", WithField("pressure_load", ""), TPressureLoad::Fixed},
        {"version 2, central", WithField("pressure_load", "\"central\""), TPressureLoad::Central},
    };
    for (const auto& row : rows) {
        const TCase read = ReadCase(row.text);
        EXPECT_EQ(read.params.PressureLoad, row.kind) << row.name;
        ExpectSameBits(ValuesOf(read), kDefaults);
    }
}

// A kind the program does not know is refused with the field and what it takes, whatever JSON value it is.
TEST(CaseFileTest, RefusesAnUnknownKindOfPressure) {
    const BadCase rows[] = {
        {"other word", WithField("pressure_load", "\"fluid\""), TCaseFault::BadValue, "pressure_load"},
        {"capitalised", WithField("pressure_load", "\"Follower\""), TCaseFault::BadValue, "pressure_load"},
        {"padded", WithField("pressure_load", "\" central\""), TCaseFault::BadValue, "pressure_load"},
        {"empty text", WithField("pressure_load", "\"\""), TCaseFault::BadValue, "pressure_load"},
        {"a number", WithField("pressure_load", "1"), TCaseFault::BadValue, "pressure_load"},
        {"null", WithField("pressure_load", "null"), TCaseFault::BadValue, "pressure_load"},
        {"array", WithField("pressure_load", "[\"fixed\"]"), TCaseFault::BadValue, "pressure_load"},
        {"twice", WithField("pressure_load", "\"fixed\", \"pressure_load\": \"fixed\""), TCaseFault::DuplicateField,
         "pressure_load"},
        {"misspelt key", WithField("pressure_load", "\"fixed\", \"pressure-load\": \"fixed\""),
         TCaseFault::UnknownField, "pressure-load"},
    };
    for (const BadCase& row : rows) {
        const std::string what = ExpectRefused(row);
        if (row.fault == TCaseFault::BadValue) {
            EXPECT_EQ(what, "the field \"pressure_load\" takes \"fixed\", \"follower\" or \"central\"") << row.name;
        }
    }
}

TEST(CaseFileTest, NotJsonSaysWhere) {
    try {
        ReadCase("{\n  \"format\": \"ringvib-case\"\n  \"version\": 1\n}");
        FAIL() << "accepted";
    } catch (const TCaseError& e) {
        EXPECT_STREQ(e.what(), "not JSON: expected ',' or '}' (line 3, column 3)");
    }
}

TEST(CaseFileTest, ReadsFilesAndRefusesHugeOnesUnread) {
    const std::filesystem::path folder = ScratchFolder() / "case test ё";
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / "кольцо \"1\".json";
    std::ofstream(path, std::ios::binary) << WriteCase(CaseWith(kDefaults, TPressureLoad::Central));
    const TCase read = ReadCaseFile(path);
    ExpectSameBits(ValuesOf(read), kDefaults);
    EXPECT_EQ(read.params.PressureLoad, TPressureLoad::Central);
    std::ofstream(path, std::ios::binary) << WriteCase(CaseWith(kDefaults, TPressureLoad::Fixed, {true, 0}));
    EXPECT_TRUE(ReadCaseFile(path).phase.peak);

    std::ofstream(path, std::ios::binary) << std::string(3 * CaseFileMaxBytes, '{');
    EXPECT_THROW(
        try { ReadCaseFile(path); } catch (const TCaseError& e) {
            EXPECT_EQ(e.Fault(), TCaseFault::TooLarge);
            throw;
        },
        TCaseError);
    for (const std::filesystem::path& bad : {folder / "none.json", folder}) {
        try {
            ReadCaseFile(bad);
            ADD_FAILURE() << bad << ": accepted";
        } catch (const TCaseError& e) {
            EXPECT_EQ(e.Fault(), TCaseFault::Unreadable) << bad;
        }
    }
    std::filesystem::remove_all(folder);
}

// The report's title block: each text round trips as it is (Cyrillic, quotes, a backslash, a line
// end), each field alone brings version 3 and lands in its own member, a case without one is written
// exactly as before, and a value that is not a text is refused naming its field.
TEST(CaseFileTest, TheReportsTitleBlockRoundTripsAndIsWrittenOnlyWhenGiven) {
    const std::string plain = WriteCase(CaseWith(kDefaults));
    EXPECT_EQ(plain.find("project"), std::string::npos);
    EXPECT_NE(plain.find("\"version\": 2,"), std::string::npos);
    EXPECT_TRUE(ReadCase(plain).report.project.empty());

    TCase full = CaseWith(kDefaults);
    full.report = {"Насос «12» \"А\"", "Иванов\\И.", "Петров\nП."};
    const std::string text = WriteCase(full);
    EXPECT_NE(text.find("\"version\": 3,"), std::string::npos) << text;
    const TCase back = ReadCase(text);
    EXPECT_EQ(back.report.project, full.report.project);
    EXPECT_EQ(back.report.author, full.report.author);
    EXPECT_EQ(back.report.checker, full.report.checker);
    ExpectSameBits(ValuesOf(back), kDefaults);

    for (const TReportFieldRow& row : ReportFieldRows) {
        TCase one = CaseWith(kDefaults);
        one.report.*row.text = "x";
        const std::string written = WriteCase(one);
        EXPECT_NE(written.find("\"version\": 3,"), std::string::npos) << row.key;
        EXPECT_NE(written.find("\n  \"" + std::string(row.key) + "\": \"x\"\n}"), std::string::npos) << written;
        const TCase read = ReadCase(written);
        for (const TReportFieldRow& other : ReportFieldRows) {
            EXPECT_EQ(read.report.*other.text, &other == &row ? "x" : "") << row.key << " read into " << other.key;
        }
    }

    auto withField = [&](std::string_view key, std::string_view value) {
        std::string t = plain;
        t.insert(t.rfind("\n}"), ",\n  \"" + std::string(key) + "\": " + std::string(value));
        return t;
    };
    // Read from a file of any version, like every field.
    EXPECT_EQ(ReadCase(withField("author", "\"Иванов\"")).report.author, "Иванов");
    const BadCase rows[] = {
        {"project a number", withField("project", "12"), TCaseFault::BadValue, "project"},
        {"author null", withField("author", "null"), TCaseFault::BadValue, "author"},
        {"checker a list", withField("checker", "[\"Петров\"]"), TCaseFault::BadValue, "checker"},
        {"checker true", withField("checker", "true"), TCaseFault::BadValue, "checker"},
        {"project overflow", withField("project", "1e400"), TCaseFault::NotFinite, "project"},
        {"author twice", withField("author", "\"a\", \"author\": \"b\""), TCaseFault::DuplicateField, "author"},
        {"a field of another name", withField("engineer", "\"a\""), TCaseFault::UnknownField, "engineer"},
    };
    for (const BadCase& row : rows) {
        const std::string message = ExpectRefused(row);
        if (row.fault == TCaseFault::BadValue) {
            EXPECT_EQ(message, "the field \"" + std::string(row.field) + "\" takes a text") << row.name;
        }
    }
}

} // namespace

// The save dialogs' suggestion names the radius, the frequency and the pressure exactly, so that two
// runs that differ in them never suggest the same file.
TEST(CaseFileTest, SuggestedFileNameNamesRadiusFrequencyAndPressure) {
    TRingParams params;
    EXPECT_EQ(SuggestedFileName(params, ".pdf"), "ring-R1-w354-P100.pdf");
    params.R = 0.25;
    params.w = 12.5;
    params.P = -3000;
    EXPECT_EQ(SuggestedFileName(params, ".json"), "ring-R0.25-w12.5-P-3000.json");
    params.R = 1.0000000000000002;
    EXPECT_EQ(SuggestedFileName(params, ""), "ring-R1.0000000000000002-w12.5-P-3000");
}
