// What every hosted control takes from its container.
#include "platform/forms/hosted_control.h"

#include "platform/forms/container.h"
#include "platform/forms/form.h"

namespace zv::forms {

Font HostedControl::AmbientFont() const {
  const Container* container = Parent();
  return container != nullptr ? container->Font() : Font{};
}

// Outside a form (a control drawn on its own) the marks always show.
bool HostedControl::FocusCuesShown() const {
  const Form* form = OwnerForm();
  return form == nullptr || form->FocusCuesShown();
}

}  // namespace zv::forms
