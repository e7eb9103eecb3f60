/*
 * Runs real message boxes and answers them from a callback. The callback has to be set up before
 * the box is shown, since the showing call returns only when the box has closed. What the callback
 * saw is kept in local variables and checked after that return.
 */
#include "platform/ui/message_box.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "platform/core/code_page.h"
#include "platform/testing/modal.h"
#include "platform/ui/messages.h"

using testing_support::WhenModal;

TEST(MessageBox, ShowsTheTextAndReturnsTheButtonPressed)
{
    struct Case {
        UINT type;
        QMessageBox::StandardButton press;
        int result;
    };
    // Each button set is pressed once, and not always on its first button, so an id taken from the
    // wrong place in the list shows up.
    const Case cases[] = {
        {MB_OK, QMessageBox::Ok, IDOK},
        {MB_YESNO, QMessageBox::No, IDNO},
        {MB_YESNOCANCEL, QMessageBox::Yes, IDYES},
        {MB_OKCANCEL, QMessageBox::Cancel, IDCANCEL},
    };
    for (const Case& c : cases) {
        QString text;
        const auto modalAnswer = WhenModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box) {
                ADD_FAILURE() << "no message box came up";
                // The unexpected window is closed as well, or the blocked call would never come
                // back and the test would hang.
                modal->close();
                return;
            }
            text = box->text();
            QTest::mouseClick(box->button(c.press), Qt::LeftButton);
        });
        // The text goes in as bytes of code page 1251 and must come out as the same Cyrillic
        // letters in Unicode, line break included.
        EXPECT_EQ(ShowMessageBox(nullptr, "Файл\nне найден"_cp1251, "Caption", c.type), c.result);
        EXPECT_EQ(text, QString::fromUtf8("Файл\nне найден"));
    }
}

TEST(MessageBox, TheTextIsPlainTextNeverMarkup)
{
    // Starts as a value the test does not accept, so a label that is not found fails it too.
    Qt::TextFormat format = Qt::AutoText;
    QString shown;
    const auto modalAnswer = WhenModal([&](QWidget* modal) {
        auto* label = modal->findChild<QLabel*>("qt_msgbox_label");
        if (label) {
            format = label->textFormat();
            shown = label->text();
        }
        modal->close();
    });
    ShowMessageBox(nullptr, "<h1>x</h1> &amp; <b>y", "Caption", MB_OK);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shown, "<h1>x</h1> &amp; <b>y");
}
