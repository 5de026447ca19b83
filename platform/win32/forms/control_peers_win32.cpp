// The platform's own controls behind check boxes, drop-down lists and text boxes.
#include "platform/win32/forms/control_peers_win32.h"

#include "platform/win32/forms/accessible_object_win32.h"
#include "platform/win32/forms/input_state_win32.h"
#include "platform/win32/text_win32.h"

namespace zv::platform {
namespace {

// Property under which each subclassed window keeps its peer, so SubclassProc can find the peer
// from the window handle.
constexpr wchar_t kPeerProperty[] = L"ZorvanePeer";

}  // namespace

// Style bits follow the model's TabStop, Visible and Enabled, and the bounds come from
// PlacedBounds, so a drop-down list's window includes its list. If creation fails, hwnd_ stays
// null and the methods that check it do nothing. Subclassing comes last, so messages sent during
// CreateWindowExW reach only the class's own procedure.
void ChildWindowPeer::Create(HWND parent, const wchar_t* windowClass, DWORD style, DWORD exStyle,
                             const std::string& text, const Font& font, int extraHeight) {
  font_ = font;
  extraHeight_ = extraHeight;
  style |= WS_CHILD;
  if (control_.TabStop()) style |= WS_TABSTOP;
  if (control_.Visible()) style |= WS_VISIBLE;
  if (!control_.Enabled()) style |= WS_DISABLED;
  const Rect r = PlacedBounds();
  hwnd_ = CreateWindowExW(exStyle, windowClass, Widen(text).c_str(), style, r.left, r.top, r.Width(),
                          r.Height(), parent, nullptr, backend_.Instance(), nullptr);
  if (hwnd_ == nullptr) return;
  ApplyFont();
  // The platform's own controls are subclassed so that readers get the model's object, named by its label.
  SetPropW(hwnd_, kPeerProperty, this);
  // SetWindowLongPtrW returns the previous procedure, which OnMessage forwards everything else to.
  ownProcedure_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ChildWindowPeer::SubclassProc)));
}

LRESULT CALLBACK ChildWindowPeer::SubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Without the property no peer can be found, and the message falls back to DefWindowProcW.
  auto* self = static_cast<ChildWindowPeer*>(GetPropW(hwnd, kPeerProperty));
  if (self == nullptr) return DefWindowProcW(hwnd, msg, wParam, lParam);
  // WM_NCDESTROY is the window's last message, so the original procedure and the property are
  // restored before it is forwarded, and no later call reaches this peer.
  if (msg == WM_NCDESTROY) {
    const WNDPROC own = self->ownProcedure_;
    SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(own));
    RemovePropW(hwnd, kPeerProperty);
    return CallWindowProcW(own, hwnd, msg, wParam, lParam);
  }
  return self->OnMessage(msg, wParam, lParam);
}

LRESULT ChildWindowPeer::OnMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_GETOBJECT) {
    // AnswerGetObject returns 0 for objects it does not answer, and the control's own procedure
    // then answers them.
    if (const LRESULT answer = AnswerGetObject(backend_, control_, wParam, lParam)) return answer;
  }
  return CallWindowProcW(ownProcedure_, hwnd_, msg, wParam, lParam);
}

Rect ChildWindowPeer::PlacedBounds() const {
  Rect r = control_.PixelBounds();
  // extraHeight_ is in pixels at 96 dpi; going through twips rescales it to the control's dpi, so
  // 160 becomes 240 at 144 dpi.
  r.bottom += TwipsToPixels(PixelsToTwips(extraHeight_), control_.Dpi());
  return r;
}

