#pragma once
// Finding a dialog's widgets and typing into them the way a user does.
#include <QPushButton>
#include <QRect>
#include <QSlider>
#include <QString>
#include <QWidget>

namespace testing_support {

// The push button of dialog whose label is text, or null.
QPushButton* ButtonNamed(QWidget* dialog, const QString& text);

// Where slider's thumb is now, in the slider's coordinates.
QRect ThumbOf(QSlider* slider);

// Types text into widget one key press a character, of any alphabet: Qt Test maps only ASCII
// characters to keys, so any other arrives as the text of a key.
void TypeText(QWidget* widget, const QString& text);

}  // namespace testing_support
