// Dialog driven as a user drives it: "Show Dialogs" in the File menu opens the modal dialog,
// whose "Print String" fills its edit box, and whose OK hands the box's text to the view.
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QSignalSpy>
#include <QTimer>

#include "dialog/dialog.h"
#include "dialog/dialogdoc.h"
#include "dialog/dialogview.h"
#include "platform/core/code_page.h"
#include "shell/testing/drawn_text.h"
#include "shell/testing/empty_file_checks.h"

namespace {
using drawn_text::Difference;
using drawn_text::DrawnOver;
using testing_support::ButtonNamed;
using testing_support::TypeText;

// Long after a dialog that was told to end is gone.
constexpr int kStillUpMs = 3000;

// What "Print String" is expected to put into the edit box.
const QString kFixed = QString::fromUtf8("Текст в диалоговом окне");

QLineEdit* EditOf(QWidget* dialog)
{
    return dialog->findChild<QLineEdit*>();
}

// Returns void because ASSERT_NE needs it. A missing button ends just this function, so the caller
// goes on with its next step.
void Press(QWidget* dialog, const QString& button)
{
    QPushButton* found = ButtonNamed(dialog, button);
    ASSERT_NE(found, nullptr) << button.toStdString();
    QTest::mouseClick(found, Qt::LeftButton);
}

// Replaces what the edit box holds by text, typed.
void Retype(QWidget* dialog, const QString& text)
{
    // Selecting everything and deleting it empties the box first, so the result is the same
    // whether or not it held text.
    EditOf(dialog)->selectAll();
    QTest::keyClick(EditOf(dialog), Qt::Key_Delete);
    TypeText(EditOf(dialog), text);
}

// Builds on EmptyFileProgram, whose Start, Choose and file checks drive the program, and adds the
// text of the document and the way through the modal dialog.
class Dialog : public EmptyFileProgram {
protected:
    Dialog() : EmptyFileProgram("Dialog") {}

    QByteArray Text() const override
    {
        // The length is passed along, so the copy does not stop at a zero byte. These are the
        // string's own bytes; ShownText converts the same member to Unicode for comparing with
        // widget text.
        const CString& text = dynamic_cast<CDialogDoc*>(Document())->m_strText;
        return QByteArray(text.GetString(), text.GetLength());
    }
    QString ShownText() const
    {
        return qt_bridge::ToQt(dynamic_cast<CDialogDoc*>(Document())->m_strText);
    }

    // Opens the dialog from the menu and has the user do what user does there; returns what
    // the edit box showed when the dialog came up.
    QString ShowDialogs(const std::function<void(QWidget*)>& user)
    {
        // Returned unchanged if no dialog comes up, which the tests expecting an empty box then
        // report.
        QString boxAtStart = "<no dialog>";
        const auto modalAnswer = testing_support::WhenModal([&](QWidget* dialog) {
            boxAtStart = EditOf(dialog)->text();
            user(dialog);
            // A user's way out that does not end the dialog fails the test, not its time limit.
            QTimer::singleShot(kStillUpMs, [left = QPointer<QWidget>(dialog)] {
                // QPointer turns null when the dialog is destroyed, so after a normal end there is
                // nothing to do. Otherwise the failure is recorded and the dialog closed, which
                // lets Choose return.
                if (!left) return;
                ADD_FAILURE() << "the dialog is still up";
                left->close();
            });
        });
        // The answer above has to be in place first: this call comes back once the modal dialog
        // has ended.
        Choose("Show Dialogs");
        return boxAtStart;
    }
};

TEST_F(Dialog, ShowDialogsIsTheLastItemOfTheFileMenuDirectlyBelowExit)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(Caption(), "Untitled - Dialog");
    const QStringList items = Items("&File");
    // With fewer than two items, the start index size() - 2 below would be negative.
    ASSERT_GE(items.size(), 2);
    EXPECT_EQ(items.mid(items.size() - 2), (QStringList{"E&xit", "Show Dialogs"}));
}

