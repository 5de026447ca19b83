// Forms and pages on Win32: creation, double-buffered painting, mouse routing and the
// messages a top-level window answers (close, end of session, activation, the accessibility object).
#include "platform/forms/painter.h"
#include "platform/forms/tab_order.h"
#include "platform/win32/forms/accessible_object_win32.h"
#include "platform/win32/forms/forms_backend_win32.h"
#include "platform/win32/forms/input_state_win32.h"
#include "platform/win32/forms/mouse_input_win32.h"
#include "platform/win32/text_win32.h"

namespace zv::platform {
namespace {

constexpr wchar_t kSurfaceClass[] = L"ZorvaneSurface";
constexpr UINT kDpiChangedMessage = 0x02E0;  // WM_DPICHANGED, Windows 8.1

// The window's outer size for the form's client area at its dpi.
SIZE OuterSize(const forms::Form& form, DWORD style, DWORD exStyle) {
  // The rectangle starts at the origin with the form's client size, and AdjustWindowRectEx grows
  // it by the frame the style implies, with no menu. If the frame adds 8 on each side and 31
  // above, {0,0,400,300} becomes {-8,-31,408,308}, an outer size of 416x339.
  RECT r{0, 0, form.ClientSize().width, form.ClientSize().height};
  AdjustWindowRectEx(&r, style, FALSE, exStyle);
  return {r.right - r.left, r.bottom - r.top};
}

// Centres the outer size on the primary screen with integer division. On 1920x1080 a 416x339
// window gets x=(1920-416)/2=752 and y=(1080-339)/2=370. A window larger than the screen gets a
// negative origin.
RECT WindowRectFor(const forms::Form& form, DWORD style, DWORD exStyle) {
  const SIZE size = OuterSize(form, style, exStyle);
  const int x = (GetSystemMetrics(SM_CXSCREEN) - size.cx) / 2;
  const int y = (GetSystemMetrics(SM_CYSCREEN) - size.cy) / 2;
  return {x, y, x + size.cx, y + size.cy};
}

}  // namespace

// A form becomes a top-level window without WS_VISIBLE, so it is shown only through
// Changed(Visible). Any other container becomes a child of parent at its pixel bounds, visible if
// the container already is. WS_EX_CONTROLPARENT on both lets dialog navigation descend into their
// controls.
SurfaceWindow::SurfaceWindow(Win32FormsBackend& backend, forms::Container& container, HWND parent)
    : backend_(backend), container_(container) {
  if (IsForm()) {
    const auto& form = static_cast<const forms::Form&>(container);
    DWORD style = WS_CLIPCHILDREN;
    style |= form.Border() == forms::FormBorder::None ? WS_POPUP : (WS_CAPTION | WS_SYSMENU | WS_BORDER);
    const DWORD exStyle =
        form.ShowInTaskbar() ? WS_EX_CONTROLPARENT : (WS_EX_CONTROLPARENT | WS_EX_TOOLWINDOW);
    const RECT r = WindowRectFor(form, style, exStyle);
    CreateOwnWindow(backend.Instance(), kSurfaceClass, ClassIcon::Application, Widen(form.Caption()).c_str(),
                    {exStyle, style, r.left, r.top, r.right - r.left, r.bottom - r.top, nullptr});
  } else {
    const Rect r = container.PixelBounds();
    DWORD style = WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
    if (container.Visible()) style |= WS_VISIBLE;
    CreateOwnWindow(backend.Instance(), kSurfaceClass, ClassIcon::Application, L"",
                    {WS_EX_CONTROLPARENT, style, r.left, r.top, r.Width(), r.Height(), parent});
  }
}

// Destroy does nothing once there is no window, so destroying a surface whose window is already
// gone is harmless.
SurfaceWindow::~SurfaceWindow() { Destroy(); }

void SurfaceWindow::Destroy() {
  if (Window() == nullptr) return;
  // Set before DestroyWindow, so every message sent while the window and its children are torn
  // down goes straight to DefWindowProcW in OnMessage.
  destroying_ = true;
  for (auto& [child, peer] : children_) peer->Forget();
  DestroyWindow(Window());
}

void SurfaceWindow::Activate() {
  if (Window() == nullptr) return;
  SetForegroundWindow(Window());
}

forms::Form& SurfaceWindow::OwnerForm() const { return *container_.OwnerForm(); }

// A windowless control has no window of its own, so the keyboard focus goes to its parent's window
// and the control is recorded as that surface's windowless focus. While this window is inactive
// the control is only remembered, for OnActivate to restore.
void SurfaceWindow::Focus(forms::Control& control) {
  const bool windowless = control.IsWindowless();
  const forms::Control* holder = windowless ? control.Parent() : &control;
  HWND target = holder != nullptr ? backend_.WindowOf(*holder) : nullptr;
  if (target == nullptr) return;
  if (windowless) {
    if (SurfaceWindow* surface = backend_.SurfaceOf(*holder)) surface->SetWindowlessFocus(&control);
  }
  if (GetActiveWindow() != Window()) {
    savedFocus_ = &control;
    return;
  }
  // If the target already holds the focus, no WM_SETFOCUS will follow, so the form's windowless
  // focus is set here. Otherwise SetFocus sends WM_SETFOCUS and OnFocusChanged sets it.
  if (GetFocus() == target) {
    OwnerForm().SetWindowlessFocus(windowless ? &control : nullptr);
  } else {
    SetFocus(target);
  }
}

forms::Control* SurfaceWindow::Focused() const {
  HWND focus = GetFocus();
  // A focus outside this window and its descendants is not this surface's. A windowless focus held
  // by the form is preferred to the control owning the focused window.
  if (focus == nullptr || (focus != Window() && !IsChild(Window(), focus))) return nullptr;
  if (forms::Control* windowless = OwnerForm().WindowlessFocus()) return windowless;
  return backend_.ControlOf(focus);
}

bool SurfaceWindow::OnActivate(WPARAM wParam) {
  if (LOWORD(wParam) == WA_INACTIVE) {
    // The focus is saved on deactivation, but only when it lies inside this window.
    if (forms::Control* focused = Focused()) savedFocus_ = focused;
    return false;
  }
  if (HIWORD(wParam) != 0) return false;  // minimised
  forms::Control* target = savedFocus_;
  if (target == nullptr || !forms::CanTakeFocus(*target))
    target = forms::NextTabStop(container_, nullptr, false);
  // Returning false lets WM_ACTIVATE reach DefWindowProcW, which places the focus itself.
  if (target == nullptr) return false;
  Focus(*target);
  return true;
}

void SurfaceWindow::OnFocusChanged(bool got) {
  forms::Form& form = OwnerForm();
  if (got) {
    // The windowless focus recorded here is handed to the form only while it is still a child of
    // this container and can take the focus; otherwise the form's windowless focus is cleared.
    const bool mine = windowlessFocus_ != nullptr && windowlessFocus_->Parent() == &container_ &&
                      forms::CanTakeFocus(*windowlessFocus_);
    form.SetWindowlessFocus(mine ? windowlessFocus_ : nullptr);
  } else if (form.WindowlessFocus() != nullptr && form.WindowlessFocus()->Parent() == &container_) {
    form.SetWindowlessFocus(nullptr);
  }
}

void SurfaceWindow::Changed(forms::Change what) {
  if (Window() == nullptr) return;
  switch (what) {
    case forms::Change::Visible:
      if (IsForm()) {
        ShowWindow(Window(), container_.Visible() ? SW_SHOW : SW_HIDE);
      } else {
        // A page is shown with SW_SHOWNA so that showing it never takes the activation; a form is
        // shown and activated.
        ShowWindow(Window(), container_.Visible() ? SW_SHOWNA : SW_HIDE);
      }
      break;
    case forms::Change::Bounds:
      // While ChangeDpi rescales the form, its bounds changes are ignored: the window is placed
      // from the system's suggested rectangle afterwards.
      if (IsForm() && changingDpi_) break;
      if (IsForm()) {
        const Rect r = container_.PixelBounds();  // the screen position at the form's dpi
        // Only the position is applied; the outer size comes from the client size at creation or
        // in ChangeDpi.
        SetWindowPos(Window(), nullptr, r.left, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      } else {
        const Rect r = container_.PixelBounds();
        SetWindowPos(Window(), nullptr, r.left, r.top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
      }
      break;
    case forms::Change::Enabled:
      EnableWindow(Window(), container_.Enabled());
      break;
    default:
      // Any other change repaints the whole client area without erasing.
      InvalidateRect(Window(), nullptr, FALSE);
      break;
  }
}

void SurfaceWindow::Invalidate(Rect pixels) {
  // An empty rectangle is dropped rather than passed to InvalidateRect.
  if (Window() == nullptr || pixels.IsEmpty()) return;
  RECT r{pixels.left, pixels.top, pixels.right, pixels.bottom};
  InvalidateRect(Window(), &r, FALSE);
}

// Keyed by the child's window, so a second peer with the same window replaces the first.
void SurfaceWindow::AddChild(ChildWindowPeer& child) { children_[child.Window()] = &child; }

// Unknown windows give null, so their WM_COMMAND and colour messages fall through to
// DefWindowProcW.
ChildWindowPeer* SurfaceWindow::ChildOf(HWND child) const {
  auto it = children_.find(child);
  return it == children_.end() ? nullptr : it->second;
}

LRESULT SurfaceWindow::OnMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  // While the program destroys the window, its controls may be gone: nothing reaches them.
  if (destroying_) return DefWindowProcW(Window(), msg, wParam, lParam);
  LRESULT result = 0;
  // Form messages come first, then mouse input, then the messages every surface answers.
  if (IsForm() && OnFormMessage(msg, wParam, lParam, result)) return result;
  if (const std::optional<MouseInput> input = TranslateMouse(msg, wParam, lParam)) {
    RouteMouse(*input);
    return 0;
  }
  switch (msg) {
    case WM_ERASEBKGND:
      // Claims the background as erased: Paint covers the dirty rectangle from an off-screen
      // image, so no erase precedes it.
      return 1;
    case WM_PAINT:
      Paint();
      return 0;
    case WM_NEXTDLGCTL:
      MoveFocus(wParam, lParam);
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      OnFocusChanged(msg == WM_SETFOCUS);
      return 0;
    case WM_GETOBJECT:
      if (const LRESULT answer = AnswerGetObject(backend_, container_, wParam, lParam)) return answer;
      break;
    case WM_CLOSE:
      // A page is no window of its own to close: a multi-line text box asks its parent for that on Esc.
      return 0;
    case WM_CAPTURECHANGED:
      // A capture taken away by another window cancels the container's capture. The loss caused by
      // RouteMouse's own ReleaseCapture is excluded through releasingCapture_.
      if (!releasingCapture_) container_.CancelCapture();
      return 0;
    case WM_SETCURSOR:
      // Only over this window's client area, and only when the control under the cursor asks for
      // the link cursor; otherwise DefWindowProcW sets the class cursor.
      if (reinterpret_cast<HWND>(wParam) == Window() && LOWORD(lParam) == HTCLIENT && SetLinkCursor())
        return TRUE;
      break;
    case WM_COMMAND:
      // lParam is the child control's window and HIWORD(wParam) its notification code.
      if (ChildWindowPeer* child = ChildOf(reinterpret_cast<HWND>(lParam))) {
        child->OnCommand(HIWORD(wParam));
        return 0;
      }
      break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORLISTBOX:
      if (ChildWindowPeer* child = ChildOf(reinterpret_cast<HWND>(lParam))) {
        // The brush the child peer returns is the message's result.
        return reinterpret_cast<LRESULT>(child->OnColor(reinterpret_cast<HDC>(wParam)));
      }
      break;
    default:
      break;
  }
  return DefWindowProcW(Window(), msg, wParam, lParam);
}

bool SurfaceWindow::OnFormMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  auto& form = static_cast<forms::Form&>(container_);
  switch (msg) {
    case WM_CLOSE:
      // The window is not destroyed here: closing is left to onCloseRequest, and DefWindowProcW
      // never sees WM_CLOSE.
      if (form.onCloseRequest) form.onCloseRequest();
      result = 0;
      return true;
    case WM_QUERYENDSESSION:
      result = TRUE;
      return true;
    case WM_ENDSESSION:
      // A FALSE wParam means the session is not ending after all.
      if (wParam != FALSE && form.onEndSession) form.onEndSession();
      result = 0;
      return true;
    case kDpiChangedMessage:
      // HIWORD(wParam) is the new vertical dpi, and lParam points to the rectangle the system
      // suggests.
      ChangeDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      result = 0;
      return true;
    case kPreviewKeyMessage:
      result = form.PreviewKey(static_cast<int>(wParam), static_cast<int>(lParam)) ? 1 : 0;
      return true;
    case WM_ACTIVATE:
      // When OnActivate does not handle it, WM_ACTIVATE falls through OnMessage to DefWindowProcW.
      if (!OnActivate(wParam)) return false;
      result = 0;
      return true;
    case kDefaultActionMessage:
      RunDefaultAction(form, lParam);
      result = 0;
      return true;
    default:
      return false;
  }
}

// The window takes the suggested top-left corner, but its outer size is recomputed from the
// rescaled client size and the window's current styles rather than taken from the suggestion.
void SurfaceWindow::ChangeDpi(int dpi, const RECT& suggested) {
  auto& form = static_cast<forms::Form&>(container_);
  changingDpi_ = true;
  form.SetDpi(dpi);  // pages and controls move, resize and take their fonts at the new dpi
  changingDpi_ = false;
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(Window(), GWL_STYLE));
  const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(Window(), GWL_EXSTYLE));
  const SIZE size = OuterSize(form, style, exStyle);
  SetWindowPos(Window(), nullptr, suggested.left, suggested.top, size.cx, size.cy,
               SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(Window(), nullptr, FALSE);
}

