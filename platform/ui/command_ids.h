#pragma once
// The standard commands that the class library answers.
#include "platform/core/types.h"

inline constexpr UINT ID_HELP = 0xE146;  // 57670
