#pragma once
// The object-linking (OLE/COM) support that the frame programs start before their main window.
// Nothing needs starting on this desktop, so the start succeeds; tests put in a starter of
// their own to take the failure path.
#include "platform/core/types.h"

// Starts the support; FALSE when it cannot be started.
BOOL InitObjectLinking();

using ObjectLinkingStarter = BOOL (*)();
// Replaces what InitObjectLinking runs (null: the desktop's own start); returns the previous.
ObjectLinkingStarter SetObjectLinkingStarter(ObjectLinkingStarter starter);
