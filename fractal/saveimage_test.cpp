// Saving the picture: the dialog driven as a user drives it, the files read back by Qt's
// readers.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <memory>
#include <vector>

#include "fractal/childview.h"
#include "platform/image/testing/failing_allocations.h"
#include "platform/image/testing/picture_decoders.h"
#include "platform/testing/file_dialogs.h"
#include "platform/testing/modal.h"
#include "platform/ui/qt/desktop_recent_files.h"

using testing_support::ChooseFile;
using testing_support::WhenModal;

namespace {

// The message boxes of one save: the answer each gets and the texts they showed.
struct Boxes {
    std::vector<QMessageBox::StandardButton> answers;
    QStringList texts;
    bool listening = true;
};

// Answers every modal window that comes up and has not been answered yet: a message box with
// the next answer (or, with none left, by rejecting it), anything else by rejecting it too,
// which a test then sees. Answered windows carry a mark: a box made later may well have the
// address of one that is gone, so the address cannot tell them apart. Called from an answer's
// action, which holds the answer.
void AnswerBoxes(const std::shared_ptr<Boxes>& boxes)
{
    testing_support::HeldByTheAnswerGiven() =
        WhenModal([boxes](QWidget* modal) {
            if (!boxes->listening) return;
            if (modal->property("answered").toBool()) return AnswerBoxes(boxes);
            modal->setProperty("answered", true);
            auto* box = qobject_cast<QMessageBox*>(modal);
            boxes->texts.append(box ? box->text() : "(" + modal->windowTitle() + ")");
            QAbstractButton* button = nullptr;
            if (box && !boxes->answers.empty()) {
                button = box->button(boxes->answers.front());
                boxes->answers.erase(boxes->answers.begin());
            }
            AnswerBoxes(boxes);
            if (button) {
                QTest::mouseClick(button, Qt::LeftButton);
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->reject();
            }
        }).IfItComes();
}

class SaveImage : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_view.m_rect = CRect(0, 0, 301, 203);
        m_view.ComputeFractal();
    }

    QString PathOf(const QString& name) const { return m_folder.filePath(name); }
    QStringList Files() const
    {
        return QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden);
    }
    void Write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray Read(const QString& name) const
    {
        QFile file(PathOf(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Runs Save with fileType chosen and name typed into the dialog; returns the texts of the
    // message boxes that came up, each answered in turn.
    QStringList Save(int fileType, const QString& name,
                     std::vector<QMessageBox::StandardButton> answers = {})
    {
        auto boxes = std::make_shared<Boxes>();
        boxes->answers = std::move(answers);
        const auto modalAnswer = WhenModal([&, boxes](QWidget* dialog) {
            dialog->setProperty("answered", true);
            AnswerBoxes(boxes);
            ChooseFile(dialog, fileType, PathOf(name));
        });
        m_view.SaveImage();
        boxes->listening = false;
        EXPECT_TRUE(boxes->answers.empty()) << "fewer message boxes than answers";
        return boxes->texts;
    }

    CChildView m_view;
    QTemporaryDir m_folder;
    testing_support::QtSettingsKeptAside m_settings;
};

// The largest difference of one colour channel between the view's picture and the file.
int Deviation(const CImage& image, const DecodedPicture& file)
{
    if (file.width != image.GetWidth() || file.height != image.GetHeight()) return 256;
    int largest = 0;
    for (int y = 0; y < file.height; ++y) {
        for (int x = 0; x < file.width; ++x) {
            const COLORREF a = image.GetPixel(x, y);
            const COLORREF b = file.At(x, y);
            largest = std::max({largest, std::abs(GetRValue(a) - GetRValue(b)),
                                std::abs(GetGValue(a) - GetGValue(b)),
                                std::abs(GetBValue(a) - GetBValue(b))});
        }
    }
    return largest;
}

TEST_F(SaveImage, TheFileTypeOrTheTypedExtensionGivesTheFormatAndTheFileHoldsThePicture)
{
    struct Case {
        int fileType;  // 0: left at the first, "Bitmap image"
        const char* typed;
        const char* file;
        DecodedPicture (*decode)(const std::string&);
        int tolerance;
    };
    const Case cases[] = {
        {1, "set", "set.bmp", DecodeBmp, 0},          {2, "set", "set.jpg", DecodeJpeg, 255},
        {3, "set", "set.gif", DecodeGif, 0},          {4, "set", "set.png", DecodePng, 0},
        {1, "set.png", "set.png", DecodePng, 0},      {0, "set.PNG", "set.PNG", DecodePng, 0},
        {4, "set.jpeg", "set.jpeg", DecodeJpeg, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed + std::string(" as type ") + std::to_string(c.fileType));
        EXPECT_EQ(Save(c.fileType, c.typed), QStringList());
        EXPECT_EQ(Files(), QStringList(c.file));
        const DecodedPicture file = c.decode(PathOf(c.file).toStdString());
        EXPECT_EQ(file.error, "");
        EXPECT_LE(Deviation(m_view.m_image, file), c.tolerance);
        QFile::remove(PathOf(c.file));
    }
}

TEST_F(SaveImage, AJpegFileIsThePictureWithinTheLossOfTheFormat)
{
    // The fractal's hard edges between palette colours are JPEG's worst case; the mean shows
    // that the picture is there.
    EXPECT_EQ(Save(2, "set"), QStringList());
    const DecodedPicture file = DecodeJpeg(PathOf("set.jpg").toStdString());
    ASSERT_EQ(file.error, "");
    ASSERT_EQ(file.width, 301);
    ASSERT_EQ(file.height, 203);
    double total = 0;
    for (int y = 0; y < file.height; ++y) {
        for (int x = 0; x < file.width; ++x) {
            const COLORREF a = m_view.m_image.GetPixel(x, y);
            const COLORREF b = file.At(x, y);
            total += std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
                     std::abs(GetBValue(a) - GetBValue(b));
        }
    }
    EXPECT_LE(total / (3.0 * 301 * 203), 16.0);
}

TEST_F(SaveImage, SavingTwiceWritesTwoFilesOfTheSamePicture)
{
    EXPECT_EQ(Save(4, "first"), QStringList());
    EXPECT_EQ(Save(4, "second"), QStringList());
    EXPECT_EQ(Read("first.png"), Read("second.png"));
    EXPECT_EQ(Deviation(m_view.m_image, DecodePng(PathOf("second.png").toStdString())), 0);
}

TEST_F(SaveImage, WhatCannotBeSavedIsReportedWithItsStatusAndWritesNothing)
{
    EXPECT_EQ(Save(4, "set.txt"), QStringList("Save image failed:\n80004005"));
    EXPECT_EQ(Files(), QStringList());

    CChildView empty;
    std::swap(m_view.m_rect, empty.m_rect);
    m_view.m_image.Destroy();
    EXPECT_EQ(Save(3, "set"), QStringList("Save image failed:\n80004005"));
    EXPECT_EQ(Files(), QStringList());
}

// The save blocks the event loop; the wait cursor shows from its start until the loop runs
// again. Saving nothing, as when the dialog is cancelled, shows none.
// A picture saved is offered by the desktop's file choosers and launchers, under the program's
// command, which starts the program without opening the picture; one not saved is not offered.
TEST_F(SaveImage, ASavedPictureEntersTheDesktopsRecentlyUsedFilesAndOneNotSavedDoesNot)
{
    EXPECT_EQ(Save(4, "set"), QStringList());
    EXPECT_EQ(Save(1, "set.txt"), QStringList("Save image failed:\n80004005"));
    QFile list(desktop_recent_files::ListPath());
    ASSERT_TRUE(list.open(QIODevice::ReadOnly)) << list.fileName().toStdString();
    const QByteArray entries = list.readAll();
    EXPECT_TRUE(entries.contains(QUrl::fromLocalFile(PathOf("set.png")).toEncoded()));
    EXPECT_FALSE(entries.contains(QUrl::fromLocalFile(PathOf("set.txt")).toEncoded()));
    EXPECT_FALSE(entries.contains("%f")) << entries.toStdString();
}

TEST_F(SaveImage, SavingShowsTheWaitCursorUntilTheEventLoopRuns)
{
    EXPECT_EQ(Save(4, "waited"), QStringList());
    const QCursor* cursor = QGuiApplication::overrideCursor();
    EXPECT_TRUE(cursor && cursor->shape() == Qt::WaitCursor);
    QCoreApplication::processEvents();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    const auto cancelled =
        WhenModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    m_view.SaveImage();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(SaveImage, CancelWritesNothingAndSaysNothing)
{
    auto boxes = std::make_shared<Boxes>();
    const auto modalAnswer = WhenModal([boxes](QWidget* dialog) {
        dialog->setProperty("answered", true);
        AnswerBoxes(boxes);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    m_view.SaveImage();
    boxes->listening = false;
    EXPECT_EQ(boxes->texts, QStringList());
    EXPECT_EQ(Files(), QStringList());
}

TEST_F(SaveImage, ANameThatOnlyTheAppendedExtensionMakesExistingIsReplacedOnlyWhenTheUserSaysYes)
{
    struct Case {
        QMessageBox::StandardButton answer;
        bool replaced;
    };
    for (const Case c : {Case{QMessageBox::No, false}, Case{QMessageBox::Yes, true}}) {
        Write("set.gif", "the picture that was there");
        const QStringList texts = Save(3, "set", {c.answer});
        EXPECT_EQ(texts, QStringList("set.gif already exists.\nDo you want to replace it?"));
        EXPECT_EQ(Files(), QStringList("set.gif"));
        if (c.replaced) {
            EXPECT_EQ(Deviation(m_view.m_image, DecodeGif(PathOf("set.gif").toStdString())), 0);
        } else {
            EXPECT_EQ(Read("set.gif"), "the picture that was there");
        }
    }
}

TEST_F(SaveImage, ANameEnteredWithItsExtensionIsAskedAboutOnceByTheDialog)
{
    Write("set.png", "old");
    const QStringList texts = Save(4, "set.png", {QMessageBox::Yes});
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].contains("set.png already exists")) << texts[0].toStdString();
    EXPECT_EQ(DecodePng(PathOf("set.png").toStdString()).error, "");
}

// Writes beyond a few bytes fail while an object lives, as they do on a full disk, for every
// user, the administrator too. The limit's signal is left as the program has it: the program
// itself keeps it from ending the process.
class DiskFull {
public:
    DiskFull()
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit lowered = m_saved;
        lowered.rlim_cur = 64;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~DiskFull() { setrlimit(RLIMIT_FSIZE, &m_saved); }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

private:
    rlimit m_saved{};
};

TEST_F(SaveImage, AnUnwritableTargetIsReportedAndTheFileThatWasThereStays)
{
    Write("set.bmp", "the picture that was there");
    {
        const DiskFull full;
        EXPECT_EQ(Save(1, "set", {QMessageBox::Yes}),
                  QStringList({"set.bmp already exists.\nDo you want to replace it?",
                               "Save image failed:\n80070070"}));
    }
    EXPECT_EQ(Files(), QStringList("set.bmp"));
    EXPECT_EQ(Read("set.bmp"), "the picture that was there");

    EXPECT_EQ(Save(4, "no such folder/set"), QStringList("Save image failed:\n80070003"));
    EXPECT_EQ(Files(), QStringList("set.bmp"));
}

TEST_F(SaveImage, ASaveWithoutTheMemoryItNeedsIsReportedAndTheFileThatWasThereStays)
{
    Write("set.png", "the picture that was there");
    {
        // The buffer that gathers the bytes of a save is larger than this; Qt's dialogs make do
        // with less.
        const FailingAllocations noMemory(64 * 1024);
        EXPECT_EQ(Save(4, "set", {QMessageBox::Yes}),
                  QStringList({"set.png already exists.\nDo you want to replace it?",
                               "Save image failed:\n8007000e"}));
        EXPECT_GT(noMemory.Refused(), 0u);
    }
    EXPECT_EQ(Files(), QStringList("set.png"));
    EXPECT_EQ(Read("set.png"), "the picture that was there");
}

}  // namespace
