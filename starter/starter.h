#pragma once
// CStarterApp: the application class of Starter.
#include "platform/ui/winapp.h"

class CStarterApp : public CWinApp {
public:
    CStarterApp();
    ~CStarterApp() override;

    const MessageMap* GetMessageMap() const override;
    BOOL InitInstance() override;
};

extern CStarterApp theApp;
