#pragma once
// Resource numbers of Key.
#include "shell/frame_resources.h"
