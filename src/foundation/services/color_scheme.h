#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// The colours that rules, rather than layouts, choose.
struct ColorScheme {
    Color priceTooExpensiveColor;
    Color boostersCommonColor;
    Color boostersEpicColor;
    Color boostersLegendaryColor;

    JSON_FIELDS(priceTooExpensiveColor, boostersCommonColor, boostersEpicColor, boostersLegendaryColor);
};

}  // namespace zolvane
