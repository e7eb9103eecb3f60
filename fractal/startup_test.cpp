// Fractal's start-up and its failures: the object-linking support that cannot start, and each
// part of the frame that cannot be created, end the start-up with FALSE and leave no window.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <regex>

#include "fractal/testing/frame_fixture.h"
#include "platform/core/diagnostics.h"
#include "platform/testing/modal.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/object_linking.h"
#include "platform/ui/qt/window_class_registry.h"

using testing_support::LetIdle;
using testing_support::WhenModal;

namespace {
// Gathers the diagnostics of the start-up under test. It is shared by the whole file, so it is
// cleared before each start-up whose output is compared.
std::string traced;

void Collect(const std::string& line)
{
    traced += line;
}

// Makes every window of a class fail to be created for as long as it lives.
class FailingClass {
public:
    // The registration is copied before it is overwritten, so that the destructor can put it back.
    // The class must already be registered, and name must outlive the object because only the
    // pointer is kept.
    explicit FailingClass(const char* name) : m_name(name)
    {
        const WindowClassInfo* info = FindWindowClass(name);
        EXPECT_NE(info, nullptr) << name;
        if (info) m_saved = *info;
        // A null bridge is how the replaced class reports that its window could not be created.
        RegisterWindowClass(name, {0, [](const CREATESTRUCT&, QWidget*, UINT) {
                                       return static_cast<WindowBridge*>(nullptr);
                                   }});
    }
    ~FailingClass() { RegisterWindowClass(m_name, m_saved); }

private:
    const char* m_name;
    WindowClassInfo m_saved;
};

// Counts main windows, tool bars and status bars among all widgets of the program, hidden ones
// included. The joined casts give one bool, so a widget adds at most 1.
int FrameWidgets()
{
    int frames = 0;
    for (QWidget* widget : QApplication::allWidgets()) {
        frames += qobject_cast<QMainWindow*>(widget) || qobject_cast<QToolBar*>(widget) ||
                  qobject_cast<QStatusBar*>(widget);
    }
    return frames;
}

class FractalStartUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A start-up that succeeds registers the classes of the frame's parts.
        ASSERT_TRUE(theApp.InitInstance());
        // This frame served only to get the classes registered. It is gone, and its pending work
        // done, before the sink is set, so its output doesn't reach traced.
        theApp.m_pMainWnd->DestroyWindow();
        LetIdle();
        traced.clear();
        m_previousSink = diagnostics::SetSink(Collect);
    }
    void TearDown() override
    {
        diagnostics::SetSink(m_previousSink);
        // After a start-up that failed there is no main window left to destroy.
        if (theApp.m_pMainWnd) theApp.m_pMainWnd->DestroyWindow();
        LetIdle();
    }

    diagnostics::Sink m_previousSink = nullptr;
};

TEST_F(FractalStartUp, EachPartOfTheFrameThatCannotBeCreatedEndsTheStartUp)
{
    // PlainWindowClass gives the class name that belongs to these attributes. They have to match
    // those the view is created with; otherwise FailingClass would replace some other class and
    // the start-up would succeed.
    const char* const viewClass =
        PlainWindowClass(CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS, LoadStandardCursor(IDC_ARROW),
                         ClassBrush(COLOR_WINDOW + 1), nullptr);
    const struct {
        const char* windowClass;
        const char* line;
    } parts[] = {
        {viewClass, "Failed to create view window\n"},
        {"ToolbarWindow32", "Failed to create toolbar\n"},
        {"msctls_statusbar32", "Failed to create status bar\n"},
    };
    for (const auto& part : parts) {
        traced.clear();
        {
            // The inner block ends the failure before the checks, so each round breaks one part
            // and the next starts with the class restored.
            FailingClass failing(part.windowClass);
            EXPECT_FALSE(theApp.InitInstance()) << part.line;
        }
        LetIdle();
        EXPECT_EQ(theApp.m_pMainWnd, nullptr) << part.line;
        EXPECT_EQ(FrameWidgets(), 0) << "no window is left: " << part.line;
        if constexpr (diagnostics::kEnabled) {
            // regex_match has to cover the whole of traced, so a second line would fail the test
            // as well. A text such as "mainfrm(42): Failed to create toolbar" with its line end
            // matches, whatever the number.
            const std::regex line("mainfrm\\(\\d+\\): " + std::string(part.line));
            EXPECT_TRUE(std::regex_match(traced, line)) << traced;
        } else {
            EXPECT_EQ(traced, "");
        }
    }
}

TEST_F(FractalStartUp, ObjectLinkingThatCannotStartIsReportedAndEndsTheStartUp)
{
    const ObjectLinkingStarter previous = SetObjectLinkingStarter([]() -> BOOL { return FALSE; });
    QString text;
    // Set up before InitInstance, which doesn't return while the message box is open; the click on
    // OK lets it go on.
    const auto modalAnswer = WhenModal([&text](QWidget* box) {
        text = static_cast<QMessageBox*>(box)->text();
        static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
    });
    EXPECT_FALSE(theApp.InitInstance());
    // Restored before the remaining checks. The check above is an EXPECT, which goes on after a
    // failure, so later tests get the real starter back either way.
    SetObjectLinkingStarter(previous);
    EXPECT_EQ(text,
              "OLE initialization failed.  Make sure that the OLE libraries are the correct "
              "version.");
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    EXPECT_EQ(FrameWidgets(), 0);
}

// Goes through start-up and message loop twice in one process, without and with command-line
// arguments, expecting the same result from both.
TEST_F(FractalStartUp, StartUpShowsTheFrameAndTheMessageLoopEndsWithIt)
{
    const std::vector<std::vector<std::string>> commandLines{{}, {"picture.png", "--zoom"}};
    for (const std::vector<std::string>& arguments : commandLines) {
        theApp.m_arguments = arguments;
        const auto argumentCount = arguments.size();
        ASSERT_TRUE(theApp.InitInstance());
        CWnd* frame = theApp.m_pMainWnd;
        ASSERT_NE(dynamic_cast<CMainFrame*>(frame), nullptr);
        EXPECT_TRUE(frame->IsWindowVisible());
        EXPECT_EQ(theApp.m_strRegistryKey, "Local AppWizard-Generated Applications");

        // Exit from the loop itself; a loop that outlives the frame gives up after a while.
        QTimer::singleShot(50, [frame] { frame->SendMessage(WM_COMMAND, ID_APP_EXIT, 0); });
        QTimer patience;
        patience.setSingleShot(true);
        // Leaving this way makes Run return 1, which fails the check for 0 instead of hanging the
        // test. The timer is local to the round, so it can't end the next round's loop.
        QObject::connect(&patience, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        patience.start(5000);
        EXPECT_EQ(theApp.Run(), 0) << argumentCount;
        EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    }
}
}  // namespace
