/*
 * Turns Qt's accessibility events into text lines that a test can compare. Constructing the object
 * activates accessibility and installs Record as the update handler; Record appends to the list
 * behind Told, which Heard searches. That list belongs to the whole process and outlives the
 * object, so it stays readable after listening ends, until the next reader clears it.
 */
#pragma once
// A screen reader listening to the program for a test's length: Qt's accessibility switched on
// (on the offscreen platform nobody asks for it, and until somebody does Qt tells nothing) and
// what the program tells it kept, one line an event: "QWidget: inserted c at 2". Its test
// binary links Qt's platform layer (Qt6::GuiPrivate).
#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <string>
#include <vector>

class ListeningReader {
public:
    // The application object must already exist, since Listen goes through its platform
    // integration. Emptying the list before the handler goes in drops an earlier reader's lines.
    ListeningReader()
    {
        Listen(true);
        Told().clear();
        m_previous = QAccessible::installUpdateHandler(&Record);
    }
    // Nested readers must end in reverse order, or a handler already taken out comes back.
    // Accessibility is switched off whatever its state was before.
    ~ListeningReader()
    {
        QAccessible::installUpdateHandler(m_previous);
        Listen(false);
    }
    ListeningReader(const ListeningReader&) = delete;
    ListeningReader& operator=(const ListeningReader&) = delete;

    // Static because Qt's handler is a plain function pointer, which hands Record no reader
    // object.
    static std::vector<std::string>& Told()
    {
        static std::vector<std::string> told;
        return told;
    }
    // Compares the whole line, class name included: "inserted c at 2" does not match "QWidget:
    // inserted c at 2".
    static bool Heard(const std::string& line)
    {
        for (const std::string& told : Told()) {
            if (told == line) return true;
        }
        return false;
    }

private:
    static void Listen(bool listening)
    {
        if (QPlatformAccessibility* platform =
                QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(listening);
    }

    static void Record(QAccessibleEvent* event)
    {
        std::string line;
        switch (event->type()) {
            case QAccessible::TextInserted: {
                const auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
                line = "inserted " + e->textInserted().toStdString() + " at " +
                       std::to_string(e->changePosition());
                break;
            }
            case QAccessible::TextRemoved: {
                const auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
                line = "removed " + e->textRemoved().toStdString() + " at " +
                       std::to_string(e->changePosition());
                break;
            }
            case QAccessible::TextUpdated: {
                const auto* e = static_cast<QAccessibleTextUpdateEvent*>(event);
                line = "replaced " + e->textRemoved().toStdString() + " by " +
                       e->textInserted().toStdString() + " at " +
                       std::to_string(e->changePosition());
                break;
            }
            case QAccessible::TextCaretMoved:
                line = "caret at " + std::to_string(
                                         static_cast<QAccessibleTextCursorEvent*>(event)
                                             ->cursorPosition());
                break;
            case QAccessible::NameChanged:
                line = "renamed";
                break;
            case QAccessible::Alert:
                line = "alert";
                break;
            default:
                return;
        }
        // className names the nearest class with its own meta-object, so a subclass without
        // Q_OBJECT appears under its base's name; an event without an object gets "?".
        const QObject* object = event->object();
        Told().push_back((object ? object->metaObject()->className() : "?") + std::string(": ") +
                         line);
    }

    QAccessible::UpdateHandler m_previous = nullptr;
};
