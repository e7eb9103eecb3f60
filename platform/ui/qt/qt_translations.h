#pragma once
// Qt's own texts (the buttons of message boxes, the file and print dialogs) in the user's
// language, so that a user meets one language with the dates and sizes the locale already shows.
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace qt_bridge {
// Installs Qt's translation for locale into the application; it stays installed for as long as
// the translator lives. Null when Qt has none for that language.
std::unique_ptr<QTranslator> InstallQtTranslations(const QLocale& locale);
}  // namespace qt_bridge
