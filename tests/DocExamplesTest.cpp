// The example commands of the documents run as a reader would type them, with the programs of this
// build, and what a document shows of their output is what they print: a document whose example no
// longer runs, or shows a line no run gives, fails here, and updating the document is the fix.
//
// What a document marks (docs/developing.md, "Documents that cannot drift"):
// - a block fenced as `console`: each line "$ COMMAND" is run; the lines up to the next "$ " or the end
//   of the block are what it prints, standard output and error as a terminal shows them. A line "..."
//   stands for any number of lines, "..." inside a line for any text; without a last "..." the output
//   ends where the block does. A command whose comment says "exit status N" must end with N, every
//   other one with 0;
// - a block fenced as `sh`: each line starting with ringvib-cli or ringvib (or build/release/ before
//   them, as the README starts them) is run (a line ending in "\" goes on in the next), its output not
//   compared;
// - a span `ringvib-cli ...` or `ringvib ...` in the text is run and must end with 0, unless it names a
//   placeholder in capitals (FILE, FROM:TO, N): then it is a synopsis, not an example;
// - a block fenced as "csv file=NAME" (any language) is the file NAME beside the examples.
// Each example runs in a folder of its own holding the document's files, after the document's earlier
// examples that save a case (--save-case), so that a later one can open it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/TestFolder.h"

