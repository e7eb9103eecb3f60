#pragma once
// What every dialog program's tests check in the same way: the ways its main dialog ends, the
// About item of its system menu, and its start-up, which ignores the command line. Included by
// the programs' *_test.cpp files only.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <span>
#include <vector>

#include "platform/testing/modal.h"
#include "platform/testing/qstring_printing.h"
#include "platform/testing/widgets.h"
#include "platform/ui/menu.h"
#include "platform/ui/qt/window_bridge.h"
#include "platform/ui/winapp.h"
#include "shell/shell_resources.h"

namespace dialog_program_checks {

using testing_support::ButtonNamed;

// The widget of the dialog's control nID.
template <typename Widget = QWidget>
Widget* ControlOf(CWnd& dlg, int nID)
{
    CWnd* control = dlg.GetDlgItem(nID);
    return control ? qobject_cast<Widget*>(qt_bridge::WidgetOf(control->m_hWnd)) : nullptr;
}

// The text of control nID in code page 1251, as the program holds it.
inline CString TextOf(CWnd& dlg, int nID)
{
    CString text;
    dlg.GetDlgItem(nID)->GetWindowText(text);
    return text;
}

// Runs the dialog modally with steps done on its window while it is up, then closes it; returns
// what DoModal returned.
template <typename Dlg>
INT_PTR WhileUp(Dlg& dlg, const std::function<void(QWidget*)>& steps)
{
    const auto modalAnswer = testing_support::WhenModal([&steps](QWidget* dialog) {
        steps(dialog);
        dialog->close();
    });
    return dlg.DoModal();
}

// Clicks the button nID as the user does.
inline void Click(CWnd& dlg, int nID)
{
    QTest::mouseClick(ControlOf<QAbstractButton>(dlg, nID), Qt::LeftButton);
}

// Whether each of the buttons ids is checked, in their order.
inline std::vector<bool> CheckedOf(CWnd& dlg, std::span<const int> ids)
{
    std::vector<bool> checked;
    for (int id : ids)
        checked.push_back(ControlOf<QAbstractButton>(dlg, id)->isChecked());
    return checked;
}

// What the user sees of a dialog of buttons and the text box they write to, after one step.
struct Seen {
    std::vector<bool> checked;
    CString text;
};

inline Seen Look(CWnd& dlg, std::span<const int> buttons, int textID)
{
    return {CheckedOf(dlg, buttons), TextOf(dlg, textID)};
}

// The texts of the dialog's edit boxes, one string.
inline QString EditTexts(QWidget* dialog)
{
    QStringList texts;
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>())
        texts << edit->text();
    return texts.join('|');
}

// OK and the Cancel button, Esc and the close box each end the dialog, with the result of OK
// or Cancel; the program's start-up ignores which.
template <typename Dlg>
void ExpectEveryWayEndsIt()
{
    struct Way {
        const char* name;
        std::function<void(QWidget*)> act;
        INT_PTR result;
    };
    const Way ways[] = {
        {"OK", [](QWidget* d) { QTest::mouseClick(ButtonNamed(d, "OK"), Qt::LeftButton); }, IDOK},
        {"Cancel", [](QWidget* d) { QTest::mouseClick(ButtonNamed(d, "Cancel"), Qt::LeftButton); },
         IDCANCEL},
        {"Esc",
         [](QWidget* d) {
             QWidget* focus = QApplication::focusWidget();
             QTest::keyClick(focus ? focus : d, Qt::Key_Escape);
         },
         IDCANCEL},
        {"close box", [](QWidget* d) { d->close(); }, IDCANCEL},
    };
    for (const Way& way : ways) {
        Dlg dlg;
        const auto modalAnswer = testing_support::WhenModal([&way](QWidget* dialog) {
            EXPECT_NE(QApplication::focusWidget(), nullptr) << way.name;
            way.act(dialog);
        });
        EXPECT_EQ(dlg.DoModal(), way.result) << way.name;
        EXPECT_EQ(dlg.m_hWnd, nullptr) << way.name;
    }
}

// The system menu, opened from the keyboard as a user opens it, ends with a separator and
// "&About name..."; choosing it opens the program's About box, and closing that leaves the
// main dialog up and as it was.
template <typename Dlg>
void ExpectAboutItemOpensTheAboutBox(const char* name)
{
    Dlg dlg;
    QString lastItem;
    bool separatorBefore = false;
    QString aboutCaption;
    QStringList aboutLabels;
    QString before;
    QString after;
    bool stillUp = false;
    const auto modalAnswer = testing_support::WhenModal([&](QWidget* dialog) {
        before = EditTexts(dialog);
        testing_support::HeldByTheAnswerGiven() =
            testing_support::WhenPopup([&, dialog](QWidget* popup) {
                auto* menu = static_cast<QMenu*>(popup);
                const QList<QAction*> actions = menu->actions();
                lastItem = actions.back()->text();
                separatorBefore = actions.size() >= 2 && actions[actions.size() - 2]->isSeparator();
                testing_support::HeldByTheAnswerGiven() = testing_support::WhenModal(
                    [&](QWidget* about) {
                        aboutCaption = about->windowTitle();
                        for (QLabel* label : about->findChildren<QLabel*>())
                            aboutLabels << label->text();
                        QPushButton* ok = ButtonNamed(about, "OK");
                        EXPECT_NE(ok, nullptr);
                        if (ok) QTest::mouseClick(ok, Qt::LeftButton);
                    },
                    dialog);
                menu->hide();  // a chosen menu goes away before its command runs
                actions.back()->trigger();
                menu->close();
                stillUp = dialog->isVisible() && !QApplication::activeModalWidget();
                after = EditTexts(dialog);
                dialog->close();
            });
        // Shift+F10, which reaches the dialog also where a window manager keeps Alt+Space.
        QTest::keyClick(dialog, Qt::Key_F10, Qt::ShiftModifier);
    });
    dlg.DoModal();
    EXPECT_EQ(lastItem, QString("&About ") + name + "...");
    EXPECT_TRUE(separatorBefore);
    EXPECT_EQ(aboutCaption, QString("About ") + name);
    EXPECT_TRUE(aboutLabels.contains(QString(name) + " Version 1.0"));
    EXPECT_TRUE(stillUp) << "the main dialog stays after the About box";
    EXPECT_EQ(after, before) << "and is as it was";
}

// InitInstance runs the main dialog as the main window and returns FALSE, whatever the
// command line holds.
template <typename Dlg>
void ExpectStartUpIgnoresTheCommandLine(CWinApp& app, const QString& caption)
{
    const std::vector<std::vector<std::string>> commandLines{
        {}, {"data.txt"}, {"--flag", "/x", "two words"}};
    for (const std::vector<std::string>& arguments : commandLines) {
        app.m_arguments = arguments;
        const std::string commandLine = arguments.empty() ? "" : arguments.front();
        bool mainWindowWasDialog = false;
        QString shown;
        QString edits;
        const auto modalAnswer = testing_support::WhenModal([&](QWidget* dialog) {
            mainWindowWasDialog = dynamic_cast<Dlg*>(app.m_pMainWnd) != nullptr;
            shown = dialog->windowTitle();
            edits = EditTexts(dialog);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        EXPECT_FALSE(app.InitInstance()) << commandLine;
        EXPECT_TRUE(mainWindowWasDialog) << commandLine;
        EXPECT_EQ(shown, caption) << commandLine;
        EXPECT_EQ(app.m_pMainWnd, nullptr) << commandLine;
        EXPECT_FALSE(edits.contains("data") || edits.contains("two")) << commandLine;
    }
}

}  // namespace dialog_program_checks