void SurfaceWindow::Paint() {
  PAINTSTRUCT ps;
  // BeginPaint validates the dirty region. If Resize fails, nothing is drawn, yet EndPaint still
  // runs, so the same WM_PAINT does not come again.
  HDC dc = BeginPaint(Window(), &ps);
  RECT client;
  GetClientRect(Window(), &client);
  // The image lives for this paint only: only the dirty rows' pages are ever touched, and a window that
  // waits (a hidden page, the form in the tray) keeps no copy of itself.
  DibSurface image(backend_.Resources());
  // The image covers the whole client area at the container's dpi. Only ps.rcPaint is painted into
  // it and copied to the screen.
  if (image.Resize(client.right, client.bottom, container_.Dpi())) {
    const Rect dirty{ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right, ps.rcPaint.bottom};
    forms::PaintSurface(container_, *image.GetCanvas(), backend_.PaintServices(), dirty);
    image.Present(dc, ps.rcPaint);
  }
  EndPaint(Window(), &ps);
  backend_.PaintServices().pictures.Trim();
}

void SurfaceWindow::RouteMouse(const MouseInput& input) {
  const Point p = input.at;
  const int shift = input.shift;
  auto press = [&](int button) {
    // The capture keeps the moves and the release coming here after the pointer leaves the window.
    SetCapture(Window());
    container_.RouteMouseDown(button, shift, p);
  };
  // The capture goes before the release is handled: a handler may hide the window.
  auto release = [&](int button) {
    // Released only when no button is still held: releasing one of two pressed buttons keeps the
    // capture.
    if (input.held == 0 && GetCapture() == Window()) {
      releasingCapture_ = true;
      ReleaseCapture();
      releasingCapture_ = false;
    }
    container_.RouteMouseUp(button, shift, p);
  };
  // The platform repeats WM_MOUSEMOVE at the same spot when the capture changes; only a real
  // move counts, so that pressing and releasing in place is not taken for a drag.
  const bool moved = !lastMouse_ || lastMouse_->x != p.x || lastMouse_->y != p.y;
  // Updated for every action. After a press at (10,10) following a move at (5,5), a repeated
  // WM_MOUSEMOVE at (10,10) is not routed.
  lastMouse_ = p;
  switch (input.action) {
    case MouseAction::Move:
      if (moved) container_.RouteMouseMove(input.held, shift, p);
      break;
    case MouseAction::Press:
      press(input.button);
      break;
    case MouseAction::Release:
      release(input.button);
      break;
    case MouseAction::DoubleClick:
      // A double click captures like a press, so its release comes back here.
      SetCapture(Window());
      container_.RouteDoubleClick(input.button, shift, p);
      break;
  }
}

