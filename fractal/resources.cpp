// Fractal's resource set. Saving the picture needs none of it.
#include "platform/ui/resources.h"

const ResourceSet& ProgramResources()
{
    static const ResourceSet set{};
    return set;
}