TEST_F(Dialog, OKHandsTheBoxsTextToTheViewAndTheOtherWaysOutKeepTheOldText)
{
    ASSERT_TRUE(Start());
    // Far more than the box can show at once, so a text cut to the visible width would be noticed.
    const QString longer(300, QChar('w'));
    // The cases run in order in one program, and the view's text carries over. The three ways out
    // without OK therefore expect "Правка" from the second case, and the last one shows that an
    // empty box replaces the 300 letters.
    const struct {
        const char* what;
        std::function<void(QWidget*)> user;
        QString text;  // the view's text afterwards
    } cases[] = {
        {"Print String, OK",
         [](QWidget* d) {
             EXPECT_EQ(d->windowTitle(), "Dialog");
             Press(d, "Print String");
             EXPECT_EQ(EditOf(d)->text(), kFixed) << "the button fills the box";
             Press(d, "OK");
         },
         kFixed},
        {"Print String, edited, OK",
         [](QWidget* d) {
             Press(d, "Print String");
             Retype(d, QString::fromUtf8("Правка"));
             Press(d, "OK");
         },
         QString::fromUtf8("Правка")},
        {"typed, Cancel",
         [](QWidget* d) {
             TypeText(EditOf(d), "lost");
             Press(d, "Cancel");
         },
         QString::fromUtf8("Правка")},
        {"typed, Escape",
         [](QWidget* d) {
             TypeText(EditOf(d), "lost");
             QTest::keyClick(EditOf(d), Qt::Key_Escape);
         },
         QString::fromUtf8("Правка")},
        {"typed, the close box",
         [](QWidget* d) {
             TypeText(EditOf(d), "lost");
             d->close();
         },
         QString::fromUtf8("Правка")},
        {"typed, Print String, Enter",
         [](QWidget* d) {
             TypeText(EditOf(d), "replaced");
             Press(d, "Print String");
             EXPECT_EQ(EditOf(d)->text(), kFixed) << "the typed text is gone";
             // Back in the box, Enter presses the default button, OK.
             QTest::mouseClick(EditOf(d), Qt::LeftButton);
             QTest::keyClick(EditOf(d), Qt::Key_Return);
         },
         kFixed},
        {"longer than the box, OK",
         [&longer](QWidget* d) {
             TypeText(EditOf(d), longer);
             Press(d, "OK");
         },
         longer},
        {"empty, OK", [](QWidget* d) { Press(d, "OK"); }, ""},
    };
    for (const auto& c : cases) {
        // This call plays the case; the text has to be read after it. The dialog must start empty
        // even when the view already has a text.
        EXPECT_EQ(ShowDialogs(c.user), "") << c.what << ": every dialog starts empty";
        EXPECT_EQ(ShownText(), c.text) << c.what;
        // Taking a new text does not mark the document as changed.
        EXPECT_FALSE(Document()->IsModified()) << c.what;
    }
}

TEST_F(Dialog, TheViewShowsTheTakenTextAtItsTopLeftCorner)
{
    ASSERT_TRUE(Start());
    ShowDialogs([](QWidget* d) {
        Press(d, "Print String");
        Press(d, "OK");
    });
    // Lets the pending repaint happen before the picture is taken.
    testing_support::LetIdle();
    const QImage shown = Shown(ViewClient());
    // A copy of the picture, so the expected image has the same size and format before it is
    // filled with the background colour and gets the text drawn at (0, 0).
    QImage blank = shown;
    blank.fill(ViewClient()->palette().color(QPalette::Base));
    EXPECT_EQ(Difference(shown, DrawnOver(blank, ViewClient(), kFixed, QPoint(0, 0))), "");
}

