#pragma once
// CKeyApp: the application class of Key.
#include "platform/ui/winapp.h"

class CKeyApp : public CWinApp {
public:
    CKeyApp();
    ~CKeyApp() override;

    const MessageMap* GetMessageMap() const override;
    BOOL InitInstance() override;

    void OnAppAbout();
};

extern CKeyApp theApp;
