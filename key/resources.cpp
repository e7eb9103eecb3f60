// Key's resources: those of every document/view program, with its name in them.
#include "key/resource.h"

const ResourceSet& ProgramResources()
{
    static const ResourceSet set =
        FrameResources("Key", {RGB(0x40, 0x00, 0x80), RGB(0xFF, 0xFF, 0xFF), 'K'},
                       {RGB(0x60, 0x40, 0x80), RGB(0xFF, 0xFF, 0xFF), 'K'});
    return set;
}
