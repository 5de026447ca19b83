// Focus and keystroke routing of the headless runtime.
#include "platform/headless/headless_keyboard.h"

#include "platform/forms/controls.h"
#include "platform/forms/hosted_control.h"
#include "platform/forms/keys.h"
#include "platform/forms/tab_order.h"
#include "platform/headless/headless_surface.h"

namespace zv::headless {
namespace {

// Gives the hosted view of a control only when its Kind is Hosted; null and every other kind give
// null, and the Kind check is what makes the static_cast valid.
forms::HostedControl* AsHosted(forms::Control* c) {
  return c != nullptr && c->Kind() == forms::ControlKind::Hosted ? static_cast<forms::HostedControl*>(c)
                                                                 : nullptr;
}

// Only a surface that is a HeadlessSurface gets its flag set; a control with no surface or another
// surface type is left untouched.
void MarkFocus(forms::HostedControl& control, bool focused) {
  if (auto* surface = dynamic_cast<HeadlessSurface*>(control.Surface())) surface->focused = focused;
}

// The form paints the focus mark of a windowless control that has the focus.
void TellForm(forms::Control* control, bool focused) {
  if (control == nullptr || !control->IsWindowless()) return;
  if (forms::Form* form = control->OwnerForm()) {
    if (focused) {
      form->SetWindowlessFocus(control);
    } else if (form->WindowlessFocus() == control) {
      form->SetWindowlessFocus(nullptr);
    }
  }
}

}  // namespace

// Setting the control that already has the focus returns at once, so nothing is told twice. The
// order is fixed: focus_ changes first, then the form's windowless mark, then onFocus, then the
// old hosted control loses and the new one gains. Clearing spacePushed_ means a space pressed on
// one check box cannot toggle it after the focus has moved on.
void HeadlessKeyboard::SetFocus(forms::Control* control) {
  if (control == focus_) return;
  forms::Control* previous = focus_;
  focus_ = control;
  spacePushed_ = nullptr;
  TellForm(previous, false);
  TellForm(control, true);
  if (control != nullptr && onFocus) onFocus(*control);
  if (forms::HostedControl* lost = AsHosted(previous)) {
    MarkFocus(*lost, false);
    lost->OnLostFocus();
  }
  if (forms::HostedControl* got = AsHosted(control)) {
    MarkFocus(*got, true);
    got->OnGotFocus();
  }
}

// The focus is dropped without onFocus or OnLostFocus, because the control is going away; only the
// form's windowless mark is cleared.
void HeadlessKeyboard::Forget(const forms::Control& control) {
  if (focus_ == &control) {
    TellForm(focus_, false);
    focus_ = nullptr;
  }
  if (spacePushed_ == &control) spacePushed_ = nullptr;
}

// When a handler calls this while strokes are being handled, Drain returns at once and the new
// strokes run after the ones already queued.
void HeadlessKeyboard::Press(forms::Form& form, int keyCode, int modifiers) {
  Queue(form, keyCode, modifiers);
  Drain();
}

void HeadlessKeyboard::Send(forms::Form& form, int keyCode, int modifiers) {
  Press(form, keyCode, modifiers);
}

// The modifiers wrap the key. For Ctrl+Shift+A the queue gets Ctrl down, Shift down, A down, A up,
// Shift up, Ctrl up.
void HeadlessKeyboard::Queue(forms::Form& form, int keyCode, int modifiers) {
  const bool shift = (modifiers & forms::kShiftMask) != 0;
  const bool control = (modifiers & forms::kCtrlMask) != 0;
  if (control) queue_.push_back({&form, forms::key::kControl, true});
  if (shift) queue_.push_back({&form, forms::key::kShift, true});
  queue_.push_back({&form, keyCode, true});
  queue_.push_back({&form, keyCode, false});
  if (shift) queue_.push_back({&form, forms::key::kShift, false});
  if (control) queue_.push_back({&form, forms::key::kControl, false});
}

// Handlers may send keystrokes; they wait for the ones before them, as in the platform's queue.
void HeadlessKeyboard::Drain() {
  // Drain is re-entered when a handler presses or sends a key. The outer loop picks up those
  // strokes, which keeps them in order.
  if (draining_) return;
  draining_ = true;
  while (!queue_.empty()) {
    // The stroke is copied before it is popped because a handler may push onto queue_ while it
    // runs.
    const Stroke stroke = queue_.front();
    queue_.pop_front();
    if (stroke.down) {
      Down(stroke);
    } else {
      Up(stroke);
    }
  }
  draining_ = false;
}

void HeadlessKeyboard::Down(const Stroke& stroke) {
  const int keyCode = stroke.keyCode;
  // shift_ holds the modifiers that are down now, and it is what the handlers see.
  if (keyCode == forms::key::kShift) shift_ |= forms::kShiftMask;
  if (keyCode == forms::key::kControl) shift_ |= forms::kCtrlMask;
  // A key the form takes in PreviewKey never reaches the focused control. Up strokes are not
  // previewed.
  if (stroke.form->PreviewKey(keyCode, shift_)) return;
  forms::Control* target = focus_;
  if (forms::HostedControl* hosted = AsHosted(target)) {
    // Without the arrows, they would move within a group of controls, which is not modelled.
    if (forms::key::IsArrow(keyCode) && !hosted->WantsArrows()) return;
    hosted->OnKeyDown(keyCode, shift_);
    // CharacterOf gives 0 for a key that types nothing, and then no OnKeyPress follows.
    if (const int ch = forms::key::CharacterOf(keyCode)) hosted->OnKeyPress(ch);
    return;
  }
  // A focused control that is not hosted reacts only to Space, and only when it is a check box.
  const bool pushable = target != nullptr && target->Kind() == forms::ControlKind::CheckBox;
  if (keyCode == forms::key::kSpace && pushable) spacePushed_ = target;
}

void HeadlessKeyboard::Up(const Stroke& stroke) {
  const int keyCode = stroke.keyCode;
  if (keyCode == forms::key::kShift) shift_ &= ~forms::kShiftMask;
  if (keyCode == forms::key::kControl) shift_ &= ~forms::kCtrlMask;
  forms::Control* target = focus_;
  if (forms::HostedControl* hosted = AsHosted(target)) {
    hosted->OnKeyUp(keyCode, shift_);
    return;
  }
  // The box toggles only when Space comes up on the same control it went down on. Any focus change
  // in between has cleared spacePushed_.
  if (keyCode != forms::key::kSpace || target == nullptr || target != spacePushed_) return;
  spacePushed_ = nullptr;
  // The cast holds because spacePushed_ is only ever set to a CheckBox.
  static_cast<forms::CheckBox*>(target)->UserToggle();
}

}  // namespace zv::headless
