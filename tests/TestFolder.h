// A folder of the running test for the files it writes, unique to the process (tests run in parallel,
// and the same test in two builds at once), removed with everything in it when the test ends.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class TTestFolder {
public:
    // Named after the process and the test, and `name` when one test needs several.
    explicit TTestFolder(const std::string& name = "") {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string leaf = "ringvib-" + std::to_string(getpid()) + "-" + test->test_suite_name() + "." + test->name();
        if (!name.empty()) leaf.append("-").append(name);
        for (char& c : leaf) c = c == '/' ? '-' : c;
        path_ = std::filesystem::temp_directory_path() / leaf;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TTestFolder() { std::filesystem::remove_all(path_); }
    TTestFolder(const TTestFolder&) = delete;
    TTestFolder& operator=(const TTestFolder&) = delete;

    const std::filesystem::path& Folder() const { return path_; }
    std::string Path(const std::string& name) const { return (path_ / name).string(); }
    // The file `name` with the text, and its path.
    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream(path_ / name, std::ios::binary) << text;
        return Path(name);
    }
    // The names in the folder, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path_;
};
