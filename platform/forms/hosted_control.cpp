// What every hosted control takes from its container.
#include "platform/forms/hosted_control.h"

#include "platform/forms/container.h"
#include "platform/forms/form.h"

namespace zv::forms {

Font HostedControl::AmbientFont() const {
  const Container* container = Parent();
  return container != nullptr ? container->Font() : Font{};
}

void HostedControl::RouteMouseDown(int button, int shift, float x, float y) {
  if (button == kLeftButton) pressedInside_ = true;
  OnMouseDown(button, shift, x, y);
}

void HostedControl::RouteMouseUp(int button, int shift, float x, float y) {
  OnMouseUp(button, shift, x, y);
  const Rect client = PixelBounds();
  const bool inside = x >= 0 && y >= 0 && x < float(client.Width()) && y < float(client.Height());
  if (button == kLeftButton && pressedInside_ && inside) OnClick();
  if (button == kLeftButton) pressedInside_ = false;
}

// The release that ends a double click raises no Click.
void HostedControl::RouteDoubleClick() {
  pressedInside_ = false;
  OnDblClick();
}

// Outside a form (a control drawn on its own) the marks always show.
bool HostedControl::FocusCuesShown() const {
  const Form* form = OwnerForm();
  return form == nullptr || form->FocusCuesShown();
}

}  // namespace zv::forms
