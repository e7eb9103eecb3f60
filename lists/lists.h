#pragma once
// CListsApp: the application class of Lists.
#include "platform/ui/winapp.h"

class CListsApp : public CWinApp {
public:
    CListsApp();
    ~CListsApp() override;

    const MessageMap* GetMessageMap() const override;
    BOOL InitInstance() override;
};

extern CListsApp theApp;
