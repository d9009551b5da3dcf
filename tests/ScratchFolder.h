// A folder of the temporary folder that belongs to this test process alone ("ringvib-test-" and six
// characters mkdtemp chose), removed with all it holds when the process ends: two suites run at once,
// from two clones or two builds, never touch each other's files.
#pragma once

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

inline const std::filesystem::path& ScratchFolder() {
    struct TFolder {
        std::filesystem::path path;
        TFolder() {
            std::string name = (std::filesystem::temp_directory_path() / "ringvib-test-XXXXXX").string();
            if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "mkdtemp " + name);
            path = name;
        }
        ~TFolder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    };
    static const TFolder folder;
    return folder.path;
}
