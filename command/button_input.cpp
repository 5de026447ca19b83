// The skinned button's input: mouse, keyboard, focus and access key turned into state, redraws
// and events to the container; the hover timer that notices the pointer leaving.
#include "command/command.h"
#include "platform/forms/keys.h"

namespace zv::command {

using forms::key::kDown;
using forms::key::kLeft;
using forms::key::kRight;
using forms::key::kSpace;
using forms::key::kUp;

void Command::HandleMouseDown(int button, int shift, float x, float y) {
  // Recorded for HandleClick and OnDblClick.
  state_.lastButton = static_cast<std::uint8_t>(button);
  // A right press still redraws and raises MouseDown, but without the pressed look.
  if (button != forms::kRightButton) state_.state = kStatePressed;
  Redraw();
  forms::MouseEvent event{button, shift, x, y};
  if (onMouseDown) onMouseDown(event);
}

void Command::HandleMouseUp(int button, int shift, float x, float y) {
  if (button != forms::kRightButton) state_.state = kStateNormal;
  Redraw();
  forms::MouseEvent event{button, shift, x, y};
  if (onMouseUp) onMouseUp(event);
}

void Command::HandleClick() {
  // Only a click after a left press returns the button to normal.
  if (state_.lastButton == forms::kLeftButton) state_.state = kStateNormal;
  Redraw();
  // Presented before Click is raised, so the released look is on screen while the handler runs.
  if (forms::HostedSurface* surface = Surface()) surface->Present();
  RaiseClick();
}

void Command::OnMouseDown(int button, int shift, float x, float y) {
  if (Enabled()) HandleMouseDown(button, shift, x, y);
}

void Command::OnMouseUp(int button, int shift, float x, float y) {
  if (Enabled()) HandleMouseUp(button, shift, x, y);
}

void Command::OnMouseMove(int buttons, int shift, float x, float y) {
  // Moves with the left button down or no button are handled; any other button state is ignored.
  if (!Enabled() || (buttons != 0 && buttons != forms::kLeftButton)) return;
  // Re-enabled on every move; HoverTimerTick turns it off once the pointer leaves.
  timer1_.SetEnabled(true);
  // Inclusive at the edges: x equal to the width counts as inside.
  const bool inside = x >= 0 && x <= state_.width && y >= 0 && y <= state_.height;
  if (!inside) return;
  forms::MouseEvent event{buttons, shift, x, y};
  if (onMouseMove) onMouseMove(event);
  // The container may have changed the button it was told about.
  if (event.button == forms::kLeftButton) {
    // Not forced, so repeated drag moves repaint only when the state or caption changed.
    DrawButton(kStatePressed, false);
  } else if (!state_.hover) {
    state_.hover = true;
    // hover is set once per entry; later moves skip the redraw.
    DrawButton(kStateNormal, true);
  }
}

void Command::HoverTimerTick() {
  // Inclusive of the right and bottom edge; the window region and covering windows play no part.
  forms::HostedSurface* surface = Surface();
  if (surface == nullptr) return;
  const Point p = surface->CursorInClient();
  const bool inside = p.x >= 0 && p.y >= 0 && p.x <= state_.width && p.y <= state_.height;
  if (inside) return;
  timer1_.SetEnabled(false);
  // MouseOut is raised before hover is cleared and the button is redrawn.
  if (onMouseOut) onMouseOut();
  state_.hover = false;
  DrawButton(kStateNormal, true);
}

void Command::OnClick() {
  if (Enabled()) HandleClick();
}

void Command::OnDblClick() {
  // A double click counts as a second press; its release and click come from the usual messages.
  if (Enabled() && state_.lastButton == forms::kLeftButton) HandleMouseDown(1, 1, 1, 1);
}

void Command::OnKeyDown(int keyCode, int shift) {
  if (!Enabled()) return;
  KeyEvent event{keyCode, shift};
  if (onKeyDown) onKeyDown(event);
  // Stored after the handler, so a keyCode changed there decides both the switch and OnKeyUp's
  // check.
  state_.lastKey = static_cast<std::uint8_t>(event.keyCode);
  switch (event.keyCode) {
    case kSpace:
      // Space only presses; the click comes from OnKeyUp.
      HandleMouseDown(1, 1, 1, 1);
      break;
    case kRight:
    case kDown:
      if (forms::HostedSurface* surface = Surface()) surface->SendTab(false);
      break;
    case kLeft:
    case kUp:
      if (forms::HostedSurface* surface = Surface()) surface->SendTab(true);
      break;
    default:
      break;
  }
}

void Command::OnKeyPress(int keyAscii) {
  if (!Enabled()) return;
  if (onKeyPress) onKeyPress(keyAscii);
}

void Command::OnKeyUp(int keyCode, int shift) {
  if (!Enabled()) return;
  KeyEvent event{keyCode, shift};
  if (onKeyUp) onKeyUp(event);
  // A click follows only when both the recorded down key and this up key are space.
  if (state_.lastKey != kSpace || event.keyCode != kSpace) return;
  HandleMouseUp(1, 1, 1, 1);
  // Makes HandleClick restore the normal state, as for a left click.
  state_.lastButton = forms::kLeftButton;
  HandleClick();
}

void Command::OnGotFocus() {
  state_.hasFocus = true;
  Redraw();
}

void Command::OnFocusCuesShown() {
  // Without focus nothing would change in the drawing.
  if (state_.hasFocus) Redraw();
}

void Command::OnLostFocus() {
  state_.hasFocus = false;
  Redraw();
}

void Command::OnAccessKey() {
  if (Enabled()) HandleClick();
}

void Command::OnAmbientChanged() { Redraw(); }

}  // namespace zv::command
