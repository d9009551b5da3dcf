/*
 * Reads, clears and restores the floating-point fault flags through <cfenv>, always under one
 * shared mask, so other flags such as inexact are never tested here.
 */
#include "solver/FloatFlags.h"

#include <cfenv>

namespace {
constexpr int kFaultFlags = FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID;
}

void ClearFloatFlags() { std::feclearexcept(kFaultFlags); }

std::optional<TFloatFaultKind> RaisedFloatFault() {
    // Testing leaves the flags raised, so a fault is reported again until ClearFloatFlags runs.
    const int raised = std::fetestexcept(kFaultFlags);
    if (raised & FE_DIVBYZERO) return TFloatFaultKind::DivisionByZero;
    if (raised & FE_INVALID) return TFloatFaultKind::InvalidOperation;
    if (raised & FE_OVERFLOW) return TFloatFaultKind::Overflow;
    return std::nullopt;
}

const char* FloatFaultMessage(TFloatFaultKind kind) {
    switch (kind) {
    case TFloatFaultKind::DivisionByZero:
        return "Floating point division by zero";
    case TFloatFaultKind::Overflow:
        return "Floating point overflow";
    // Shares the final return, which also covers a value outside the enumerators.
    case TFloatFaultKind::InvalidOperation:
        break;
    }
    return "Invalid floating point operation";
}

TFloatFlagsKeeper::TFloatFlagsKeeper() : saved_(std::fetestexcept(kFaultFlags)) {}

TFloatFlagsKeeper::~TFloatFlagsKeeper() {
    // Raising only adds flags, so those set during the keeper's lifetime must be cleared first.
    std::feclearexcept(kFaultFlags);
    if (saved_) std::feraiseexcept(saved_);
}
