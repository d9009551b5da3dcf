// The Russian texts the windows show about the input boxes, the result quantities and the failures
// of a run: one table of names, quantities and units for the tooltips, the messages, the help and
// the title of the result list.
#pragma once

#include <QString>
#include <array>
#include <string>
#include <vector>

#include "model/ResultQuantities.h"

#include "solver/FloatFlags.h"
#include "view/CalcRun.h"
#include "view/CaseFile.h"

struct TQuantityText {
    const char* name;     // as the window labels it: "So", ..., "w", "P"
    const char* quantity; // what it is, in Russian
    const char* unit;     // its SI unit, in Russian
};

// The quantity of an input box: its name from the input table (view/Inputs.h), its quantity and
// unit in Russian.
TQuantityText InputText(TBox box);

// The columns of the result list after the node number, left to right: of the in-plane family, and of
// a family's table.
const std::array<TQuantityText, 6>& ResultColumnTexts();
std::vector<TQuantityText> ResultColumnTexts(TQuantityTable table);
// The words of a quantity of either family's table (ResultQuantities, OutOfPlaneQuantities).
const TQuantityText& QuantityText(const TResultQuantity& q);

// A number with the SI unit of its quantity, in the window's words: "100 Н/м".
QString WithUnit(const QString& number, TPhysical physical);
// One step of the step keys in the frequency's or the pressure's box, with its unit: "1 рад/с".
QString StepText(TBox box, const std::string& separator);

// The default of every box as it shows it at start, in the order of the input table.
std::array<QString, InputCount> DefaultBoxTexts(const std::string& separator);

// "по умолчанию 6.00e-03", or what an optional input's empty box means.
QString DefaultText(TBox box, const std::string& separator);

// Quantity, unit, default and what the keys do there.
QString BoxToolTip(TBox box, const std::string& separator);

// "E: «2.10e» не является числом", with the form the box expects.
QString ConvertErrorMessage(TBox box, const QString& text, const std::string& separator);
// The phase control: what it sets, its words and its keys.
QString PhaseToolTip(const std::string& separator);
// A text of the phase control that is no phase.
QString PhaseConvertErrorMessage(const QString& text, const std::string& separator);
// A force across the plane on a ring held in its plane (view/ChoiceRules.h): why it is refused, and
// that nothing was computed.
QString RefusedForceMessage();
// What is wrong with an attachment or a further force (view/NodeItems.h), without the frame of a message;
// and the message of a bad row of the model window's tables: which item of which table, and that
// nothing was computed.
QString ItemFaultWords(const TItemError& error, int N);
QString ItemErrorMessage(const TItemError& error, int N);
// A negative value where its input allows none: what it would mean, and that nothing was computed.
QString NegativeConstantMessage(TBox box, const QString& text);
// What happened, in plain words, in which stage of the run, and what the windows show after it.
QString FloatFaultReport(TFloatFaultKind kind, TRunStage stage);
// The result list after a run that stopped at a fault.
QString NoResultsText();

// "Result" with the unit of every column.
QString ResultListTitle(TQuantityTable table = ResultQuantities);

// A case file that cannot be opened: the file's name and what is wrong with it (a negative value with
// the window's decimal separator).
QString CaseErrorMessage(const QString& fileName, const TCaseError& error, const std::string& separator);
// A file that could not be written: its name, the system's reason and that nothing was left behind.
QString SaveErrorMessage(const QString& fileName, const QString& reason);
// A file name whose ending names no format the program writes: the name and the formats there are.
QString UnknownEndingMessage(const QString& fileName, const QString& formats);
