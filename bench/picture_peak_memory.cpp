// The peak memory of the work that scales with the picture: computing and painting a
// 20000 x 20000 fractal in Fractal's window, and saving it in each format. Each measurement
// runs in a process of its own, which reads its peak resident size from the kernel when it
// is done; the figures are set beside the picture's own bytes, and beside Qt's painter and
// writers given the same pixels.
//   picture_peak_memory [WIDTH HEIGHT]

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench/child_memory.h"
#include "fractal/childview.h"
#include "fractal/fractal.h"
#include "platform/core/testing/scratch_folder.h"
#include "platform/ui/control_bar.h"
#include "platform/ui/qt/window_bridge.h"
#include "shell/mainfrm.h"

namespace {

using bench_support::InChildProcess;
using bench_support::kMiB;
using bench_support::StatusBytes;

class WholePictureWindow : public QWidget {
public:
    explicit WholePictureWindow(const CImage& image)
        : m_pixels(image.GetRow(0), image.GetWidth(), image.GetHeight(),
                   qsizetype(image.GetRowStride()), QImage::Format_RGB888)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(m_pixels.rect(), m_pixels, m_pixels.rect());
    }

private:
    QImage m_pixels;
};

// Runs the measurement in a child process, which inherits the picture where there is one, and
// prints the child's peak beside the picture's bytes.
void Measure(const char* name, double pictureBytes, const std::function<bool()>& work)
{
    std::fflush(stdout);
    const double peak = InChildProcess([&work] { return work() ? StatusBytes("VmHWM") : -1; });
    if (peak < 0) {
        std::printf("%-38s failed\n", name);
        return;
    }
    std::printf("%-38s peak %8.0f MiB  %5.2f x the picture\n", name, peak / kMiB,
                peak / pictureBytes);
}

}  // namespace

int main(int argc, char** argv)
{
    const int width = argc > 2 ? std::atoi(argv[1]) : 20000;
    const int height = argc > 2 ? std::atoi(argv[2]) : 20000;
    const double pictureBytes = double((std::size_t(width) * 3 + 3) / 4 * 4) * double(height);
    std::printf("A %d x %d picture of %.0f MiB\n", width, height, pictureBytes / kMiB);

    // Computing and painting in the program's window, which shows only its top-left part.
    Measure("compute and paint in the window", pictureBytes, [&] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        int appArgc = 1;
        QApplication app(appArgc, argv);
        if (!theApp.InitInstance()) return false;
        auto* frame = dynamic_cast<CMainFrame*>(theApp.m_pMainWnd);
        auto* view = frame ? dynamic_cast<CChildView*>(frame->GetDlgItem(IDW_PANE_FIRST)) : nullptr;
        if (!view) return false;
        QApplication::processEvents();
        view->m_rect = CRect(0, 0, width, height);
        view->ComputeFractal();
        view->m_hWnd->client()->repaint();
        return !view->m_image.IsNull();
    });

    // The picture for the saves, computed once: each save's process inherits it.
    CChildView view;
    view.m_rect = CRect(0, 0, width, height);
    view.ComputeFractal();
    if (view.m_image.IsNull()) {
        std::printf("no memory for the picture\n");
        return 1;
    }
    const CImage& image = view.m_image;

    // For comparison: a window of Qt's own whose painter is handed the whole picture.
    Measure("Qt's painter given the whole picture", pictureBytes, [&] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        int appArgc = 1;
        QApplication app(appArgc, argv);
        WholePictureWindow window(image);
        window.resize(1280, 800);
        window.show();
        QApplication::processEvents();
        window.repaint();
        return true;
    });

    const scratch::ScratchFolder scratch("picture-peak");
    const std::filesystem::path& folder = scratch.Path();
    // The pictures saved enter the desktop's list of recently used files: a list of its own,
    // not the user's.
    setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    for (const char* extension : {".bmp", ".jpg", ".gif", ".png"}) {
        const std::string path = (folder / "fractal").string() + extension;
        Measure((std::string("save as ") + extension).c_str(), pictureBytes,
                [&] { return SUCCEEDED(image.Save(path.c_str())); });
        std::error_code error;
        std::filesystem::remove(path, error);
    }
    // For comparison: Qt's writers given the same pixels.
    for (const char* extension : {".bmp", ".jpg", ".png"}) {
        const std::string path = (folder / "qt").string() + extension;
        Measure((std::string("Qt's writer, as ") + extension).c_str(), pictureBytes, [&] {
            const QImage pixels(image.GetRow(0), image.GetWidth(), image.GetHeight(),
                                qsizetype(image.GetRowStride()), QImage::Format_RGB888);
            return pixels.save(QString::fromStdString(path));
        });
        std::error_code error;
        std::filesystem::remove(path, error);
    }
    return 0;
}
