// The headless forms runtime used by host tests and tools.
#include "platform/headless/headless_runtime.h"

#include <algorithm>
#include <utility>

#include "platform/forms/controls.h"
#include "platform/forms/keys.h"
#include "platform/forms/tab_order.h"
#include "platform/picture_scaling.h"

namespace zv::headless {

// Stopping first keeps a single entry per timer, so a restart reschedules it. With now_ at 100 and
// an interval of 50, the first tick is due at 150. order breaks ties between equal due times.
void VirtualClockTimers::Start(forms::Timer& timer, int intervalMs) {
  Stop(timer);
  entries_.push_back({&timer, intervalMs, now_ + intervalMs, nextOrder_++});
}

void VirtualClockTimers::Stop(forms::Timer& timer) {
  std::erase_if(entries_, [&](const Entry& e) { return e.timer == &timer; });
}

bool VirtualClockTimers::IsRunning(const forms::Timer& timer) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.timer == &timer; });
}

// Each pass fires the entry with the earliest due time, and the lower order wins a tie. Say A
// (every 10) and B (every 20) both start at 0 and Advance(20) is called: A fires at 10, then at 20
// A fires before B.
void VirtualClockTimers::Advance(std::int64_t ms) {
  const std::int64_t end = now_ + ms;
  for (;;) {
    auto next = std::min_element(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
      return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    // An entry due exactly at end still fires, and anything later waits for the next Advance.
    if (next == entries_.end() || next->due > end) break;
    // The clock is set to the tick's time before Tick runs, so a handler that reads Now sees when
    // it fired. The next due time is advanced before Tick as well.
    now_ = next->due;
    next->due += next->interval;
    // Tick may call Start or Stop, which changes entries_ and invalidates next. That is why next
    // is not touched after the call.
    forms::Timer* timer = next->timer;  // the handler may start or stop timers
    timer->Tick();
  }
  // A handler that ran a nested event loop may have moved the clock past this call's end.
  now_ = std::max(now_, end);
}

// The box is recorded before whileOpen runs. whileOpen is moved out and cleared first, so a box
// shown from inside it does not run it again and can be scripted anew.
void ScriptedMessageBoxes::Show(std::string_view text, forms::MessageIcon icon) {
  shown_.push_back({std::string(text), icon});
  if (whileOpen) {
    auto once = std::move(whileOpen);
    whileOpen = nullptr;
    once();
  }
}

int ScriptedPopupMenus::Track(const forms::Menu& menu, std::uintptr_t owner, std::optional<Point> at) {
  Shown shown{menu.Name(), owner, at, {}};
  for (std::size_t i = 0; i < menu.Count(); ++i) {
    const forms::MenuItem& item = menu.Item(i);
    // A caption with no shortcut is recorded as it is. Otherwise the shortcut follows a tab, as in
    // "Open\tCtrl+O".
    shown.items.push_back(item.Shortcut().empty() ? item.Caption() : item.Caption() + "\t" + item.Shortcut());
  }
  shown_.push_back(std::move(shown));
  // The choice is taken before whileOpen runs, so a menu opened inside it starts with no choice
  // unless the script sets one.
  const std::string chosen = std::exchange(choice, {});
  if (whileOpen) {
    auto once = std::move(whileOpen);
    whileOpen = nullptr;
    once();
  }
  for (std::size_t i = 0; i < menu.Count(); ++i) {
    // The first item whose name matches wins. An empty choice or a name that matches no item gives
    // -1, which is a dismissal.
    if (!chosen.empty() && menu.Item(i).Name() == chosen) return static_cast<int>(i);
  }
  return -1;
}

// Returns the procedure the window had before, either its own or an earlier hook's id. Each
// install gets a fresh id from nextHook_ and replaces any filter the window had.
std::uintptr_t HeadlessWindowHooks::Install(std::uintptr_t window, Filter filter) {
  const std::uintptr_t previous = Current(window);
  current_[window] = nextHook_++;
  filters_[window] = std::make_shared<Filter>(std::move(filter));
  return previous;
}

std::intptr_t HeadlessWindowHooks::CallSaved(std::uintptr_t saved, std::uintptr_t window,
                                             std::uint32_t message, std::uintptr_t wParam,
                                             std::intptr_t lParam) {
  // Nothing is run: the message is only recorded as passed on, and the scripted savedResult is
  // returned.
  passedOn.push_back({saved, window, message, wParam, lParam});
  return savedResult;
}

// The filter is dropped before onRestore runs, so a Deliver made from onRestore reaches the saved
// procedure.
void HeadlessWindowHooks::Restore(std::uintptr_t window, std::uintptr_t saved) {
  current_[window] = saved;
  filters_.erase(window);
  if (onRestore) onRestore();
}

std::intptr_t HeadlessWindowHooks::Deliver(std::uintptr_t window, std::uint32_t message,
                                           std::uintptr_t wParam, std::intptr_t lParam) {
  auto it = filters_.find(window);
  // A window with no filter sends the message straight to its current procedure, where it is
  // recorded in passedOn.
  if (it == filters_.end()) return CallSaved(Current(window), window, message, wParam, lParam);
  // The filter may restore the window's procedure while it runs.
  const std::shared_ptr<Filter> filter = it->second;
  return (*filter)(window, message, wParam, lParam);
}

std::uintptr_t HeadlessWindowHooks::Current(std::uintptr_t window) const {
  auto it = current_.find(window);
  // A window never hooked reports its own procedure.
  return it == current_.end() ? OwnProcedure(window) : it->second;
}

void HeadlessEventLoop::DoEvents() {
  ++doEventsCalls_;
  if (pendingEvents) pendingEvents();
}

// The drawn picture is returned itself when scaling leaves its size unchanged. Otherwise one
// smooth resize is made per name and dpi. std::map nodes do not move, so the returned pointer
// stays valid.
const Picture* MapPictureSource::Find(std::string_view name, int dpi) {
  auto it = pictures.find(name);
  if (it == pictures.end()) return nullptr;
  const Picture& drawn = it->second;
  const Size size = PictureSizeAt({drawn.width, drawn.height}, dpi);
  if (size == Size{drawn.width, drawn.height}) return &drawn;
  auto [resized, added] = resized_.try_emplace({std::string(name), dpi});
  if (added) resized->second = ResizeSmooth(drawn, size);
  return &resized->second;
}

Color DefaultSystemColors::Get(int index) {
  switch (index) {
    case syscolor::kWindow:
      return 0xFFFFFF;
    case syscolor::kWindowText:
    case syscolor::kButtonText:
      return 0x000000;
    case syscolor::kButtonFace:
      return 0xC0C0C0;
    case syscolor::kButtonShadow:
      return 0x808080;
    case syscolor::kButtonHighlight:
      return 0xFFFFFF;
    case syscolor::kDarkShadow3D:
      return 0x404040;
    case syscolor::kLight3D:
      return 0xDFDFDF;
    // Any index not listed is answered with black.
    default:
      return 0x000000;
  }
}

// Hosted controls get a surface and no peer, and their SendTab goes through the keyboard's queue
// as Tab, or Shift+Tab when going backward. Text boxes get a text peer with no handle. Every other
// control gets a recording peer with the next handle from 0x1000, and check boxes get one that
// mirrors their state.
void HeadlessBackend::Attach(forms::Control& control) {
  if (control.Kind() == forms::ControlKind::Hosted) {
    auto& hosted = static_cast<forms::HostedControl&>(control);
    auto surface = std::make_unique<HeadlessSurface>(hosted, text_);
    surface->onSendTab = [this, &control](bool backward) {
      if (forms::Form* form = control.OwnerForm())
        keyboard_.Send(*form, forms::key::kTab, backward ? forms::kShiftMask : 0);
    };
    surfaces_[&control] = std::move(surface);
    return;
  }
  if (control.Kind() == forms::ControlKind::TextBox) {
    auto peer = std::make_unique<RecordingTextPeer>();
    static_cast<forms::TextBox&>(control).AttachTextPeer(peer.get());
    textPeers_[&control] = std::move(peer);
  } else {
    auto peer = control.Kind() == forms::ControlKind::CheckBox
                    ? std::make_unique<RecordingCheckBoxPeer>(static_cast<forms::CheckBox&>(control))
                    : std::make_unique<RecordingPeer>();
    peer->handle = nextHandle_++;
    if (control.Kind() == forms::ControlKind::Form) {
      auto& form = static_cast<forms::Form&>(control);
      // Only form peers carry these hooks: destroying the window releases the form's controls, and
      // the focus goes to the backend's one keyboard.
      peer->release = [this, &form] { Release(form); };
      peer->focus = [this](forms::Control& c) { keyboard_.SetFocus(&c); };
      peer->focused = [this, &form]() -> forms::Control* {
        forms::Control* c = keyboard_.Focused();
        // The keyboard is shared by every form, so a form reports the focus only when it sits on
        // one of that form's controls.
        return c != nullptr && c->OwnerForm() == &form ? c : nullptr;
      };
      form.AttachFormPeer(peer.get());
    } else {
      control.AttachPeer(peer.get());
    }
    peers_[&control] = std::move(peer);
  }
  // Only forms and picture boxes are walked for children, which reach any depth through nested
  // picture boxes.
  if (control.Kind() == forms::ControlKind::Form || control.Kind() == forms::ControlKind::PictureBox) {
    for (const auto& child : static_cast<forms::Container&>(control).Children()) Attach(*child);
  }
}

// Peers and text peers are kept so tests can still read what was recorded after the window is
// gone. Only the focus and the surfaces go.
void HeadlessBackend::Release(const forms::Container& container) {
  for (const auto& child : container.Children()) {
    keyboard_.Forget(*child);
    surfaces_.erase(child.get());
    if (child->Kind() == forms::ControlKind::PictureBox)
      Release(static_cast<const forms::Container&>(*child));
  }
}

void HeadlessBackend::Load(forms::Form& form) {
  Attach(form);
  if (form.onLoad) form.onLoad();
}

// A hidden or disabled control ignores the click. The focus moves before the button events, as
// with a real click.
void HeadlessBackend::Click(forms::Control& control) {
  if (!control.Visible() || !control.Enabled()) return;
  if (forms::CanTakeFocus(control)) keyboard_.SetFocus(&control);
  const Rect r = control.PixelBounds();
  // With bounds 100 wide and 40 high, the middle is (left+50, top+20), and a hosted control
  // receives (50, 20) relative to its own corner.
  const Point middle{r.left + r.Width() / 2, r.top + r.Height() / 2};
  switch (control.Kind()) {
    case forms::ControlKind::Hosted: {
      auto& hosted = static_cast<forms::HostedControl&>(control);
      const float x = float(middle.x - r.left);
      const float y = float(middle.y - r.top);
      hosted.RouteMouseDown(forms::kLeftButton, 0, x, y);
      hosted.RouteMouseUp(forms::kLeftButton, 0, x, y);
      break;
    }
    case forms::ControlKind::CheckBox:
      // A check box is toggled directly, with no mouse events routed.
      static_cast<forms::CheckBox&>(control).UserToggle();
      break;
    default:
      // A windowless control is clicked through its container at the same middle point. A control
      // with a window of its own gets only the focus.
      if (forms::Container* surface = control.Parent(); surface != nullptr && control.IsWindowless()) {
        surface->RouteMouseDown(forms::kLeftButton, 0, middle);
        surface->RouteMouseUp(forms::kLeftButton, 0, middle);
      }
      break;
  }
}

RecordingPeer* HeadlessBackend::PeerOf(const forms::Control& control) {
  auto it = peers_.find(&control);
  return it == peers_.end() ? nullptr : it->second.get();
}

HeadlessSurface* HeadlessBackend::SurfaceOf(const forms::Control& control) {
  auto it = surfaces_.find(&control);
  return it == surfaces_.end() ? nullptr : it->second.get();
}

RecordingTextPeer* HeadlessBackend::TextPeerOf(const forms::Control& control) {
  auto it = textPeers_.find(&control);
  return it == textPeers_.end() ? nullptr : it->second.get();
}

// Counts and clears the changes of both peer maps. Surfaces are not counted.
std::size_t HeadlessBackend::TakeChangeCount() {
  std::size_t count = 0;
  for (auto& [control, peer] : peers_) {
    count += peer->changes.size();
    peer->changes.clear();
  }
  for (auto& [control, peer] : textPeers_) {
    count += peer->changes.size();
    peer->changes.clear();
  }
  return count;
}

}  // namespace zv::headless
