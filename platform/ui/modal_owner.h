#pragma once
// The owner of a modal window: the window the modal one belongs to, and the one that becomes
// active again when the modal one goes, as the desktop does for owned windows. Without this a
// desktop that has no window manager leaves no window active, and the keyboard goes nowhere.
#include <QApplication>
#include <QPointer>
#include <QWidget>

class ModalOwner {
public:
    // The given owner, or else the modal window now up, or else the active window.
    explicit ModalOwner(QWidget* given)
        : m_owner(given                               ? given
                  : QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                      : QApplication::activeWindow())
    {
    }
    ~ModalOwner()
    {
        if (m_owner && m_owner->isVisible()) m_owner->window()->activateWindow();
    }
    ModalOwner(const ModalOwner&) = delete;
    ModalOwner& operator=(const ModalOwner&) = delete;

    QWidget* widget() const { return m_owner; }

private:
    QPointer<QWidget> m_owner;
};
