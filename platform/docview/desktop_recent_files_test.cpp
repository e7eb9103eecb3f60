// The desktop's list of recently used files, read back by GLib's own reader (the one that GTK's
// file chooser and GNOME's recent files use), with the entries of other programs kept.
#include "platform/docview/desktop_recent_files.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <QProcess>
#include <QUrl>
#include <cerrno>

#include "platform/core/testing/scratch_folder.h"
#include "platform/testing/qstring_printing.h"

namespace {
// GLib's bookmark-file reader and writer, called from Python through ctypes: "seed XBEL FILE..."
// writes a list with each FILE opened by gedit and titled, "read XBEL" prints a line
// "uri<TAB>application<TAB> command line for the uri<TAB>count<TAB>title" for each program of each
// entry.
constexpr const char* kGLibBookmarks = R"(
import ctypes, sys
glib = ctypes.CDLL("libglib-2.0.so.0")
P, S, N = ctypes.c_void_p, ctypes.c_char_p, ctypes.POINTER
for name, result, arguments in [
        ("g_bookmark_file_new", P, []),
        ("g_bookmark_file_load_from_file", ctypes.c_int, [P, S, N(P)]),
        ("g_bookmark_file_to_file", ctypes.c_int, [P, S, N(P)]),
        ("g_bookmark_file_add_application", None, [P, S, S, S]),
        ("g_bookmark_file_set_title", None, [P, S, S]),
        ("g_bookmark_file_get_title", S, [P, S, N(P)]),
        ("g_bookmark_file_get_uris", N(S), [P, N(ctypes.c_size_t)]),
        ("g_bookmark_file_get_applications", N(S), [P, S, N(ctypes.c_size_t), N(P)]),
        ("g_bookmark_file_get_application_info", ctypes.c_int,
         [P, S, S, N(S), N(ctypes.c_uint), N(P), N(P)]),
        ("g_filename_to_uri", S, [S, S, N(P)])]:
    function = getattr(glib, name)
    function.restype, function.argtypes = result, arguments
bookmarks = glib.g_bookmark_file_new()
xbel = sys.argv[2].encode()
if sys.argv[1] == "seed":
    for name in sys.argv[3:]:
        uri = glib.g_filename_to_uri(name.encode(), None, None)
        glib.g_bookmark_file_add_application(bookmarks, uri, b"gedit", b"gedit %u")
        glib.g_bookmark_file_set_title(bookmarks, uri, b"Notes of gedit")
    sys.exit(0 if glib.g_bookmark_file_to_file(bookmarks, xbel, None) else 1)
if not glib.g_bookmark_file_load_from_file(bookmarks, xbel, None):
    sys.exit("GLib cannot read " + sys.argv[2])
count = ctypes.c_size_t()
uris = glib.g_bookmark_file_get_uris(bookmarks, ctypes.byref(count))
for i in range(count.value):
    applications = ctypes.c_size_t()
    names = glib.g_bookmark_file_get_applications(bookmarks, uris[i],
                                                  ctypes.byref(applications), None)
    for j in range(applications.value):
        command, used = S(), ctypes.c_uint()
        glib.g_bookmark_file_get_application_info(bookmarks, uris[i], names[j],
                                                  ctypes.byref(command), ctypes.byref(used),
                                                  None, None)
        title = glib.g_bookmark_file_get_title(bookmarks, uris[i], None) or b""
        print("\t".join(part.decode() for part in
                        [uris[i], names[j], command.value, str(used.value).encode(), title]))
)";

// Debian's own Python, beside which its GLib is.
QString RunGLib(const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess python;
    python.start("/usr/bin/python3", QStringList{"-c", kGLibBookmarks} + arguments);
    // After 20 seconds without an end, the message takes the place of the output and exitCode
    // keeps the caller's value, so a caller that starts it at -1 can't mistake this for success.
    if (!python.waitForFinished(20000)) return "python3 did not finish";
    if (exitCode) *exitCode = python.exitCode();
    // Standard error follows the output, so a Python traceback or a failed load turns up in the
    // text a test compares instead of vanishing.
    return QString::fromUtf8(python.readAllStandardOutput() + python.readAllStandardError());
}

// The key by which entries are matched, built as Add builds its href: a space becomes %20 and a
// percent sign %25, so "my notes, 100%" ends in "my%20notes,%20100%25". Were the two forms to
// differ, Add would append a second entry instead of joining the seeded one.
QString Uri(const std::string& path)
{
    return QUrl::fromLocalFile(QString::fromStdString(path)).toString(QUrl::FullyEncoded);
}

