#pragma once
// CSliderApp: the application class of Slider.
#include "platform/ui/winapp.h"

class CSliderApp : public CWinApp {
public:
    CSliderApp();
    ~CSliderApp() override;

    const MessageMap* GetMessageMap() const override;
    BOOL InitInstance() override;
};

extern CSliderApp theApp;
