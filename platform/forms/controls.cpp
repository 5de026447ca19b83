// Property changes of the standard controls and what each one tells the backend.
#include "platform/forms/controls.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/accessibility.h"
#include "platform/forms/form.h"

namespace zv::forms {

void Label::SetCaption(std::string_view caption) {
  // Compares before assigning, so an unchanged caption sends nothing.
  if (caption == caption_) return;
  caption_ = caption;
  // Fit runs before the caption notice. Its Move sends any Bounds change first.
  Fit();
  Notify(Change::Caption);
}

void Label::SetForeColor(Color color) {
  if (color == foreColor_) return;
  foreColor_ = color;
  Notify(Change::Style);
}

void Label::SetBackColor(Color color) {
  if (color == backColor_) return;
  backColor_ = color;
  Notify(Change::Style);
}

void Label::SetTransparent(bool transparent) {
  if (transparent == transparent_) return;
  transparent_ = transparent;
  Notify(Change::Style);
}

void Label::SetFont(const Font& font) {
  if (font == font_) return;
  font_ = font;
  // The font affects the measured extent, so an auto-size label is refitted before Style is sent.
  Fit();
  Notify(Change::Style);
}

void Label::SetUnderline(bool underline) {
  if (underline == font_.underline) return;
  // Goes through SetFont, so toggling underline also refits and sends Style.
  Font f = font_;
  f.underline = underline;
  SetFont(f);
}

void Label::SetAutoSize(bool autoSize) {
  // There is no equality check, so every call refits. Turning auto-size off keeps the current
  // size.
  autoSize_ = autoSize;
  Fit();
}

void Label::Fit() {
  if (!autoSize_) return;
  Form* form = OwnerForm();
  // Measuring needs the form's text service and dpi. A label not yet on a form keeps its size
  // until a later caption, font or auto-size change.
  if (form == nullptr) return;
  const TextExtent extent = form->Text().Measure(font_.AtDpi(form->Dpi()), caption_, 0);
  // The fractional pixel extent is rounded up before converting, so a width of 40.2 pixels becomes
  // 41 and the text is not cut off.
  const int width = PixelsToTwips(static_cast<int>(std::ceil(extent.width)), form->Dpi());
  const int height = PixelsToTwips(static_cast<int>(std::ceil(extent.height)), form->Dpi());
  // Keeps the top-left corner and replaces only the size.
  Move(Left(), Top(), width, height);
}

void Image::SetPictureName(std::string_view name) {
  if (name == picture_) return;
  picture_ = name;
  Notify(Change::Picture);
}

void Shape::SetBorderColor(Color color) {
  if (color == borderColor_) return;
  borderColor_ = color;
  Notify(Change::Style);
}

void Shape::SetFill(bool filled, Color color) {
  if (filled == filled_ && color == fillColor_) return;
  filled_ = filled;
  fillColor_ = color;
  Notify(Change::Style);
}

void CheckBox::SetCaption(std::string_view caption) {
  if (caption == caption_) return;
  caption_ = caption;
  Notify(Change::Caption);
}

bool CheckBox::SetValue(int value) {
  // Values outside 0..2 are rejected and leave the box unchanged.
  if (value < 0 || value > 2) return false;
  if (value == value_) return true;
  value_ = value;
  Notify(Change::Value);
  // Click follows the Value notice and fires for program changes too, but not when the value was
  // already equal.
  RaiseClick();
  return true;
}

void CheckBox::UserToggle() {
  // A disabled box ignores the click. Otherwise 1 becomes 0, and 0 or 2 becomes 1.
  if (!Enabled()) return;
  (void)SetValue(value_ == 1 ? 0 : 1);
}

void CheckBox::SetFlat(bool flat) {
  if (flat == flat_) return;
  flat_ = flat;
  Notify(Change::Style);
}

void ComboBox::AddItem(std::string_view item) {
  items_.emplace_back(item);
  Notify(Change::Items);
}

bool ComboBox::SetText(std::string_view text) {
  // Only an exact match of an existing entry is accepted.
  if (std::find(items_.begin(), items_.end(), text) == items_.end()) return false;
  if (text == text_) return true;
  text_ = text;
  Notify(Change::Text);
  return true;
}

void ComboBox::UserSelected(int position) {
  if (position < 0 || position >= static_cast<int>(items_.size())) return;
  // Only the model's text changes here. No Text notice is sent to the peer.
  text_ = items_[static_cast<size_t>(position)];
}

int ComboBox::SelectedIndex() const {
  // The index is found by searching for the text, so with duplicate entries it is the first
  // matching position.
  auto it = std::find(items_.begin(), items_.end(), text_);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TextBox::Refresh() {
  // The text is read back only after a user edit and only when a text peer exists. stale_ is
  // cleared in every case.
  if (stale_ && textPeer_ != nullptr) text_ = textPeer_->ReadText();
  stale_ = false;
}

const std::string& TextBox::Text() {
  Refresh();
  return text_;
}

void TextBox::SetText(std::string_view text) {
  // A pending user edit is discarded, and the program's text wins.
  stale_ = false;
  text_ = text;
  // Clamps the selection to the new text: a start of 10 with new text "abc" becomes 3.
  selStart_ = std::min(selStart_, text_.size());
  Notify(Change::Text);
}

void TextBox::Append(std::string_view text) {
  // Refreshes first, so the appended text follows the user's edits rather than an older copy.
  Refresh();
  text_ += text;
  // The peer is sent the appended piece directly, not a Text notice that would rewrite everything.
  if (textPeer_ != nullptr) textPeer_->AppendText(text);
}

std::size_t TextBox::TextLength() {
  Refresh();
  return text_.size();
}

void TextBox::SetSelectionStart(std::size_t position) {
  Refresh();
  // A position past the end is clamped to the length.
  selStart_ = std::min(position, text_.size());
  if (textPeer_ != nullptr) textPeer_->SetSelectionStart(selStart_);
}

AccessibleRole Label::KindRole() const {
  // The role follows the cursor, so changing the cursor later changes the role.
  return MouseCursor() == Cursor::Link ? AccessibleRole::Link : AccessibleRole::StaticText;
}

unsigned Label::KindStates() const {
  // Uses Role(), so a role set explicitly to Link also reports the linked state.
  return Role() == AccessibleRole::Link ? accessible_state::kLinked : accessible_state::kReadOnly;
}

unsigned CheckBox::KindStates() const {
  // 1 reports checked, 2 reports mixed, and 0 reports no kind state.
  if (value_ == 1) return accessible_state::kChecked;
  return value_ == 2 ? accessible_state::kMixed : 0;
}

// Reading what the screen shows refreshes the kept copy; nothing of the box changes.
std::string TextBox::AccessibleValue() const { return const_cast<TextBox*>(this)->Text(); }

}  // namespace zv::forms
