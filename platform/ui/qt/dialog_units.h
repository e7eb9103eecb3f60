#pragma once
// Dialog units: positions in templates are measured in quarters of the average character
// width and eighths of the character height of the dialog's font, its base units.
#include "platform/core/geometry.h"

struct DialogBaseUnits {
    int cx;  // average character width in pixels
    int cy;  // character height in pixels
};

// x * cx / 4 and y * cy / 8, each rounded to the nearest pixel.
CRect DialogUnitsToPixels(const CRect& units, DialogBaseUnits base);
