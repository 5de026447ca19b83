// Notification-area icons through Shell_NotifyIconW; icons loaded with LoadImageW.
#pragma once

#include "platform/notify_icon.h"

namespace zv::platform {

// Adds, modifies and removes notification-area icons through Shell_NotifyIconW, and loads icons
// sized for that area. As the releaser of the Icons it hands out, it frees their HICON in Release.
// Copying is deleted.
class Win32NotifyIcons final : public NotifyIcons, private HandleReleaser {
 public:
  Win32NotifyIcons() = default;
  Win32NotifyIcons(const Win32NotifyIcons&) = delete;
  Win32NotifyIcons& operator=(const Win32NotifyIcons&) = delete;

  Icon LoadSmallIcon(std::string_view path) override;
  bool Add(const NotifyIconData& data) override;
  bool Delete(const NotifyIconData& data) override;
  bool Modify(const NotifyIconData& data) override;
  bool SetVersion(const NotifyIconData& data, unsigned version) override;

 private:
  void Release(OpaqueHandle handle) override;
};

}  // namespace zv::platform
