// Bit-for-bit comparison of node tables, field by field (the record has padding, so a memcmp of the
// whole record would compare undefined bytes).
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "solver/NodeRec.h"

inline bool SameBits(const void* a, const void* b, std::size_t n) { return std::memcmp(a, b, n) == 0; }

// Which fields to compare: all, the model's records only (all but the results Force and Disp), or the
// results only.
enum class TNodeFields { All, ModelOnly, ResultsOnly };

// Empty when equal, else the first differing node and field.
inline std::string NodeTableDifference(const std::vector<TNodeRec>& a, const std::vector<TNodeRec>& b,
                                       TNodeFields fields = TNodeFields::All) {
    const bool results = fields != TNodeFields::ModelOnly;
    if (a.size() != b.size()) return "sizes differ";
    for (std::size_t i = 0; i < a.size(); ++i) {
        const TNodeRec& x = a[i];
        const TNodeRec& y = b[i];
#define RINGVIB_FIELD(f)                                                                                               \
    if (!SameBits(&x.f, &y.f, sizeof x.f)) return "node " + std::to_string(i) + " field " #f;
        if (results) {
            RINGVIB_FIELD(Force)
            RINGVIB_FIELD(Disp)
        }
        if (fields == TNodeFields::ResultsOnly) continue;
        RINGVIB_FIELD(SegLen)
        RINGVIB_FIELD(Pos)
        RINGVIB_FIELD(HasSegment)
        RINGVIB_FIELD(SegAngles)
        RINGVIB_FIELD(Mass)
        RINGVIB_FIELD(RotInertia)
        RINGVIB_FIELD(Damp)
        RINGVIB_FIELD(RotDamp)
        RINGVIB_FIELD(Spring)
        RINGVIB_FIELD(TauE)
        RINGVIB_FIELD(TauG)
        RINGVIB_FIELD(LossFactor)
        RINGVIB_FIELD(SecJ)
        RINGVIB_FIELD(Area)
        RINGVIB_FIELD(E)
        RINGVIB_FIELD(G)
        RINGVIB_FIELD(HasLoad)
        RINGVIB_FIELD(LoadForce)
        RINGVIB_FIELD(LoadMoment)
        RINGVIB_FIELD(AxialForce0)
        RINGVIB_FIELD(PressureLoad)
        RINGVIB_FIELD(PressureForce)
        RINGVIB_FIELD(PressureRadius)
#undef RINGVIB_FIELD
    }
    return {};
}
