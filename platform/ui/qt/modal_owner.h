#pragma once
// The owner of a modal window: the window the modal one belongs to, and the one that becomes
// active again when the modal one goes, as the desktop does for owned windows. Without this a
// desktop that has no window manager leaves no window active, and the keyboard goes nowhere.
#include <QApplication>
#include <QPointer>
#include <QWidget>

class ModalOwner {
public:
    // The given owner, or else the window in use: the modal window now up, or else the
    // active window, or else the one that the last modal window gave the activation back to,
    // which the desktop may not have made active yet.
    explicit ModalOwner(QWidget* given) : m_owner(given ? given : WindowInUse()) {}
    ~ModalOwner()
    {
        if (!m_owner || !m_owner->isVisible()) return;
        QWidget* window = m_owner->window();
        window->activateWindow();
        ActivatedLast() = window;
    }
    ModalOwner(const ModalOwner&) = delete;
    ModalOwner& operator=(const ModalOwner&) = delete;

    QWidget* widget() const { return m_owner; }

private:
    static QPointer<QWidget>& ActivatedLast()
    {
        static QPointer<QWidget> window;
        return window;
    }

    static QWidget* WindowInUse()
    {
        if (QWidget* modal = QApplication::activeModalWidget()) return modal;
        if (QWidget* active = QApplication::activeWindow()) return active;
        QWidget* last = ActivatedLast();
        return last && last->isVisible() ? last : nullptr;
    }

    QPointer<QWidget> m_owner;
};
