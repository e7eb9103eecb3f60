#pragma once
// CMouseApp: the application class of Mouse.
#include "platform/ui/winapp.h"

class CMouseApp : public CWinApp {
public:
    CMouseApp();
    ~CMouseApp() override;

    const MessageMap* GetMessageMap() const override;
    BOOL InitInstance() override;

    void OnAppAbout();
};

extern CMouseApp theApp;
