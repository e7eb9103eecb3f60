#pragma once
// CRadiosApp: the application class of Radios.
#include "platform/ui/winapp.h"

class CRadiosApp : public CWinApp {
public:
    CRadiosApp();
    ~CRadiosApp() override;

    const MessageMap* GetMessageMap() const override;
    BOOL InitInstance() override;
};

extern CRadiosApp theApp;
