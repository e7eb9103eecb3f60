/*
 * Builds dialog and menu templates from their varying parts, and looks up a program's resources by
 * number. A ResourceRegistration stores the function that supplies the set; the first call of
 * Current after that runs it and installs the string table. The Find functions go through Current,
 * so a lookup can trigger this too.
 */
#include "platform/ui/resources.h"

#include "platform/ui/menu.h"

DialogTemplate ModalDialogTemplate(CString caption, short cx, short cy,
                                   std::vector<DialogItemTemplate> items)
{
    constexpr WORD kFontPointSize = 8;
    // The three zeros are the extended style and the position.
    return {WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SHELLFONT,
            0,
            0,
            0,
            cx,
            cy,
            std::move(caption),
            kFontPointSize,
            "MS Shell Dlg",
            std::move(items)};
}

MenuTemplate MenuItem(CString text, UINT id, UINT flags)
{
    return {std::move(text), id, flags, {}};
}

MenuTemplate MenuSeparator()
{
    return {CString(), 0, MF_SEPARATOR, {}};
}

MenuTemplate MenuPopup(CString text, std::vector<MenuTemplate> items)
{
    return {std::move(text), 0, MF_POPUP, std::move(items)};
}

namespace {
using ResourceSetSource = const ResourceSet& (*)();

// A function's static, so that a registration made while static objects are constructed finds
// it ready whatever the order of the files.
ResourceSetSource& RegisteredSource()
{
    static ResourceSetSource source = nullptr;
    return source;
}

const ResourceSet& NoResources()
{
    static const ResourceSet set{};
    return set;
}
}  // namespace

ResourceRegistration::ResourceRegistration(const ResourceSet& (*resourceSet)())
{
    // Only the pointer is kept, so nothing is built while static objects are still being made.
    // Registering again after Current has fetched the set has no effect.
    RegisteredSource() = resourceSet;
}

namespace resources {
namespace {
template <typename Map>
const typename Map::mapped_type* Find(const Map& map, UINT id)
{
    // Null means no such number; otherwise the pointer leads into the set itself.
    const auto found = map.find(id);
    return found == map.end() ? nullptr : &found->second;
}
}  // namespace

const ResourceSet& Current()
{
    const ResourceSetSource source = RegisteredSource();
    // Returns before the static below is initialised, so an early call does not fix the empty set
    // for good.
    if (!source) return NoResources();
    static const ResourceSet& set = [source]() -> const ResourceSet& {
        const ResourceSet& program = source();
        // Both the installed pointer and the reference outlast this call, so the source must
        // return a set that lives on, such as a static.
        string_resources::Install(&program.strings);
        return program;
    }();
    return set;
}

const DialogTemplate* FindDialog(UINT id)
{
    return Find(Current().dialogs, id);
}

const IconTemplate* FindIcon(UINT id)
{
    return Find(Current().icons, id);
}

const std::vector<MenuTemplate>* FindMenu(UINT id)
{
    return Find(Current().menus, id);
}

const std::vector<ACCEL>* FindAccelerators(UINT id)
{
    return Find(Current().accelerators, id);
}

const ToolBarTemplate* FindToolBar(UINT id)
{
    return Find(Current().toolBars, id);
}

const BitmapTemplate* FindBitmap(UINT id)
{
    return Find(Current().bitmaps, id);
}

}  // namespace resources
