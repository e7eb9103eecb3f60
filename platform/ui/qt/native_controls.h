#pragma once
// The window classes of the system's controls, each with its widget and native behaviour.
#include <vector>

#include "platform/ui/qt/window_class_registry.h"

struct NativeClass {
    const char* name;
    std::function<WindowBridge*(const CREATESTRUCT& cs, QWidget* parent, UINT classStyle)> create;
};

const std::vector<NativeClass>& NativeControlClasses();

WindowBridge* CreateButtonControl(const CREATESTRUCT& cs, QWidget* parent, UINT classStyle);
WindowBridge* CreateEditControl(const CREATESTRUCT& cs, QWidget* parent, UINT classStyle);
WindowBridge* CreateStaticControl(const CREATESTRUCT& cs, QWidget* parent, UINT classStyle);
WindowBridge* CreateListBoxControl(const CREATESTRUCT& cs, QWidget* parent, UINT classStyle);
WindowBridge* CreateComboBoxControl(const CREATESTRUCT& cs, QWidget* parent, UINT classStyle);
WindowBridge* CreateTrackBarControl(const CREATESTRUCT& cs, QWidget* parent, UINT classStyle);

// Focus policy of a control from its tab-stop style: Tab reaches only tab stops.
void ApplyTabStop(QWidget* widget, DWORD style);
