// The edit class: a one-line edit box that scrolls its text sideways.
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QValidator>
#include <algorithm>
#include <limits>

#include "platform/ui/qt/native_controls.h"
#include "platform/ui/qt/qt_text.h"
#include "platform/ui/qt/window_bridge.h"

namespace {
// How many characters the user may bring into a box by typing, pasting or dropping.
constexpr qsizetype kUserTextLimit = 32767;

bool EndsTheLine(QChar c)
{
    return c == QChar('\n') || c == QChar('\r') || c == QChar(u'\0');
}

// Every change the user makes, checked before the box takes it: a one-line box takes the text
// brought in up to its first line break (a NUL ends a text too), so that what it shows is what
// the program reads, and the user lengthens the text up to the limit only, or not at all when
// the program has set a longer one. The program's own texts are taken whole.
class UserInput : public QValidator {
public:
    explicit UserInput(QLineEdit* edit) : QValidator(edit), m_before(edit->text())
    {
        QObject::connect(edit, &QLineEdit::textChanged, this,
                         [this](const QString& text) { m_before = text; });
    }

    // The text before the change in check.
    const QString& before() const { return m_before; }
    // While the result lives, what the box is given is the program's, taken whole.
    [[nodiscard]] QScopedValueRollback<bool> ProgramSets()
    {
        return QScopedValueRollback<bool>(m_programSets, true);
    }

    State validate(QString& text, int& cursor) const override
    {
        if (m_programSets) return Acceptable;
        // What the user brought in ends at the cursor, and what follows the cursor was there
        // before; it starts no earlier than where the texts first differ.
        const qsizetype following = text.size() - cursor;
        if (cursor < 0 || following < 0 || following > m_before.size()) return Acceptable;
        const qsizetype end = std::min<qsizetype>(cursor, m_before.size() - following);
        qsizetype start = 0;
        while (start < end && text[start] == m_before[start])
            ++start;
        for (qsizetype i = start; i < cursor; ++i) {
            if (EndsTheLine(text[i])) {
                text.remove(i, cursor - i);
                cursor = static_cast<int>(i);
                break;
            }
        }
        const qsizetype room = std::max(kUserTextLimit, m_before.size());
        const qsizetype excess = std::min(text.size() - room, cursor - start);
        if (excess > 0) {
            text.remove(cursor - excess, excess);
            cursor -= static_cast<int>(excess);
        }
        return Acceptable;
    }

private:
    QString m_before;
    bool m_programSets = false;
};

class EditBridge : public WindowBridge {
public:
    EditBridge(QLineEdit* edit, const CREATESTRUCT& cs, UINT classStyle)
        : WindowBridge(edit, cs, classStyle), m_edit(edit), m_input(new UserInput(edit))
    {
        // The limit is the user's, kept by the check; Qt's own would cut the program's texts.
        edit->setMaxLength(std::numeric_limits<int>::max());
        edit->setValidator(m_input);
        // A change refused whole leaves the text as it was: nothing to tell.
        QObject::connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) {
            if (text != m_input->before()) Notify(EN_CHANGE);
        });
    }

    LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The arrows move the cursor; Tab stays the dialog's.
        if (message == WM_GETDLGCODE) return DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
        return WindowBridge::DefaultProc(message, wParam, lParam);
    }

    QString Text() const override { return m_edit->text(); }
    // A new text shows from its start, however long it is.
    void SetText(const QString& text) override
    {
        const auto programSets = m_input->ProgramSets();
        m_edit->setText(text);
        m_edit->setCursorPosition(0);
    }

private:
    QLineEdit* m_edit;
    UserInput* m_input;  // owned by the edit box
};
}  // namespace

WindowBridge* CreateEditControl(const CREATESTRUCT& cs, QWidget* parent, UINT classStyle)
{
    auto* edit = new QLineEdit(parent);
    ApplyTabStop(edit, cs.style);
    edit->setFrame((cs.style & WS_BORDER) || (cs.dwExStyle & WS_EX_CLIENTEDGE));
    edit->setReadOnly(cs.style & ES_READONLY);
    auto* bridge = new EditBridge(edit, cs, classStyle);
    bridge->SetText(qt_bridge::ToQt(cs.lpszName));
    return bridge;
}
