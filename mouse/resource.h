#pragma once
// Resource numbers of Mouse.
#include "shell/frame_resources.h"
