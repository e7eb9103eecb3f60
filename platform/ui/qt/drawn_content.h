#pragma once
// What a window's last paint showed, kept for those who cannot see it (a screen reader): the
// lines of text its context drew, wherever they fell, and the pictures it drew. Each paint
// for the screen replaces the record while a screen reader listens (a paint costs nothing more
// otherwise, however long its text); what changed is told to the accessibility interface of
// the window. Internal to the class library.
#include <QFont>
#include <QPointer>
#include <QRect>
#include <string>
#include <string_view>
#include <vector>

class QPaintDevice;
class WindowBridge;

class DrawnContent {
public:
    // One line drawn by TextOut: its cell's top-left corner, its bytes, its font.
    struct Line {
        QPoint corner;
        std::string bytes;
        QFont font;
        int height = 0;
        std::size_t offset = 0;  // where it starts in Text()
    };

    // Stands for one paint of bridge's client area for the screen (null: no paint); what the
    // window draws while it stands is the new record, if a screen reader listens.
    class Paint {
    public:
        explicit Paint(WindowBridge* bridge);
        ~Paint();
        Paint(const Paint&) = delete;
        Paint& operator=(const Paint&) = delete;

    private:
        QPointer<WindowBridge> m_bridge;
    };

    // What a paint replaced, for telling what changed.
    struct Before {
        std::string text;
        QRect pictures;
        bool showsText = false;
    };

    // Called by the context of a paint in progress; ignored between paints.
    void AddText(QPoint corner, std::string_view bytes, const QFont& font, int height);
    void AddPicture(const QRect& place);

    // The text in reading order: lines top to bottom, pieces on one line left to right, a
    // space between pieces and a line break between lines; code page 1251 bytes.
    const std::string& Text() const { return m_text; }
    // Whether a paint has drawn text (even none: an empty line); else the window is a picture.
    bool ShowsText() const { return m_showsText; }
    // Where the pictures drawn by the last paint lie together; empty when none was drawn.
    QRect Pictures() const { return m_pictures; }
    // Whether the record is what the window shows now: no paint went unrecorded since.
    bool Current() const { return m_current; }
    bool Painting() const { return m_depth > 0; }

    // The offset in Text() of the character boundary nearest to point, on the line whose cell
    // holds point's height; -1 when no line does. Measured as on device (null: the screen).
    int OffsetAt(QPoint point, const QPaintDevice* device) const;
    // The cell of the character at offset; empty where no line holds it.
    QRect CharacterRect(int offset, const QPaintDevice* device) const;
    // Where the caret was last told to be, for telling its moves.
    int toldCaret = -1;

private:
    void Begin();
    void End(WindowBridge& bridge);

    int m_depth = 0;
    std::vector<Line> m_lines;
    std::vector<Line> m_drawing;
    std::string m_text;
    QRect m_pictures;
    QRect m_drawingPictures;
    bool m_showsText = false;
    bool m_drawingText = false;
    bool m_current = false;
};
