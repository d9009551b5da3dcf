#include "view/Inputs.h"

TInputValues InputValues(const TRingParams& params) {
    TInputValues values{};
    for (int i = 0; i < InputCount; ++i) values[i] = params.*Inputs[i].field;
    return values;
}

void SetInputValues(TRingParams& params, const TInputValues& values) {
    for (int i = 0; i < InputCount; ++i) params.*Inputs[i].field = values[i];
}
