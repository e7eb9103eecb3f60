/*
 * Operates Qt's own file dialog through its child widgets, found by their object names, and
 * redirects the settings that it would otherwise share with the user.
 */
#include "platform/testing/file_dialogs.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include "platform/testing/widgets.h"
#include "platform/ui/qt/program_settings.h"

namespace testing_support {

bool ChooseFile(QWidget* modal, int fileType, const QString& name)
{
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    auto* types = dialog ? dialog->findChild<QComboBox*>("fileTypeCombo") : nullptr;
    auto* edit = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
    if (!types || !edit) {
        ADD_FAILURE() << "no file dialog came up";
        // Ends the modal run, so that the test can go on to report the failure.
        if (modal) modal->close();
        return false;
    }
    if (fileType > 0) {
        EXPECT_LE(fileType, types->count());
        // Arrow keys choose as a click in the list does.
        types->setFocus();
        // The combo box counts from 0: fileType 3 presses Down from index 0 until it reaches 2.
        while (types->currentIndex() > fileType - 1)
            QTest::keyClick(types, Qt::Key_Up);
        while (types->currentIndex() < fileType - 1)
            QTest::keyClick(types, Qt::Key_Down);
    }
    edit->setFocus();
    // Typing then replaces a name that the dialog had filled in.
    edit->selectAll();
    TypeText(edit, name);
    QTest::keyClick(edit, Qt::Key_Return);
    return true;
}

// QSettings::setPath does not affect QSettings objects that already exist, so this object must
// come first.
QtSettingsKeptAside::QtSettingsKeptAside()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
    qt_bridge::SetProgramSettingsFolder(m_folder.path());
}

QtSettingsKeptAside::~QtSettingsKeptAside()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    qt_bridge::SetProgramSettingsFolder({});
}

}  // namespace testing_support
