#pragma once
// Message boxes: modal, with the buttons and icon that the style asks for; the result is the
// id of the button pressed (IDOK, IDCANCEL, IDYES, IDNO, ...).
#include "platform/core/types.h"

class CWnd;

inline constexpr UINT MB_OK = 0x00000000;
inline constexpr UINT MB_OKCANCEL = 0x00000001;
inline constexpr UINT MB_YESNOCANCEL = 0x00000003;
inline constexpr UINT MB_YESNO = 0x00000004;
inline constexpr UINT MB_ICONERROR = 0x00000010;
inline constexpr UINT MB_ICONQUESTION = 0x00000020;
inline constexpr UINT MB_ICONWARNING = 0x00000030;
inline constexpr UINT MB_ICONINFORMATION = 0x00000040;

// A message box owned by pOwner (null: the active window), with caption lpszCaption (null:
// the application's name). Texts are code page 1251.
int ShowMessageBox(CWnd* pOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType);

// The application's message box: its caption is the application's name. nIDHelp names a
// help context, which the suite has none of.
int AppMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
