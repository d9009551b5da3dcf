// A range typed into three boxes: its start ("от"), its end ("до") and a whole number of points or
// steps, named by its box, with the messages the user reads when they do not hold one.
#pragma once

#include <QLineEdit>
#include <QString>
#include <optional>
#include <string>

#include "model/Range.h"

// The range in the boxes, or none and the problem (without a final full stop). countName is the
// caption of the count box ("точек", "шагов"), which also names the count in its message.
std::optional<TRange> ReadRangeBoxes(const QLineEdit* from, const QLineEdit* to, const QLineEdit* count,
                                     const char* countName, int countLow, int countHigh, const std::string& separator,
                                     QString& problem);
