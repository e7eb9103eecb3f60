#pragma once
// Resource numbers of Fractal.
#include "shell/frame_resources.h"
