// The lines of the result list: a header, an empty line and one fixed-width line per node, every
// value the real part of a node's complex amplitude.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "solver/NodeRec.h"

// The fixed header; from "x" on every label stands two characters left of the end of its column.
inline constexpr const char* ResultListHeader =
    "     n      x             Nb             Mn             Vn             Wb             Nk";

// The values of a node's line after x, left to right: Nb, Mn, Vn, Wb with its sign reversed (as the
// "W b" diagram draws it), Nk.
std::array<double, 5> ResultLineValues(const TNodeRec& node);

// Node number (6), x (9, "0.000"), Nb, Mn, Vn, -Wb, Nk (15 each, "0.00e+00"), right-aligned, not cut.
std::string ResultLine(int i, const TNodeRec& node, std::string_view separator);

// Header, empty line, nodes 0..n (none when n is negative or beyond the table).
std::vector<std::string> ResultListLines(const std::vector<TNodeRec>& Nodes, int n, std::string_view separator);
