// The library's windows as a screen reader reads them through Qt's accessibility interfaces: a
// view's text, caret and the changes told as it paints, a view that draws nothing, message
// boxes as alerts, the status bar's indicators by name, the frame's middle left out.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTest>
#include <string>
#include <vector>

#include "platform/testing/message_boxes.h"
#include "platform/testing/modal.h"
#include "platform/testing/widgets.h"
#include "platform/ui/message_box.h"
#include "platform/ui/resources.h"
#include "platform/ui/styles.h"
#include "platform/ui/winapp.h"
#include "platform/testing/idle.h"
#include "platform/testing/qstring_printing.h"
#include "platform/ui/testing/screen_reader.h"
#include "platform/ui/testing/shown_frame_test.h"
#include "platform/ui/testing/test_text_window.h"

using testing_support::WaitFor;

namespace {
// A view that takes typed characters and draws them, its caret after them, as a typing view
// does.
class TypingWnd : public TextWnd {
public:
    // The view has no caret code of its own: the hook makes the caret, places it and shows it
    // again after a paint, at the text's left edge plus its drawn width. The hook keeps this, so
    // the object must stay where it was built. A test may assign another hook to move the caret.
    TypingWnd()
    {
        m_afterPaint = [this](CDC&) {
            CreateSolidCaret(1, m_metrics.tmHeight);
            SetCaretPos(CPoint(m_origin.x + m_extent.cx, m_origin.y));
            ShowCaret();
        };
    }
    void OnChar(UINT nChar, UINT, UINT)
    {
        // One byte is added for each character message, so a Cyrillic letter takes one place in
        // the text, not the two it has in UTF-8.
        m_text += static_cast<char>(nChar & 0xFF);
        // The reader learns of a new character only through the paint that draws it, so without
        // this nothing would be told.
        Invalidate(TRUE);
    }
    const MessageMap* GetMessageMap() const override
    {
        // The WM_CHAR entry is what makes this view a text box: TakesTyping looks for it in the
        // map, and without it the role would be StaticText and the state read-only. What is not
        // found here is left to the map of TextWnd.
        static const MessageMap map{TextWnd::GetMessageMap(),
                                    {msg::On<WM_CHAR>(&TypingWnd::OnChar)}};
        return &map;
    }
};

// A view whose paint draws nothing.
class BlankWnd : public CWnd {
public:
    // The paint is begun and ended with nothing in it, so the view has neither text nor a picture
    // size to report.
    void OnPaint() { CPaintDC dc(this); }
    const MessageMap* GetMessageMap() const override
    {
        static const MessageMap map{CWnd::GetMessageMap(), {msg::On<WM_PAINT>(&BlankWnd::OnPaint)}};
        return &map;
    }
};

// A reference to the reader's own list: clearing it just before a step leaves only what that step
// tells.
std::vector<std::string>& Told()
{
    return ListeningReader::Told();
}

// The program's name for a test's length.
class ProgramNamed {
public:
    // The old name is kept in the initializer, before the body overwrites it. There must be a
    // current application, for it is used without a check.
    explicit ProgramNamed(const char* name) : m_kept(CurrentApp()->m_strAppName)
    {
        CurrentApp()->m_strAppName = name;
    }
    ~ProgramNamed() { CurrentApp()->m_strAppName = m_kept; }
    // A second copy would put the old name back at a time of its own, so copying is ruled out.
    ProgramNamed(const ProgramNamed&) = delete;
    ProgramNamed& operator=(const ProgramNamed&) = delete;

private:
    CString m_kept;
};

// The reader is declared before the host, so it listens before SetUp makes a window and until
// after the host is gone. ContentChanged tells nothing while accessibility is inactive, so this
// order lets the tests hear the first paint too.
class WindowAccessibility : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QAccessible::isActive());
        ASSERT_TRUE(host.CreateEx(0, PlainWindowClass(0), "Host", WS_OVERLAPPEDWINDOW,
                                  CRect(0, 0, 400, 200), nullptr, 0));
    }
    void TearDown() override
    {
        host.DestroyWindow();
    }

    static QAccessibleInterface* Of(QWidget* widget)
    {
        return QAccessible::queryAccessibleInterface(widget);
    }
    // Shows the host with its views, painted.
    void Show()
    {
        host.ShowWindow(SW_SHOW);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(qt_bridge::WidgetOf(host.m_hWnd)));
        // Exposed does not yet mean painted; the pending events are run so that the views have
        // drawn before a test reads them.
        QApplication::processEvents();
    }
    // Types into the view and lets it paint.
    static void Type(TextWnd& view, const QString& text)
    {
        view.Client()->setFocus();
        testing_support::TypeText(view.Client(), text);
        QApplication::processEvents();
    }

    const ListeningReader listening;
    CWnd host;
};

