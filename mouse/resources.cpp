// Mouse's resources: those of every document/view program, with its name in them.
#include "mouse/resource.h"

const ResourceSet& ProgramResources()
{
    static const ResourceSet set =
        FrameResources("Mouse", {RGB(0x80, 0x00, 0x00), RGB(0xFF, 0xFF, 0xFF), 'M'},
                       {RGB(0x80, 0x40, 0x00), RGB(0xFF, 0xFF, 0xFF), 'M'});
    return set;
}
