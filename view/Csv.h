// Tables for spreadsheets, as RFC 4180 has them: fields separated by ",", lines ended by CR LF, a
// field quoted when it holds a comma, a quote or a line end, "." as decimal separator whatever the
// locale, and every number in its shortest form that reads back to the same double.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/FrequencySweep.h"
#include "solver/NodeRec.h"
#include "view/Phase.h"

// One field, quoted (with its quotes doubled) when it needs to be.
std::string CsvField(std::string_view text);
// One record with its line end.
std::string CsvRecord(const std::vector<std::string>& fields);

// The result list of the family's table: a header naming the columns with their units, then nodes
// 0..n with the list's values at the phase (Wb reversed as there) at full precision.
std::string ResultCsv(const std::vector<TNodeRec>& Nodes, int n, const TPhaseAngle& phase,
                      TQuantityTable table = ResultQuantities);

// The resonance curve: frequency, |Wb| at the loaded node and the largest |Wb| on the ring, per point;
// the displacement that along the force (W b, W k or W n, LoadDisplacement).
std::string CurveCsv(const std::vector<TSweepPoint>& points, TForceDirection force = TForceDirection::Radial);
