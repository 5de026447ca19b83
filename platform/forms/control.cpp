// Geometry, visibility and event raising shared by every control.
#include "platform/forms/control.h"

#include <utility>

#include "platform/forms/container.h"
#include "platform/forms/form.h"

namespace zv::forms {

Control::Control(ControlKind kind, std::string name, int index)
    : kind_(kind), name_(std::move(name)), index_(index) {}

// Reuses the const overload's walk and casts the result back, so the root search exists in one
// place.
Form* Control::OwnerForm() { return const_cast<Form*>(std::as_const(*this).OwnerForm()); }

const Form* Control::OwnerForm() const {
  // Climbs parent_ to the root and returns it only if that root is a Form. A control whose chain
  // does not end in a form gets null.
  const Control* c = this;
  while (c->parent_ != nullptr) c = c->parent_;
  return c->kind_ == ControlKind::Form ? static_cast<const Form*>(c) : nullptr;
}

void Control::Move(int left, int top, int width, int height) {
  // Unchanged bounds return early, so the peer hears of no move that did not happen.
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Notify(Change::Bounds);
}

int Control::Dpi() const {
  const Form* form = OwnerForm();
  // A control with no owning form uses kStandardDpi.
  return form != nullptr ? form->Dpi() : kStandardDpi;
}

Rect Control::PixelBounds() const {
  const int dpi = Dpi();
  const int x = TwipsToPixels(left_, dpi);
  const int y = TwipsToPixels(top_, dpi);
  // The right and bottom edges add the converted width and height to the converted corner. The
  // pixel width is therefore always TwipsToPixels(width_), wherever the control sits.
  return {x, y, x + TwipsToPixels(width_, dpi), y + TwipsToPixels(height_, dpi)};
}

void Control::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Notify(Change::Visible);
}

void Control::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Notify(Change::Enabled);
}

void Control::RaiseClick() const {
  // Handlers are optional. An empty std::function is skipped, since calling it would throw
  // bad_function_call.
  if (onClick) onClick();
}

void Control::RaiseDblClick() const {
  if (onDblClick) onDblClick();
}

namespace {

// The words of a label that names another control, without the colon that ends them.
std::string LabelWords(const Control& label) {
  // Starts from the label's full AccessibleName, so a name set on the label itself is also used.
  std::string words = label.AccessibleName();
  for (;;) {
    // In UTF-8 this colon is three bytes, which is why it is cut by 3. The loop strips any run of
    // trailing colons and spaces: "Speed: " loses the space, then the colon, and gives "Speed".
    if (words.ends_with("\xEF\xBC\x9A")) {  // the full-width colon
      words.resize(words.size() - 3);
    } else if (words.ends_with(':') || words.ends_with(' ')) {
      words.pop_back();
    } else {
      return words;
    }
  }
}

}  // namespace

std::string Control::AccessibleName() const {
  // A name set by the window replaces everything else, including the label's words.
  if (!accessibleName_.empty()) return accessibleName_;
  std::string own = OwnText();
  if (labelledBy_ == nullptr) return own;
  const std::string label = LabelWords(*labelledBy_);
  // A label "Speed:" with own text "High" gives "Speed High". With no own text the result is just
  // "Speed".
  return own.empty() ? label : label + " " + own;
}

void Control::DoDefaultAction() {
  // A disabled control ignores the default action entirely.
  if (!Enabled()) return;
  // onDefaultAction replaces the kind's action rather than adding to it.
  if (onDefaultAction) {
    onDefaultAction();
  } else {
    KindDefaultAction();
  }
}

void Control::Notify(Change what) const {
  // Until a peer is attached, changes only update the model.
  if (peer_ != nullptr) peer_->Changed(what);
}

void Control::NotifyTree(Change what) const {
  Notify(what);
  // Depth first: a container is notified before its children, and each child passes the change to
  // its own subtree.
  if (const auto* container = dynamic_cast<const Container*>(this)) {
    for (const auto& child : container->Children()) child->NotifyTree(what);
  }
}

}  // namespace zv::forms
