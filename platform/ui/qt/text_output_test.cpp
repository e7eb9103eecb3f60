// Text drawn and measured through device contexts: the measures of the window's font, the drawn
// end of a line where its extent says, long lines drawn as Qt draws them whole, the colours and
// background modes, and the remembered measures of lines that change.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QTest>
#include <string>

#include "platform/core/code_page.h"
#include "platform/ui/qt/line_layout.h"
#include "platform/ui/testing/test_text_window.h"

namespace {
constexpr const char* kMono = "DejaVu Sans Mono";
constexpr const char* kSans = "DejaVu Sans";

// length characters of pattern, over and over, then last.
CString Repeated(const CString& pattern, int length, char last)
{
    std::string text;
    while (static_cast<int>(text.size()) < length - 1)
        text += pattern.bytes();
    text.resize(static_cast<std::size_t>(length - 1));
    return CString(text + last);
}

bool IsInk(QRgb pixel)
{
    return qGray(pixel) < 160;
}

// The first and last columns with ink in rows top to top + height, or (-1, -1).
std::pair<int, int> InkColumns(const QImage& image, int top, int height)
{
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = std::max(0, top); y < std::min(image.height(), top + height); ++y) {
            if (!IsInk(image.pixel(x, y))) continue;
            if (first < 0) first = x;
            last = x;
            break;
        }
    }
    return {first, last};
}

class TextOutput : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(host.Make(CRect(0, 0, 500, 200)));
        // Away from the host's corner, so that the window's coordinates are not the host's.
        ASSERT_TRUE(window.Make(host, CRect(60, 90, 460, 150)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(qt_bridge::WidgetOf(host.m_hWnd)));
    }
    void TearDown() override
    {
        window.DestroyWindow();
        host.DestroyWindow();
    }

    // Paints the window now and gives what the screen shows of it.
    QImage Paint()
    {
        window.Client()->repaint();
        return Shown(window.Client());
    }

    HostWnd host;
    TextWnd window;
};

TEST_F(TextOutput, MetricsAreThoseOfTheWindowsFont)
{
    for (const auto& [family, pixels] : {std::pair{kMono, 13}, {kSans, 20}, {"DejaVu Serif", 16}}) {
        const QFont font = FontOf(family, pixels);
        window.SetFont(font);
        window.m_text = "";
        Paint();
        const QFontMetrics qt(font);
        const TEXTMETRIC& tm = window.m_metrics;
        EXPECT_EQ(tm.tmAscent, qt.ascent()) << family;
        EXPECT_EQ(tm.tmDescent, qt.descent()) << family;
        EXPECT_EQ(tm.tmHeight, qt.ascent() + qt.descent()) << family;
        EXPECT_EQ(tm.tmInternalLeading, tm.tmHeight - pixels) << family;
        EXPECT_EQ(tm.tmExternalLeading, std::max(0, qt.leading())) << family;
        EXPECT_EQ(tm.tmAveCharWidth, qt.averageCharWidth()) << family;
        EXPECT_EQ(tm.tmMaxCharWidth, qt.maxWidth()) << family;
        EXPECT_EQ(tm.tmWeight, 400) << family;
        EXPECT_EQ(window.m_extent, CSize(0, tm.tmHeight)) << "an empty text has no width";
        EXPECT_EQ(window.m_client, CRect(0, 0, 400, 60));
    }
}

TEST_F(TextOutput, ExtentOfAKerningFreeFontIsTheSumOfItsAdvances)
{
    const QFont font = FontOf(kMono, 16);
    window.SetFont(font);
    const qreal advance = QFontMetricsF(font).horizontalAdvance(QChar('x'));
    for (const int length : {1, 127, 128, 129, 1000, 20000}) {
        window.m_text = Repeated("The lazy dog ", length, 'x');
        Paint();
        EXPECT_EQ(window.m_extent.cx, std::lround(length * advance)) << length;
    }
}

