// Writer's resources: those of every document/view program, with its name in them.
#include "writer/resource.h"

const ResourceSet& ProgramResources()
{
    static const ResourceSet set =
        FrameResources("Writer", {RGB(0x00, 0x80, 0x00), RGB(0xFF, 0xFF, 0xFF), 'W'},
                       {RGB(0x80, 0x80, 0x00), RGB(0xFF, 0xFF, 0xFF), 'W'});
    return set;
}
