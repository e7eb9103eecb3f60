#pragma once
// Resource numbers of Serializer.
#include "shell/frame_resources.h"
