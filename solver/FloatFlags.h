// The IEEE status flags of division by zero, overflow and invalid operation: the one place that
// knows them. The solver itself checks nothing; its callers clear the flags before a stage and read
// them after it to learn whether a floating-point fault occurred. The flags belong to the calling
// thread.
#pragma once

#include <optional>

enum class TFloatFaultKind { DivisionByZero, Overflow, InvalidOperation };

void ClearFloatFlags();

// The fault whose flag is raised, if any: division by zero first, then invalid operation, then
// overflow (the order in which a cause leads to its consequences).
std::optional<TFloatFaultKind> RaisedFloatFault();

// A short English description: "Floating point overflow", ...
const char* FloatFaultMessage(TFloatFaultKind kind);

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
