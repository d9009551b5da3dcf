// Floating-point faults of a calculation run: division by zero, overflow and invalid operations
// (including a value too large to round to a pixel). A fault stops the run at the first check after
// it and is reported to the user; the numeric core itself never checks anything.
//
// The faults are read from the IEEE status flags of the thread (solver/FloatFlags.h), which every
// arithmetic operation sets: a stage of the run clears them, computes, and checks them before any of
// its results is used.
#pragma once

#include <stdexcept>

#include "solver/FloatFlags.h"

class TFloatFault : public std::runtime_error {
public:
    explicit TFloatFault(TFloatFaultKind kind);
    TFloatFaultKind Kind() const { return kind_; }

private:
    TFloatFaultKind kind_;
};

// Throws the fault whose flag is raised, if any.
void CheckFloatFaults();

// The value itself must be finite: otherwise the fault that produced it (from the flags), or an
// invalid operation.
void CheckFinite(double value);
