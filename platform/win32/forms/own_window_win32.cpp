// The one window procedure of the program's own windows: it finds the object and hands it the message.
#include "platform/win32/forms/own_window_win32.h"

namespace zv::platform {

void OwnWindow::CreateOwnWindow(HINSTANCE instance, const wchar_t* className, ClassIcon icon,
                                const wchar_t* title, const Placement& p) {
  // Registers the class, then creates the window with this object as the creation parameter, which
  // Procedure reads at WM_NCCREATE.
  RegisterWindowClass(instance, className, Procedure, icon);
  CreateWindowExW(p.exStyle, className, title, p.style, p.x, p.y, p.width, p.height, p.parent, nullptr,
                  instance, this);
}

LRESULT CALLBACK OwnWindow::Procedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Messages that arrive before WM_NCCREATE find no user data and go to DefWindowProcW.
  if (msg == WM_NCCREATE) {
    auto* self = static_cast<OwnWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<OwnWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(hwnd, msg, wParam, lParam);
  if (msg == WM_NCDESTROY) {
    // The link is cut before OnWindowGone, so later messages go to DefWindowProcW and the object
    // may be destroyed without the window pointing at it.
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->hwnd_ = nullptr;
    self->OnWindowGone();
    return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
  return self->OnMessage(msg, wParam, lParam);
}

}  // namespace zv::platform
