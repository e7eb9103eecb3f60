/*
 * Writes a readable trace of window messages and command routing to standard error, as far as the
 * level asks for it. A message becomes one line with its window, name and decoded arguments.
 * Routing is gathered over several calls: Route::Open pushes an entry on a shared stack, Asked
 * adds a target's class to the pass under way, and the pass is written when a target takes it,
 * when a different question begins or when Route::Close finds it unanswered. The stack's depth
 * sets the indentation, so what a handler causes stands beneath its command.
 */
#include "platform/ui/message_trace.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/code_page.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_ids.h"
#include "platform/ui/list_box.h"
#include "platform/ui/qt/window_bridge.h"
#include "platform/ui/slider_ctrl.h"
#include "platform/ui/virtual_keys.h"

namespace message_trace {

// The comparison is exact: null, an empty value and "0" turn tracing off silently, while something
// like "ALL" is reported on standard error and then also counts as off.
Level LevelOf(const char* value)
{
    if (!value || !*value || std::strcmp(value, "0") == 0) return Level::off;
    if (std::strcmp(value, "1") == 0) return Level::all;
    if (std::strcmp(value, "commands") == 0) return Level::commands;
    std::fprintf(stderr,
                 "trace: DOCVIEW_TRACE=%s is not understood; 1 traces every message, "
                 "commands the commands and their routing\n",
                 value);
    return Level::off;
}

// The environment is read once, during static initialisation; a later change of the variable has
// no effect, but SetLevel can replace the level.
Level internal::g_level = LevelOf(std::getenv("DOCVIEW_TRACE"));

void SetLevel(Level level)
{
    internal::g_level = level;
}

namespace {
// The name has to live as long as the program, since NameIn hands out the bare pointer; the tables
// here use literals.
struct Named {
    UINT value;
    const char* name;
};

// A message missing here is still traced, by its number. A new entry usually wants a case in
// Arguments too, or its parameters come out as raw hexadecimal.
constexpr Named kMessages[] = {
    {WM_CREATE, "WM_CREATE"},
    {WM_DESTROY, "WM_DESTROY"},
    {WM_SIZE, "WM_SIZE"},
    {WM_SETFOCUS, "WM_SETFOCUS"},
    {WM_KILLFOCUS, "WM_KILLFOCUS"},
    {WM_SETTEXT, "WM_SETTEXT"},
    {WM_GETTEXT, "WM_GETTEXT"},
    {WM_GETTEXTLENGTH, "WM_GETTEXTLENGTH"},
    {WM_PAINT, "WM_PAINT"},
    {WM_CLOSE, "WM_CLOSE"},
    {WM_ERASEBKGND, "WM_ERASEBKGND"},
    {WM_ICONERASEBKGND, "WM_ICONERASEBKGND"},
    {WM_QUERYDRAGICON, "WM_QUERYDRAGICON"},
    {WM_CONTEXTMENU, "WM_CONTEXTMENU"},
    {WM_SETICON, "WM_SETICON"},
    {WM_NCDESTROY, "WM_NCDESTROY"},
    {WM_GETDLGCODE, "WM_GETDLGCODE"},
    {WM_KEYDOWN, "WM_KEYDOWN"},
    {WM_KEYUP, "WM_KEYUP"},
    {WM_CHAR, "WM_CHAR"},
    {WM_SYSCHAR, "WM_SYSCHAR"},
    {WM_INITDIALOG, "WM_INITDIALOG"},
    {WM_COMMAND, "WM_COMMAND"},
    {WM_SYSCOMMAND, "WM_SYSCOMMAND"},
    {WM_HSCROLL, "WM_HSCROLL"},
    {WM_VSCROLL, "WM_VSCROLL"},
    {WM_INITMENUPOPUP, "WM_INITMENUPOPUP"},
    {WM_MOUSEMOVE, "WM_MOUSEMOVE"},
    {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},
    {WM_LBUTTONUP, "WM_LBUTTONUP"},
    {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"},
    {WM_RBUTTONDOWN, "WM_RBUTTONDOWN"},
    {WM_RBUTTONUP, "WM_RBUTTONUP"},
    {BM_GETCHECK, "BM_GETCHECK"},
    {BM_SETCHECK, "BM_SETCHECK"},
    {BM_CLICK, "BM_CLICK"},
    {STM_SETICON, "STM_SETICON"},
    {STM_GETICON, "STM_GETICON"},
    {LB_ADDSTRING, "LB_ADDSTRING"},
    {LB_SETCURSEL, "LB_SETCURSEL"},
    {LB_GETCURSEL, "LB_GETCURSEL"},
    {LB_GETTEXT, "LB_GETTEXT"},
    {LB_GETTEXTLEN, "LB_GETTEXTLEN"},
    {LB_GETCOUNT, "LB_GETCOUNT"},
    {CB_ADDSTRING, "CB_ADDSTRING"},
    {CB_GETCOUNT, "CB_GETCOUNT"},
    {CB_GETCURSEL, "CB_GETCURSEL"},
    {CB_GETLBTEXT, "CB_GETLBTEXT"},
    {CB_GETLBTEXTLEN, "CB_GETLBTEXTLEN"},
    {CB_SETCURSEL, "CB_SETCURSEL"},
    {TBM_GETPOS, "TBM_GETPOS"},
    {TBM_GETRANGEMIN, "TBM_GETRANGEMIN"},
    {TBM_GETRANGEMAX, "TBM_GETRANGEMAX"},
    {TBM_SETPOS, "TBM_SETPOS"},
    {TBM_SETRANGEMIN, "TBM_SETRANGEMIN"},
    {TBM_SETRANGEMAX, "TBM_SETRANGEMAX"},
};

// The recent-file commands are not listed here because CommandName handles them as a range.
constexpr Named kCommands[] = {
    {ID_FILE_NEW, "ID_FILE_NEW"},
    {ID_FILE_OPEN, "ID_FILE_OPEN"},
    {ID_FILE_CLOSE, "ID_FILE_CLOSE"},
    {ID_FILE_SAVE, "ID_FILE_SAVE"},
    {ID_FILE_SAVE_AS, "ID_FILE_SAVE_AS"},
    {ID_FILE_PAGE_SETUP, "ID_FILE_PAGE_SETUP"},
    {ID_FILE_PRINT_SETUP, "ID_FILE_PRINT_SETUP"},
    {ID_FILE_PRINT, "ID_FILE_PRINT"},
    {ID_FILE_PRINT_DIRECT, "ID_FILE_PRINT_DIRECT"},
    {ID_FILE_PRINT_PREVIEW, "ID_FILE_PRINT_PREVIEW"},
    {ID_EDIT_CLEAR, "ID_EDIT_CLEAR"},
    {ID_EDIT_CLEAR_ALL, "ID_EDIT_CLEAR_ALL"},
    {ID_EDIT_COPY, "ID_EDIT_COPY"},
    {ID_EDIT_CUT, "ID_EDIT_CUT"},
    {ID_EDIT_FIND, "ID_EDIT_FIND"},
    {ID_EDIT_PASTE, "ID_EDIT_PASTE"},
    {ID_EDIT_REPEAT, "ID_EDIT_REPEAT"},
    {ID_EDIT_REPLACE, "ID_EDIT_REPLACE"},
    {ID_EDIT_SELECT_ALL, "ID_EDIT_SELECT_ALL"},
    {ID_EDIT_UNDO, "ID_EDIT_UNDO"},
    {ID_EDIT_REDO, "ID_EDIT_REDO"},
    {ID_WINDOW_SPLIT, "ID_WINDOW_SPLIT"},
    {ID_APP_ABOUT, "ID_APP_ABOUT"},
    {ID_APP_EXIT, "ID_APP_EXIT"},
    {ID_HELP, "ID_HELP"},
    {ID_NEXT_PANE, "ID_NEXT_PANE"},
    {ID_PREV_PANE, "ID_PREV_PANE"},
    {ID_VIEW_TOOLBAR, "ID_VIEW_TOOLBAR"},
    {ID_VIEW_STATUS_BAR, "ID_VIEW_STATUS_BAR"},
    {ID_INDICATOR_EXT, "ID_INDICATOR_EXT"},
    {ID_INDICATOR_CAPS, "ID_INDICATOR_CAPS"},
    {ID_INDICATOR_NUM, "ID_INDICATOR_NUM"},
    {ID_INDICATOR_SCRL, "ID_INDICATOR_SCRL"},
    {ID_INDICATOR_OVR, "ID_INDICATOR_OVR"},
    {ID_INDICATOR_REC, "ID_INDICATOR_REC"},
    {IDOK, "IDOK"},
    {IDCANCEL, "IDCANCEL"},
    {IDABORT, "IDABORT"},
    {IDRETRY, "IDRETRY"},
    {IDIGNORE, "IDIGNORE"},
    {IDYES, "IDYES"},
    {IDNO, "IDNO"},
};

// Letters and digits need no entries, as VirtualKey derives them from the code itself.
constexpr Named kKeys[] = {
    {VK_BACK, "VK_BACK"},       {VK_TAB, "VK_TAB"},         {VK_RETURN, "VK_RETURN"},
    {VK_SHIFT, "VK_SHIFT"},     {VK_CONTROL, "VK_CONTROL"}, {VK_MENU, "VK_MENU"},
    {VK_CAPITAL, "VK_CAPITAL"}, {VK_ESCAPE, "VK_ESCAPE"},   {VK_SPACE, "VK_SPACE"},
    {VK_PRIOR, "VK_PRIOR"},     {VK_NEXT, "VK_NEXT"},       {VK_END, "VK_END"},
    {VK_HOME, "VK_HOME"},       {VK_LEFT, "VK_LEFT"},       {VK_UP, "VK_UP"},
    {VK_RIGHT, "VK_RIGHT"},     {VK_DOWN, "VK_DOWN"},       {VK_INSERT, "VK_INSERT"},
    {VK_DELETE, "VK_DELETE"},   {VK_F1, "VK_F1"},           {VK_F6, "VK_F6"},
    {VK_NUMLOCK, "VK_NUMLOCK"}, {VK_SCROLL, "VK_SCROLL"},
};

constexpr Named kSizeTypes[] = {
    {SIZE_RESTORED, "SIZE_RESTORED"},
    {SIZE_MINIMIZED, "SIZE_MINIMIZED"},
    {SIZE_MAXIMIZED, "SIZE_MAXIMIZED"},
};

// Looked up with the low four bits of the command cleared, so the entries must have those bits
// clear as well.
constexpr Named kSystemCommands[] = {
    {SC_SIZE, "SC_SIZE"},         {SC_MOVE, "SC_MOVE"},   {SC_MINIMIZE, "SC_MINIMIZE"},
    {SC_MAXIMIZE, "SC_MAXIMIZE"}, {SC_CLOSE, "SC_CLOSE"}, {SC_RESTORE, "SC_RESTORE"},
};

constexpr Named kCheckStates[] = {
    {BST_UNCHECKED, "BST_UNCHECKED"},
    {BST_CHECKED, "BST_CHECKED"},
};

constexpr Named kScrollCodes[] = {
    {TB_LINEUP, "TB_LINEUP"},
    {TB_LINEDOWN, "TB_LINEDOWN"},
    {TB_PAGEUP, "TB_PAGEUP"},
    {TB_PAGEDOWN, "TB_PAGEDOWN"},
    {TB_THUMBPOSITION, "TB_THUMBPOSITION"},
    {TB_THUMBTRACK, "TB_THUMBTRACK"},
    {TB_TOP, "TB_TOP"},
    {TB_BOTTOM, "TB_BOTTOM"},
    {TB_ENDTRACK, "TB_ENDTRACK"},
};

// Gives the first match, and an empty string, never null, when there is none; callers rely on that
// when they test *name.
template <std::size_t N>
const char* NameIn(const Named (&table)[N], UINT value)
{
    for (const Named& each : table) {
        if (each.value == value) return each.name;
    }
    return "";
}

// Formats twice: the first call only measures, the second writes. For "%u" with 42 it measures 2,
// makes a string of 2 and writes 3 bytes, the last being the terminator over the string's own. A
// formatting error gives an empty string. The arguments go through C varargs, so a std::string
// cannot be passed.
template <typename... Args>
std::string Format(const char* format, Args... args)
{
    const int length = std::snprintf(nullptr, 0, format, args...);
    std::string text(static_cast<std::size_t>(std::max(0, length)), '\0');
    std::snprintf(text.data(), text.size() + 1, format, args...);
    return text;
}

// Text between double quotes, built by appending: GCC 12 takes a literal added in front of a
// string for an overlapping copy.
std::string Quoted(const std::string& text)
{
    std::string quoted(1, '"');
    quoted.append(text).push_back('"');
    return quoted;
}

// A name with its number, or the number alone when the name is not known.
std::string NameAndNumber(const char* name, UINT value)
{
    // SIZE_RESTORED, for example, comes out as "SIZE_RESTORED (0)".
    return *name ? Format("%s (%u)", name, value) : Format("%u", value);
}

template <std::size_t N>
std::string WithName(const Named (&table)[N], UINT value)
{
    return NameAndNumber(NameIn(table, value), value);
}

// Asks CommandName and not the table directly, so that the recent-file range gets its names too.
std::string CommandWithName(UINT id)
{
    return NameAndNumber(CommandName(id), id);
}

// A character of code page 1251 as the terminal shows it, in UTF-8, and its byte.
std::string Character(WPARAM wParam)
{
    const auto byte = static_cast<unsigned char>(wParam & 0xFF);
    // Control characters are shown by number alone, since a raw carriage return or line feed would
    // break up the trace line: 0x0D gives "0x0D".
    if (byte < 0x20 || byte == 0x7F) return Format("0x%02X", byte);
    const std::string utf8 =
        code_page::ToUtf8(std::string_view(reinterpret_cast<const char*>(&byte), 1));
    // Byte 0xC0 gives 'А' 0xC0, with the Cyrillic letter converted to UTF-8.
    return "'" + utf8 + "'" + Format(" 0x%02X", byte);
}

// The text a pointer in lParam points to, code page 1251, as the terminal shows it.
std::string Text(LPARAM lParam)
{
    // A null pointer gives nothing at all, while an empty text gives a pair of quotes. The text
    // must be zero-terminated and still readable when the trace is made.
    return lParam ? Quoted(code_page::ToUtf8(reinterpret_cast<const char*>(lParam))) : "";
}

// An item of a list box or a combo box's list; -1 is none.
std::string Item(WPARAM wParam)
{
    // Narrowing to int turns a parameter with all bits set back into -1.
    const auto index = static_cast<int>(wParam);
    return index == -1 ? "-1 (none)" : Format("%d", index);
}

// A track bar's position or end, and whether the bar shows it at once.
std::string TrackBarValue(WPARAM wParam, LPARAM lParam)
{
    // The cast to int keeps the sign, so a range that starts below zero reads correctly.
    return Format("%d", static_cast<int>(lParam)) + (wParam ? ", redrawn at once" : "");
}

std::string VirtualKey(WPARAM wParam)
{
    const auto key = static_cast<UINT>(wParam);
    // Named keys come first; what remains is a digit or capital letter, whose key code equals its
    // character, or a bare number. 0x41 gives 'A', but 0x61 gives "0x61", because lower-case codes
    // are not letter keys.
    if (const char* name = NameIn(kKeys, key); *name) return name;
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return Format("'%c'", key);
    return Format("0x%02X", key);
}

std::string Point(LPARAM lParam)
{
    const auto bits = static_cast<std::uintptr_t>(lParam);
    // Each half is taken as a signed 16-bit number, because a point can lie left of or above the
    // origin: 0xFFFF is -1, not 65535.
    return Format("(%d, %d)", static_cast<short>(LOWORD(bits)), static_cast<short>(HIWORD(bits)));
}

std::string MouseKeys(WPARAM wParam)
{
    std::string keys;
    for (const auto& [flag, name] :
         {std::pair{MK_LBUTTON, "MK_LBUTTON"}, std::pair{MK_RBUTTON, "MK_RBUTTON"},
          std::pair{MK_SHIFT, "MK_SHIFT"}, std::pair{MK_CONTROL, "MK_CONTROL"}}) {
        if (wParam & flag) keys += std::string(keys.empty() ? "" : "|") + name;
    }
    // The leading space belongs to the result, so the caller can append it unconditionally: left
    // button with Ctrl gives " MK_LBUTTON|MK_CONTROL", no keys give nothing.
    return keys.empty() ? std::string() : " " + keys;
}

// Picks the decoding by message, since the same two parameters mean something different for each.
// An empty result means there is nothing worth showing, and MessageLine then adds no space.
std::string Arguments(UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto low = LOWORD(static_cast<std::uintptr_t>(wParam));
    const auto high = HIWORD(static_cast<std::uintptr_t>(wParam));
    switch (message) {
        case WM_CHAR:
        case WM_SYSCHAR:
            return Character(wParam);
        case WM_KEYDOWN:
        case WM_KEYUP:
            return VirtualKey(wParam);
        case WM_CONTEXTMENU:
            return "at " + Point(lParam);
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
            return "at " + Point(lParam) + MouseKeys(wParam);
        case WM_SIZE:
            // Width is the low half and height the high half, both unsigned: MAKELPARAM(640, 480)
            // gives "640x480".
            return WithName(kSizeTypes, static_cast<UINT>(wParam)) +
                   Format(" %ux%u", LOWORD(static_cast<std::uintptr_t>(lParam)),
                          HIWORD(static_cast<std::uintptr_t>(lParam)));
        case WM_COMMAND:
            // A control's notification carries the control's handle in lParam. With lParam zero
            // the high half of wParam tells the source: 1 for an accelerator, otherwise a menu or
            // bar.
            if (lParam != 0)
                return CommandWithName(low) + Format(", notification %u of a control", high);
            return CommandWithName(low) +
                   (high == 1 ? " from an accelerator" : " from a menu or bar");
        case WM_SYSCOMMAND:
            // Windows uses the low four bits of a system command internally, so they are masked
            // off before the lookup: 0xF012 becomes 0xF010, SC_MOVE. The number printed is the
            // masked one.
            return WithName(kSystemCommands, static_cast<UINT>(wParam & 0xFFF0));
        case WM_HSCROLL:
        case WM_VSCROLL:
            return WithName(kScrollCodes, low) + Format(", position %u", high);
        case WM_SETICON:
            return wParam == ICON_BIG ? "ICON_BIG" : "ICON_SMALL";
        case WM_INITMENUPOPUP:
            return Format("a menu of %lld items", static_cast<long long>(lParam));
        case WM_SETTEXT:
        case LB_ADDSTRING:
        case CB_ADDSTRING:
            return Text(lParam);
        case WM_GETTEXT:
            return Format("into %llu bytes", static_cast<unsigned long long>(wParam));
        case LB_SETCURSEL:
        case LB_GETTEXT:
        case LB_GETTEXTLEN:
        case CB_SETCURSEL:
        case CB_GETLBTEXT:
        case CB_GETLBTEXTLEN:
            return Item(wParam);
        case TBM_SETPOS:
        case TBM_SETRANGEMIN:
        case TBM_SETRANGEMAX:
            return TrackBarValue(wParam, lParam);
        case BM_SETCHECK:
            return WithName(kCheckStates, static_cast<UINT>(wParam));
        case STM_SETICON:
            return wParam ? "an icon" : "no icon";
        // These are listed so that they do not fall to the default, which would print their
        // parameters as raw numbers.
        case WM_PAINT:
        case WM_CREATE:
        case WM_INITDIALOG:
        case WM_DESTROY:
        case WM_NCDESTROY:
        case WM_CLOSE:
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
        case WM_GETDLGCODE:
        case WM_GETTEXTLENGTH:
        case WM_ERASEBKGND:
        case WM_ICONERASEBKGND:
        case WM_QUERYDRAGICON:
        case LB_GETCURSEL:
        case LB_GETCOUNT:
        case CB_GETCOUNT:
        case CB_GETCURSEL:
        case TBM_GETPOS:
        case TBM_GETRANGEMIN:
        case TBM_GETRANGEMAX:
        case BM_GETCHECK:
        case BM_CLICK:
        case STM_GETICON:
            return "";
        default:
            // The casts make the arguments fit %llX whatever the width of WPARAM and LPARAM.
            return Format("wParam 0x%llX, lParam 0x%llX", static_cast<unsigned long long>(wParam),
                          static_cast<unsigned long long>(lParam));
    }
}

// Whole lines go out in one write, so that they never mix with other output.
void Write(std::string line)
{
    line.insert(0, "trace: ");
    line += '\n';
    // The system may accept only part of the line; the loop then goes on with the rest. On an
    // error or a zero count the remainder is dropped, so tracing cannot hang here.
    for (std::string_view rest = line; !rest.empty();) {
        const ssize_t written = ::write(STDERR_FILENO, rest.data(), rest.size());
        if (written <= 0) return;
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
}

// One command's way along the chain: the targets asked, in order.
struct Pass {
    // Identifier, code and query together tell one pass from another; Asked starts a new pass when
    // one of them differs.
    UINT id = 0;
    int code = 0;
    bool query = false;
    // Class names in the order of asking; when the pass is taken, the last one is the taker.
    std::vector<std::string> asked;
};

// One open route: the pass under way, and whether the command's handler runs now, which ends
// the route's asking: what the handler's own dialogs ask at their idle moments is not its.
struct OpenRoute {
    // Empty until the first target is asked and again once a target has taken the pass, so a pass
    // still here is one that nobody has taken.
    std::optional<Pass> pass;
    // Once set it stays set until the route is closed and its entry removed.
    bool handlerRuns = false;
};

// The routes open now, innermost last: a handler may send messages of its own.
std::vector<OpenRoute>& OpenRoutes()
{
    static std::vector<OpenRoute> routes;
    return routes;
}

// The update code is tested before the query flag, so an update reads "update" whatever the flag.
// A plain command reads like "command IDOK (1): asked CChildView, CStarterDlg".
std::string Asked(const Pass& pass)
{
    std::string what;
    if (pass.code == CN_UPDATE_COMMAND_UI)
        what = "update ";
    else if (pass.query)
        what = "enable ";
    else if (pass.code != CN_COMMAND)
        what = Format("notification %d ", pass.code);
    else
        what = "command ";
    what += CommandWithName(pass.id) + ": asked ";
    for (std::size_t i = 0; i < pass.asked.size(); ++i)
        what += (i ? ", " : "") + pass.asked[i];
    return what;
}

std::string Indent()
{
    // Two spaces for each open route: a message outside any route starts at the margin, one sent
    // by a command's handler is set in by two.
    return std::string(2 * OpenRoutes().size(), ' ');
}

// Needs at least one name in asked; Asked adds the taker's before it calls this.
void Taken(const Pass& pass)
{
    const std::string& taker = pass.asked.back();
    if (pass.code == CN_UPDATE_COMMAND_UI)
        Write(Indent() + Asked(pass) + ": " + taker + " updates the item");
    else if (pass.query)
        Write(Indent() + Asked(pass) + ": " + taker + " handles it, enabled");
    else
        Write(Indent() + Asked(pass) + ": handled by " + taker);
}

// Takes the cases in the same order as Asked(const Pass&), so that the ending fits the beginning
// of the line.
void NobodyTook(const Pass& pass)
{
    if (pass.code == CN_UPDATE_COMMAND_UI)
        Write(Indent() + Asked(pass) + ": no update handler");
    else if (pass.query)
        Write(Indent() + Asked(pass) + ": nobody handles it, the item is greyed");
    else
        Write(Indent() + Asked(pass) + ": nobody handles it");
}
}  // namespace

const char* MessageName(UINT message)
{
    return NameIn(kMessages, message);
}

const char* CommandName(UINT id)
{
    if (id >= ID_FILE_MRU_FILE1 && id <= ID_FILE_MRU_LAST) {
        // The size follows from the identifiers, and more names than that would not compile. A
        // widened range would leave null entries, which NameAndNumber would then dereference, so
        // extend the names along with the range.
        static constexpr std::array<const char*, ID_FILE_MRU_LAST - ID_FILE_MRU_FILE1 + 1> kRecent =
            {
                "ID_FILE_MRU_FILE1",  "ID_FILE_MRU_FILE2",  "ID_FILE_MRU_FILE3",
                "ID_FILE_MRU_FILE4",  "ID_FILE_MRU_FILE5",  "ID_FILE_MRU_FILE6",
                "ID_FILE_MRU_FILE7",  "ID_FILE_MRU_FILE8",  "ID_FILE_MRU_FILE9",
                "ID_FILE_MRU_FILE10", "ID_FILE_MRU_FILE11", "ID_FILE_MRU_FILE12",
                "ID_FILE_MRU_FILE13", "ID_FILE_MRU_FILE14", "ID_FILE_MRU_FILE15",
                "ID_FILE_MRU_FILE16",
            };
        // The third recent file has the index 2 and gives ID_FILE_MRU_FILE3.
        return kRecent[id - ID_FILE_MRU_FILE1];
    }
    return NameIn(kCommands, id);
}

std::string MessageLine(const CWnd& wnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    std::string line = wnd.GetRuntimeClass()->m_lpszClassName;
    // A window without a bridge is traced by its C++ class name alone.
    if (const WindowBridge* bridge = wnd.m_hWnd)
        line.append(" (class ")
            .append(bridge->className())
            .append(Format(", id %d)", bridge->id()));
    const char* name = MessageName(message);
    // An unlisted message is shown by number, such as "message 0x0400".
    line.append(1, ' ').append(*name ? std::string(name) : Format("message 0x%04X", message));
    const std::string arguments = Arguments(message, wParam, lParam);
    if (!arguments.empty()) line.append(1, ' ').append(arguments);
    return line;
}

// Below Level::all only commands and opening menus pass the filter. Level::off is not tested here,
// so keeping quiet when tracing is off is up to the caller.
void Received(const CWnd& wnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Commands come as WM_COMMAND; an opened menu asks the routing about each of its items.
    if (internal::g_level == Level::all || message == WM_COMMAND || message == WM_INITMENUPOPUP)
        Write(Indent() + MessageLine(wnd, message, wParam, lParam));
}

void Route::Open()
{
    OpenRoutes().emplace_back();
    // Set after the push, so that a push that throws does not leave the route marked open with no
    // entry on the stack.
    m_open = true;
}

// Removes the innermost entry, so routes must be closed in the reverse order of opening, and one
// must be open. The unanswered pass is written before the pop, while the indentation still counts
// this route.
void Route::Close()
{
    if (const std::optional<Pass>& pass = OpenRoutes().back().pass) NobodyTook(*pass);
    OpenRoutes().pop_back();
}

// Called for each target as it is asked, with taken telling whether it has a handler. Targets
// without one are gathered silently; the line is written only when the pass ends.
void Asked(const CCmdTarget& target, UINT nID, int nCode, bool query, bool taken)
{
    // Without an open route there is nothing to add to, and while the handler runs, further
    // questions at this level are not part of the command's way.
    if (OpenRoutes().empty() || OpenRoutes().back().handlerRuns) return;
    std::optional<Pass>& pass = OpenRoutes().back().pass;
    // Asking about another command, or in another way, starts a pass of its own.
    if (pass && (pass->id != nID || pass->code != nCode || pass->query != query)) {
        NobodyTook(*pass);
        pass.reset();
    }
    // The same question put to the next target continues the present pass.
    if (!pass) pass = Pass{nID, nCode, query, {}};
    pass->asked.emplace_back(target.GetRuntimeClass()->m_lpszClassName);
    if (taken) {
        // Written before the handler runs, so that what it does comes after.
        const Pass done = std::move(*pass);
        // Emptied before writing, so that Close does not report the same pass again as unhandled.
        pass.reset();
        Taken(done);
        // Only a command or notification really carried out silences the route; after a query or
        // an update no command handler follows, so later questions on it are still traced.
        OpenRoutes().back().handlerRuns = !query && nCode != CN_UPDATE_COMMAND_UI;
    }
}

}  // namespace message_trace