TEST_F(WindowAccessibility, TypingViewReadsItsTextInUnicodeAndWhereItsCaretIs)
{
    TypingWnd view;
    view.m_origin = CPoint(10, 20);
    ASSERT_TRUE(view.Make(host, CRect(0, 0, 300, 100)));
    Show();
    QAccessibleInterface* reader = Of(view.Client());
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->role(), QAccessible::EditableText);
    EXPECT_EQ(reader->text(QAccessible::Name), "Host") << "named by its window's title";
    ASSERT_NE(reader->textInterface(), nullptr);
    // Nothing is typed yet, but the view already counts as showing text; otherwise its role would
    // be Graphic and its text interface null.
    EXPECT_EQ(reader->textInterface()->characterCount(), 0);

    Type(view, QString::fromUtf8("ab Яё"));
    // The count is of the bytes drawn: a, b, a space and two Cyrillic letters make 5. The text
    // itself is handed out in Unicode.
    ASSERT_TRUE(WaitFor([&] { return reader->textInterface()->characterCount() == 5; }));
    QAccessibleTextInterface& text = *reader->textInterface();
    EXPECT_EQ(text.text(0, 5), QString::fromUtf8("ab Яё"));
    EXPECT_EQ(text.cursorPosition(), 5) << "the caret after the text";
    // The interface speaks in screen coordinates, hence the mapping. The text starts at (10, 20),
    // so (11, 25) lies just inside its first character.
    EXPECT_EQ(text.offsetAtPoint(view.Client()->mapToGlobal(QPoint(11, 25))), 0);
    const QRect first = text.characterRect(0);
    EXPECT_EQ(first.topLeft(), view.Client()->mapToGlobal(QPoint(10, 20)));
    EXPECT_FALSE(reader->state().readOnly);

    // The caret put back to the start of the text: the reader hears it move.
    Told().clear();
    view.m_afterPaint = [&view](CDC&) {
        view.CreateSolidCaret(1, view.m_metrics.tmHeight);
        view.SetCaretPos(view.m_origin);
        view.ShowCaret();
    };
    view.Invalidate();
    ASSERT_TRUE(WaitFor([&] { return !Told().empty(); }));
    // The text is the same before and after, so no text event comes; the caret went from the last
    // told offset 5 to 0, which is the one thing to tell.
    EXPECT_EQ(Told(), std::vector<std::string>{"QWidget: caret at 0"});
    EXPECT_EQ(text.cursorPosition(), 0);
    view.DestroyWindow();
}

TEST_F(WindowAccessibility, TypedCharacterIsToldAsInsertedTextThenTheCaretMoved)
{
    TypingWnd view;
    view.m_text = "ab";
    ASSERT_TRUE(view.Make(host, CRect(0, 0, 300, 100)));
    Show();
    ASSERT_NE(Of(view.Client()), nullptr);
    // The first paint of "ab" has its own tellings; they are dropped here so that the lists below
    // start with the typed character.
    Told().clear();

    Type(view, "c");
    ASSERT_TRUE(WaitFor([&] { return Told().size() >= 2; }));
    // From "ab" to "abc" the common start is 2 and nothing is removed, so "c" is inserted at 2.
    // The caret is told after the text, once the reader knows the offset 3.
    EXPECT_EQ(Told(), (std::vector<std::string>{"QWidget: inserted c at 2", "QWidget: caret at 3"}));

    // A repaint that shows the same, as a caret's blink does, tells nothing.
    Told().clear();
    view.Invalidate();
    // Silence gives no event to wait for, so the time is fixed.
    QTest::qWait(50);
    EXPECT_EQ(Told(), std::vector<std::string>{});

    // Text going and text replaced.
    view.m_text = "a";
    view.Invalidate();
    ASSERT_TRUE(WaitFor([&] { return Told().size() >= 2; }));
    // "abc" and "a" share one character at the start, which leaves "bc" removed at 1. The caret's
    // move is the second telling.
    EXPECT_EQ(Told()[0], "QWidget: removed bc at 1");
    Told().clear();
    view.m_text = "xyz";
    view.Invalidate();
    ASSERT_TRUE(WaitFor([&] { return Told().size() >= 2; }));
    // "a" and "xyz" share neither start nor end, so one replacement is told instead of a removal
    // and an insertion.
    EXPECT_EQ(Told()[0], "QWidget: replaced a by xyz at 0");
    // All of it gone, the caret stands at the start.
    Told().clear();
    view.m_text = "";
    view.Invalidate();
    ASSERT_TRUE(WaitFor([&] { return Told().size() >= 2; }));
    // With no text left CaretOffset gives 0 without looking for a position. The view still counts
    // as showing text, or neither event would be told.
    EXPECT_EQ(Told(), (std::vector<std::string>{"QWidget: removed xyz at 0", "QWidget: caret at 0"}));

    // The window's title names the view: a new title renames it.
    Told().clear();
    // The view has no title of its own: TitleChanged looks for views among the children of the
    // top-level window and tells each one's new name.
    host.SetWindowText("notes - Writer");
    EXPECT_TRUE(ListeningReader::Heard("QWidget: renamed"));
    EXPECT_EQ(Of(view.Client())->text(QAccessible::Name), "notes - Writer");
    view.DestroyWindow();
}

