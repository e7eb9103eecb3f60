// Mouse driven as a user drives it: a left click chooses where the line starts and clears it,
// typed characters are drawn from there, and the caret stands behind the last one, as the
// screen shows it.
#include <QGuiApplication>
#include <QStyleHints>

#include "mouse/mouse.h"
#include "mouse/mousedoc.h"
#include "mouse/mouseview.h"
#include "platform/testing/widgets.h"
#include "shell/testing/drawn_text.h"
#include "shell/testing/empty_file_checks.h"

namespace {
using drawn_text::Difference;
using drawn_text::DrawnOver;
using drawn_text::HeightOf;
using drawn_text::WidthOf;

using testing_support::WithCaret;

class Mouse : public EmptyFileProgram {
protected:
    Mouse() : EmptyFileProgram("Mouse") {}

    void SetUp() override
    {
        EmptyFileProgram::SetUp();
        // The caret does not blink: what the screen shows stays put.
        QGuiApplication::styleHints()->setCursorFlashTime(0);
    }
    void TearDown() override
    {
        EmptyFileProgram::TearDown();
        QGuiApplication::styleHints()->setCursorFlashTime(flashTime);
    }

    CMouseView* MouseView() const { return dynamic_cast<CMouseView*>(View()); }
    QByteArray Text() const override
    {
        const CString& text = dynamic_cast<CMouseDoc*>(Document())->m_strText;
        return QByteArray(text.GetString(), text.GetLength());
    }

    void Click(QPoint point, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(ViewClient(), button, Qt::NoModifier, point);
        testing_support::LetIdle();
    }

    // Where the caret must stand after text drawn from start: its left edge at the end of the
    // text, its top level with the text's, as high as the font, as wide as the desktop's line
    // unless the font's average character is 8 pixels or wider.
    QRect CaretAfter(QPoint start, const QString& text) const
    {
        const QFontMetrics metrics(ViewClient()->font(), ViewClient());
        const int width = std::max(1, metrics.averageCharWidth() / 8);
        return QRect(start.x() + WidthOf(ViewClient(), text), start.y(), width,
                     HeightOf(ViewClient()));
    }

    // The screen shows text drawn from start, the caret right behind it, and nothing else: no
    // trace of the caret where it stood before.
    void ExpectShown(QPoint start, const QString& text)
    {
        const QRect caret = CaretAfter(start, text);
        const QImage shown = Shown(ViewClient());
        EXPECT_EQ(CWnd::GetCaretPos(), CPoint(caret.x(), caret.y())) << text.toStdString();
        QImage blank = shown;
        blank.fill(ViewClient()->palette().color(QPalette::Base));
        EXPECT_EQ(Difference(shown, WithCaret(DrawnOver(blank, ViewClient(), text, start), caret)),
                  "")
            << text.toStdString() << " drawn from " << start.x() << ", " << start.y()
            << ", the caret at " << caret.x() << ", " << caret.y();
    }

    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
};

TEST_F(Mouse, BeforeAnyClickTheTextStartsAtTheCornerWithTheCaretBehindIt)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(Caption(), "Untitled - Mouse");
    ExpectShown(QPoint(0, 0), "");
    Type("abc");
    EXPECT_EQ(Text(), "abc");
    ExpectShown(QPoint(0, 0), "abc");
    EXPECT_FALSE(Document()->IsModified());
}

TEST_F(Mouse, AClickClearsTheTextAndTheTypingThatFollowsStartsThere)
{
    ASSERT_TRUE(Start());
    Type("abc");
    Click(QPoint(100, 50));
    EXPECT_EQ(Text(), "");
    ExpectShown(QPoint(100, 50), "");
    Type("xy");
    EXPECT_EQ(Text(), "xy");
    ExpectShown(QPoint(100, 50), "xy");

    // A right click does nothing; a click far from the text clears it all the same, and the
    // caret leaves no trace where it stood.
    Click(QPoint(300, 150), Qt::RightButton);
    EXPECT_EQ(Text(), "xy");
    ExpectShown(QPoint(100, 50), "xy");
    Click(QPoint(20, 180));
    EXPECT_EQ(Text(), "");
    ExpectShown(QPoint(20, 180), "");
    Type("Привет");
    EXPECT_EQ(Text(), "\xCF\xF0\xE8\xE2\xE5\xF2");
    ExpectShown(QPoint(20, 180), "Привет");

    // Backspace and Enter are characters like any other: appended, and the caret moves on by
    // their width.
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Return);
    EXPECT_EQ(Text(), "\xCF\xF0\xE8\xE2\xE5\xF2\b\r");
    EXPECT_EQ(CWnd::GetCaretPos(), CPoint(20 + WidthOf(ViewClient(), QString("Привет\b\r")), 180));
}

