#pragma once
// Drives Qt's file dialog the way a user does: picks the file type in its combo box, types the
// name into its name box and presses Enter.
#include <QString>
#include <QTemporaryDir>
#include <QWidget>

namespace testing_support {

// fileType counts from 1, as the dialog's filter does; 0 leaves the type as it is. False, with
// a test failure, when modal is not a file dialog.
bool ChooseFile(QWidget* modal, int fileType, const QString& name);

// Qt's file dialog keeps its history and last folder in the user's settings of Qt. While an
// object of this class lives, those settings go to a temporary folder of its own instead, so
// that tests leave the user's settings alone.
class QtSettingsKeptAside {
public:
    QtSettingsKeptAside();
    ~QtSettingsKeptAside();
    QtSettingsKeptAside(const QtSettingsKeptAside&) = delete;
    QtSettingsKeptAside& operator=(const QtSettingsKeptAside&) = delete;

private:
    QTemporaryDir m_folder;
};

}  // namespace testing_support
