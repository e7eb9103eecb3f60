#pragma once
// Icons from the program's resources. A loaded icon lives as long as the program.
#include "platform/ui/handles.h"

// The icon with that resource number, or null when the program has none.
HICON LoadIconResource(UINT id);
