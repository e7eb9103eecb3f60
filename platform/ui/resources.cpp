#include "platform/ui/resources.h"

namespace resources {

const ResourceSet& Current()
{
    static const ResourceSet& set = []() -> const ResourceSet& {
        const ResourceSet& program = ProgramResources();
        string_resources::Install(&program.strings);
        return program;
    }();
    return set;
}

const DialogTemplate* FindDialog(UINT id)
{
    const auto& dialogs = Current().dialogs;
    const auto found = dialogs.find(id);
    return found == dialogs.end() ? nullptr : &found->second;
}

const IconTemplate* FindIcon(UINT id)
{
    const auto& icons = Current().icons;
    const auto found = icons.find(id);
    return found == icons.end() ? nullptr : &found->second;
}

}  // namespace resources
