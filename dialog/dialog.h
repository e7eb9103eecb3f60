#pragma once
// CDialogApp: the application class of Dialog.
#include "platform/ui/winapp.h"

class CDialogApp : public CWinApp {
public:
    CDialogApp();
    ~CDialogApp() override;

    const MessageMap* GetMessageMap() const override;
    BOOL InitInstance() override;

    void OnAppAbout();
};

extern CDialogApp theApp;
