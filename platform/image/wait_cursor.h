#pragma once
// The wait cursor over all of the program's windows while a picture is computed or saved
// (internal to the image library). Both run on the user-interface thread and keep its event
// loop from running until they end, so the cursor goes back to normal when the loop runs again.
// Nothing happens without an application object or off the user-interface thread.
void ShowWaitCursorUntilIdle();
