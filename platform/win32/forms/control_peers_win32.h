// Peers of the controls that are real platform windows: check boxes, drop-down lists, text boxes.
#pragma once

#include "platform/win32/forms/forms_backend_win32.h"

namespace zv::platform {

// A BUTTON window for a check box: the caption, flat style and three-state value flow from the
// model to the window, clicks go back through UserToggle, and colours come from the box's own back
// and fore colours.
class CheckBoxWindowPeer final : public ChildWindowPeer {
 public:
  CheckBoxWindowPeer(Win32FormsBackend& backend, forms::CheckBox& box, HWND parent);
  void OnCommand(WORD code) override;
  HBRUSH OnColor(HDC dc) override;

 private:
  void Mirror(forms::Change what) override;
  forms::CheckBox& box_;
};

// A drop-down list window whose entries and selection follow the model; the user's choice goes
// back through UserSelected.
class ComboBoxWindowPeer final : public ChildWindowPeer {
 public:
  ComboBoxWindowPeer(Win32FormsBackend& backend, forms::ComboBox& combo, HWND parent);
  void OnCommand(WORD code) override;

 private:
  void Mirror(forms::Change what) override;
  forms::ComboBox& combo_;
};

// Also the text box's text peer, so the model reads, appends and places the caret through this
// window.
class TextBoxWindowPeer final : public ChildWindowPeer, public forms::TextBoxPeer {
 public:
  TextBoxWindowPeer(Win32FormsBackend& backend, forms::TextBox& text, HWND parent);
  void Changed(forms::Change what) override;
  std::string ReadText() override;
  void AppendText(std::string_view text) override;
  void SetSelectionStart(std::size_t position) override;
  void OnCommand(WORD code) override;

 private:
  void Mirror(forms::Change what) override;
  forms::TextBox& text_;
};

}  // namespace zv::platform
