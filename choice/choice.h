#pragma once
// CChoiceApp: the application class of Choice.
#include "platform/ui/winapp.h"

class CChoiceApp : public CWinApp {
public:
    CChoiceApp();
    ~CChoiceApp() override;

    const MessageMap* GetMessageMap() const override;
    BOOL InitInstance() override;
};

extern CChoiceApp theApp;
