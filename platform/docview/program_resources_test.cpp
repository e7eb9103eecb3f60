// The document/view library's tests are no program: their resource set, which the windows'
// code of the class library asks for, is empty.
#include "platform/ui/resources.h"

const ResourceSet& ProgramResources()
{
    static const ResourceSet set{};
    return set;
}
