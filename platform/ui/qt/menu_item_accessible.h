#pragma once
// What a screen reader hears of a frame's menu items.
class QAction;

// Marks an action of a frame's menu as one whose text may carry, after a tab, the key hint of
// its command: a screen reader hears the text before the tab as its name, and the mnemonic and
// the hinted key as its key bindings. The key itself stays the accelerator table's to send.
void ReadAsMenuItem(QAction* action);
