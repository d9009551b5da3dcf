#include "view/Inputs.h"

TInputValues InputValues(const TRingParams& params) {
    TInputValues values{};
    for (int i = 0; i < InputCount; ++i) values[i] = params.*Inputs[i].field;
    return values;
}

void SetInputValues(TRingParams& params, const TInputValues& values) {
    for (int i = 0; i < InputCount; ++i) params.*Inputs[i].field = values[i];
}

std::optional<TPressureLoad> PressureLoadNamed(std::string_view name) {
    for (const TPressureLoadName& k : PressureLoadNames) {
        if (name == k.name) return k.kind;
    }
    return std::nullopt;
}

std::string PressureLoadChoices(std::string_view between, std::string_view last, std::string_view quote) {
    std::string text;
    for (std::size_t i = 0; i < PressureLoadNames.size(); ++i) {
        if (i > 0) text += i + 1 < PressureLoadNames.size() ? between : last;
        text.append(quote).append(PressureLoadNames[i].name).append(quote);
    }
    return text;
}
