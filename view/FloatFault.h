// Floating-point faults of a calculation run: division by zero, overflow and invalid operations
// (including a value too large to round to a 64-bit integer). A fault stops the run at the first
// check after it and is reported to the user; the numeric core itself never checks anything.
//
// The faults are read from the IEEE status flags of the thread, which every arithmetic operation
// sets: a stage of the run clears them, computes, and checks them before any of its results is used.
#pragma once

#include <cstdint>
#include <stdexcept>

#include "solver/FloatFlags.h"

class TFloatFault : public std::runtime_error {
public:
    explicit TFloatFault(TFloatFaultKind kind);
    TFloatFaultKind Kind() const { return kind_; }

private:
    TFloatFaultKind kind_;
};

// Clears the division-by-zero, overflow and invalid-operation flags of this thread.
void ClearFloatFaults();

// Throws the fault whose flag is raised, if any.
void CheckFloatFaults();

// The value itself must be finite: otherwise the fault that produced it (from the flags), or an
// invalid operation.
void CheckFinite(double value);

// Real to pixel: the nearest integer, halves to the even neighbour, on the full-precision value. A
// value that is not finite or does not fit a 64-bit integer is a fault; so is a fault flag raised by
// the arithmetic that produced it.
std::int64_t Round(double value);

// Keeps the fault flags of this thread across foreign code (a window system's painting), so that
// only our own arithmetic decides about faults.
class TFloatFlagsKeeper {
public:
    TFloatFlagsKeeper();
    ~TFloatFlagsKeeper();
    TFloatFlagsKeeper(const TFloatFlagsKeeper&) = delete;
    TFloatFlagsKeeper& operator=(const TFloatFlagsKeeper&) = delete;

private:
    int saved_;
};