TEST_F(WindowAccessibility, ViewThatTakesNoTypingIsALabelOfItsLinesInReadingOrder)
{
    TextWnd view;
    view.m_text = "second";
    view.m_origin = CPoint(0, 40);
    // The order of drawing differs from the order of reading: "third" shares the row at 40 with
    // "second", and "first" is above both. The last line is drawn at 500 in a view 100 high and is
    // still part of the text.
    view.m_afterPaint = [](CDC& dc) {
        dc.TextOut(0, 0, CString("first"));
        dc.TextOut(80, 40, CString("third"));
        dc.TextOut(0, 500, CString("beyond the window"));
    };
    ASSERT_TRUE(view.Make(host, CRect(0, 0, 300, 100)));
    Show();
    QAccessibleInterface* reader = Of(view.Client());
    ASSERT_TRUE(WaitFor([&] { return reader->textInterface()->characterCount() > 0; }));
    EXPECT_EQ(reader->role(), QAccessible::StaticText);
    EXPECT_TRUE(reader->state().readOnly);
    // The line breaks between the rows read are what make the state multi-line.
    EXPECT_TRUE(reader->state().multiLine);
    EXPECT_EQ(reader->textInterface()->text(0, reader->textInterface()->characterCount()),
              "first\nsecond third\nbeyond the window");
    EXPECT_EQ(reader->textInterface()->cursorPosition(), -1) << "no caret";
    view.DestroyWindow();
}

TEST_F(WindowAccessibility, ViewThatDrawsNothingIsAPictureSayingSoInsideAnEdgeThatSaysNothing)
{
    const ProgramNamed program("Fractal");
    BlankWnd view;
    ASSERT_TRUE(view.CreateEx(0, PlainWindowClass(0), nullptr, WS_CHILD | WS_VISIBLE,
                              CRect(0, 0, 100, 100), &host, 1));
    Show();
    // The client area and the window's edge are two widgets: this one is the view that is read,
    // and the edge below has it as its only child.
    QAccessibleInterface* reader = Of(view.m_hWnd->client());
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->role(), QAccessible::Graphic);
    EXPECT_EQ(reader->text(QAccessible::Name), "Fractal picture, nothing drawn yet");
    // The text interface is given out only while the view shows text, so a reader does not take a
    // picture for an empty text field.
    EXPECT_EQ(reader->textInterface(), nullptr);
    QAccessibleInterface* edge = Of(qt_bridge::WidgetOf(view.m_hWnd));
    EXPECT_EQ(edge->role(), QAccessible::Client);
    EXPECT_EQ(edge->childCount(), 1);
    view.DestroyWindow();
}

TEST_F(WindowAccessibility, MessageBoxIsAnAlertWithItsText)
{
    QString shown;
    QAccessible::Role role = QAccessible::NoRole;
    QString said;
    QString icon;
    // The box holds the call below until it is answered, so the reading is arranged beforehand and
    // done while the box is open. The results are copied into the test's variables, and the key
    // that closes the box comes last.
    auto answer = testing_support::WhenModal([&](QWidget* box) {
        QAccessibleInterface* reader = Of(box);
        role = reader->role();
        said = reader->text(QAccessible::Description);
        for (int i = 0; i < reader->childCount(); ++i) {
            if (reader->child(i)->role() == QAccessible::Graphic)
                icon = reader->child(i)->text(QAccessible::Name);
        }
        shown = reader->text(QAccessible::Name);
        QTest::keyClick(box, Qt::Key_Return);
    });
    ShowMessageBox(nullptr, "Cannot open notes.", "Writer", MB_OK | MB_ICONERROR);
    EXPECT_EQ(role, QAccessible::AlertMessage);
    EXPECT_EQ(said, "Cannot open notes.");
    // The caption names the box; its text would be the name only if the caption were empty.
    EXPECT_EQ(shown, "Writer");
    EXPECT_EQ(icon, "Error");
    EXPECT_TRUE(ListeningReader::Heard("QMessageBox: alert"));
}

