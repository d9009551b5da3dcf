// The section's stresses as the result list, the CSV and the σ diagram show them: per node the normal
// stress at the phase of the picture (the fibre farthest from zero, with its sign), its amplitude over
// the period, and the static stress plus that amplitude.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/RingModel.h"
#include "model/Stress.h"
#include "solver/NodeRec.h"
#include "view/Phase.h"

struct TNodeStress {
    double shown = 0;     // at the phase, the oscillation alone, N/m^2
    double amplitude = 0; // the largest over the fibres
    double total = 0;     // |static| + amplitude: the worst fibre over the period
};

// The stresses of nodes 0..N; empty for a typed section.
std::vector<TNodeStress> NodeStresses(const std::vector<TNodeRec>& Nodes, const TRingParams& params,
                                      const TPhaseAngle& phase);

// The result list's stress columns (15 characters each, "0.00e+00"), after its own: the header's
// labels, each two characters left of its column's end as the list's, and a node's fields.
std::string StressListHeader();
std::string StressListFields(const TNodeStress& stress, std::string_view separator);
// Every line of a result list (header, empty line, one per node) with the stress columns appended;
// no stresses leave the lines as they are.
void AppendStressColumns(std::vector<std::string>& lines, const std::vector<TNodeStress>& stresses,
                         std::string_view separator);

// The result list's CSV file (view/Csv.h, lines ended by CR LF) with the stress columns after its own,
// their units in the header as its own; no stresses leave it as it is.
std::string AppendStressCsv(const std::string& csv, const std::vector<TNodeStress>& stresses, double staticStress);

// The CSV's stress columns after its own, each field preceded by a comma, full precision.
std::string StressCsvHeader();
std::string StressCsvFields(const TNodeStress& stress, double staticStress);