void ChildWindowPeer::Place() {
  const Rect r = PlacedBounds();
  SetWindowPos(hwnd_, nullptr, r.left, r.top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
}

void ChildWindowPeer::ApplyFont() {
  // Records the dpi the font was made for, so Changed rebuilds the font only when the dpi differs.
  fontDpi_ = control_.Dpi();
  SendMessageW(hwnd_, WM_SETFONT,
               reinterpret_cast<WPARAM>(backend_.Resources().FontFor(font_.AtDpi(fontDpi_))), TRUE);
}

// updating_ is raised while the window is brought in line with the model, so the notifications
// this causes are not taken as user actions by OnCommand. Non-bounds changes go to
// MirrorChildWindow first, and to Mirror only when it returns false.
void ChildWindowPeer::Changed(forms::Change what) {
  if (hwnd_ == nullptr) return;
  updating_ = true;
  if (what == forms::Change::Bounds) {
    Place();
    if (control_.Dpi() != fontDpi_) ApplyFont();
  } else if (!MirrorChildWindow(hwnd_, control_, what)) {
    Mirror(what);
  }
  updating_ = false;
}

HBRUSH ChildWindowPeer::OnColor(HDC dc) {
  const COLORREF back = backend_.Resolve(SystemColor(syscolor::kWindow));
  SetBkColor(dc, back);
  return backend_.Resources().BrushFor(back);
}

CheckBoxWindowPeer::CheckBoxWindowPeer(Win32FormsBackend& backend, forms::CheckBox& box, HWND parent)
    : ChildWindowPeer(backend, box), box_(box) {
  // Three states, so that a grey value shows grey; the model decides what a click makes of it.
  Create(parent, L"BUTTON", BS_3STATE | (box.Flat() ? BS_FLAT : 0), 0, box.Caption(), box.GetFont());
  Mirror(forms::Change::Value);
}

void CheckBoxWindowPeer::Mirror(forms::Change what) {
  if (what == forms::Change::Caption) SetWindowTextW(hwnd_, Widen(box_.Caption()).c_str());
  if (what == forms::Change::Style) {
    const LONG_PTR style = GetWindowLongPtrW(hwnd_, GWL_STYLE);
    // Adds or clears BS_FLAT in the existing style, then repaints so the new look shows.
    SetWindowLongPtrW(hwnd_, GWL_STYLE, box_.Flat() ? (style | BS_FLAT) : (style & ~LONG_PTR{BS_FLAT}));
    InvalidateRect(hwnd_, nullptr, TRUE);
  }
  if (what == forms::Change::Value) {
    // A value of 1 is checked, 2 is grey, and any other value is unchecked.
    const WPARAM state =
        box_.Value() == 1 ? BST_CHECKED : (box_.Value() == 2 ? BST_INDETERMINATE : BST_UNCHECKED);
    SendMessageW(hwnd_, BM_SETCHECK, state, 0);
  }
}

void CheckBoxWindowPeer::OnCommand(WORD code) {
  if (code == BN_CLICKED && !updating_) box_.UserToggle();
}

HBRUSH CheckBoxWindowPeer::OnColor(HDC dc) {
  const COLORREF back = backend_.Resolve(box_.BackColor());
  SetBkColor(dc, back);
  SetTextColor(dc, backend_.Resolve(box_.ForeColor()));
  return backend_.Resources().BrushFor(back);
}

ComboBoxWindowPeer::ComboBoxWindowPeer(Win32FormsBackend& backend, forms::ComboBox& combo, HWND parent)
    : ChildWindowPeer(backend, combo), combo_(combo) {
  // The window of a drop-down list includes its list.
  constexpr int kDroppedListHeight = 160;  // pixels at 96 dpi: the four entries with room to spare
  // CBS_DROPDOWNLIST has no edit field, so the window is created with no text and shows only the
  // selected entry.
  Create(parent, L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL, 0, "", combo.GetFont(), kDroppedListHeight);
  Mirror(forms::Change::Items);
}

void ComboBoxWindowPeer::Mirror(forms::Change what) {
  if (what == forms::Change::Items) {
    // The list is rebuilt from scratch on every Items change, and then the selection is set again.
    SendMessageW(hwnd_, CB_RESETCONTENT, 0, 0);
    for (const std::string& item : combo_.Items()) {
      SendMessageW(hwnd_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(item).c_str()));
    }
  }
  if (what == forms::Change::Items || what == forms::Change::Text) {
    // A SelectedIndex of -1 becomes CB_SETCURSEL's -1, which clears the selection.
    SendMessageW(hwnd_, CB_SETCURSEL, static_cast<WPARAM>(combo_.SelectedIndex()), 0);
  }
}

void ComboBoxWindowPeer::OnCommand(WORD code) {
  if (code == CBN_SELCHANGE && !updating_) {
    // CB_GETCURSEL gives CB_ERR, which is -1, when no entry is selected, and that -1 is passed on.
    combo_.UserSelected(static_cast<int>(SendMessageW(hwnd_, CB_GETCURSEL, 0, 0)));
  }
}

TextBoxWindowPeer::TextBoxWindowPeer(Win32FormsBackend& backend, forms::TextBox& text, HWND parent)
    : ChildWindowPeer(backend, text), text_(text) {
  // ES_WANTRETURN makes Enter insert a line break in the control.
  Create(parent, L"EDIT", ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL, 0, "", text.GetFont());
  // The default limit of about 32,000 characters would make appends fail silently.
  SendMessageW(hwnd_, EM_SETLIMITTEXT, 0, 0);
}

std::string TextBoxWindowPeer::ReadText() {
  if (hwnd_ == nullptr) return {};
  // Room for the terminating NUL that GetWindowTextW writes; the resize then keeps only the
  // characters it copied.
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(hwnd_)) + 1, L'\0');
  text.resize(static_cast<size_t>(GetWindowTextW(hwnd_, text.data(), static_cast<int>(text.size()))));
  return Narrow(text);
}

void TextBoxWindowPeer::AppendText(std::string_view text) {
  if (hwnd_ == nullptr) return;
  updating_ = true;
  // The caret is put at the end and the empty selection replaced, so the text is added without
  // resetting the contents. updating_ keeps the resulting EN_CHANGE from reaching UserEdited. The
  // model's text is not updated here.
  const int end = GetWindowTextLengthW(hwnd_);
  SendMessageW(hwnd_, EM_SETSEL, end, end);
  SendMessageW(hwnd_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(Widen(text).c_str()));
  updating_ = false;
}

void TextBoxWindowPeer::SetSelectionStart(std::size_t position) {
  if (hwnd_ == nullptr) return;
  // The model counts UTF-8 bytes, the control UTF-16 units; the end needs no counting.
  const std::string& text = text_.Text();
  // Example: with model text "é1", where é is two bytes, position 2 widens "é" to one UTF-16 unit.
  // A position at or past the end maps to the window's length.
  const auto units = position >= text.size()
                         ? static_cast<WPARAM>(GetWindowTextLengthW(hwnd_))
                         : static_cast<WPARAM>(Widen(std::string_view(text).substr(0, position)).size());
  SendMessageW(hwnd_, EM_SETSEL, units, units);
  SendMessageW(hwnd_, EM_SCROLLCARET, 0, 0);
}

void TextBoxWindowPeer::Changed(forms::Change what) { ChildWindowPeer::Changed(what); }

void TextBoxWindowPeer::Mirror(forms::Change what) {
  // Setting the window text raises EN_CHANGE, which Changed's updating_ flag keeps away from
  // UserEdited.
  if (what == forms::Change::Text) SetWindowTextW(hwnd_, Widen(text_.Text()).c_str());
}

void TextBoxWindowPeer::OnCommand(WORD code) {
  if (code == EN_CHANGE && !updating_) text_.UserEdited();
}

}  // namespace zv::platform
