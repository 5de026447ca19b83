// The accessibility tree of the program's windows through the platform's IAccessible: one object per control
// that has a window or holds others, its windowless controls as simple children (child ids from 1). Screen
// readers and the test drivers read the same objects.
#pragma once

#include "platform/forms/control.h"
#include "platform/win32/forms/ole_accessibility_win32.h"

namespace zv::platform {

class Win32FormsBackend;

// Posted to a form's window to run a control's default action once the reader's call has returned, since
// the action may open a message box, whose loop would keep the caller waiting (lParam: the control).
constexpr UINT kDefaultActionMessage = WM_APP + 0x61;

// Answers WM_GETOBJECT for the client area of the control's window; 0 (for DefWindowProc) for any other
// object or where the platform has no accessibility runtime.
LRESULT AnswerGetObject(Win32FormsBackend& backend, forms::Control& control, WPARAM wParam, LPARAM lParam);

// Runs the default action of a control of the form that a kDefaultActionMessage names; a value that is no
// control of the form (sent by another program) does nothing.
void RunDefaultAction(forms::Container& form, LPARAM control);

// Tells readers that something of the control changed (EVENT_OBJECT_FOCUS, _NAMECHANGE, _SELECTION …).
void NotifyReaders(const Win32FormsBackend& backend, DWORD event, const forms::Control& control);

}  // namespace zv::platform
