/*
 * Runs the start through one replaceable function pointer, which is kept from being null so that
 * InitObjectLinking can call it unchecked.
 */
#include "platform/ui/object_linking.h"

namespace {
BOOL StartOnThisDesktop()
{
    return TRUE;
}

ObjectLinkingStarter starter = StartOnThisDesktop;
}  // namespace

BOOL InitObjectLinking()
{
    return starter();
}

ObjectLinkingStarter SetObjectLinkingStarter(ObjectLinkingStarter next)
{
    const ObjectLinkingStarter previous = starter;
    starter = next ? next : StartOnThisDesktop;
    return previous;
}
