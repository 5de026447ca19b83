// Child windows of self-drawn controls.
#include "platform/win32/forms/hosted_window_win32.h"

#include "platform/win32/forms/accessible_object_win32.h"
#include "platform/win32/forms/input_state_win32.h"
#include "platform/win32/forms/mouse_input_win32.h"
#include "platform/win32/text_win32.h"

namespace zv::platform {
namespace {

constexpr wchar_t kHostedClass[] = L"ZorvaneHosted";

struct RegionTraits {
  using Native = HRGN;
  static Native Invalid() { return nullptr; }
  static void Close(Native h) { DeleteObject(h); }
};
using RegionHandle = ScopedHandle<RegionTraits>;

// GetDC / ReleaseDC for one drawing.
class WindowDc {
 public:
  explicit WindowDc(HWND hwnd) : hwnd_(hwnd), dc_(GetDC(hwnd)) {}
  ~WindowDc() {
    if (dc_ != nullptr) ReleaseDC(hwnd_, dc_);
  }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;
  HDC get() const { return dc_; }

 private:
  HWND hwnd_;
  HDC dc_;
};

}  // namespace

// The style bits copy the control's visible, enabled and tab-stop state at creation; later changes
// arrive through Changed. The control gets this surface before the window exists, and Resized then
// sizes the image to the created client area and tells the control once.
HostedWindow::HostedWindow(Win32FormsBackend& backend, forms::HostedControl& control, HWND parent)
    : backend_(backend), control_(control), image_(backend.Resources()) {
  const Rect r = control.PixelBounds();
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
  if (control.Visible()) style |= WS_VISIBLE;
  if (!control.Enabled()) style |= WS_DISABLED;
  if (control.TabStop()) style |= WS_TABSTOP;
  control.AttachSurface(this);
  CreateOwnWindow(backend.Instance(), kHostedClass, ClassIcon::None, Widen(control.AccessText()).c_str(),
                  {0, style, r.left, r.top, r.Width(), r.Height(), parent});
  Resized();
}

// A window already destroyed with its form has let go of the control (which may be gone).
HostedWindow::~HostedWindow() {
  // Window() turns null at WM_NCDESTROY, so a window already destroyed with its parent is not
  // destroyed twice; DestroyWindow here runs WM_NCDESTROY, which detaches the control through
  // OnWindowGone before the destructor ends.
  if (Window() != nullptr) DestroyWindow(Window());
}

void HostedWindow::Changed(forms::Change what) {
  // A true answer from MirrorChildWindow ends the handling; of what is left, only a caption change
  // matters here.
  if (Window() == nullptr || MirrorChildWindow(Window(), control_, what)) return;
  if (what != forms::Change::Caption) return;
  // The window title carries the accessible name, so it is updated before readers are told the
  // name changed.
  SetWindowTextW(Window(), Widen(control_.AccessText()).c_str());
  NotifyReaders(backend_, EVENT_OBJECT_NAMECHANGE, control_);
}

// The client rectangle starts at 0,0, so right and bottom are its width and height. The image is
// resized before OnResize so the control draws on a canvas of the new size.
void HostedWindow::Resized() {
  if (Window() == nullptr) return;
  RECT client;
  GetClientRect(Window(), &client);
  image_.Resize(client.right, client.bottom, control_.Dpi());
  control_.OnResize();
}

void HostedWindow::Present() {
  // Draws the retained image at once through a borrowed window DC, outside WM_PAINT; there is
  // nothing to show while the image has no canvas.
  if (Window() == nullptr || image_.GetCanvas() == nullptr) return;
  WindowDc dc(Window());
  RECT client;
  GetClientRect(Window(), &client);
  image_.Present(dc.get(), client);
}

Point HostedWindow::CursorInClient() {
  POINT pt{};
  GetCursorPos(&pt);
  // With the window gone the point stays in screen coordinates.
  if (Window() != nullptr) ScreenToClient(Window(), &pt);
  return {pt.x, pt.y};
}

void HostedWindow::SetRegion(const std::vector<Rect>& removed) {
  if (Window() == nullptr) return;
  RECT client;
  GetClientRect(Window(), &client);
  // The region is the client area minus each removed rectangle: a 100 by 40 client with {80, 0,
  // 100, 40} removed keeps only the left 80 pixels visible and clickable. A cut that cannot be
  // made is skipped; if SetWindowRgn fails, RegionHandle deletes the region.
  RegionHandle region(CreateRectRgn(0, 0, client.right, client.bottom));
  if (!region) return;
  for (const Rect& r : removed) {
    RegionHandle cut(CreateRectRgn(r.left, r.top, r.right, r.bottom));
    if (cut) CombineRgn(region.get(), region.get(), cut.get(), RGN_DIFF);
  }
  // Once the window accepts the region it owns it and deletes it itself.
  if (SetWindowRgn(Window(), region.get(), TRUE) != 0) region.Release();
}

void HostedWindow::SendTab(bool backward) {
  // The keystrokes go through the input queue to the focused window, so the dialog manager moves
  // the focus as for a real Tab. For backward, Shift wraps the Tab, so n is 2 or 4.
  INPUT inputs[4] = {};
  int n = 0;
  auto key = [&](WORD vk, bool up) {
    inputs[n].type = INPUT_KEYBOARD;
    inputs[n].ki.wVk = vk;
    inputs[n].ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    ++n;
  };
  if (backward) key(VK_SHIFT, false);
  key(VK_TAB, false);
  key(VK_TAB, true);
  if (backward) key(VK_SHIFT, true);
  SendInput(static_cast<UINT>(n), inputs, sizeof(INPUT));
}

void HostedWindow::OnWindowGone() {
  control_.OnTerminate();
  control_.AttachSurface(nullptr);
}

LRESULT HostedWindow::OnMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  // Mouse messages come first; those OnMouse declines (a right double click) fall through to the
  // default procedure.
  if (OnMouse(msg, wParam, lParam)) return 0;
  switch (msg) {
    case WM_ERASEBKGND:
      // Nonzero tells the system the background is done, so it is not erased before the image
      // covers it.
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(Window(), &ps);
      // Only the invalid rectangle of this paint is presented.
      image_.Present(dc, ps.rcPaint);
      EndPaint(Window(), &ps);
      return 0;
    }
    case WM_SIZE:
      Resized();
      return 0;
    case WM_GETDLGCODE:
      return DialogCode(reinterpret_cast<const MSG*>(lParam));
    case WM_GETOBJECT:
      // A zero answer means the control gives no object, and the default procedure supplies the
      // system's own.
      if (const LRESULT answer = AnswerGetObject(backend_, control_, wParam, lParam)) return answer;
      return DefWindowProcW(Window(), msg, wParam, lParam);
    case BM_CLICK:
      control_.OnAccessKey();
      return 0;
    case WM_KEYDOWN:
      control_.OnKeyDown(static_cast<int>(wParam), KeyShiftState());
      return 0;
    case WM_CHAR:
      control_.OnKeyPress(static_cast<int>(wParam));
      return 0;
    case WM_KEYUP:
      control_.OnKeyUp(static_cast<int>(wParam), KeyShiftState());
      return 0;
    case WM_SETFOCUS:
      control_.OnGotFocus();
      return 0;
    case WM_KILLFOCUS:
      control_.OnLostFocus();
      return 0;
    default:
      return DefWindowProcW(Window(), msg, wParam, lParam);
  }
}

