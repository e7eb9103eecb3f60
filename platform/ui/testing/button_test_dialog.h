#pragma once
// A dialog of every kind of button for the class library's tests: radio buttons in two sets
// with a check box among them, manual kinds, and a group box made after what it frames.
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/message_map.h"
#include "platform/ui/resources.h"

inline constexpr UINT kButtonDialogId = 11;
inline constexpr int kRadioA1 = 1100;
inline constexpr int kRadioA2 = 1101;
inline constexpr int kCheckInA = 1102;
inline constexpr int kRadioA3 = 1103;
inline constexpr int kRadioB1 = 1104;  // starts the second set
inline constexpr int kRadioB2 = 1105;
inline constexpr int kManualRadioB3 = 1106;
inline constexpr int kManualCheck = 1107;  // starts a third group, with no radio button
inline constexpr int kGroupBox = 1108;

inline DialogTemplate ButtonTestTemplate()
{
    return ModalDialogTemplate(
        "Buttons", 160, 100,
        {
            {kButtonClass, IDOK, "OK", 7, 7, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {kButtonClass, kRadioA1, "A1", 7, 30, 40, 10, BS_AUTORADIOBUTTON},
            {kButtonClass, kRadioA2, "A2", 7, 42, 40, 10, BS_AUTORADIOBUTTON},
            {kButtonClass, kCheckInA, "Check", 7, 54, 40, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
            {kButtonClass, kRadioA3, "A3", 7, 66, 40, 10, BS_AUTORADIOBUTTON},
            {kButtonClass, kRadioB1, "B1", 85, 30, 40, 10,
             BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
            {kButtonClass, kRadioB2, "B2", 85, 42, 40, 10, BS_AUTORADIOBUTTON},
            {kButtonClass, kManualRadioB3, "B3", 85, 54, 40, 10, BS_RADIOBUTTON},
            {kButtonClass, kManualCheck, "Manual", 85, 80, 50, 10,
             BS_CHECKBOX | WS_GROUP | WS_TABSTOP},
            {kButtonClass, kGroupBox, "Frame", 80, 20, 60, 50, BS_GROUPBOX},
        });
}

// Records the click notifications of its buttons, in order.
class CButtonTestDlg : public CDialog {
public:
    CButtonTestDlg() : CDialog(kButtonDialogId) {}

    std::vector<UINT> m_clicked;

    void OnClicked(UINT nID) { m_clicked.push_back(nID); }

    const MessageMap* GetMessageMap() const override
    {
        static const MessageMap map{
            CDialog::GetMessageMap(),
            {
                msg::CommandRange(kRadioA1, kGroupBox, &CButtonTestDlg::OnClicked),
            },
        };
        return &map;
    }
};
