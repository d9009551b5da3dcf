// libFuzzer target for the case files, the one parser of files from outside.
//
// Input: the file's text. Reading it either refuses it with a TCaseError (any other exception, and
// any crash, is a finding) or gives a case; a case that reads is written again, and the written text
// reads back to the same values, bit for bit, and writes again to the same text.
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "view/CaseFile.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& text) {
    std::fprintf(stderr, "%s:\n%s\n", what, text.c_str());
    std::abort();
}

bool SameBits(std::optional<double> a, std::optional<double> b) {
    if (!a || !b) return !a && !b;
    return std::bit_cast<std::uint64_t>(*a) == std::bit_cast<std::uint64_t>(*b);
}

bool SameCase(const TCase& a, const TCase& b) {
    for (const TInput& input : Inputs) {
        if (!SameBits(InputValue(a.params, input), InputValue(b.params, input))) return false;
    }
    for (const TChoice& choice : Choices) {
        if (choice.get(a.params) != choice.get(b.params)) return false;
    }
    if (!SameItems(a.params.Attachments, b.params.Attachments) || !SameItems(a.params.Forces, b.params.Forces))
        return false;
    return a.phase.peak == b.phase.peak && SameBits(a.phase.degrees, b.phase.degrees);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    TCase read;
    try {
        read = ReadCase(text);
    } catch (const TCaseError&) {
        return 0;
    }
    const std::string written = WriteCase(read);
    TCase again;
    try {
        again = ReadCase(written);
    } catch (const TCaseError& e) {
        Fail(e.what(), written);
    }
    if (!SameCase(read, again)) Fail("the written case reads back to other values", written);
    if (WriteCase(again) != written) Fail("the case writes to another text the second time", written);
    return 0;
}
