/*
 * Loads Qt's qtbase catalogue for a locale from Qt's own translations folder and installs it in
 * the application, giving null when either step fails.
 */
#include "platform/ui/qt/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace qt_bridge {
std::unique_ptr<QTranslator> InstallQtTranslations(const QLocale& locale)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, "qtbase", "_",
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}
}  // namespace qt_bridge
