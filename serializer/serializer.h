/*
 * Declares the application class and theApp, the one instance, so that other source files can use
 * it.
 */
#pragma once
// CSerializerApp: the application class of Serializer.
#include "platform/ui/winapp.h"

class CSerializerApp : public CWinApp {
public:
    CSerializerApp();
    ~CSerializerApp() override;

    const MessageMap* GetMessageMap() const override;
    BOOL InitInstance() override;

    void OnAppAbout();
};

extern CSerializerApp theApp;
