#pragma once
// CFilerApp: the application class of Filer.
#include "platform/ui/winapp.h"

class CFilerApp : public CWinApp {
public:
    CFilerApp();
    ~CFilerApp() override;

    const MessageMap* GetMessageMap() const override;
    BOOL InitInstance() override;
};

extern CFilerApp theApp;
