// Writes a manual page (ringvib-cli's, ringvib's) from its template at build time: the parameter
// options come from the same tables as both programs' --help, so a page cannot forget an input.
//   ringvib_manpage TEMPLATE OUTPUT
#include <fstream>
#include <iostream>
#include <sstream>
#include <utility>

#include "cli/Options.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: ringvib_manpage TEMPLATE OUTPUT\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    std::stringstream text;
    text << in.rdbuf();
    std::string page = text.str();
    const std::string mark = ".\\\" PARAMETER-OPTIONS (written by ringvib_manpage from the input tables)";
    const std::size_t at = page.find(mark);
    if (!in || at == std::string::npos) {
        std::cerr << "ringvib_manpage: " << argv[1] << " holds no " << mark << "\n";
        return 1;
    }
    page.replace(at, mark.size(), ManParameterEntries());
    // The sign rule's lists of options.
    for (const auto& [word, negativeAllowed] :
         {std::pair{"{{NOT-NEGATIVE}}", false}, std::pair{"{{ANY-SIGN}}", true}}) {
        const std::size_t list = page.find(word);
        if (list == std::string::npos) {
            std::cerr << "ringvib_manpage: " << argv[1] << " holds no " << word << "\n";
            return 1;
        }
        page.replace(list, std::string(word).size(), ManSignList(negativeAllowed));
    }
    const std::string units = "{{UNITS}}";
    const std::size_t unitsAt = page.find(units);
    if (unitsAt == std::string::npos) {
        std::cerr << "ringvib_manpage: " << argv[1] << " holds no " << units << "\n";
        return 1;
    }
    page.replace(unitsAt, units.size(), ManUnitEntries());
    std::ofstream out(argv[2]);
    out << page;
    return out ? 0 : 1;
}
