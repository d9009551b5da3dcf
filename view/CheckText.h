// The design check as text: the command line's lines (English, tab-separated, the verdict in a column
// of its own for a machine) and the words of each line's verdict.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/DesignCheck.h"

// Four significant digits, with an exponent where the number is large or small ("1.715e+08",
// "0.06822"), "inf" for an infinite one, the given decimal separator.
std::string CheckNumber(double value, std::string_view separator = ".");

// "pass", "fail", "none": the machine-readable verdict.
const char* VerdictWord(TVerdict verdict);
// "in-plane bending": a family's English name.
const char* FamilyName(TResonanceFamily family);

// The header "check<TAB>value<TAB>required<TAB>verdict<TAB>note" and a line per check: buckling,
// stress, and one per family ("resonance in-plane bending").
std::vector<std::string> CheckLines(const TRingParams& params, const TDesignCheck& check);
