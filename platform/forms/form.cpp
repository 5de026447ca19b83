// Forms: timers they own and the show, hide and unload life cycle.
#include "platform/forms/form.h"

#include "platform/forms/hosted_control.h"
#include "platform/forms/keys.h"
#include "platform/forms/tab_order.h"

namespace zv::forms {
namespace {

template <class Notice>
void TellHostedControls(const Container& container, Notice notice) {
  // Depth first. A hosted control that is also a container is both told and searched.
  for (const auto& child : container.Children()) {
    if (child->Kind() == ControlKind::Hosted) notice(static_cast<HostedControl&>(*child));
    if (const auto* inner = dynamic_cast<const Container*>(child.get())) TellHostedControls(*inner, notice);
  }
}

}  // namespace

Form::Form(Runtime& runtime, std::string name)
    : Container(ControlKind::Form, std::move(name), -1),
      text_(Required(runtime.text)),
      timerService_(Required(runtime.timers)),
      dpi_(Required(runtime.app).ScreenDpi()) {
  // A new form stays hidden until Show.
  SetVisible(false);
}

Form::~Form() {
  // Timers are released before the peer is destroyed.
  timers_.clear();
  // Unload has already destroyed the peer, so it is not destroyed twice.
  if (formPeer_ != nullptr && !unloaded_) formPeer_->Destroy();
}

void Form::SetDpi(int dpi) {
  // Non-positive or unchanged dpi is ignored.
  if (dpi <= 0 || dpi == dpi_) return;
  dpi_ = dpi;
  // Every control's pixel bounds depend on dpi, so Bounds is sent through the whole tree before
  // hosted controls are told.
  NotifyTree(Change::Bounds);
  TellHostedControls(*this, [](HostedControl& c) { c.OnDpiChanged(); });
}

Size Form::ClientTwips() const {
  // The design size is kept in pixels. It is turned into twips here, and ClientSize converts it
  // back at the current dpi, so the client area follows dpi changes.
  return {PixelsToTwips(designClientSize_.width), PixelsToTwips(designClientSize_.height)};
}

Size Form::ClientSize() const {
  const Size twips = ClientTwips();
  return {TwipsToPixels(twips.width, dpi_), TwipsToPixels(twips.height, dpi_)};
}

Timer& Form::AddTimer(std::string name) {
  timers_.push_back(std::make_unique<Timer>(timerService_, std::move(name)));
  return *timers_.back();
}

Timer* Form::FindTimer(std::string_view name) const {
  for (const auto& t : timers_) {
    if (t->Name() == name) return t.get();
  }
  return nullptr;
}

void Form::Show() {
  // An unloaded form cannot be shown again.
  if (unloaded_) return;
  SetVisible(true);
  if (formPeer_ != nullptr) formPeer_->Activate();
}

void Form::Hide() { SetVisible(false); }

void Form::Unload() {
  if (unloaded_) return;
  // Timers are stopped before the form counts as unloaded.
  for (auto& t : timers_) t->SetEnabled(false);
  unloaded_ = true;
  if (formPeer_ != nullptr) formPeer_->Destroy();
}

void Form::Focus(Control& control) {
  // Controls belonging to another form are ignored.
  if (formPeer_ != nullptr && control.OwnerForm() == this) formPeer_->Focus(control);
}

void Form::SetWindowlessFocus(Control* control) {
  if (control == windowlessFocus_) return;
  Control* previous = windowlessFocus_;
  windowlessFocus_ = control;
  // Both the old and the new control are notified, so the old one can drop its focus mark.
  if (previous != nullptr) previous->Notify(Change::Focus);
  if (control != nullptr) control->Notify(Change::Focus);
}

void Form::ShowFocusCues() {
  // Once shown, focus cues stay shown.
  if (focusCuesShown_) return;
  focusCuesShown_ = true;
  TellHostedControls(*this, [](HostedControl& c) { c.OnFocusCuesShown(); });
  if (windowlessFocus_ != nullptr) windowlessFocus_->Notify(Change::Focus);
}

bool Form::PreviewKey(int keyCode, int shift) {
  // The preview handler can consume the key before any other handling.
  if (onKeyPreview && onKeyPreview(keyCode, shift)) return true;
  // Plain means neither Ctrl nor Alt is held. Shift still counts as plain, and with Tab it
  // reverses the order.
  const bool plain = (shift & (kCtrlMask | kAltMask)) == 0;
  if (plain && (keyCode == key::kTab || key::IsArrow(keyCode))) ShowFocusCues();
  if (keyCode == key::kTab && plain) {
    if (Control* next = NextTabStop(*this, Focused(), (shift & kShiftMask) != 0)) Focus(*next);
    // Tab is consumed even when there is no next stop.
    return true;
  }
  Control* windowless = windowlessFocus_;
  // Any other key goes to the windowless control with the focus, if it has a handler, and its
  // result is returned.
  return windowless != nullptr && windowless->onKeyDown && windowless->onKeyDown(keyCode, shift);
}

}  // namespace zv::forms
