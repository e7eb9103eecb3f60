#pragma once
// A dialog of labelled controls for the class library's tests of mnemonics: a label before an
// edit box, a group box before its radio buttons, two buttons sharing a mnemonic, a disabled
// one, a label that shows its ampersand, one of Russian text and a combo box with an edit part.
#include <string>
#include <vector>

#include "platform/core/code_page.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_map.h"
#include "platform/ui/resources.h"

inline constexpr UINT kMnemonicDialogId = 14;
inline constexpr int kFirstEdit = 1200;
inline constexpr int kNameLabel = 1201;  // "&Name:", before the second edit box
inline constexpr int kSecondEdit = 1202;
inline constexpr int kPressButton = 1203;
inline constexpr int kCheckBox = 1204;
inline constexpr int kFrameBox = 1205;  // "&Frame", before the radio buttons
inline constexpr int kRadioOne = 1206;
inline constexpr int kRadioTwo = 1207;
inline constexpr int kSameButton = 1208;  // "&Same" and "&Second" share S
inline constexpr int kSecondButton = 1209;
inline constexpr int kOffButton = 1210;    // "&Off", disabled
inline constexpr int kPlainLabel = 1211;   // "A &B", ampersands shown
inline constexpr int kRussianButton = 1212;  // "&Вход"
inline constexpr int kComboBox = 1213;        // with an edit part

inline DialogTemplate MnemonicTestTemplate()
{
    return ModalDialogTemplate(
        "Mnemonics", 200, 150,
        {
            {kEditClass, kFirstEdit, "", 7, 7, 100, 14, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL},
            {kStaticClass, kNameLabel, "&Name:", 7, 26, 40, 8, 0},
            {kEditClass, kSecondEdit, "", 50, 24, 60, 14, WS_BORDER | WS_TABSTOP},
            {kButtonClass, kPressButton, "&Press", 7, 42, 50, 14, WS_TABSTOP},
            {kButtonClass, kCheckBox, "&Check", 7, 60, 50, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
            {kButtonClass, kFrameBox, "&Frame", 7, 72, 80, 40, BS_GROUPBOX},
            {kButtonClass, kRadioOne, "One", 12, 84, 40, 10,
             BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
            {kButtonClass, kRadioTwo, "&Two", 12, 96, 40, 10, BS_AUTORADIOBUTTON},
            {kButtonClass, kSameButton, "&Same", 120, 42, 50, 14, WS_TABSTOP | WS_GROUP},
            {kButtonClass, kSecondButton, "&Second", 120, 60, 50, 14, WS_TABSTOP},
            {kButtonClass, kOffButton, "&Off", 120, 78, 50, 14, WS_TABSTOP | WS_DISABLED},
            {kStaticClass, kPlainLabel, "A &B", 120, 96, 50, 8, SS_NOPREFIX},
            {kButtonClass, kRussianButton, "&Вход"_cp1251, 120, 108, 50, 14, WS_TABSTOP},
            {kButtonClass, IDOK, "OK", 140, 7, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
            {kComboBoxClass, kComboBox, "", 7, 120, 80, 40, CBS_DROPDOWN | WS_TABSTOP},
        });
}

// Records the click notifications of its buttons, in order, and exchanges the first edit
// box's text.
class CMnemonicTestDlg : public CDialog {
public:
    CMnemonicTestDlg() : CDialog(kMnemonicDialogId) {}

    std::vector<UINT> m_clicked;
    CString m_strText;

    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        BindText(pDX, kFirstEdit, m_strText);
    }

    void OnClicked(UINT nID) { m_clicked.push_back(nID); }

    const MessageMap* GetMessageMap() const override
    {
        static const MessageMap map{
            CDialog::GetMessageMap(),
            {
                msg::CommandRange(kPressButton, kRussianButton, &CMnemonicTestDlg::OnClicked),
            },
        };
        return &map;
    }
};
