// Qt's texts follow the user's language once its translation is installed, and go back to
// English when it goes.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QPushButton>

#include "platform/testing/qstring_printing.h"
#include "platform/ui/qt/qt_translations.h"

namespace {
QString CancelText()
{
    const QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
}

TEST(QtTranslations, RussianButtonsWhileInstalledEnglishAgainAfter)
{
    {
        const auto translator = qt_bridge::InstallQtTranslations(QLocale(QLocale::Russian));
        ASSERT_NE(translator, nullptr) << "qtbase_ru.qm in Qt's translations folder";
        EXPECT_EQ(CancelText(), QString::fromUtf8("Отмена"));
    }
    EXPECT_EQ(CancelText(), "Cancel");
}
}  // namespace