namespace {

// The documents whose examples are tested.
const char* const Documents[] = {"README.md", "docs/command-line.md", "docs/sections.md"};

struct TExample {
    std::string document; // "docs/command-line.md"
    int line = 0;         // of the command in the document, from 1
    int ordinal = 0;      // among the examples of its line, from 0
    std::string command;  // for /bin/sh
    int status = 0;       // the exit status it must end with
    // The lines the document shows of its output, and the line of the first; none: not compared.
    std::optional<std::vector<std::string>> shown;
    int shownLine = 0;
};

// As gtest names a failing example.
void PrintTo(const TExample& example, std::ostream* out) {
    *out << example.document << ":" << example.line << ": " << example.command;
}

struct TDocumentFile {
    std::string name, text;
};

struct TDocument {
    std::vector<TExample> examples;
    std::vector<TDocumentFile> files;
};

bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// A command of one of the two programs, by name or from the build's folder as the README starts them.
bool IsCommand(std::string text) {
    if (StartsWith(text, "build/release/")) text.erase(0, std::string("build/release/").size());
    return text == "ringvib-cli" || StartsWith(text, "ringvib-cli ") || StartsWith(text, "ringvib ");
}

// "# ... exit status 2" after the command; 0 without one. (Read by hand: GCC 12 warns falsely inside
// std::regex in the sanitizer build.)
int ExpectedStatus(const std::string& command) {
    const std::size_t comment = command.find('#');
    const std::string words = "exit status ";
    const std::size_t at = comment == std::string::npos ? comment : command.find(words, comment);
    if (at == std::string::npos) return 0;
    return std::atoi(command.c_str() + at + words.size());
}

// A synopsis names a placeholder: a word in capitals (FILE, FROM:TO:COUNT, OUT.pdf, DEG|peak) or a
// single capital (N), after a blank, "=", "|", ":" or "[".
bool IsSynopsis(const std::string& span) {
    auto capital = [&](std::size_t i) { return i < span.size() && span[i] >= 'A' && span[i] <= 'Z'; };
    for (std::size_t i = 0; i < span.size(); ++i) {
        if (!capital(i) || (i > 0 && std::string(" =|:[").find(span[i - 1]) == std::string::npos)) continue;
        std::size_t end = i + 1;
        while (capital(end)) ++end;
        // Its end: the end of the span or a separator, not a small letter ("Rib", "--P 0" has no blank
        // before P).
        if (end == span.size() || std::string(" :.|=]").find(span[end]) != std::string::npos) return true;
    }
    return false;
}

TDocument ReadDocument(const std::string& name, const std::string& text) {
    TDocument document;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    enum class TBlock { None, Console, Shell, File, Other } block = TBlock::None;
    TDocumentFile* file = nullptr;
    TExample* console = nullptr; // the console command whose output the block's lines are
    std::string pending;         // a shell command continued on the next line
    int pendingLine = 0;
    std::size_t indent = 0; // of the block's fence, taken off its lines (a block in a list item)
    while (std::getline(lines, line)) {
        ++number;
        const std::size_t blanks = std::min(line.find_first_not_of(' '), line.size());
        if (line.compare(blanks, 3, "```") == 0 && (block == TBlock::None || blanks == indent)) {
            line.erase(0, blanks);
            if (block != TBlock::None) {
                block = TBlock::None;
                console = nullptr;
                continue;
            }
            indent = blanks;
            const std::string info = line.substr(3);
            // "csv file=rig.csv": the language, then the file's name.
            const std::size_t named = info.find(" file=");
            if (named != std::string::npos && info.find_first_of(" \t") == named) {
                std::string fileName = info.substr(named + 6);
                fileName.erase(fileName.find_last_not_of(" \t") + 1);
                document.files.push_back({fileName, ""});
                file = &document.files.back();
                block = TBlock::File;
            } else {
                block = info == "console" ? TBlock::Console : info == "sh" ? TBlock::Shell : TBlock::Other;
            }
            continue;
        }
        if (block != TBlock::None) line.erase(0, std::min(blanks, indent));
        switch (block) {
        case TBlock::File:
            file->text += line + "\n";
            break;
        case TBlock::Console:
            if (StartsWith(line, "$ ")) {
                TExample example{name,      number, 0, line.substr(2), ExpectedStatus(line), std::vector<std::string>{},
                                 number + 1};
                document.examples.push_back(example);
                console = &document.examples.back();
            } else if (console) {
                console->shown->push_back(line);
            }
            break;
        case TBlock::Shell: {
            std::string text = pending.empty() ? line.substr(line.find_first_not_of(' ') == std::string::npos
                                                                 ? line.size()
                                                                 : line.find_first_not_of(' '))
                                               : pending + " " + line;
            if (pending.empty()) pendingLine = number;
            if (!text.empty() && text.back() == '\\') {
                text.pop_back();
                pending = text;
                break;
            }
            pending.clear();
            if (IsCommand(text)) document.examples.push_back({name, pendingLine, 0, text, ExpectedStatus(text), {}, 0});
            break;
        }
        case TBlock::Other:
            break;
        case TBlock::None: {
            // The spans of the line; in a table "\|" is a "|" of the span.
            const bool table = StartsWith(line, "|");
            std::size_t at = 0;
            int ordinal = 0;
            while ((at = line.find('`', at)) != std::string::npos) {
                const std::size_t end = line.find('`', at + 1);
                if (end == std::string::npos) break;
                std::string span = line.substr(at + 1, end - at - 1);
                at = end + 1;
                for (std::size_t bar = 0; table && (bar = span.find("\\|", bar)) != std::string::npos; ++bar)
                    span.erase(bar, 1);
                if (IsCommand(span) && !IsSynopsis(span))
                    document.examples.push_back({name, number, ordinal++, span, 0, {}, 0});
            }
            break;
        }
        }
    }
    return document;
}

std::string SourceText(const std::string& document) {
    std::ifstream file(std::filesystem::path(RINGVIB_SOURCE_DIR) / document, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Whether the printed line is the shown one, "..." inside the shown one standing for any text.
bool LineMatches(const std::string& shown, const std::string& printed) {
    const std::string gap = "...";
    std::size_t cut = shown.find(gap);
    if (cut == std::string::npos) return shown == printed;
    if (!StartsWith(printed, shown.substr(0, cut))) return false;
    std::size_t from = cut; // where the rest of the printed line starts
    std::size_t start = cut + gap.size();
    for (;;) {
        cut = shown.find(gap, start);
        const std::string piece = shown.substr(start, cut == std::string::npos ? std::string::npos : cut - start);
        if (cut == std::string::npos)
            return printed.size() >= from + piece.size() &&
                   printed.compare(printed.size() - piece.size(), piece.size(), piece) == 0;
        const std::size_t found = printed.find(piece, from);
        if (found == std::string::npos) return false;
        from = found + piece.size();
        start = cut + gap.size();
    }
}

// Whether the printed lines are the shown ones, a line "..." standing for any number of lines.
bool LinesMatch(const std::vector<std::string>& shown, const std::vector<std::string>& printed) {
    // known[i][j]: shown from i against printed from j, 0 not known yet, 1 no, 2 yes.
    std::vector<std::vector<char>> known(shown.size() + 1, std::vector<char>(printed.size() + 1, 0));
    std::function<bool(std::size_t, std::size_t)> match = [&](std::size_t i, std::size_t j) -> bool {
        char& k = known[i][j];
        if (k) return k == 2;
        bool yes;
        if (i == shown.size())
            yes = j == printed.size();
        else if (shown[i] == "...")
            yes = match(i + 1, j) || (j < printed.size() && match(i, j + 1));
        else
            yes = j < printed.size() && LineMatches(shown[i], printed[j]) && match(i + 1, j + 1);
        k = yes ? 2 : 1;
        return yes;
    };
    return match(0, 0);
}

// Where the shown lines first part from the printed ones, for the message: the shown line that has
// no printed one in order (each found as early as it can be).
std::string Parting(const std::vector<std::string>& shown, const std::vector<std::string>& printed, int firstLine) {
    std::size_t j = 0;
    bool skipping = false;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown[i] == "...") {
            skipping = true;
            continue;
        }
        while (skipping && j < printed.size() && !LineMatches(shown[i], printed[j])) ++j;
        if (j >= printed.size())
            return "line " + std::to_string(firstLine + i) + " shows \"" + shown[i] + "\", the output has ended";
        if (!LineMatches(shown[i], printed[j]))
            return "line " + std::to_string(firstLine + i) + " shows \"" + shown[i] + "\", the output has \"" +
                   printed[j] + "\"";
        ++j;
        skipping = false;
    }
    if (!skipping && j < printed.size()) return "the output goes on after the block: \"" + printed[j] + "\"";
    return "the shown lines match only in another order of their gaps";
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

struct TRun {
    int status = -1;
    std::string output; // standard output and error, as a terminal shows them
};

// The command by /bin/sh in the folder, the programs of this build first on the path.
TRun RunInFolder(const std::filesystem::path& folder, const std::string& command) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    const std::string path = (folder / "bin").string() + ":/usr/bin:/bin";
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], 1);
        dup2(pipeEnds[1], 2);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        if (chdir(folder.c_str()) != 0) _exit(126);
        setenv("PATH", path.c_str(), 1);
        execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    TRun run;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
        if (n > 0)
            run.output.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    close(pipeEnds[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

// A folder of this process for one example, with the programs and the document's files.
class TExampleFolder : public TTestFolder {
public:
    // The test's name holds the example's, so the folder is the example's.
    explicit TExampleFolder(const TDocument& document) {
        // The programs on the path, and where the README starts them after scripts/run.
        for (const char* folder : {"bin", "build/release"}) {
            std::filesystem::create_directories(Folder() / folder);
            std::filesystem::create_symlink(RINGVIB_CLI, Folder() / folder / "ringvib-cli");
            std::filesystem::create_symlink(RINGVIB_PROGRAM, Folder() / folder / "ringvib");
        }
        for (const TDocumentFile& file : document.files) Write(file.name, file.text);
    }
};

const std::vector<TDocument>& AllDocuments() {
    static const std::vector<TDocument> documents = [] {
        std::vector<TDocument> read;
        for (const char* name : Documents) read.push_back(ReadDocument(name, SourceText(name)));
        return read;
    }();
    return documents;
}

std::vector<TExample> AllExamples() {
    std::vector<TExample> examples;
    for (const TDocument& document : AllDocuments())
        examples.insert(examples.end(), document.examples.begin(), document.examples.end());
    return examples;
}

const TDocument& DocumentOf(const TExample& example) {
    for (std::size_t k = 0; k < std::size(Documents); ++k) {
        if (example.document == Documents[k]) return AllDocuments()[k];
    }
    return AllDocuments().front();
}

class DocExampleTest : public ::testing::TestWithParam<TExample> {};

TEST_P(DocExampleTest, RunsAndPrintsWhatTheDocumentShows) {
    const TExample& example = GetParam();
    const TDocument& document = DocumentOf(example);
    const TExampleFolder folder(document);
    const std::string where = example.document + ":" + std::to_string(example.line) + ": " + example.command;
    // The cases the document saved before this example.
    for (const TExample& earlier : document.examples) {
        if (earlier.line > example.line || (earlier.line == example.line && earlier.ordinal >= example.ordinal)) break;
        if (earlier.command.find("--save-case") == std::string::npos) continue;
        const TRun saved = RunInFolder(folder.Folder(), earlier.command);
        ASSERT_EQ(saved.status, earlier.status) << example.document << ":" << earlier.line << ": " << saved.output;
    }
    const TRun run = RunInFolder(folder.Folder(), example.command);
    EXPECT_EQ(run.status, example.status) << where << "\n" << run.output;
    if (!example.shown) return;
    const std::vector<std::string> printed = Lines(run.output);
    EXPECT_TRUE(LinesMatch(*example.shown, printed))
        << where << "\n"
        << Parting(*example.shown, printed, example.shownLine) << "\nThe output:\n"
        << run.output;
}

INSTANTIATE_TEST_SUITE_P(Docs, DocExampleTest, ::testing::ValuesIn(AllExamples()),
                         [](const ::testing::TestParamInfo<TExample>& info) {
                             std::string name = info.param.document.substr(info.param.document.find('/') + 1);
                             for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             // Appended piece by piece: GCC 12 warns falsely of an overlap in "_" + number.
                             name.append("_").append(std::to_string(info.param.line));
                             if (info.param.ordinal) name.append("_").append(std::to_string(info.param.ordinal + 1));
                             return name;
                         });

// A document that lost its examples (a renamed file, a fence spelt otherwise) would test nothing.
TEST(DocExamplesTest, EveryDocumentHasExamples) {
    for (std::size_t k = 0; k < std::size(Documents); ++k)
        EXPECT_FALSE(AllDocuments()[k].examples.empty()) << Documents[k];
}

// The rules of the marks on a document of its own: what runs, what is compared, and that a shown line
// no run gives fails.
TEST(DocExamplesTest, TheMarksOfADocument) {
    const TDocument document = ReadDocument("doc.md", "Run `ringvib-cli --legend` or `ringvib-cli --case FILE`.\n"
                                                      "| `ringvib-cli --pressure-load a\\|b` | x |\n"
                                                      "```sh\n"
                                                      "ringvib-cli --R 2 \\\n"
                                                      "    --legend   # the captions\n"
                                                      "scripts/run\n"
                                                      "```\n"
                                                      "```console\n"
                                                      "$ ringvib-cli --R 0   # exit status 3\n"
                                                      "ringvib-cli: ...\n"
                                                      "```\n"
                                                      "```csv file=rig.csv\n"
                                                      "w (rad/s),a\n"
                                                      "```\n");
    ASSERT_EQ(document.examples.size(), 4u);
    EXPECT_EQ(document.examples[0].command, "ringvib-cli --legend");
    EXPECT_EQ(document.examples[1].command, "ringvib-cli --pressure-load a|b");
    EXPECT_EQ(document.examples[2].command, "ringvib-cli --R 2      --legend   # the captions");
    EXPECT_EQ(document.examples[2].line, 4);
    EXPECT_FALSE(document.examples[2].shown);
    EXPECT_EQ(document.examples[3].command, "ringvib-cli --R 0   # exit status 3");
    EXPECT_EQ(document.examples[3].status, 3);
    EXPECT_EQ(*document.examples[3].shown, std::vector<std::string>{"ringvib-cli: ..."});
    ASSERT_EQ(document.files.size(), 1u);
    EXPECT_EQ(document.files[0].name, "rig.csv");
    EXPECT_EQ(document.files[0].text, "w (rad/s),a\n");

    const std::vector<std::string> printed = {"P\tw2", "0\t38.1", "1\t38.2", "# crosses w", "# crosses w"};
    const struct {
        std::vector<std::string> shown;
        bool matches;
    } cases[] = {
        {printed, true},
        {{"P\tw2", "..."}, true},
        {{"...", "# crosses w"}, true},
        {{"P\tw2", "...", "1\t38.2", "...", "# crosses w"}, true},
        {{"P...", "0\t38...", "...", "# cr...w"}, true},
        {{"P\tw2"}, false},                              // the output goes on
        {{"P\tw2", "0\t38.1", "1\t38.3", "..."}, false}, // a wrong number
        {{"...", "2\t38.2", "..."}, false},              // a line no run gives
        {{"P\tw3..."}, false},
        {{}, false},
    };
    for (const auto& c : cases) {
        std::string name;
        for (const std::string& line : c.shown) name += line + " | ";
        EXPECT_EQ(LinesMatch(c.shown, printed), c.matches) << name;
    }
    EXPECT_TRUE(LinesMatch({}, {}));
}

} // namespace
