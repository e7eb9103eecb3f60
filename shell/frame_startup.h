#pragma once
// Start-up of a frame program that hosts its own view (Fractal): the application makes the
// main frame itself, the frame makes the view, and the message loop runs until the frame is
// destroyed.
#include <functional>
#include <memory>

#include "platform/core/object.h"
#include "platform/ui/winapp.h"

namespace frame_startup {
// Registers the common controls, runs the base initialisation, starts the object-linking
// support, enables control hosting and names the settings key. FALSE, after showing string 100
// in a message box, when the object-linking support cannot start.
BOOL PreparePlatform(CWinApp& app);

// Makes the main frame with its view on the heap (tagged with site), makes it the main window,
// loads it from resource 128 and shows it. FALSE when the frame cannot be made or created.
BOOL ShowMainFrame(CWinApp& app, const std::function<std::unique_ptr<CWnd>()>& makeView,
                   AllocationSite site);
}  // namespace frame_startup

template <typename ChildView>
BOOL RunFrameWithChildView(CWinApp& app, AllocationSite site = Here())
{
    if (!frame_startup::PreparePlatform(app)) return FALSE;
    return frame_startup::ShowMainFrame(
        app, [site] { return std::unique_ptr<CWnd>(new (site) ChildView); }, site);
}