TEST_F(Mouse, TheCaretIsAsWideAsAnEighthOfTheAverageCharacterAndAtLeastOnePixel)
{
    ASSERT_TRUE(Start());
    for (int pixels : {9, 16, 40, 90}) {
        QFont font("DejaVu Sans");
        font.setPixelSize(pixels);
        ViewClient()->setFont(font);
        Type("W");
        Click(QPoint(30, 40));
        Type("Wo");
        const int average = QFontMetrics(font, ViewClient()).averageCharWidth();
        EXPECT_EQ(CaretAfter(QPoint(30, 40), "Wo").width(), average < 8 ? 1 : average / 8)
            << pixels;
        ExpectShown(QPoint(30, 40), "Wo");
    }
}

TEST_F(Mouse, TextPastTheRightEdgeIsCutOffThereAndTheCaretGoesWithIt)
{
    ASSERT_TRUE(Start());
    const int width = ViewClient()->width();
    Click(QPoint(width - 30, 10));
    Type("WWWWWWWWWW");
    EXPECT_GT(MouseView()->m_ptCaret.x, width);
    const QImage shown = Shown(ViewClient());
    QImage blank = shown;
    blank.fill(ViewClient()->palette().color(QPalette::Base));
    EXPECT_EQ(
        Difference(shown, DrawnOver(blank, ViewClient(), "WWWWWWWWWW", QPoint(width - 30, 10))), "")
        << "the text is cut off and no caret is in sight";
}

TEST_F(Mouse, PrintingAndThePreviewLeaveTheCaretOnTheScreenAsItWas)
{
    ASSERT_TRUE(Start());
    Click(QPoint(100, 50));
    Type("printed");
    const auto printAnswer = WhenPrintingWritePdf("printed.pdf");
    Key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(QFile::exists(PathOf("printed.pdf")));
    ExpectShown(QPoint(100, 50), "printed");

    CView* view = View();
    Choose("Print Pre&view");
    ASSERT_FALSE(view->IsWindowVisible()) << "the preview stands in for the view";
    QPushButton* close = testing_support::ButtonNamed(window, "&Close");
    ASSERT_NE(close, nullptr);
    QTest::mouseClick(close, Qt::LeftButton);
    ASSERT_TRUE(testing_support::WaitFor([view] { return view->IsWindowVisible(); }));
    ExpectShown(QPoint(100, 50), "printed");
    EXPECT_EQ(Text(), "printed");
}

TEST_F(Mouse, TheFileCommandsKeepTheText)
{
    ASSERT_TRUE(Start());
    Click(QPoint(100, 50));
    Type("kept");
    CheckTheFileCommandsKeepTheText();
}

TEST_F(Mouse, OpeningAFileMovesNeitherTheClickPointNorTheCaret)
{
    ASSERT_TRUE(Start());
    Click(QPoint(100, 50));
    Type("kept");
    const CPoint caret = MouseView()->m_ptCaret;
    WriteFile("any", "any");
    const auto fileAnswer = WhenFileDialogChoose("any");
    Choose("&Open...\tCtrl+O");
    Choose("&New\tCtrl+N");
    EXPECT_EQ(MouseView()->m_nClickX, 100);
    EXPECT_EQ(MouseView()->m_nClickY, 50);
    EXPECT_EQ(MouseView()->m_ptCaret, caret);
    ExpectShown(QPoint(100, 50), "kept");
}

TEST_F(Mouse, StartedWithAFileItShowsOnlyItsName)
{
    CheckTheCommandLineFileGivesOnlyTheTitle();
}
}  // namespace
