/*
 * Defines the application object, starts a main frame around a CChildView and answers the About
 * command with a modal box.
 */
#include "fractal/fractal.h"

#include "fractal/childview.h"
#include "fractal/resource.h"
#include "platform/ui/command_ids.h"
#include "shell/aboutdlg.h"
#include "shell/frame_startup.h"

// Registered first: the application object reads its name from the resources.
const ResourceRegistration registration{&ProgramResources};
CFractalApp theApp;

CFractalApp::CFractalApp() : CWinApp(nullptr) {}

CFractalApp::~CFractalApp() = default;

const MessageMap* CFractalApp::GetMessageMap() const
{
    // Built once, on the first call; the base class's map comes first, as the place to look for
    // what has no entry here.
    static const MessageMap map{
        CWinApp::GetMessageMap(),
        {
            msg::Command(ID_APP_ABOUT, &CFractalApp::OnAppAbout),
        },
    };
    return &map;
}

BOOL CFractalApp::InitInstance()
{
    return RunFrameWithChildView<CChildView>(*this);
}

void CFractalApp::OnAppAbout()
{
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}
