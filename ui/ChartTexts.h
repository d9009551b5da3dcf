// The resonance window's texts and cells in the window's language, for the windows, the help and the
// report alike: the rows of the resonance and crossings' tables, the colours of the traced modes, the
// critical pressure's sentence and the notes under a pressure trace. The decisions behind them are
// Qt-free (view/ResonanceTables, view/TraceNotes); this only words and colours them.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "model/Range.h"
#include "view/NumberFormat.h"
#include "view/ResonanceTables.h"

// Cells as a row of a Qt table.
QStringList Cells(const std::vector<std::string>& cells);

// A row of the resonance table as the window shows it (ResonanceCells); the last names the family and
// the mode ("в плоскости n = 3"), and marks the modes antisymmetric about the load point that a
// tangential force excites.
QStringList ResonanceRow(const TResonance& resonance, const TModeComparison& mode, bool compared,
                         const std::string& separator, TForceDirection force = TForceDirection::Radial);
// "в плоскости n = 3", "из плоскости n = 2", with the mark of a tangential force's in-plane modes.
QString FamilyModeText(const TModeComparison& mode, TForceDirection force);
// A row of the list of natural frequencies: the family and mode, the resonance, the thin ring's w_n of
// its family and the model's deviation from it at P = 0.
QStringList NaturalRow(const TResonance& resonance, const TModeComparison& mode, bool compared,
                       const std::string& separator, TForceDirection force);
// A row of the crossings' table: the pressure and the mode ("2 из плоскости" for an out-of-plane curve).
QStringList CrossingRow(const TPressureCrossing& crossing, const std::string& separator);

// The colour of mode n's curve.
QColor ModeColour(int n);

// "4·E·Jn/R³": the thin ring's critical pressure of the oval mode under a pressure of that kind.
QString CriticalFormula(TPressureLoad kind, const std::string& separator);
// The critical pressure of the ring under its kind of pressure as the tab states it, the other kinds'
// beside it, and how far P is from it.
QString CriticalPressureText(const TRingParams& params, const std::string& separator);
// Why the traced curves stop (those that stop alike in one note), or why there are none, for the
// trace of a ring under params' kind of pressure (DecideTraceNotes).
QStringList TraceNotes(const TRingParams& params, const TPressureTrace& trace, const TRange& range, double wFrom,
                       double wTo, const std::string& separator);
