// A notification area and icon loader that record calls; icons load from the paths a test names.
#include "platform/fake/fake_notify_icons.h"

namespace zv::platform {

// Every request is logged, even for a path that does not load. Handles count up from 1, and each
// one handed out stays in live_ until Release drops it.
Icon FakeNotifyIcons::LoadSmallIcon(std::string_view path) {
  loadRequests.emplace_back(path);
  if (iconFiles.count(std::string(path)) == 0) return {};
  live_.insert(++lastIcon_);
  return Icon(lastIcon_, this);
}

bool FakeNotifyIcons::Add(const NotifyIconData& data) {
  // Because of the && short-circuit, nothing is inserted when there is no taskbar. try_emplace
  // leaves an existing record in place and reports false, so a second add for the same window and
  // id fails without replacing the first.
  const bool accepted = taskbarExists && shown_.try_emplace({data.window, data.id}, data).second;
  calls.push_back({Op::kAdd, data, accepted});
  return accepted;
}

bool FakeNotifyIcons::Delete(const NotifyIconData& data) {
  const bool accepted = taskbarExists && shown_.erase({data.window, data.id}) != 0;
  calls.push_back({Op::kDelete, data, accepted});
  return accepted;
}

bool FakeNotifyIcons::Modify(const NotifyIconData& data) {
  auto it = shown_.find({data.window, data.id});
  const bool accepted = taskbarExists && it != shown_.end();
  // The stored record changes only when the change is accepted, so a refused modify leaves the
  // area as it was.
  if (accepted) it->second = data;
  calls.push_back({Op::kModify, data, accepted});
  return accepted;
}

bool FakeNotifyIcons::SetVersion(const NotifyIconData& data, unsigned version) {
  // Only checks the request; nothing is stored.
  const bool accepted = taskbarExists && IsShown(data.window, data.id) && version <= shellVersion;
  calls.push_back({Op::kSetVersion, data, accepted, version});
  return accepted;
}

const NotifyIconData* FakeNotifyIcons::Shown(WindowHandle window, std::uint32_t id) const {
  const auto it = shown_.find({window, id});
  return it == shown_.end() ? nullptr : &it->second;
}

// Erasing a handle that is not live does nothing, so a second release has no further effect.
void FakeNotifyIcons::Release(OpaqueHandle handle) { live_.erase(handle); }

}  // namespace zv::platform
