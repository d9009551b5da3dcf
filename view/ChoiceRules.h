// The choices that cannot go together. A ring held in its own plane (a stiffener on a shell, a ring
// in a groove) has no motion across it: a force across the plane would push against the holding,
// which the model does not carry, and what it showed would be the free ring's out-of-plane family,
// which does not count for such a ring. Every entrance refuses the pair before anything is computed:
// the window's run, the command line and a case file.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>

#include "model/RingModel.h"

// Whether the support refuses the force: a force across the plane on a ring held in its plane.
constexpr bool ForceRefusedBySupport(TForceDirection force, TSupport support) {
    return force == TForceDirection::Normal && support == TSupport::InPlane;
}
// The first further force (TRingParams::Forces) that the support refuses; none when it refuses none.
inline std::optional<std::size_t> ListedForceRefusedBySupport(const TRingParams& params) {
    for (std::size_t i = 0; i < params.Forces.size(); ++i) {
        if (ForceRefusedBySupport(params.Forces[i].direction, params.Support)) return i;
    }
    return std::nullopt;
}
// Q's direction or a further force's.
inline bool ForceRefusedBySupport(const TRingParams& params) {
    return ForceRefusedBySupport(params.Force, params.Support) || ListedForceRefusedBySupport(params).has_value();
}

// Why, in English, for the command line and a case file (each names its own option or field first).
inline constexpr const char* RefusedForceNote =
    "a force across the plane is refused for a ring held in its plane (only its in-plane modes count)";

// The refusal of the pair; its message is RefusedForceNote.
class TRefusedForce : public std::invalid_argument {
public:
    TRefusedForce() : std::invalid_argument(RefusedForceNote) {}
};

// Throws TRefusedForce where the support refuses the force.
inline void RefuseForceOfSupport(const TRingParams& params) {
    if (ForceRefusedBySupport(params)) throw TRefusedForce();
}
