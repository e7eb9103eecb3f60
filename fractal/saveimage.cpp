/*
 * Runs one save from start to end: the user picks a name and type in the dialog, a name without an
 * extension gets the type's own, and m_image.Save writes the picture. Cancelling or refusing to
 * replace a file returns before anything is written. A failed save ends in a message box with its
 * status.
 */
#include "fractal/childview.h"
#include "platform/core/cstring.h"
#include "platform/core/paths.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/messages.h"
#include "platform/ui/wait_cursor.h"

void CChildView::SaveImage()
{
    const CString strFilter =
        "Bitmap image|*.bmp|JPEG image|*.jpg|GIF image|*.gif|PNG image|*.png||";
    CFileDialog dlg(FALSE, nullptr, nullptr, OFN_EXPLORER | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    strFilter);
    if (dlg.DoModal() != IDOK) return;

    CString strFileName = dlg.m_ofn.lpstrFile;
    if (dlg.m_ofn.nFileExtension == 0) {
        switch (dlg.m_ofn.nFilterIndex) {
            // Filter indexes count from 1, in the order of the pairs in strFilter.
            case 1:
                strFileName += ".bmp";
                break;
            case 2:
                strFileName += ".jpg";
                break;
            case 3:
                strFileName += ".gif";
                break;
            case 4:
                strFileName += ".png";
                break;
        }
        // The dialog asked about the name as it was entered; with the extension it may name
        // another file, which must not be replaced unasked.
        if (PathFileExists(strFileName)) {
            CString strPrompt;
            // nFileOffset is where the name starts in the path: "/tmp/set.gif" has 12 characters
            // and offset 5, so Right(7) gives "set.gif".
            strPrompt.Format(
                "%s already exists.\nDo you want to replace it?",
                strFileName.Right(strFileName.GetLength() - dlg.m_ofn.nFileOffset).GetString());
            if (AppMessageBox(strPrompt, MB_YESNO | MB_ICONWARNING) != IDYES) return;
        }
    }

    ShowWaitCursorUntilIdle();
    const HRESULT hResult = m_image.Save(strFileName);
    if (FAILED(hResult)) {
        CString strMessage;
        strMessage.Format("Save image failed:\n%x", hResult);
        AppMessageBox(strMessage, 0);
    }
}
