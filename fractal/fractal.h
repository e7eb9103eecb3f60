#pragma once
// CFractalApp: the application class of Fractal.
#include "platform/ui/winapp.h"

class CFractalApp : public CWinApp {
public:
    CFractalApp();
    ~CFractalApp() override;

    const MessageMap* GetMessageMap() const override;
    BOOL InitInstance() override;

    void OnAppAbout();
};

extern CFractalApp theApp;
