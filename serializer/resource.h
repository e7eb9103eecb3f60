#pragma once
// Resource numbers of Serializer.
#include "shell/frame_resources.h"

// The program's resource set, registered with the class library beside the application object.
const ResourceSet& ProgramResources();