TEST_F(Dialog, TheMainWindowTakesNoInputWhileTheDialogIsUp)
{
    ASSERT_TRUE(Start());
    // Saving under a name first gives the caption something to lose: a Ctrl+N that got through
    // would bring back "Untitled".
    const auto fileAnswer = WhenFileDialogChoose("named");
    Choose("&Save\tCtrl+S");
    ASSERT_EQ(Caption(), "named - Dialog");
    int menusOpened = 0;
    ShowDialogs([&](QWidget* d) {
        // Clicks and keys meant for the frame: its menu bar, its keys, its view.
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, QPoint(20, 10));
        // An opened menu would be the active popup. It is counted after the click and again after
        // Alt+F, and the sum must stay 0.
        if (QApplication::activePopupWidget()) ++menusOpened;
        // Sent to the window handle and not to a widget: events that enter there pass through Qt's
        // blocking of windows behind a modal one, which an event delivered straight to a widget
        // would skip.
        QTest::keyClick(window->windowHandle(), Qt::Key_F, Qt::AltModifier);
        if (QApplication::activePopupWidget()) ++menusOpened;
        QTest::keyClick(window->windowHandle(), Qt::Key_N, Qt::ControlModifier);
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                          ViewClient()->mapTo(window, QPoint(30, 30)));
        EXPECT_EQ(QApplication::activeModalWidget(), d);
        EXPECT_FALSE(window->isActiveWindow());
        // Shows that the dialog still takes input after the clicks and keys aimed at the frame.
        TypeText(EditOf(d), "typed");
        Press(d, "OK");
    });
    EXPECT_EQ(menusOpened, 0);
    EXPECT_EQ(ShownText(), "typed") << "the dialog got the keys";
    EXPECT_EQ(Caption(), "named - Dialog") << "Ctrl+N did not make the document new";
}

TEST_F(Dialog, TheDialogComesUpBelowTheFramesMenuBar)
{
    ASSERT_TRUE(Start());
    // Moves the frame away from its default place, so a dialog placed without regard to the frame
    // does not match by chance.
    window->move(60, 40);
    QPoint dialogAt;
    ShowDialogs([&dialogAt](QWidget* d) {
        // frameGeometry() includes the title bar and border, so it is the dialog's outer corner
        // that has to touch the lower edge of the menu bar.
        dialogAt = d->frameGeometry().topLeft();
        Press(d, "Cancel");
    });
    EXPECT_EQ(dialogAt, window->mapToGlobal(QPoint(0, window->menuBar()->height())))
        << "its template stands at (0, 0) of the frame's client area";
}

TEST_F(Dialog, ThePreviewDrawsItsPagesAgainWhenTheDialogChangesTheText)
{
    ASSERT_TRUE(Start());
    auto* preview = OpenPreview();
    ASSERT_NE(preview, nullptr);
    // Attached once the preview is open, so it counts just the drawing asked for from here on.
    QSignalSpy drawn(preview, &QPrintPreviewWidget::paintRequested);
    ShowDialogs([](QWidget* d) {
        Retype(d, "changed");
        Press(d, "OK");
    });
    testing_support::LetIdle();
    // Exactly one: 0 would leave the old text on the pages, and 2 would mean they were drawn twice
    // for one change.
    EXPECT_EQ(drawn.count(), 1) << "the pages show the new text";

    // Prepared before the click on Print, which brings up the printing dialog that it answers.
    const auto printAnswer = WhenPrintingWritePdf("shown.pdf");
    QPushButton* print = ButtonNamed(window, "&Print...");
    ASSERT_NE(print, nullptr);
    QTest::mouseClick(print, Qt::LeftButton);
    testing_support::LetIdle();
    const PrintedPage page = FirstPageOf(PathOf("shown.pdf"));
    // Guards words[0] below, and shows that the page holds the one word and nothing besides.
    ASSERT_EQ(page.words.size(), 1u);
    EXPECT_EQ(page.words[0].text, "changed");
}

TEST_F(Dialog, TheFileCommandsKeepTheText)
{
    ASSERT_TRUE(Start());
    // Gives the document a text first, since losing an empty one could not be noticed.
    ShowDialogs([](QWidget* d) {
        Press(d, "Print String");
        Press(d, "OK");
    });
    CheckTheFileCommandsKeepTheText();
}

TEST_F(Dialog, StartedWithAFileItShowsOnlyItsName)
{
    CheckTheCommandLineFileGivesOnlyTheTitle();
}
}  // namespace
