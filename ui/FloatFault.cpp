/*
 * Turns floating-point trouble into exceptions. The status flags are sticky, so the order of calls
 * is to clear them, compute, and then check; a check reads the flags and leaves them raised. The
 * keeper saves the flags on construction and puts them back on destruction, so that a scope can
 * compute without disturbing an outer check.
 */
#include "ui/FloatFault.h"

#include <cfenv>
#include <cmath>

namespace {

constexpr int kFaultFlags = FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID;

const char* FaultMessage(TFloatFaultKind kind) {
    switch (kind) {
    case TFloatFaultKind::DivisionByZero:
        return "Floating point division by zero";
    case TFloatFaultKind::Overflow:
        return "Floating point overflow";
    case TFloatFaultKind::InvalidOperation:
        break;
    }
    return "Invalid floating point operation";
}

// 2^63: the first magnitude that no signed 64-bit integer holds (-2^63 itself does, but a pixel
// there is as useless as one beyond).
constexpr double kInt64Limit = 9223372036854775808.0;

} // namespace

TFloatFault::TFloatFault(TFloatFaultKind kind) : std::runtime_error(FaultMessage(kind)), kind_(kind) {}

void ClearFloatFaults() { std::feclearexcept(kFaultFlags); }

void CheckFloatFaults() {
    const int raised = std::fetestexcept(kFaultFlags);
    // The first match wins: when several flags are raised, division by zero hides the other two,
    // and an invalid operation hides an overflow.
    if (raised & FE_DIVBYZERO) throw TFloatFault(TFloatFaultKind::DivisionByZero);
    if (raised & FE_INVALID) throw TFloatFault(TFloatFaultKind::InvalidOperation);
    if (raised & FE_OVERFLOW) throw TFloatFault(TFloatFaultKind::Overflow);
}

void CheckFinite(double value) {
    if (std::isfinite(value)) return;
    CheckFloatFaults();
    throw TFloatFault(TFloatFaultKind::InvalidOperation);
}

std::int64_t Round(double value) {
    // The negated comparison also refuses NaN, because NaN < 2^63 is false, just as infinity <
    // 2^63 is.
    if (!(std::fabs(value) < kInt64Limit)) {
        CheckFloatFaults();
        throw TFloatFault(TFloatFaultKind::InvalidOperation);
    }
    CheckFloatFaults();
    // The default rounding mode rounds halves to even.
    return static_cast<std::int64_t>(std::nearbyint(value));
}

TFloatFlagsKeeper::TFloatFlagsKeeper() : saved_(std::fetestexcept(kFaultFlags)) {}

TFloatFlagsKeeper::~TFloatFlagsKeeper() {
    std::feclearexcept(kFaultFlags);
    // With the flags cleared first, those raised during the keeper's lifetime are dropped and just
    // the saved ones return.
    if (saved_) std::feraiseexcept(saved_);
}
