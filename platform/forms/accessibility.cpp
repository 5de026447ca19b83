// The accessible facts of a control, and the tree of controls a reader walks.
#include "platform/forms/accessibility.h"

#include <algorithm>
#include <climits>

#include "platform/forms/form.h"

namespace zv::forms {
namespace {

// Shown on screen: the control and every container it lies in are visible, the form included.
bool OnScreen(const Control& control) {
  for (const Control* c = &control; c != nullptr; c = c->Parent()) {
    if (!c->Visible()) return false;
  }
  return true;
}

// Decoration, and a label read as part of another control's name, are no element of their own.
bool IsLeftOut(const Control& control) {
  return control.NamesAnother() ||
         (control.Role() == AccessibleRole::Graphic && control.AccessibleName().empty());
}

// The verb of the default action, in the program's language.
std::string ActionVerb(AccessibleRole role, unsigned state) {
  switch (role) {
    case AccessibleRole::PushButton:
      return "按下";
    case AccessibleRole::CheckButton:
      return (state & accessible_state::kChecked) != 0 ? "清除" : "选中";
    case AccessibleRole::PageTab:
      return "切换";
    case AccessibleRole::Link:
      return "跳转";
    default:
      return "单击";
  }
}

unsigned StatesOf(const Control& control) {
  unsigned state = control.KindStates();
  if (!control.Enabled()) state |= accessible_state::kUnavailable;
  if (!OnScreen(control)) state |= accessible_state::kInvisible;
  if (control.TabStop()) state |= accessible_state::kFocusable;
  if (control.Role() == AccessibleRole::PageTab) state |= accessible_state::kSelectable;
  if (control.AccessibleSelected()) state |= accessible_state::kSelected;
  const Form* form = control.OwnerForm();
  if (form != nullptr && form->Focused() == &control) state |= accessible_state::kFocused;
  return state;
}

}  // namespace

AccessibleFacts Describe(const Control& control) {
  AccessibleFacts facts{.role = control.Role(),
                        .name = control.AccessibleName(),
                        .value = control.AccessibleValue(),
                        .description = control.AccessibleDescription(),
                        .keyboardShortcut = control.KeyboardShortcut(),
                        .state = StatesOf(control)};
  if (control.HasDefaultAction()) facts.defaultAction = ActionVerb(facts.role, facts.state);
  return facts;
}

std::vector<Control*> AccessibleChildren(const Container& container) {
  std::vector<Control*> children;
  std::vector<std::size_t> stopSlots;
  std::vector<Control*> stops;
  for (const auto& child : container.Children()) {
    if (IsLeftOut(*child)) continue;
    if (child->TabStop()) {
      stopSlots.push_back(children.size());
      stops.push_back(child.get());
    }
    children.push_back(child.get());
  }
  // What the Tab key visits is read in the order it visits it; the rest stays where it is defined.
  std::stable_sort(stops.begin(), stops.end(), [](const Control* a, const Control* b) {
    auto key = [](const Control* c) { return c->TabIndex() < 0 ? INT_MAX : c->TabIndex(); };
    return key(a) < key(b);
  });
  for (std::size_t i = 0; i < stops.size(); ++i) children[stopSlots[i]] = stops[i];
  return children;
}

int AccessibleChildId(const Control& control) {
  const Container* parent = control.Parent();
  if (parent == nullptr) return 0;
  const std::vector<Control*> children = AccessibleChildren(*parent);
  const auto it = std::find(children.begin(), children.end(), &control);
  return it == children.end() ? 0 : static_cast<int>(it - children.begin()) + 1;
}

std::string WithoutAccessMarks(std::string_view caption) {
  std::string text;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    text += caption[i];
  }
  return text;
}

}  // namespace zv::forms
