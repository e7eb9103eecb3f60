#pragma once
// What every dialog program shows, checked on its real main dialog: the About item at the end
// of its system menu opens its About box and returns to the dialog unchanged; OK, Cancel, Esc
// and the close box end it; its start-up ignores the command line. Header-only, so that each
// program's tests instantiate it with their own classes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "platform/testing/modal.h"
#include "platform/ui/winapp.h"
#include "platform/ui/wnd.h"

namespace testing_support {

inline QPushButton* ButtonNamed(QWidget* dialog, const QString& text)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == text) return button;
    }
    return nullptr;
}

inline QString EditTexts(QWidget* dialog)
{
    QStringList texts;
    for (QLineEdit* edit : dialog->findChildren<QLineEdit*>())
        texts << edit->text();
    return texts.join('|');
}

// Opens the system menu with Alt+Space and chooses its last item, as a user does.
template <typename Dlg>
void ExpectAboutItemOpensTheAboutBox(const QString& name)
{
    Dlg dlg;
    QString lastItem;
    bool separatorBefore = false;
    QString aboutCaption;
    QString before;
    QString after;
    bool stillOpen = false;
    WhenModal([&](QWidget* dialog) {
        before = EditTexts(dialog);
        WhenPopup([&, dialog](QWidget* popup) {
            auto* menu = static_cast<QMenu*>(popup);
            const QList<QAction*> actions = menu->actions();
            lastItem = actions.back()->text();
            separatorBefore = actions.size() >= 2 && actions[actions.size() - 2]->isSeparator();
            WhenModal(
                [&](QWidget* about) {
                    aboutCaption = about->windowTitle();
                    QPushButton* ok = ButtonNamed(about, "OK");
                    EXPECT_NE(ok, nullptr);
                    if (ok) QTest::mouseClick(ok, Qt::LeftButton);
                },
                dialog);
            menu->hide();  // a chosen menu goes away before its command runs
            actions.back()->trigger();
            menu->close();
            stillOpen = dialog->isVisible();
            after = EditTexts(dialog);
            dialog->close();
        });
        QTest::keyClick(dialog, Qt::Key_Space, Qt::AltModifier);
    });
    dlg.DoModal();
    EXPECT_EQ(lastItem, "&About " + name + "...");
    EXPECT_TRUE(separatorBefore);
    EXPECT_EQ(aboutCaption, "About " + name);
    EXPECT_TRUE(stillOpen) << "the main dialog stays after the About box";
    EXPECT_EQ(after, before) << "and is as it was";
}

template <typename Dlg>
void ExpectOkCancelEscAndTheCloseBoxEndIt()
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
        WhenModal(way.act);
        EXPECT_EQ(dlg.DoModal(), way.result) << way.name;
    }
}

// The start-up runs the dialog as the main window and no message loop follows, whatever the
// command line holds.
template <typename Dlg>
void ExpectStartUpIgnoresTheCommandLine(CWinApp& app, const QString& caption)
{
    for (const char* commandLine : {"", "document.txt --flag", "/x \"two words\""}) {
        app.m_strCmdLine = commandLine;
        bool mainWindowWasDialog = false;
        QString shownCaption;
        QString edits;
        WhenModal([&](QWidget* dialog) {
            mainWindowWasDialog = dynamic_cast<Dlg*>(app.m_pMainWnd) != nullptr;
            shownCaption = dialog->windowTitle();
            edits = EditTexts(dialog);
            dialog->close();
        });
        EXPECT_FALSE(app.InitInstance()) << commandLine;
        EXPECT_TRUE(mainWindowWasDialog) << commandLine;
        EXPECT_EQ(shownCaption, caption) << commandLine;
        EXPECT_FALSE(edits.contains("document") || edits.contains("two")) << commandLine;
    }
}

}  // namespace testing_support

// Texts in failure messages as text, not as arrays of characters.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
