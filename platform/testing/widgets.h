#pragma once
// Finding a dialog's widgets and typing into them the way a user does.
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QRect>
#include <QSlider>
#include <QString>
#include <QWidget>

namespace testing_support {

// The push button of dialog whose label is text, or null.
QPushButton* ButtonNamed(QWidget* dialog, const QString& text);

// Clicks the combo box's arrow and then the item at row in the list that drops down.
void ChooseFromTheList(QComboBox* combo, int row);

// Where slider's thumb is now, in the slider's coordinates.
QRect ThumbOf(QSlider* slider);

// plain with the pixels of rect inverted, as a caret there shows it.
QImage WithCaret(QImage plain, const QRect& rect);

// Types text into widget one key press a character, of any alphabet: Qt Test maps only ASCII
// characters to keys, so any other arrives as the text of a key.
void TypeText(QWidget* widget, const QString& text);

}  // namespace testing_support
