#include "platform/ui/qt/handler_guard.h"

#include <QTimer>
#include <exception>
#include <new>

#include "platform/core/code_page.h"
#include "platform/core/exception.h"
#include "platform/ui/message_box.h"

std::optional<CString> FailureOf(const std::function<void()>& step)
{
    try {
        step();
    } catch (const CException& e) {
        return e.GetErrorMessage();
    } catch (const std::bad_alloc&) {
        return CString("There is not enough memory to finish the operation.");
    } catch (const std::exception& e) {
        return CString("The operation could not be finished: ") +
               CString(code_page::FromUtf8(e.what()));
    }
    return std::nullopt;
}

void ReportFailure(const CString& text)
{
    AppMessageBox(text, MB_OK | MB_ICONERROR);
}

void RunGuarded(const std::function<void()>& step)
{
    if (const std::optional<CString> failure = FailureOf(step)) ReportFailure(*failure);
}

void RunGuardedWhenIdle(const std::function<bool()>& step)
{
    static std::optional<CString> lastReported;
    bool ran = true;
    const std::optional<CString> failure = FailureOf([&] { ran = step(); });
    if (!failure) {
        if (ran) lastReported.reset();
        return;
    }
    if (failure == lastReported) return;
    // Set before the report: its own idle moments fail again while it is up. The report waits
    // until the event loop has left its idle moment, which a modal run must not nest in.
    lastReported = failure;
    QTimer::singleShot(0, [text = *failure] { ReportFailure(text); });
}
