/*
 * Pairs the class names of the button, edit and static controls with the functions that create
 * them, and turns a tab-stop style into Qt's focus policy.
 */
#include "platform/ui/native_controls.h"

#include <QWidget>

#include "platform/ui/resources.h"

const std::vector<NativeClass>& NativeControlClasses()
{
    static const std::vector<NativeClass> classes{
        {kButtonClass, CreateButtonControl},
        {kEditClass, CreateEditControl},
        {kStaticClass, CreateStaticControl},
    };
    return classes;
}

void ApplyTabStop(QWidget* widget, DWORD style)
{
    // Without WS_TABSTOP a click still gives the focus, but Tab passes the widget by.
    widget->setFocusPolicy((style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
}