// Another program has used one file alone and one file that we use too: its entries stay as they
// were, and ours join the shared file's entry.
TEST(DesktopRecentFiles, GLibReadsOurEntriesBesideAnotherProgramsWhichAreKept)
{
    const scratch::ScratchFolder folder("recently_used");
    const QString xbel = QString::fromStdString(folder / "recently-used.xbel");
    // Neither file is ever created; both are just names in the list, which is why the list alone
    // is expected in the folder at the end.
    const std::string other = folder / "other.txt";
    const std::string ours = folder / "my notes, 100%";
    int seeded = -1;
    // Seeding prints nothing when it works, so the empty text also rules out a complaint on
    // standard error.
    ASSERT_EQ(RunGLib({"seed", xbel, QString::fromStdString(other), QString::fromStdString(ours)},
                      &seeded),
              "");
    ASSERT_EQ(seeded, 0);

    const desktop_recent_files::Application writer{"docview-writer", "docview-writer %f"};
    // The first Add finds no count and writes 0 + 1 = 1; the second finds the same application
    // name and raises it to 2. The other program's Add below gets an entry of its own, starting
    // again at 1.
    for (int use = 0; use < 2; ++use)
        ASSERT_TRUE(desktop_recent_files::Add(xbel, QString::fromStdString(ours), writer));
    ASSERT_TRUE(desktop_recent_files::Add(xbel, QString::fromStdString(ours),
                                          {"docview-key", "docview-key %f"}));

    const QStringList lines = RunGLib({"read", xbel}).split('\n', Qt::SkipEmptyParts);
    const QString title = "\tNotes of gedit";
    const QString oursAsTyped = QString::fromStdString(ours);
    // Each line is one program of one file. The reader fills in the command: gedit's %u gives the
    // encoded address, while our %f gives the plain path, with the quotes that Add put round the
    // command gone. New programs are appended after those present, hence gedit first. The title
    // belongs to the file's entry, so our programs' lines show it too.
    EXPECT_EQ(
        lines,
        QStringList({Uri(other) + "\tgedit\tgedit " + Uri(other) + "\t1" + title,
                     Uri(ours) + "\tgedit\tgedit " + Uri(ours) + "\t1" + title,
                     Uri(ours) + "\tdocview-writer\tdocview-writer " + oursAsTyped + "\t2" + title,
                     Uri(ours) + "\tdocview-key\tdocview-key " + oursAsTyped + "\t1" + title}));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"recently-used.xbel"})
        << "no lock or temporary file stays";
}

// Programs entering files at the same time wait for one another: no program's entry is lost.
TEST(DesktopRecentFiles, ProgramsAddingAtOnceLoseNoEntry)
{
    const scratch::ScratchFolder folder("recently_used");
    const QString xbel = QString::fromStdString(folder / "recently-used.xbel");
    // Thirty calls of Add compete for one lock. Each waits two seconds at most and then returns
    // false, which the child reports through its exit status.
    constexpr int kPrograms = 6;
    constexpr int kUses = 5;
    std::vector<pid_t> programs;
    for (int program = 0; program < kPrograms; ++program) {
        const pid_t child = fork();
        if (child == 0) {
            // Each child enters a file of its own under the same application name, so an update
            // overwritten by another child shows as a missing line or a count below 5.
            const QString file =
                QString::fromStdString(folder / ("notes" + std::to_string(program)));
            bool added = true;
            // Add stands before the && so that it runs on every pass, even after a failure; the
            // other way round, the first failure would skip the remaining uses.
            for (int use = 0; use < kUses; ++use)
                added = desktop_recent_files::Add(xbel, file,
                                                  {"docview-writer", "docview-writer %f"}) &&
                        added;
            // _exit skips destructors: returning would run the rest of the test in the child too,
            // and folder's destructor would delete the list while the other programs still use it.
            _exit(added ? 0 : 1);
        }
        programs.push_back(child);
    }
    // All children must have ended before the list is read, or it could lack their last uses. A
    // wait interrupted by a signal is taken up again, and a child killed by a signal fails the
    // check as well.
    for (const pid_t program : programs) {
        int status = 0;
        while (waitpid(program, &status, 0) < 0 && errno == EINTR) {
        }
        EXPECT_TRUE(scratch::ExitedWith(status, 0));
    }
    const QStringList lines = RunGLib({"read", xbel}).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), kPrograms) << lines.join('\n').toStdString();
    // Fields count from 0: address, application, command, count, title. Nobody set a title here,
    // so each line ends with an empty field 4 after the count.
    for (const QString& line : lines)
        EXPECT_EQ(line.section('\t', 3, 3), QString::number(kUses)) << line.toStdString();
}

TEST(DesktopRecentFiles, AListNotInTheFormatIsLeftAsItIs)
{
    const scratch::ScratchFolder folder("recently_used");
    const std::string xbel = folder / "recently-used.xbel";
    // The first text fails to parse; the second is well-formed, but its root is html instead of
    // xbel. Both give Add a null list, and it returns before it opens the replacement file.
    for (const char* contents : {"not xml at all", "<?xml version=\"1.0\"?><html/>"}) {
        scratch::WriteContents(xbel, contents);
        EXPECT_FALSE(desktop_recent_files::Add(QString::fromStdString(xbel),
                                               QString::fromStdString(folder / "notes"),
                                               {"docview-writer", "docview-writer %f"}));
        EXPECT_EQ(scratch::Contents(xbel), contents);
    }
}
}  // namespace
