/*
 * Maps each system control's class name to the function that creates it, in a table built on first
 * use and shared by reference, and turns the tab-stop style into a focus policy.
 */
#include "platform/ui/qt/native_controls.h"

#include <QWidget>

#include "platform/ui/combo_box.h"
#include "platform/ui/list_box.h"
#include "platform/ui/resources.h"
#include "platform/ui/slider_ctrl.h"

const std::vector<NativeClass>& NativeControlClasses()
{
    static const std::vector<NativeClass> classes{
        {kButtonClass, CreateButtonControl},     {kEditClass, CreateEditControl},
        {kStaticClass, CreateStaticControl},     {kListBoxClass, CreateListBoxControl},
        {kComboBoxClass, CreateComboBoxControl}, {kTrackBarClass, CreateTrackBarControl},
    };
    return classes;
}

void ApplyTabStop(QWidget* widget, DWORD style)
{
    // Without the style a click still gives the control the focus.
    widget->setFocusPolicy((style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
}
