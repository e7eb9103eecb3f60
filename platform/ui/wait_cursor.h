#pragma once
// The wait cursor over all of the program's windows while long work runs on the user-interface
// thread. The work keeps the event loop from running until it ends, so the cursor goes back to
// normal when the loop runs again: the caller asks for it once, before the work, and never has to
// take it away. Nothing happens without an application object or off the user-interface thread.
void ShowWaitCursorUntilIdle();
