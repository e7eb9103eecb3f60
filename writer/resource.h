#pragma once
// Resource numbers of Writer.
#include "shell/frame_resources.h"
