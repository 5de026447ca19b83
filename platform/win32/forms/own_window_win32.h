// A window of the program's own class whose messages go to a C++ object: the object is the creation
// parameter, kept in the window's user data from WM_NCCREATE and let go at WM_NCDESTROY. Forms and pages,
// self-drawn controls and the timers' window are all made this way.
#pragma once

#include "platform/win32/forms/window_class_win32.h"
#include "platform/win32/windows_api.h"

namespace zv::platform {

class OwnWindow {
 public:
  OwnWindow(const OwnWindow&) = delete;
  OwnWindow& operator=(const OwnWindow&) = delete;

  // Null before the window is made and once it is gone.
  HWND Window() const { return hwnd_; }

 protected:
  OwnWindow() = default;
  virtual ~OwnWindow() = default;

  struct Placement {
    DWORD exStyle = 0;
    DWORD style = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    HWND parent = nullptr;
  };
  // Registers the class the first time, then makes the window; its messages reach OnMessage from
  // WM_NCCREATE on.
  void CreateOwnWindow(HINSTANCE instance, const wchar_t* className, ClassIcon icon, const wchar_t* title,
                       const Placement& placement);

  virtual LRESULT OnMessage(UINT msg, WPARAM wParam, LPARAM lParam) = 0;
  // The window is gone (WM_NCDESTROY); Window() is null from here on.
  virtual void OnWindowGone() {}

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

  HWND hwnd_ = nullptr;
};

}  // namespace zv::platform
