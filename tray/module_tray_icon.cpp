// Adding and deleting the notification-area icon.
#include "tray/module_tray_icon.h"

#include <utility>

namespace zv::tray {

ModuleTrayIcon::~ModuleTrayIcon() { RemoveTrayIcon(); }

// A drive root ("C:\") already ends in the separator.
std::string ModuleTrayIcon::IconPath() const {
  const std::string folder = app_.Folder();
  return folder + (folder.ends_with('\\') ? "vk.ico" : "\\vk.ico");
}

void ModuleTrayIcon::AddTrayIcon(platform::WindowHandle mainWindow) {
  platform::Icon icon = icons_.LoadSmallIcon(IconPath());
  data_ = {.window = mainWindow,
           .id = 0,
           .flags = platform::notifyflag::kMessage | platform::notifyflag::kIcon | platform::notifyflag::kTip,
           .callbackMessage = kTrayCallbackMessage,
           .icon = icon.get(),
           .tip = std::string(forms::Application::kTitle)};
  // Not retried when the shell refuses: its next "TaskbarCreated" brings the icon back.
  (void)icons_.Add(data_);
  added_ = true;
  DeclareVersion();
  // The previous picture goes only now that the shell has the new one.
  icon_ = std::move(icon);
}

// The icon answers the keyboard from version 3 on. Version 4 hides the standard tip unless asked to show it.
void ModuleTrayIcon::DeclareVersion() {
  if (icons_.SetVersion(data_, platform::kNotifyIconVersion4)) {
    version_ = platform::kNotifyIconVersion4;
    data_.flags |= platform::notifyflag::kShowTip;
    (void)icons_.Modify(data_);
    return;
  }
  version_ = icons_.SetVersion(data_, platform::kNotifyIconVersion3) ? platform::kNotifyIconVersion3 : 0;
}

void ModuleTrayIcon::RemoveTrayIcon() {
  if (!added_) return;
  (void)icons_.Delete(data_);
  added_ = false;
  icon_.Reset();
}

}  // namespace zv::tray
