/*
 * Looks window classes up by exact name in one map for the whole process and makes windows through
 * the function stored there. The map is filled from NativeControlClasses() on first use, so
 * registrations and lookups find those classes already present.
 */
#include "platform/ui/qt/window_class_registry.h"

#include <map>
#include <string>

#include "platform/ui/qt/native_controls.h"
#include "platform/ui/qt/window_bridge.h"
#include "platform/ui/resources.h"

namespace {
std::map<std::string, WindowClassInfo>& Registry()
{
    static std::map<std::string, WindowClassInfo> registry = [] {
        std::map<std::string, WindowClassInfo> builtIn;
        for (const NativeClass& native : NativeControlClasses()) {
            builtIn[native.name] = {0, native.create};
        }
        return builtIn;
    }();
    return registry;
}
}  // namespace

void RegisterWindowClass(const char* name, WindowClassInfo info)
{
    // Assignment replaces an entry of the same name, so of two registrations the later one wins.
    Registry()[name] = std::move(info);
}

const WindowClassInfo* FindWindowClass(const char* name)
{
    if (!name) return nullptr;
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : &found->second;
}

HWND CreateWindowOfClass(const CREATESTRUCT& cs, QWidget* parent)
{
    const WindowClassInfo* info = FindWindowClass(cs.lpszClass);
    if (!info) return nullptr;
    WindowBridge* bridge = info->create(cs, parent, info->style);
    if (!bridge) return nullptr;
    QWidget* widget = bridge->widget();
    if (cs.style & WS_DISABLED) widget->setEnabled(false);
    // Only a child is shown here; a top-level window with WS_VISIBLE is left for its creator to
    // show.
    if ((cs.style & WS_CHILD) && (cs.style & WS_VISIBLE)) widget->show();
    return bridge;
}
