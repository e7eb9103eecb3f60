/*
 * Drives Qt widgets as a user would and works out where their parts are drawn. The slider's thumb
 * and the combo box's arrow are located by asking the widget's own style, so the positions follow
 * the style in use. Only the combo box function waits, through WaitFor, since its list opens and
 * closes over time.
 */
#include "platform/testing/widgets.h"

#include "platform/testing/modal.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionSlider>
#include <QTest>

namespace testing_support {

QPushButton* ButtonNamed(QWidget* dialog, const QString& text)
{
    // The search goes through nested widgets too and compares the label as stored, mnemonic mark
    // included: a button labelled "&Save" is not found by "Save". The first of several equal
    // labels wins.
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == text) return button;
    }
    return nullptr;
}

QRect ThumbOf(QSlider* slider)
{
    QStyleOptionSlider option;
    // initFrom fills in only what every widget has, such as rectangle and state; the style also
    // needs the range and position to place the handle.
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle,
                                           slider);
}

QImage WithCaret(QImage plain, const QRect& rect)
{
    // Clipping keeps pixel access inside the image; a rect wholly outside leaves nothing to loop
    // over.
    const QRect inside = rect & plain.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        // The mask flips red, green and blue but keeps alpha: 0xFF000000 becomes 0xFFFFFFFF. The
        // image must not be an indexed one, where setPixel takes a table index.
        for (int x = inside.left(); x <= inside.right(); ++x)
            plain.setPixel(x, y, plain.pixel(x, y) ^ 0x00FFFFFF);
    }
    return plain;
}

void TypeText(QWidget* widget, const QString& text)
{
    // The loop goes by UTF-16 units, so a character outside the basic plane arrives as two key
    // events.
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80) {
            QTest::keyClick(widget, char(ch.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
}

void ChooseFromTheList(QComboBox* combo, int row)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.subControls = QStyle::SC_All;
    const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxArrow, combo);
    QTest::mouseClick(combo, Qt::LeftButton, {}, arrow.center());
    QAbstractItemView* list = combo->view();
    EXPECT_TRUE(WaitFor([list] { return list->isVisible(); })) << "the list drops down";
    // The list ignores a release that comes as quickly as the second click of a double click.
    QTest::qWait(QApplication::doubleClickInterval() + 20);
    // visualRect answers in viewport coordinates, hence the events go to the viewport. Nothing
    // scrolls here, so the row must already be in view.
    const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
    QTest::mouseMove(list->viewport(), at);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(WaitFor([list] { return !list->isVisible(); })) << "and goes up again";
}

}  // namespace testing_support
