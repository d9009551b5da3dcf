// main() of the tests without a window: they run under the user's locale, as the program does, so
// that nothing depends on the C library's number conventions by accident.
#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
