#pragma once
// CMapsApp: the application class of Maps.
#include "platform/ui/winapp.h"

class CMapsApp : public CWinApp {
public:
    CMapsApp();
    ~CMapsApp() override;

    const MessageMap* GetMessageMap() const override;
    BOOL InitInstance() override;
};

extern CMapsApp theApp;
