#include "shell/shell_resources.h"

#include "platform/ui/messages.h"
#include "platform/ui/styles.h"

namespace {
constexpr WORD kFontPointSize = 8;
constexpr const char* kFontFace = "MS Shell Dlg";
// Pop-up, caption, system menu, modal frame, font in the template, fixed system font.
constexpr DWORD kDialogFrame = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SHELLFONT;
}  // namespace

DialogTemplate AboutBoxTemplate(const char* name)
{
    const CString program(name);
    return {
        kDialogFrame,
        0,
        0,
        0,
        235,
        55,
        "About " + program,
        kFontPointSize,
        kFontFace,
        {
            {kStaticClass, IDC_STATIC, "128", 11, 17, 20, 20, SS_ICON},
            {kStaticClass, IDC_STATIC, program + " Version 1.0", 40, 10, 119, 8,
             SS_LEFT | SS_NOPREFIX | WS_GROUP},
            {kStaticClass, IDC_STATIC, "Copyright (C) 2026", 40, 25, 119, 8, SS_LEFT | WS_GROUP},
            {kButtonClass, IDOK, "OK", 178, 7, 50, 16, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP},
        },
    };
}

DialogTemplate MainDialogTemplate(CString caption, short cx, short cy,
                                  std::vector<DialogItemTemplate> items)
{
    return {kDialogFrame | WS_VISIBLE,
            WS_EX_APPWINDOW,
            0,
            0,
            cx,
            cy,
            std::move(caption),
            kFontPointSize,
            kFontFace,
            std::move(items)};
}
