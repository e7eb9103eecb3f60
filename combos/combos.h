#pragma once
// CCombosApp: the application class of Combos.
#include "platform/ui/winapp.h"

class CCombosApp : public CWinApp {
public:
    CCombosApp();
    ~CCombosApp() override;

    const MessageMap* GetMessageMap() const override;
    BOOL InitInstance() override;
};

extern CCombosApp theApp;