TEST_F(TextOutput, DrawnEndOfTheLineIsWhereTheExtentSays)
{
    const struct {
        const char* family;
        CString pattern;
        char last;
    } texts[] = {
        {kMono, "Type away ", 'M'},
        {kSans, "AV To Wa fi ", 'H'},  // kerned pairs
        {kSans, "Съешь же ещё этих булок "_cp1251, "Ш"_cp1251[0]},
    };
    for (const auto& text : texts) {
        window.SetFont(FontOf(text.family, 16));
        for (const int length : {3, 127, 128, 129, 700}) {
            window.m_text = Repeated(text.pattern, length, text.last);
            window.m_origin = CPoint(20, 10);
            Paint();
            // A line longer than the window ends inside it, starting far left of it.
            const int x = std::min(20, 390 - window.m_extent.cx);
            window.m_origin = CPoint(x, 10);
            const auto [first, last] = InkColumns(Paint(), 10, window.m_metrics.tmHeight);
            const int end = x + window.m_extent.cx;
            EXPECT_GE(last, end - 3) << text.family << " " << length;
            EXPECT_LE(last, end) << text.family << " " << length;
            if (x > 0) {
                EXPECT_GE(first, x) << text.family << " " << length;
                EXPECT_LE(first, x + 3) << text.family << " " << length;
            }
        }
    }
}

// The line as one call of Qt draws it whole, on the window colour.
QImage DrawnWhole(const QWidget* client, const CString& text, QPoint origin, QColor ink)
{
    QImage image(client->size(), QImage::Format_RGB32);
    image.fill(client->palette().color(QPalette::Base));
    QPainter painter(&image);
    painter.setFont(client->font());
    painter.setPen(ink);
    painter.drawText(QPoint(origin.x(), origin.y() + QFontMetrics(client->font()).ascent()),
                     UnicodeOf(text.bytes()));
    return image;
}

TEST_F(TextOutput, ALongLineLooksAsQtDrawsItWholeAlsoWhenOnlyPartOfTheWindowIsPainted)
{
    const QFont font = FontOf(kMono, 16);
    window.SetFont(font);
    window.m_text = Repeated("Long lines stay fast. Длинные строки. "_cp1251, 3000, '!');
    // Far into the line, where one stretch of it that is measured and drawn as a piece ends and
    // the next begins, at x = 180.
    const qreal piece = QFontMetricsF(font).horizontalAdvance(QChar('x')) * LineLayouts::kChunk;
    const QPoint origin(180 - static_cast<int>(std::lround(10 * piece)), 20);
    window.m_origin = CPoint(origin.x(), origin.y());
    const QImage shown = Paint();
    const QColor ink = window.Client()->palette().color(QPalette::Text);
    EXPECT_EQ(shown, DrawnWhole(window.Client(), window.m_text, origin, ink));

    // Only a strip is painted again, in another colour: the part of the line inside it changes.
    window.m_textColor = RGB(255, 0, 0);
    const QRect strip(150, 0, 60, 60);
    window.Client()->update(strip);
    const QImage partly = Shown(window.Client());
    const QImage red = DrawnWhole(window.Client(), window.m_text, origin, Qt::red);
    EXPECT_EQ(partly.copy(strip), red.copy(strip));
    EXPECT_EQ(partly.copy(0, 0, 150, 60), shown.copy(0, 0, 150, 60));
}

