// The programs' style: a tool bar is made without looking its overflow arrow up in the icon
// theme, and the arrow, once the bar overflows and draws it, is the style's own.
#include "platform/ui/qt/application_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {
// The style under the programs' one, counting how often the arrow is asked for.
class CountingStyle : public QProxyStyle {
public:
    mutable int arrowsAsked = 0;

    QIcon standardIcon(StandardPixmap pixmap, const QStyleOption* option,
                       const QWidget* widget) const override
    {
        if (pixmap == SP_ToolBarHorizontalExtensionButton) ++arrowsAsked;
        return QProxyStyle::standardIcon(pixmap, option, widget);
    }
};

// The application's style for as long as the object lives; the style Qt chose afterwards.
class StyleInstalled {
public:
    explicit StyleInstalled(QStyle* style) : m_previous(QApplication::style()->name())
    {
        QApplication::setStyle(style);
    }
    ~StyleInstalled() { QApplication::setStyle(QStyleFactory::create(m_previous)); }
    StyleInstalled(const StyleInstalled&) = delete;
    StyleInstalled& operator=(const StyleInstalled&) = delete;

private:
    QString m_previous;
};

TEST(ApplicationStyle, TheOverflowArrowIsLookedUpWhenFirstDrawnAndIsTheStylesOwn)
{
    auto* counting = new CountingStyle;
    const StyleInstalled installed(qt_bridge::ApplicationStyleAround(counting));
    QMainWindow window;
    auto* bar = new QToolBar(&window);
    window.addToolBar(bar);
    for (int button = 0; button < 12; ++button)
        bar->addAction(QString("Button %1").arg(button));
    EXPECT_EQ(counting->arrowsAsked, 0) << "the tool bar was made without the look-up";

    window.resize(160, 120);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QToolButton* arrow = nullptr;
    for (QToolButton* button : bar->findChildren<QToolButton*>()) {
        if (!button->defaultAction()) arrow = button;
    }
    ASSERT_NE(arrow, nullptr);
    ASSERT_TRUE(arrow->isVisible()) << "the bar is too narrow for its buttons";
    arrow->grab();
    EXPECT_EQ(counting->arrowsAsked, 1) << "looked up once, when drawn";

    const QIcon own =
        counting->QProxyStyle::standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton,
                                            nullptr, nullptr);
    for (const int edge : {12, 16, 32})
        EXPECT_EQ(arrow->icon().pixmap(edge).toImage(), own.pixmap(edge).toImage()) << edge;
}
}  // namespace