// The request a control makes of its dialog (a multi-line text box on Tab and Shift+Tab): the focus goes
// to the given window, or along the form's tab order.
void SurfaceWindow::MoveFocus(WPARAM wParam, LPARAM lParam) {
  // A non-zero LOWORD(lParam) makes wParam the window to focus.
  if (LOWORD(lParam) != 0) {
    SetFocus(reinterpret_cast<HWND>(wParam));
    return;
  }
  forms::Form& form = OwnerForm();
  // With a zero LOWORD(lParam), a non-zero wParam asks for the previous control, as WM_NEXTDLGCTL
  // defines, and is passed as NextTabStop's direction.
  if (forms::Control* next = forms::NextTabStop(form, form.Focused(), wParam != 0)) form.Focus(*next);
}

bool SurfaceWindow::SetLinkCursor() {
  POINT pt;
  GetCursorPos(&pt);
  // The cursor position is read in screen coordinates and converted to client coordinates for
  // HitTest.
  ScreenToClient(Window(), &pt);
  const forms::Control* hit = container_.HitTest({pt.x, pt.y});
  if (hit == nullptr || hit->MouseCursor() != forms::Cursor::Link) return false;
  SetCursor(backend_.LinkCursor());
  return true;
}

void WindowlessPeer::Changed(forms::Change what) {
  const Rect now = control_.PixelBounds();
  // Both the old and the new rectangles are repainted, so a moved or resized control leaves
  // nothing at its old place. Unchanged bounds are invalidated once.
  surface_.Invalidate(painted_);
  if (now != painted_) surface_.Invalidate(now);
  painted_ = now;
  TellReaders(what);
}

// Only what a reader can notice: the text (a live figure's, when it really changed), the focus, a look shown
// or hidden, and the page tab that became the selected one.
void WindowlessPeer::TellReaders(forms::Change what) const {
  const Win32FormsBackend& backend = surface_.Backend();
  switch (what) {
    case forms::Change::Caption:
      NotifyReaders(backend, EVENT_OBJECT_NAMECHANGE, control_);
      break;
    case forms::Change::Focus: {
      const forms::Form* form = control_.OwnerForm();
      // The focus is announced only when the form really holds this control as its windowless
      // focus.
      if (form != nullptr && form->WindowlessFocus() == &control_) {
        NotifyReaders(backend, EVENT_OBJECT_FOCUS, control_);
      }
      break;
    }
    case forms::Change::Visible:
      NotifyReaders(backend, control_.Visible() ? EVENT_OBJECT_SHOW : EVENT_OBJECT_HIDE, control_);
      // A control that is shown and is the selected one is also announced as the selection.
      if (control_.Visible() && control_.AccessibleSelected()) {
        NotifyReaders(backend, EVENT_OBJECT_SELECTION, control_);
      }
      break;
    default:
      break;
  }
}

}  // namespace zv::platform
