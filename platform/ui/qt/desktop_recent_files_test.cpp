// The desktop's list of recently used files, read back by GLib's own reader (the one that GTK's
// file chooser and GNOME's recent files use), with the entries of other programs kept.
#include "platform/ui/qt/desktop_recent_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QProcess>
#include <QUrl>
#include <cerrno>
#include <filesystem>
#include <string>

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

// Python's own DOM reader, as a second reader of the whole list: "XBEL URI..." prints every node
// of the list but the bookmarks of the URIs, a line each, with the attributes sorted and the
// whitespace that only indents elements left out.
constexpr const char* kParsedContent = R"(
import sys, xml.dom.minidom
document = xml.dom.minidom.parse(sys.argv[1])
root = document.documentElement
for node in list(root.childNodes):
    if node.nodeType == node.ELEMENT_NODE and node.getAttribute("href") in sys.argv[2:]:
        root.removeChild(node)
document.normalize()
def is_text(node):
    return node.nodeType in (node.TEXT_NODE, node.CDATA_SECTION_NODE)
def indents(node):
    return node.nodeType == node.TEXT_NODE and not node.data.strip(" \t\r\n")
def show(node, depth):
    children = node.childNodes
    element_only = any(not is_text(c) for c in children) and all(
        not is_text(c) or indents(c) for c in children)
    for child in children:
        if element_only and indents(child):
            continue
        if child.nodeType == child.ELEMENT_NODE:
            described = [child.tagName, sorted(child.attributes.items())]
        elif child.nodeType == child.PROCESSING_INSTRUCTION_NODE:
            described = ["pi", child.target, child.data]
        elif child.nodeType == child.DOCUMENT_TYPE_NODE:
            described = ["doctype", child.name, child.publicId, child.systemId,
                         child.internalSubset]
        else:
            described = [child.nodeName, child.data]
        print("  " * depth + repr(described))
        show(child, depth + 1)
show(document, 0)
)";

// Debian's own Python, beside which its GLib is.
QString RunPython(const char* script, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess python;
    python.start("/usr/bin/python3", QStringList{"-c", script} + arguments);
    if (!python.waitForFinished(20000)) return "python3 did not finish";
    if (exitCode) *exitCode = python.exitCode();
    return QString::fromUtf8(python.readAllStandardOutput() + python.readAllStandardError());
}

QString RunGLib(const QStringList& arguments, int* exitCode = nullptr)
{
    return RunPython(kGLibBookmarks, arguments, exitCode);
}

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
    const std::string other = folder / "other.txt";
    const std::string ours = folder / "my notes, 100%";
    int seeded = -1;
    ASSERT_EQ(RunGLib({"seed", xbel, QString::fromStdString(other), QString::fromStdString(ours)},
                      &seeded),
              "");
    ASSERT_EQ(seeded, 0);

    const desktop_recent_files::Application writer{"docview-writer", "docview-writer %f"};
    for (int use = 0; use < 2; ++use)
        ASSERT_TRUE(desktop_recent_files::Add(xbel, QString::fromStdString(ours), writer));
    ASSERT_TRUE(desktop_recent_files::Add(xbel, QString::fromStdString(ours),
                                          {"docview-key", "docview-key %f"}));

    const QStringList lines = RunGLib({"read", xbel}).split('\n', Qt::SkipEmptyParts);
    const QString title = "\tNotes of gedit";
    const QString oursAsTyped = QString::fromStdString(ours);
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
    constexpr int kPrograms = 6;
    constexpr int kUses = 50;
    std::vector<pid_t> programs;
    for (int program = 0; program < kPrograms; ++program) {
        const pid_t child = fork();
        if (child == 0) {
            const QString file =
                QString::fromStdString(folder / ("notes" + std::to_string(program)));
            bool added = true;
            for (int use = 0; use < kUses; ++use)
                added = desktop_recent_files::Add(xbel, file,
                                                  {"docview-writer", "docview-writer %f"}) &&
                        added;
            _exit(added ? 0 : 1);
        }
        programs.push_back(child);
    }
    for (const pid_t program : programs) {
        int status = 0;
        while (waitpid(program, &status, 0) < 0 && errno == EINTR) {
        }
        EXPECT_TRUE(scratch::ExitedWith(status, 0));
    }
    const QStringList lines = RunGLib({"read", xbel}).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), kPrograms) << lines.join('\n').toStdString();
    for (const QString& line : lines)
        EXPECT_EQ(line.section('\t', 3, 3), QString::number(kUses)) << line.toStdString();
}

