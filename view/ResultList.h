// The lines of the result list: a header, an empty line and one fixed-width line per node, every
// value a node's complex amplitude shown at the phase of the picture (its real part at θ = 0). The columns after the
// node number and x are those of the table of result quantities.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/ResultQuantities.h"
#include "solver/NodeRec.h"
#include "view/Phase.h"

// The columns after x are the quantities of one family's table (QuantitiesOf the force): in the plane
// Nb, Mn, Vn, -Wb, Nk (the specified list, the default), out of it Nn, Mb, Mk, Vb, Wn and the twist Vk.

// The table's quantities in the order of their list columns.
std::vector<const TResultQuantity*> ListColumns(TQuantityTable table);

// The header; from "x" on every label stands two characters left of the end of its column. In the
// plane it is the fixed text of the specified list.
std::string ResultListHeader(TQuantityTable table = ResultQuantities);

// The values of a node's line after x, left to right: every quantity at the phase in its list column
// with its list sign.
std::vector<double> ResultLineValues(const TNodeRec& node, const TPhaseAngle& phase, TQuantityTable table);
// The same of the in-plane table.
std::array<double, ResultQuantities.size()> ResultLineValues(const TNodeRec& node, const TPhaseAngle& phase);

// Node number (6), x (9, "0.000"), then every quantity at the phase in its list column with its list
// sign (15 each, "0.00e+00"); right-aligned, not cut.
std::string ResultLine(int i, const TNodeRec& node, std::string_view separator, const TPhaseAngle& phase,
                       TQuantityTable table = ResultQuantities);

// Header, empty line, nodes 0..n (none when n is negative or beyond the table).
std::vector<std::string> ResultListLines(const std::vector<TNodeRec>& Nodes, int n, std::string_view separator,
                                         const TPhaseAngle& phase, TQuantityTable table = ResultQuantities);
