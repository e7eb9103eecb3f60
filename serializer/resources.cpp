// Serializer's resources: those of every document/view program, with its name in them.
#include "serializer/resource.h"

const ResourceSet& ProgramResources()
{
    static const ResourceSet set =
        FrameResources("Serializer", {RGB(0x00, 0x00, 0x80), RGB(0xFF, 0xFF, 0x80), 'S'},
                       {RGB(0x00, 0x80, 0x80), RGB(0xFF, 0xFF, 0xFF), 'S'});
    return set;
}