// A list that GLib would refuse, or that could not be written again as XML, is left byte for
// byte: one nested far deeper than lists nest, whose indentation alone would grow it to hundreds
// of megabytes, and one whose UTF-16 holds half a surrogate pair, which has no UTF-8 form.
TEST(DesktopRecentFiles, AListNotInTheFormatIsLeftAsItIs)
{
    const scratch::ScratchFolder folder("recently_used");
    const std::string xbel = folder / "recently-used.xbel";
    const auto nested = [](int depth) {
        std::string list = "<xbel version=\"1.0\">";
        for (int i = 0; i < depth; ++i)
            list += "<o>";
        for (int i = 0; i < depth; ++i)
            list += "</o>";
        return list + "</xbel>";
    };
    // "<xbel version="1.0"><title>" half a pair "</title></xbel>" in UTF-16 with its byte mark.
    std::string loneSurrogate = "\xFF\xFE";
    for (const char16_t c : std::u16string(u"<xbel version=\"1.0\"><title>\xD800</title></xbel>")) {
        loneSurrogate += static_cast<char>(c & 0xFF);
        loneSurrogate += static_cast<char>(c >> 8);
    }
    for (const std::string& contents : {
             std::string("not xml at all"),
             std::string(),
             std::string("<?xml version=\"1.0\"?><html/>"),
             std::string("<?xml version=\"1.0\"?><!-- no element -->"),
             std::string("<xbel version=\"1.0\"><bookmark href=\"file:///a\">"),
             std::string("<xbel version=\"1.0\"><bookmark href=\"file:///a\"></xbel>"),
             std::string("<xbel version=\"1.0\"><title>&nbsp;</title></xbel>"),
             std::string("<xbel version=\"1.0\"/><xbel version=\"1.0\"/>"),
             std::string("<xbel version=\"1.0\"/>text after the list"),
             nested(10000),
             nested(200000),
             loneSurrogate,
         }) {
        SCOPED_TRACE(contents.substr(0, 60));
        scratch::WriteContents(xbel, contents);
        EXPECT_FALSE(desktop_recent_files::Add(QString::fromStdString(xbel),
                                               QString::fromStdString(folder / "notes"),
                                               {"docview-writer", "docview-writer %f"}));
        EXPECT_TRUE(scratch::Contents(xbel) == contents);
    }
    // Nested as deep as lists of other formats may be, a list is still taken.
    scratch::WriteContents(xbel, nested(200));
    EXPECT_TRUE(desktop_recent_files::Add(QString::fromStdString(xbel),
                                          QString::fromStdString(folder / "notes"),
                                          {"docview-writer", "docview-writer %f"}));
}

// A pipe in the list's place is never opened, which would wait for a writer for good.
TEST(DesktopRecentFiles, APipeInTheListsPlaceIsLeftAlone)
{
    const scratch::ScratchFolder folder("recently_used");
    const std::string xbel = folder / "recently-used.xbel";
    ASSERT_EQ(mkfifo(xbel.c_str(), 0600), 0);
    const int status = scratch::InChild([&] {
        alarm(10);  // a blocked open ends the child
        return desktop_recent_files::Add(QString::fromStdString(xbel),
                                         QString::fromStdString(folder / "notes"),
                                         {"docview-writer", "docview-writer %f"})
                   ? 1
                   : 0;
    });
    EXPECT_TRUE(scratch::ExitedWith(status, 0)) << "status " << status;
    EXPECT_TRUE(S_ISFIFO(scratch::IdentityOf(xbel).mode));
}

// A lock that cannot be made at all is given up at once, and standard error says why; the list
// is left as it was.
TEST(DesktopRecentFiles, ALockThatCannotBeMadeIsGivenUpAtOnceAndSaysWhy)
{
    const scratch::ScratchFolder folder("recently_used");
    const QString xbel = QString::fromStdString(folder / "recently-used.xbel");
    std::filesystem::create_directory(folder / "recently-used.xbel.lock");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(desktop_recent_files::Add(xbel, QString::fromStdString(folder / "notes"),
                                           {"docview-writer", "docview-writer %f"}));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Cannot lock " + folder / "recently-used.xbel.lock" +
                        ": a folder is in its place."),
              std::string::npos)
        << said;
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"recently-used.xbel.lock"});
}

