// Window messages and styles kept per window handle; every call is recorded.
#include "platform/fake/fake_window_messages.h"

#include <string>

#include "platform/fake/fake_text.h"

namespace zv::platform {

using faketext::Hex;

void FakeWindowMessages::StartDragMove(WindowHandle window) {
  calls.push_back("StartDragMove " + std::to_string(window));
}

void FakeWindowMessages::Restore(WindowHandle window) {
  calls.push_back("Restore " + std::to_string(window));
  restored.push_back(window);
}

// Every registration is logged, including repeats.
std::uint32_t FakeWindowMessages::RegisterMessage(std::string_view name) {
  calls.push_back("RegisterMessage " + std::string(name));
  // The candidate number is computed before the lookup. For a name already registered, try_emplace
  // keeps its first number, so "TaskbarCreated" twice gives 0xC000 both times, and the next new
  // name gets 0xC001.
  const auto next = 0xC000u + static_cast<std::uint32_t>(registered_.size());
  return registered_.try_emplace(faketext::Fold(name), next).first->second;
}

std::intptr_t FakeWindowMessages::GetStyle(WindowHandle window) {
  calls.push_back("GetStyle " + std::to_string(window));
  const auto it = styles.find(window);
  return it == styles.end() ? 0 : it->second;
}

void FakeWindowMessages::SetStyle(WindowHandle window, std::intptr_t style) {
  // The style is logged as its unsigned bits in hex, so a negative style shows its
  // two's-complement form.
  calls.push_back("SetStyle " + std::to_string(window) + " " + Hex(static_cast<std::uintptr_t>(style)));
  styles[window] = style;
}

bool FakeWindowMessages::SetForeground(WindowHandle window) {
  calls.push_back("SetForeground " + std::to_string(window));
  // No window state changes; the result comes only from foregroundSucceeds.
  return foregroundSucceeds;
}

void FakeWindowMessages::SetTopmost(WindowHandle window) {
  calls.push_back("SetTopmost " + std::to_string(window));
}

}  // namespace zv::platform
