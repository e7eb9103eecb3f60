/*
 * Turns a program's name into its dialog resources: DialogProgramResources fills one set from the
 * two template functions and from KeptString, which owns the text that the string table merely
 * points to.
 */
#include "shell/shell_resources.h"

#include <list>

#include "platform/ui/messages.h"
#include "platform/ui/styles.h"

const char* KeptString(std::string text)
{
    // A list never moves its elements, so pointers handed out earlier stay valid as strings are
    // added; a vector would break them when it grew.
    static std::list<std::string> kept;
    return kept.emplace_back(std::move(text)).c_str();
}

DialogTemplate AboutBoxTemplate(const char* name)
{
    // As a CString the name can be joined to literals with +, which two plain char pointers
    // cannot.
    const CString program(name);
    return ModalDialogTemplate(
        "About " + program, 235, 55,
        {
            {kStaticClass, IDC_STATIC, "128", 11, 17, 20, 20, SS_ICON},
            {kStaticClass, IDC_STATIC, program + " Version 1.0", 40, 10, 119, 8,
             SS_LEFT | SS_NOPREFIX | WS_GROUP},
            {kStaticClass, IDC_STATIC, "Copyright (C) 2026", 40, 25, 119, 8, SS_LEFT | WS_GROUP},
            {kButtonClass, IDOK, "OK", 178, 7, 50, 16, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP},
        });
}

DialogTemplate MainDialogTemplate(CString caption, short cx, short cy,
                                  std::vector<DialogItemTemplate> items)
{
    DialogTemplate dialog = ModalDialogTemplate(std::move(caption), cx, cy, std::move(items));
    dialog.style |= WS_VISIBLE;
    dialog.exStyle = WS_EX_APPWINDOW;
    return dialog;
}

ResourceSet DialogProgramResources(const char* name, IconTemplate icon, UINT mainDialogId, short cx,
                                   short cy, std::vector<DialogItemTemplate> items)
{
    ResourceSet set;
    set.strings[IDS_ABOUTBOX] = KeptString("&About " + std::string(name) + "...");
    set.dialogs[IDD_ABOUTBOX] = AboutBoxTemplate(name);
    // mainDialogId must differ from IDD_ABOUTBOX, or this replaces the About box stored just
    // above.
    set.dialogs[mainDialogId] = MainDialogTemplate(name, cx, cy, std::move(items));
    set.icons[IDR_MAINFRAME] = icon;
    return set;
}
