#include "view/FloatFault.h"

#include <cfenv>
#include <cmath>

namespace {

constexpr int kFaultFlags = FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID;

// 2^63: the first magnitude that no signed 64-bit integer holds (-2^63 itself does, but a pixel
// there is as useless as one beyond).
constexpr double kInt64Limit = 9223372036854775808.0;

} // namespace

TFloatFault::TFloatFault(TFloatFaultKind kind) : std::runtime_error(FloatFaultMessage(kind)), kind_(kind) {}

void ClearFloatFaults() { ClearFloatFlags(); }

void CheckFloatFaults() {
    if (const auto kind = RaisedFloatFault()) throw TFloatFault(*kind);
}

void CheckFinite(double value) {
    if (std::isfinite(value)) return;
    CheckFloatFaults();
    throw TFloatFault(TFloatFaultKind::InvalidOperation);
}

std::int64_t Round(double value) {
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
    if (saved_) std::feraiseexcept(saved_);
}
