// Accelerator tables: each key of the table becomes a shortcut of the frame's window that sends
// its command with code 1, the code of commands that come from keys.
#include <QShortcut>

#include "platform/ui/qt/frame_widget.h"
#include "platform/ui/resources.h"
#include "platform/ui/virtual_keys.h"

namespace {
constexpr WORD kFromAccelerator = 1;

QKeySequence SequenceOf(const ACCEL& accel)
{
    int key = QtKeyOfVirtualKey(accel.key);
    if (key == 0) return {};
    if (accel.fVirt & FCONTROL) key |= Qt::CTRL;
    if (accel.fVirt & FSHIFT) key |= Qt::SHIFT;
    if (accel.fVirt & FALT) key |= Qt::ALT;
    return QKeySequence(key);
}
}  // namespace

void qt_bridge::InstallAccelerators(QMainWindow* frame, const std::vector<ACCEL>& table)
{
    QList<QKeySequence> taken;
    for (const ACCEL& accel : table) {
        // Only virtual-key entries: the suite's tables have no others.
        if (!(accel.fVirt & FVIRTKEY)) continue;
        const QKeySequence sequence = SequenceOf(accel);
        // A key listed twice sends the command of its first entry.
        if (sequence.isEmpty() || taken.contains(sequence)) continue;
        taken << sequence;
        auto* shortcut = new QShortcut(sequence, frame);
        shortcut->setContext(Qt::WindowShortcut);
        const UINT id = accel.cmd;
        QObject::connect(shortcut, &QShortcut::activated, frame,
                         [frame, id] { qt_bridge::PostCommand(frame, id, kFromAccelerator); });
    }
}
