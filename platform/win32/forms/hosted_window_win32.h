// The child window of a control that draws itself: its retained image on a DIB section, its
// region, and the mouse, keyboard and focus notifications it passes to the control.
#pragma once

#include <optional>

#include "platform/forms/hosted_control.h"
#include "platform/win32/forms/forms_backend_win32.h"
#include "platform/win32/forms/own_window_win32.h"

namespace zv::platform {

class HostedWindow final : public forms::ControlPeer, public forms::HostedSurface, public OwnWindow {
 public:
  HostedWindow(Win32FormsBackend& backend, forms::HostedControl& control, HWND parent);
  ~HostedWindow() override;
  HostedWindow(const HostedWindow&) = delete;
  HostedWindow& operator=(const HostedWindow&) = delete;

  void Changed(forms::Change what) override;

  Canvas* GetCanvas() override { return image_.GetCanvas(); }
  void Present() override;
  Point CursorInClient() override;
  void SetRegion(const std::vector<Rect>& removed) override;
  bool HasFocus() override { return Window() != nullptr && GetFocus() == Window(); }
  void SendTab(bool backward) override;
  std::uintptr_t WindowHandle() override { return reinterpret_cast<std::uintptr_t>(Window()); }
  std::uintptr_t DeviceContext() override { return reinterpret_cast<std::uintptr_t>(image_.Dc()); }

 private:
  LRESULT OnMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
  void OnWindowGone() override;
  bool OnMouse(UINT msg, WPARAM wParam, LPARAM lParam);
  LRESULT DialogCode(const MSG* keystroke) const;
  void Resized();

  Win32FormsBackend& backend_;
  forms::HostedControl& control_;
  DibSurface image_;
  std::optional<Point> lastMouse_;
};

}  // namespace zv::platform