// What other programs wrote into the list, in any form the format allows, stays there with its
// meaning when an entry of ours is added: GLib reads every entry as it did, and Python's reader
// finds the same nodes but ours.
TEST(DesktopRecentFiles, OtherProgramsContentIsKeptAsItWasWritten)
{
    const scratch::ScratchFolder folder("recently_used");
    const std::string xbel = folder / "recently-used.xbel";
    const std::string ours = folder / "notes";
    const std::string glibEntry =
        "<info><metadata owner=\"http://freedesktop.org\"><mime:mime-type type=\"text/plain\"/>"
        "<bookmark:applications><bookmark:application name=\"gedit\" exec=\"&apos;gedit %u&apos;\" "
        "modified=\"2024-01-01T00:00:00Z\" count=\"3\"/></bookmark:applications></metadata>"
        "</info>";
    const auto list = [&](const std::string& around, const std::string& inside) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + around +
               "<xbel version=\"1.0\" xmlns:bookmark=\"http://www.freedesktop.org/standards/"
               "desktop-bookmarks\" xmlns:mime=\"http://www.freedesktop.org/standards/"
               "shared-mime-info\">\n  <bookmark href=\"file:///other.txt\" "
               "added=\"2024-01-01T00:00:00Z\" modified=\"2024-01-01T00:00:00Z\" "
               "visited=\"2024-01-01T00:00:00Z\">" +
               inside + glibEntry + "</bookmark>\n</xbel>\n<!-- after the list -->";
    };
    // GLib reads the lists of its own elements alone; the others only Python's reader.
    const struct {
        const char* what;
        std::string contents;
        bool glibReads;
    } cases[] = {
        {"GLib's own elements",
         list("",
              "<title>Caf\u00e9 \u00abnotes\u00bb</title><desc>a &lt;b&gt; &amp; \"c\" 'd'</desc>"
              "<info><metadata owner=\"http://freedesktop.org\"><bookmark:groups>"
              "<bookmark:group>Work</bookmark:group></bookmark:groups>"
              "<bookmark:icon href=\"file:///icon.png\" type=\"image/png\"/>"
              "<bookmark:private/></metadata></info>"),
         true},
        {"comments and processing instructions",
         list("<!-- written by hand --><?xml-stylesheet href=\"list.css\" type=\"text/css\"?>",
              "<!-- kept --><title>T<?render bold?>itle</title>"),
         true},
        {"CDATA and whitespace in text",
         list("", "<title><![CDATA[<raw> & ]]]]><![CDATA[>]]>  two  spaces </title><desc> </desc>"),
         true},
        {"a document type",
         list("<!DOCTYPE xbel PUBLIC \"+//IDN python.org//DTD XML Bookmark Exchange Language "
              "1.0//EN//XML\" \"http://www.python.org/topics/xml/dtds/xbel-1.0.dtd\">",
              "<title>y</title>"),
         true},
        {"elements of another namespace, and within text",
         list("",
              "<desc>one <b>bold</b> <i>word</i></desc><info><metadata owner=\"urn:other\" "
              "xmlns:o=\"urn:other\"><o:state o:open=\"yes\">kept</o:state></metadata></info>"),
         false},
    };
    const QString path = QString::fromStdString(xbel);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        scratch::WriteContents(xbel, c.contents);
        int read = -1;
        const QString before = RunPython(kParsedContent, {path}, &read);
        ASSERT_EQ(read, 0) << before.toStdString();
        int glibRead = -1;
        const QStringList glibBefore =
            RunGLib({"read", path}, &glibRead).split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(glibRead == 0, c.glibReads) << glibBefore.join('\n').toStdString();

        ASSERT_TRUE(desktop_recent_files::Add(path, QString::fromStdString(ours),
                                              {"docview-writer", "docview-writer %f"}));
        EXPECT_EQ(RunPython(kParsedContent, {path, Uri(ours)}), before) << scratch::Contents(xbel);
        if (!c.glibReads) continue;
        EXPECT_EQ(RunGLib({"read", path}).split('\n', Qt::SkipEmptyParts),
                  glibBefore + QStringList{Uri(ours) + "\tdocview-writer\tdocview-writer " +
                                           QString::fromStdString(ours) + "\t1\t"})
            << scratch::Contents(xbel);
    }
}
}  // namespace