TEST_F(WindowAccessibility, IconControlIsAPictureOfTheProgramsIcon)
{
    const ProgramNamed program("Writer");
    CWnd icon;
    // SS_ICON in the style is what makes IsIconControl accept this control. The next one has the
    // same class without that style, so the factory returns null for it and Qt's own interface is
    // used.
    ASSERT_TRUE(icon.CreateEx(0, kStaticClass, "0", WS_CHILD | WS_VISIBLE | SS_ICON,
                              CRect(10, 10, 42, 42), &host, 2));
    CWnd label;
    ASSERT_TRUE(label.CreateEx(0, kStaticClass, "Writer 1.0", WS_CHILD | WS_VISIBLE,
                               CRect(50, 10, 200, 30), &host, 3));
    QAccessibleInterface* reader = Of(qt_bridge::WidgetOf(icon.m_hWnd));
    EXPECT_EQ(reader->role(), QAccessible::Graphic);
    EXPECT_EQ(reader->text(QAccessible::Name), "Writer icon");
    EXPECT_EQ(Of(qt_bridge::WidgetOf(label.m_hWnd))->text(QAccessible::Name), "Writer 1.0")
        << "a text control is read as Qt reads it";
    icon.DestroyWindow();
    label.DestroyWindow();
}

// Paints are recorded only while a reader listens: a view painted before, or while nobody
// listened, is read as it shows now.
TEST(ViewAccessibilityLater, ViewPaintedWhileNobodyListenedIsReadAsItShowsNow)
{
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, PlainWindowClass(0), "Host", WS_OVERLAPPEDWINDOW,
                              CRect(0, 0, 400, 200), nullptr, 0));
    TypingWnd view;
    view.m_text = "typed before";
    ASSERT_TRUE(view.Make(host, CRect(0, 0, 300, 100)));
    host.ShowWindow(SW_SHOW);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(qt_bridge::WidgetOf(host.m_hWnd)));
    QApplication::processEvents();
    // The reader lives only for the length of one call. While it listens, asking for the text
    // makes a view without a current record repaint at once.
    const auto textRead = [&view] {
        const ListeningReader listening;
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(view.Client());
        QAccessibleTextInterface* text = reader->textInterface();
        return text ? text->text(0, text->characterCount()) : QString("not text");
    };
    EXPECT_EQ(textRead(), "typed before");
    view.m_text = "changed unheard";
    view.Invalidate();
    QApplication::processEvents();
    // The last paint went unrecorded, so a read that relied on the earlier record would still give
    // "typed before".
    EXPECT_EQ(textRead(), "changed unheard");
    view.DestroyWindow();
    host.DestroyWindow();
}

using FrameAccessibility = ShownFrameTest<CTestFrame>;

TEST_F(FrameAccessibility, IndicatorsAreNamedOnOrOffAndTheMiddleIsLeftOut)
{
    const QList<QLabel*> panes = window->statusBar()->findChildren<QLabel*>();
    // The message pane comes first, then one pane for each of the three locks.
    ASSERT_EQ(panes.size(), 4);
    const auto name = [&panes](int pane) {
        return QAccessible::queryAccessibleInterface(panes[pane])->text(QAccessible::Name);
    };
    EXPECT_EQ(QAccessible::queryAccessibleInterface(panes[0])->text(QAccessible::Description),
              "Status bar message");
    const struct {
        Qt::Key key;
        int pane;
        const char* name;
    } locks[] = {{Qt::Key_CapsLock, 1, "Caps Lock"},
                 {Qt::Key_NumLock, 2, "Num Lock"},
                 {Qt::Key_ScrollLock, 3, "Scroll Lock"}};
    for (const auto& lock : locks) {
        // The name is taken before the first press and after each of two, giving off, on, off; the
        // second press also leaves the lock as it was found.
        std::vector<QString> names{name(lock.pane)};
        for (int i = 0; i < 2; ++i) {
            QTest::keyClick(window->windowHandle(), lock.key);
            testing_support::LetIdle();
            names.push_back(name(lock.pane));
        }
        const QString on = QString(lock.name) + ": on";
        const QString off = QString(lock.name) + ": off";
        EXPECT_EQ(names, (std::vector<QString>{off, on, off})) << lock.name;
    }

    QAccessibleInterface* middle = QAccessible::queryAccessibleInterface(window->centralWidget());
    // The widget itself is part of a shown window; its accessibility state alone adds the
    // invisible flag, which keeps readers from it.
    EXPECT_TRUE(middle->state().invisible);
}
}  // namespace