TEST_F(TextOutput, TextTakesTheContextsColoursAndBackgroundMode)
{
    window.SetFont(FontOf(kMono, 16));
    window.m_text = "Il";
    window.m_origin = CPoint(5, 5);
    const QColor windowColour = window.Client()->palette().color(QPalette::Base);
    const QColor textColour = window.Client()->palette().color(QPalette::Text);
    const struct {
        int bkMode;
        COLORREF bkColor;
        COLORREF textColor;
        QColor cell;  // the top row of the text's cells, where no glyph reaches
        QColor ink;
    } cases[] = {
        {OPAQUE, TextWnd::CLR_DEFAULT, TextWnd::CLR_DEFAULT, windowColour, textColour},
        {OPAQUE, RGB(255, 0, 0), RGB(0, 0, 255), Qt::red, Qt::blue},
        {TRANSPARENT, RGB(255, 0, 0), RGB(0, 128, 0), windowColour, QColor(0, 128, 0)},
    };
    for (const auto& c : cases) {
        window.m_bkMode = c.bkMode;
        window.m_bkColor = c.bkColor;
        window.m_textColor = c.textColor;
        const QImage shown = Paint();
        EXPECT_EQ(shown.pixelColor(6, 5), c.cell) << c.bkMode;
        EXPECT_EQ(shown.pixelColor(5 + window.m_extent.cx + 2, 5), windowColour)
            << "nothing is filled beyond the text";
        bool inkFound = false;
        for (int x = 5; x < 5 + window.m_extent.cx; ++x) {
            for (int y = 5; y < 5 + window.m_metrics.tmHeight; ++y)
                inkFound = inkFound || shown.pixelColor(x, y) == c.ink;
        }
        EXPECT_TRUE(inkFound) << "some pixel is wholly the text colour";
    }
}

TEST(LineLayouts, RememberedMeasuresAgreeWithAFreshMeasureWhateverChanged)
{
    const QFont sans = FontOf(kSans, 14);
    const QFont mono = FontOf(kMono, 14);
    const std::string base = Repeated("Wa To fi AV, ", 1000, '.').bytes();
    std::string changedEarly = base;
    changedEarly[5] = 'W';
    std::string changedLate = base;
    changedLate[900] = 'W';
    const struct {
        const QFont& font;
        std::string text;
    } steps[] = {
        {sans, base.substr(0, 127)},
        {sans, base.substr(0, 128)},
        {sans, base.substr(0, 129)},
        {sans, base},
        {sans, base + "y"},
        {sans, base.substr(0, 300)},  // shrunk
        {sans, changedEarly},
        {sans, changedLate},
        {mono, changedLate},  // another font, the same text
        {sans, std::string(500, 'i')},
        {sans, ""},
        {sans, base},
    };
    LineLayouts remembering;
    for (const auto& step : steps) {
        LineLayouts fresh;
        EXPECT_EQ(remembering.Width(step.font, nullptr, step.text),
                  fresh.Width(step.font, nullptr, step.text))
            << step.text.size();
    }
    // Lines of two windows in turn keep their own measures.
    const std::string other = Repeated("Другая строка ", 600, '.').bytes();
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(remembering.Width(sans, nullptr, other),
                  LineLayouts().Width(sans, nullptr, other));
        EXPECT_EQ(remembering.Width(sans, nullptr, base), LineLayouts().Width(sans, nullptr, base));
    }
}

TEST(LineLayouts, AWidthUpToALimitReachesTheLimitOrTheEndAndNoFurtherThanAChunk)
{
    const QFont font = FontOf(kMono, 14);
    const std::string text(1000, 'x');
    const qreal whole = LineLayouts().Width(font, nullptr, text);
    const qreal chunk =
        QFontMetricsF(font).horizontalAdvance(QString(LineLayouts::kChunk, QChar('x')));
    LineLayouts remembering;
    for (const qreal limit : {0.0, 10.0, whole / 2, whole - 1, whole + 100}) {
        const qreal fresh = LineLayouts().Width(font, nullptr, text, limit);
        const qreal remembered = remembering.Width(font, nullptr, text, limit);
        for (const qreal upTo : {fresh, remembered}) {
            EXPECT_GE(upTo, std::min(limit, whole)) << limit;
            EXPECT_LE(upTo, whole) << limit;
        }
        EXPECT_LE(fresh, limit + chunk) << limit;
    }
    EXPECT_EQ(remembering.Width(font, nullptr, text), whole);
}
}  // namespace
