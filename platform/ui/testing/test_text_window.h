#pragma once
// A plain child window for the class library's tests of painting: it draws one line of text
// through its paint context and keeps what the context measured. What the desktop really shows
// of it is read back from the screen (the window's backing store), not re-rendered.
#include <QApplication>
#include <QFont>
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <functional>

#include "platform/ui/dc.h"
#include "platform/ui/qt/window_bridge.h"
#include "platform/ui/window_classes.h"

class TextWnd : public CWnd {
public:
    CString m_text;
    CPoint m_origin;
    int m_bkMode = OPAQUE;
    COLORREF m_bkColor = CLR_DEFAULT;
    COLORREF m_textColor = CLR_DEFAULT;
    // What the last paint measured.
    CSize m_extent;
    TEXTMETRIC m_metrics{};
    CRect m_client;
    // Runs at the end of each paint, with its context.
    std::function<void(CDC&)> m_afterPaint;

    static constexpr COLORREF CLR_DEFAULT = 0xFF000000;

    BOOL Make(CWnd& parent, const CRect& place)
    {
        return CreateEx(0, PlainWindowClass(0, nullptr, ClassBrush(COLOR_WINDOW + 1)), nullptr,
                        WS_CHILD | WS_VISIBLE, place, &parent, 1);
    }
    QWidget* Client() const { return m_hWnd->client(); }
    void SetFont(const QFont& font) { Client()->setFont(font); }

    void OnPaint()
    {
        CPaintDC dc(this);
        dc.SetBkMode(m_bkMode);
        if (m_bkColor != CLR_DEFAULT) dc.SetBkColor(m_bkColor);
        if (m_textColor != CLR_DEFAULT) dc.SetTextColor(m_textColor);
        dc.GetTextMetrics(&m_metrics);
        m_extent = dc.GetTextExtent(m_text);
        GetClientRect(&m_client);
        dc.TextOut(m_origin.x, m_origin.y, m_text);
        if (m_afterPaint) m_afterPaint(dc);
    }

    const MessageMap* GetMessageMap() const override
    {
        static const MessageMap map{CWnd::GetMessageMap(), {msg::On<WM_PAINT>(&TextWnd::OnPaint)}};
        return &map;
    }
};

// A shown top-level window of the plain class that test windows live in.
class HostWnd : public CWnd {
public:
    BOOL Make(const CRect& place)
    {
        if (!CreateEx(0, PlainWindowClass(0), "Host", WS_OVERLAPPEDWINDOW, place, nullptr, 0))
            return FALSE;
        ShowWindow(SW_SHOW);
        return TRUE;
    }
};

// What the screen shows of widget's client area now, after the paints that were due.
inline QImage Shown(QWidget* widget)
{
    QApplication::processEvents();
    const QPoint inWindow = widget->mapTo(widget->window(), QPoint(0, 0));
    return widget->screen()
        ->grabWindow(widget->window()->winId(), inWindow.x(), inWindow.y(), widget->width(),
                     widget->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// A font of the family at a size in pixels, so that its measures do not hang on the resolution.
inline QFont FontOf(const char* family, int pixels)
{
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}
