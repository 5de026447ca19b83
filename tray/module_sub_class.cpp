// Routing of the main window's messages: two icon actions, the icon's return after a shell restart, the
// main window brought forward by a later start, everything else to the window's own procedure.
#include "tray/module_sub_class.h"

#include <utility>

#include "platform/instance_guard.h"
#include "platform/notify_icon.h"
#include "tray/module_tray_icon.h"

namespace zv::tray {
namespace {

void Run(const std::function<void()>& action) {
  if (action) action();
}

}  // namespace

ModuleSubClass::~ModuleSubClass() { Uninstall(); }

void ModuleSubClass::RegisterTaskbarCreated() {
  taskbarCreatedMessage_ = windows_.RegisterMessage("TaskbarCreated");
}

void ModuleSubClass::RegisterShowMainWindow() {
  showMainWindowMessage_ = windows_.RegisterMessage(platform::kShowMainWindowMessageName);
}

void ModuleSubClass::Install(platform::WindowHandle mainWindow) {
  if (hooked_ != 0) return;
  hooked_ = mainWindow;
  prevWindowProc_ = hooks_.Install(
      mainWindow, [this](platform::WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                         std::intptr_t lParam) { return WindowProc(window, message, wParam, lParam); });
}

void ModuleSubClass::Uninstall() {
  if (hooked_ == 0) return;
  const platform::WindowHandle window = hooked_;
  hooked_ = 0;
  hooks_.Restore(window, prevWindowProc_);
}

std::intptr_t ModuleSubClass::WindowProc(platform::WindowHandle window, std::uint32_t message,
                                         std::uintptr_t wParam, std::intptr_t lParam) {
  if (message == kTrayCallbackMessage && OnIconEvent(wParam, lParam)) return 0;
  // 0 means the registration failed; no message is then taken for the broadcast.
  if (taskbarCreatedMessage_ != 0 && message == taskbarCreatedMessage_) {
    Run(actions_.addTrayIcon);
    return 0;
  }
  if (showMainWindowMessage_ != 0 && message == showMainWindowMessage_) {
    Run(actions_.restoreMainWindow);
    return 0;
  }
  return hooks_.CallSaved(prevWindowProc_, window, message, wParam, lParam);
}

// Version 4 puts the event in the low word of lParam (the icon's id in the high word) and the event's screen
// point in wParam; earlier versions pass the event as lParam.
bool ModuleSubClass::OnIconEvent(std::uintptr_t wParam, std::intptr_t lParam) {
  const unsigned version = actions_.iconVersion ? actions_.iconVersion() : 0;
  const auto event = static_cast<std::uint32_t>(lParam) & 0xFFFFu;
  switch (event) {
    case platform::notifyevent::kLeftDoubleClick:
    case platform::notifyevent::kKeySelect:
      Run(actions_.restoreMainWindow);
      return true;
    case platform::notifyevent::kRightButtonDown:
      menuFromRightButton_ = true;
      Run(actions_.showTrayMenu);
      return true;
    case platform::notifyevent::kContextMenu: {
      if (std::exchange(menuFromRightButton_, false)) return true;
      std::optional<Point> at;
      if (version >= platform::kNotifyIconVersion4) {
        at = Point{static_cast<std::int16_t>(wParam & 0xFFFFu),
                   static_cast<std::int16_t>((wParam >> 16) & 0xFFFFu)};
      }
      if (actions_.showTrayMenuAt) actions_.showTrayMenuAt(at);
      return true;
    }
    case platform::notifyevent::kMouseMove:
      menuFromRightButton_ = false;
      return false;
    default:
      return false;
  }
}

}  // namespace zv::tray
