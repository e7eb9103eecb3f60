// Key driven as a user drives it: every typed character is appended to the text, which the
// view draws centred in its client area, on the screen and on the printed page alike.

#include "key/key.h"
#include "key/keydoc.h"
#include "key/keyview.h"
#include "platform/ui/testing/trace_capture.h"
#include "shell/testing/drawn_text.h"
#include "shell/testing/empty_file_checks.h"

namespace {
using drawn_text::Difference;
using drawn_text::DrawnOver;
using drawn_text::HeightOf;
using drawn_text::WidthOf;

class Key : public EmptyFileProgram {
protected:
    Key() : EmptyFileProgram("Key") {}

    QByteArray Text() const override
    {
        const CString& text = dynamic_cast<CKeyDoc*>(Document())->m_strText;
        return QByteArray(text.GetString(), text.GetLength());
    }

    // Sizes the frame so that the view's client area is width x height.
    void SizeClient(int width, int height)
    {
        const QSize change = QSize(width, height) - ViewClient()->size();
        window->resize(window->size() + change);
        ASSERT_TRUE(testing_support::WaitFor([this, width, height] {
            return ViewClient()->size() == QSize(width, height);
        })) << width
            << " x " << height;
        testing_support::LetIdle();
    }

    // Types text into an empty document.
    void TypeAfresh(const QString& text)
    {
        dynamic_cast<CKeyDoc*>(Document())->m_strText.Empty();
        Type(text);
    }
};

TEST_F(Key, TheTextIsCentredWithEachHalvingTruncated)
{
    ASSERT_TRUE(Start());
    QFont font("DejaVu Sans");
    font.setPixelSize(16);
    ViewClient()->setFont(font);
    // Texts of odd and of even widths, one much wider than the window; the font's height is odd.
    const QString wide = QString("Wide text, шире окна. ").repeated(8);
    const struct {
        int width;
        int height;
        QString text;
    } cases[] = {
        {400, 300, "Key"},     {401, 301, "Key"}, {400, 300, "Keys"}, {401, 300, "Клавиша"},
        {400, 301, "Клавиши"}, {300, 100, wide},  {301, 101, wide},
    };
    for (const auto& c : cases) {
        SizeClient(c.width, c.height);
        TypeAfresh(c.text);
        const int width = WidthOf(ViewClient(), c.text);
        const int height = HeightOf(ViewClient());
        const QPoint corner(c.width / 2 - width / 2, c.height / 2 - height / 2);
        const QImage shown = Shown(ViewClient());
        QImage blank = shown;
        blank.fill(ViewClient()->palette().color(QPalette::Base));
        EXPECT_EQ(Difference(shown, DrawnOver(blank, ViewClient(), c.text, corner)), "")
            << c.text.left(10).toStdString() << " in " << c.width << " x " << c.height
            << ": its cell of " << width << " x " << height << " at " << corner.x() << ", "
            << corner.y();
    }
}

TEST_F(Key, PrintingCentresTheTextOnTheViewsClientAreaNotOnThePage)
{
    ASSERT_TRUE(Start());
    SizeClient(400, 300);
    Type("Printed");
    const auto printAnswer = WhenPrintingWritePdf("printed.pdf");
    const QPrinter& printer = Printer();
    DocumentProgram::Key(Qt::Key_P, Qt::ControlModifier);

    // Where the printed word lies on the page, in points.
    const PrintedPage page = FirstPageOf(PathOf("printed.pdf"));
    ASSERT_EQ(page.words.size(), 1u);
    ASSERT_EQ(page.words[0].text, "Printed");
    const QPointF centre = page.words[0].box.center();

    // The view's centre, (200, 150), in the printer's pixels from the printable area's corner.
    const QRectF printable = printer.pageLayout().paintRect(QPageLayout::Point);
    const qreal pointsPerPixel = 72.0 / printer.resolution();
    const QPointF expected(printable.left() + 200 * pointsPerPixel,
                           printable.top() + 150 * pointsPerPixel);
    EXPECT_NEAR(centre.x(), expected.x(), 1.0);
    EXPECT_NEAR(centre.y(), expected.y(), 1.0);
    EXPECT_EQ(Text(), "Printed") << "printing changes nothing";
}

TEST_F(Key, TheFileCommandsKeepTheText)
{
    ASSERT_TRUE(Start());
    Type("kept");
    CheckTheFileCommandsKeepTheText();
}

TEST_F(Key, StartedWithAFileItShowsOnlyItsName)
{
    CheckTheCommandLineFileGivesOnlyTheTitle();
}
// A typed key as the trace shows it: the view receives the key going down, the character it
// types (a Cyrillic one in its code page byte too) and the key coming up again.
TEST_F(Key, TheTraceShowsATypedKeyAsItsMessages)
{
    ASSERT_TRUE(Start());
    TraceCapture trace(message_trace::Level::all);
    Type("a");
    std::vector<std::string> lines = trace.Lines();
    ASSERT_GE(lines.size(), 3u);
    lines.resize(3);  // a paint may follow
    const char* const messages[] = {" WM_KEYDOWN 'A'", " WM_CHAR 'a' 0x61", " WM_KEYUP 'A'"};
    for (std::size_t i = 0; i < std::size(messages); ++i) {
        EXPECT_TRUE(lines[i].starts_with("CKeyView (class PlainWindow:")) << lines[i];
        EXPECT_TRUE(lines[i].ends_with(std::string(", id 59648)") + messages[i])) << lines[i];
    }
    Type("ж");
    lines = trace.Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.ends_with(") WM_CHAR 'ж' 0xE6");
    })) << "the character, and its byte in the code page";
}

}  // namespace
