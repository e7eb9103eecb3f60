#pragma once
// The control objects of a dialog: a CWnd each, talking to its control in messages.
#include "platform/ui/wnd.h"

class CButton : public CWnd {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }

    int GetCheck() const;
    void SetCheck(int nCheck);
};

class CEdit : public CWnd {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }
};

class CStatic : public CWnd {
public:
    static const CRuntimeClass classRecord;
    const CRuntimeClass* GetRuntimeClass() const override { return &classRecord; }

    HICON SetIcon(HICON hIcon);
    HICON GetIcon() const;
};