// The dialog manager keeps Tab, and the arrows of a control that does not want them, to move the focus;
// every other keystroke goes to the control. Enter and Esc included, which the dialog manager would turn
// into its container's default and cancel commands.
LRESULT HostedWindow::DialogCode(const MSG* keystroke) const {
  // Enter with the keystroke: code | DLGC_WANTMESSAGE, so the control gets it. VK_RIGHT on a
  // control without WantsArrows: tab false, arrow true, plain code, so the dialog manager moves
  // the focus. A query with no message gets the plain code.
  LRESULT code = DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON | (control_.WantsArrows() ? DLGC_WANTARROWS : 0);
  if (keystroke == nullptr) return code;
  const UINT msg = keystroke->message;
  if (msg != WM_KEYDOWN && msg != WM_CHAR) return code;
  const WPARAM key = keystroke->wParam;
  // Key-down messages carry virtual keys and char messages characters, so Tab is matched
  // differently in each.
  const bool tab = msg == WM_KEYDOWN ? key == VK_TAB : key == L'\t';
  const bool arrow = msg == WM_KEYDOWN && key >= VK_LEFT && key <= VK_DOWN;
  if (tab || (arrow && !control_.WantsArrows())) return code;
  return code | DLGC_WANTMESSAGE;
}

bool HostedWindow::OnMouse(UINT msg, WPARAM wParam, LPARAM lParam) {
  const std::optional<MouseInput> input = TranslateMouse(msg, wParam, lParam);
  if (!input) return false;
  const float x = static_cast<float>(input->at.x);
  const float y = static_cast<float>(input->at.y);
  const int shift = input->shift;
  // Capture keeps the release coming here when the button is let go outside; only tab stops take
  // the focus on a click.
  auto press = [&](int button) {
    SetCapture(Window());
    if (control_.TabStop() && GetFocus() != Window()) SetFocus(Window());
    control_.RouteMouseDown(button, shift, x, y);
  };
  auto release = [&](int button) {
    // The capture is released only when no button is still held, so letting go of one of two
    // buttons keeps it.
    if (input->held == 0 && GetCapture() == Window()) ReleaseCapture();
    control_.RouteMouseUp(button, shift, x, y);
  };
  switch (input->action) {
    case MouseAction::Move:
      // Repeats at the same spot (the platform sends them when the capture changes) are not moves.
      if (!lastMouse_ || *lastMouse_ != input->at) control_.OnMouseMove(input->held, shift, x, y);
      lastMouse_ = input->at;
      return true;
    case MouseAction::Press:
      press(input->button);
      return true;
    case MouseAction::Release:
      release(input->button);
      return true;
    case MouseAction::DoubleClick:
      // A right-button double click is left to the default procedure.
      if (input->button != forms::kLeftButton) return false;
      // Captured like a press, so the release that follows comes back to this window.
      SetCapture(Window());
      control_.RouteDoubleClick();
      return true;
  }
  return false;
}

}  // namespace zv::platform
