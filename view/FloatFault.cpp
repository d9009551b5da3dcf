/*
 * Turns raised floating-point flags or a non-finite value into a thrown TFloatFault; without a
 * flag, CheckFinite reports InvalidOperation.
 */
#include "view/FloatFault.h"

#include <cmath>

TFloatFault::TFloatFault(TFloatFaultKind kind) : std::runtime_error(FloatFaultMessage(kind)), kind_(kind) {}

void CheckFloatFaults() {
    if (const auto kind = RaisedFloatFault()) throw TFloatFault(*kind);
}

void CheckFinite(double value) {
    if (std::isfinite(value)) return;
    CheckFloatFaults();
    throw TFloatFault(TFloatFaultKind::InvalidOperation);
}
