#pragma once
// CWriterApp: the application class of Writer.
#include "platform/ui/winapp.h"

class CWriterApp : public CWinApp {
public:
    CWriterApp();
    ~CWriterApp() override;

    const MessageMap* GetMessageMap() const override;
    BOOL InitInstance() override;

    void OnAppAbout();
};

extern CWriterApp theApp;
