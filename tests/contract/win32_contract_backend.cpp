// The contract tests' backend over the real Win32 runtime: real windows on a private display, keys and
// typing through the platform's input queue (SendInput), the program's own message dispatch, real time.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "platform/forms/accessibility.h"
#include "platform/forms/hosted_control.h"
#include "platform/forms/keys.h"
#include "platform/win32/forms/control_peers_win32.h"
#include "platform/win32/forms/forms_backend_win32.h"
#include "platform/win32/forms/gdi_handles.h"
#include "platform/win32/forms/gdi_text_renderer_win32.h"
#include "platform/win32/forms/popup_menu_win32.h"
#include "platform/win32/forms/runtime_win32.h"
#include "platform/win32/forms/window_hooks_win32.h"
#include "platform/win32/text_win32.h"
#include "tests/contract/contract_backend.h"
// After windows.h, which it needs.
#include <oleacc.h>

namespace zv::contract {
namespace {

using namespace zv::platform;

// How long PumpUntil waits.
constexpr DWORD kBudgetMs = 5000;
// Input is handled once the queue has stayed empty this long.
constexpr DWORD kSettleMs = 60;
// A message box still open after this long is closed, so that a test fails instead of hanging.
constexpr DWORD kMessageBoxLimitMs = 8000;

// Callback for EnumThreadWindows. "#32770" is the dialog class that message boxes use. The first
// visible window of that class is written through the LPARAM pointer, and FALSE stops the
// enumeration there. Hidden dialogs and windows of other classes return TRUE, so the search goes
// on.
BOOL CALLBACK TakeMessageBox(HWND hwnd, LPARAM found) {
  wchar_t name[16] = {};
  GetClassNameW(hwnd, name, 16);
  if (std::wstring_view(name) != L"#32770" || !IsWindowVisible(hwnd)) return TRUE;
  *reinterpret_cast<HWND*>(found) = hwnd;
  return FALSE;
}

// Looks only at the calling thread's windows and gives nullptr when no visible dialog is open.
HWND FindMessageBox() {
  HWND found = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), TakeMessageBox, reinterpret_cast<LPARAM>(&found));
  return found;
}

// A thread timer: it is served by every loop of the thread, message boxes' included.
DWORD messageBoxSince = 0;
// messageBoxSince holds the tick at which a box was first seen; zero means none is being timed.
// The unsigned subtraction stays right across tick wraparound. Example: a box first seen at 1000
// is still open at 9000, so 8000 is not below the limit and the box is closed. After that the time
// is reset so that the next box gets a full limit of its own.
void CALLBACK Watchdog(HWND, UINT, UINT_PTR, DWORD now) {
  HWND box = FindMessageBox();
  if (box == nullptr) {
    messageBoxSince = 0;
    return;
  }
  if (messageBoxSince == 0) messageBoxSince = now;
  if (now - messageBoxSince < kMessageBoxLimitMs) return;
  ADD_FAILURE() << "a message box stayed open; closed by the watchdog";
  PostMessageW(box, WM_COMMAND, IDOK, 0);
  messageBoxSince = 0;
}

// Readers hear of the focus through an out-of-context event hook, served by the thread's message loop.
std::vector<std::string> focusEvents;
// Appends to focusEvents the accessible name of each object that took the focus, or "(no object)"
// or "(no name)" when it cannot be read. TakeFocusEvents drains the list. The hook is out of
// context, so this only runs while the thread pumps messages.
void CALLBACK FocusEvent(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD) {
  IAccessible* accessible = nullptr;
  VARIANT id;
  VariantInit(&id);
  if (FAILED(AccessibleObjectFromEvent(window, static_cast<DWORD>(object), static_cast<DWORD>(child),
                                       &accessible, &id))) {
    focusEvents.push_back("(no object)");
    return;
  }
  BSTR name = nullptr;
  focusEvents.push_back(accessible->get_accName(id, &name) == S_OK && name != nullptr
                            ? Narrow(std::wstring_view(name, SysStringLen(name)))
                            : std::string("(no name)"));
  SysFreeString(name);
  VariantClear(&id);
  accessible->Release();
}

// Arrow keys are sent as extended keys, so they arrive as the dedicated arrow keys and not as
// their numeric-keypad twins.
bool IsExtendedKey(int keyCode) { return forms::key::IsArrow(keyCode); }

// Fills in both the virtual key and its scan code, so the receiver sees the same values a real key
// press would carry.
void AddKey(std::vector<INPUT>& inputs, int keyCode, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = static_cast<WORD>(keyCode);
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(static_cast<UINT>(keyCode), MAPVK_VK_TO_VSC));
  input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (IsExtendedKey(keyCode) ? KEYEVENTF_EXTENDEDKEY : 0);
  inputs.push_back(input);
}

class Win32ContractBackend final : public ContractBackend {
 public:
  // Members are built in declaration order, not in the order of this list. runtime_ only stores
  // the addresses of members built later. text_ is declared after measureDc_ and backend_, so both
  // exist before text_ uses them.
  Win32ContractBackend()
      : instance_(GetModuleHandleW(nullptr)),
        timers_(instance_),
        pictures_(instance_),
        runtime_{&text_,     &timers_, &messages_, &loop_,  &app_,
                 &pictures_, &colors_, &menus_,    &hooks_, &backend_},
        backend_(instance_, runtime_),
        measureDc_(CreateCompatibleDC(nullptr)),
        text_(measureDc_.get(), backend_.Resources()) {
    // A thread timer with no window fires about every 500 ms. A stuck box is therefore closed
    // within about half a second of the limit.
    watchdog_ = SetTimer(nullptr, 0, 500, Watchdog);
    CoInitialize(nullptr);
    focusHook_ = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, FocusEvent,
                                 GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  }
  // Clears the global focusEvents so the next backend starts empty. It destroys any dialog still
  // shown, then the forms.
  ~Win32ContractBackend() override {
    KillTimer(nullptr, watchdog_);
    if (focusHook_ != nullptr) UnhookWinEvent(focusHook_);
    focusEvents.clear();
    for (HWND box = FindMessageBox(); box != nullptr; box = FindMessageBox()) DestroyWindow(box);
    forms_.clear();
  }

  std::string Name() const override { return "win32"; }
  forms::Runtime& Runtime() override { return runtime_; }

  // Each form is owned by forms_, so the returned reference stays valid for the backend's
  // lifetime. CountPaints follows Load because it hooks the windows that WindowOf finds through
  // the controls' peers. The wait for the foreground matters: SendInput delivers keys to the
  // foreground window.
  forms::Form& Open(const forms::FormDefinition& definition, const forms::HostedFactory& hosted) override {
    forms_.push_back(std::make_unique<forms::Form>(runtime_, definition.name));
    forms::Form& form = *forms_.back();
    EXPECT_TRUE(forms::BuildForm(definition, form, hosted)) << definition.name;
    backend_.Load(form);
    CountPaints(form);
    form.Show();
    HWND window = reinterpret_cast<HWND>(form.Handle());
    EXPECT_TRUE(PumpUntil([&] { return IsWindowVisible(window) && GetForegroundWindow() == window; }))
        << "the form did not come to the front";
    Settle();
    return form;
  }

  // A windowless control's focus is the form's to give: its container's window takes the keyboard.
  void Focus(forms::Control& control) override {
    // A windowless control has no window to take SetFocus, so the form records it as focused
    // instead.
    if (control.IsWindowless()) {
      control.OwnerForm()->Focus(control);
    } else {
      SetFocus(WindowOf(control));
    }
    Settle();
  }
  // Windowless focus is checked first. While a windowless control has the focus, GetFocus returns
  // its container's window, which would name the container. The result is empty when nothing of
  // these forms has the focus.
  std::string FocusedName() override {
    HWND focus = GetFocus();
    for (const auto& form : forms_) {
      if (const forms::Control* windowless = form->WindowlessFocus()) return windowless->Name();
    }
    for (const auto& form : forms_) {
      if (forms::Control* c = ControlWithWindow(*form, focus)) return c->Name();
    }
    return {};
  }
  // Role and state are kept only when they come back as VT_I4. The location arrives as x, y, width
  // and height and is stored as left, top, right and bottom. With no accessible object, a default
  // ReadElement is returned.
  ReadElement Read(forms::Control& control) override {
    ReadElement read;
    Element e = ElementOf(control);
    if (e.object == nullptr) return read;
    VARIANT v;
    VariantInit(&v);
    if (e.object->get_accRole(e.id, &v) == S_OK && v.vt == VT_I4) read.role = static_cast<unsigned>(v.lVal);
    VariantInit(&v);
    if (e.object->get_accState(e.id, &v) == S_OK && v.vt == VT_I4) read.state = static_cast<unsigned>(v.lVal);
    read.name = Text(e, &IAccessible::get_accName);
    read.value = Text(e, &IAccessible::get_accValue);
    read.defaultAction = Text(e, &IAccessible::get_accDefaultAction);
    LONG x = 0, y = 0, w = 0, h = 0;
    if (e.object->accLocation(&x, &y, &w, &h, e.id) == S_OK) read.screen = {x, y, x + w, y + h};
    e.object->Release();
    return read;
  }
  // Performs the default action the way a screen reader would, then settles so the handler's
  // effects are visible.
  void PressAsReader(forms::Control& control) override {
    Element e = ElementOf(control);
    if (e.object == nullptr) return;
    EXPECT_EQ(e.object->accDoDefaultAction(e.id), S_OK) << control.Name();
    e.object->Release();
    Settle();
  }
  // Settles first, so focus events still waiting in the queue are recorded before the list is
  // taken and emptied.
  std::vector<std::string> TakeFocusEvents() override {
    Settle();
    return std::exchange(focusEvents, {});
  }

  // All inputs go out as one SendInput batch. Modifiers go down before the key and come up after
  // it, in reverse order. Example: Ctrl+Shift+Tab gives Ctrl down, Shift down, Tab down, Tab up,
  // Shift up, Ctrl up.
  void PressKey(int keyCode, int modifiers) override {
    const bool shift = (modifiers & forms::kShiftMask) != 0;
    const bool control = (modifiers & forms::kCtrlMask) != 0;
    std::vector<INPUT> inputs;
    if (control) AddKey(inputs, VK_CONTROL, false);
    if (shift) AddKey(inputs, VK_SHIFT, false);
    AddKey(inputs, keyCode, false);
    AddKey(inputs, keyCode, true);
    if (shift) AddKey(inputs, VK_SHIFT, true);
    if (control) AddKey(inputs, VK_CONTROL, true);
    Send(inputs);
  }
  // Clicks are posted messages rather than injected input, so the mouse pointer never moves. The
  // coordinates are client coordinates of the target window. A windowless control is clicked at
  // the centre of its bounds inside its container's window; a windowed one at the centre of its
  // own client area. Example: bounds 10,40 to 130,70 give 70,55.
  void Click(forms::Control& control) override {
    HWND window = control.IsWindowless() ? WindowOf(*control.Parent()) : WindowOf(control);
    const Rect r = control.PixelBounds();
    const Point middle = control.IsWindowless() ? Point{r.left + r.Width() / 2, r.top + r.Height() / 2}
                                                : Point{r.Width() / 2, r.Height() / 2};
    const LPARAM at = MAKELPARAM(middle.x, middle.y);
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(window, WM_LBUTTONUP, 0, at);
    Settle();
  }
  // The caret is moved to the end first, so the text is appended. Each UTF-16 unit is sent as a
  // Unicode down/up pair with the character in wScan, so a character outside the BMP goes as two
  // units.
  void TypeAtEnd(forms::TextBox& box, std::string_view text) override {
    HWND edit = WindowOf(box);
    SetFocus(edit);
    const WPARAM end = static_cast<WPARAM>(GetWindowTextLengthW(edit));
    SendMessageW(edit, EM_SETSEL, end, end);
    std::vector<INPUT> inputs;
    for (wchar_t ch : Widen(text)) {
      for (bool up : {false, true}) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wScan = ch;
        input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
        inputs.push_back(input);
      }
    }
    Send(inputs);
  }

  // done is tested after each round of dispatch. Between rounds the loop waits at most 10 ms for
  // input. It returns false once more than 5000 ms have passed without done becoming true.
  bool PumpUntil(const std::function<bool()>& done) override {
    const DWORD start = GetTickCount();
    for (;;) {
      loop_.DoEvents();
      if (done()) return true;
      if (GetTickCount() - start > kBudgetMs) return false;
      MsgWaitForMultipleObjectsEx(0, nullptr, 10, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
  }
  // Because PumpUntil gives up after its budget, any request longer than about 5 s ends early.
  void PumpFor(int milliseconds) override {
    const DWORD start = GetTickCount();
    PumpUntil([&] { return GetTickCount() - start >= static_cast<DWORD>(milliseconds); });
  }
  void CloseMessageBox() override {
    if (HWND box = FindMessageBox()) PostMessageW(box, WM_COMMAND, IDOK, 0);
  }
  // Sends WM_DPICHANGED with the same dpi for x and y, and the window's current rectangle as the
  // suggested one. Any new size therefore comes from the form's own handling of the message.
  void MoveToDpi(forms::Form& form, int dpi) override {
    HWND window = WindowOf(form);
    RECT suggested{};
    GetWindowRect(window, &suggested);
    SendMessageW(window, 0x02E0 /* WM_DPICHANGED */, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(&suggested));
    Settle();
  }

  // Maps the button state onto 0 unchecked, 1 checked and 2 indeterminate.
  int ShownCheckState(forms::CheckBox& box) override {
    const LRESULT state = SendMessageW(WindowOf(box), BM_GETCHECK, 0, 0);
    return state == BST_INDETERMINATE ? 2 : (state == BST_CHECKED ? 1 : 0);
  }
  bool ShownFlat(forms::CheckBox& box) override {
    return (GetWindowLongPtrW(WindowOf(box), GWL_STYLE) & BS_FLAT) != 0;
  }
  bool ShownEnabled(forms::Control& control) override { return IsWindowEnabled(WindowOf(control)) != FALSE; }
  Size ShownClientSize(forms::Form& form) override {
    RECT r{};
    GetClientRect(WindowOf(form), &r);
    return {r.right, r.bottom};
  }
  // The window's screen rectangle is mapped into its parent's client coordinates; the RECT is
  // passed as two POINTs.
  Rect ShownBounds(forms::Control& control) override {
    HWND window = WindowOf(control);
    RECT r{};
    GetWindowRect(window, &r);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right, r.bottom};
  }
  // Returns the font's lfHeight, where a negative value is the character height in pixels, for
  // example -12 for 9 points at 96 dpi. It returns 0 when the control reports no font, which the
  // DPI test treats as nothing to compare.
  int ShownFontHeight(forms::Control& control) override {
    const auto font = reinterpret_cast<HFONT>(SendMessageW(WindowOf(control), WM_GETFONT, 0, 0));
    LOGFONTW description{};
    if (font == nullptr || GetObjectW(font, sizeof(description), &description) == 0) return 0;
    return description.lfHeight;
  }
  std::string ShownText(forms::TextBox& box) override { return Narrow(EditText(WindowOf(box))); }
  // EM_GETSEL reports the caret as a UTF-16 offset. Narrowing the text before it gives the offset
  // in UTF-8 bytes. Example: after "开机" the offset 2 becomes 6.
  std::size_t ShownCaret(forms::TextBox& box) override {
    HWND edit = WindowOf(box);
    DWORD start = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
    return Narrow(EditText(edit).substr(0, start)).size();
  }
  // UpdateWindow paints any invalid region now, so a pending paint is counted before the total is
  // read. A window that was never hooked reads as 0.
  int Paints(forms::Container& surface) override {
    HWND window = WindowOf(surface);
    Settle();
    UpdateWindow(window);
    return paints_[window];
  }

 private:
  // One extra slot gives room for the terminator. The string is then cut to the count actually
  // copied.
  static std::wstring EditText(HWND edit) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
    return text;
  }

  // The object a reader gets from the control's window, or from its container's as one of its children.
  struct Element {
    // Owned reference; whoever gets the Element must Release it when object is not null.
    IAccessible* object = nullptr;
    VARIANT id{};
  };
  // A windowless control is reached as a numbered child of its container's client object; a
  // windowed one as the window's own object. On failure a test failure is recorded and object is
  // null, which every caller checks.
  static Element ElementOf(forms::Control& control) {
    Element e;
    const bool windowless = control.IsWindowless();
    HWND window = windowless ? WindowOf(*control.Parent()) : WindowOf(control);
    e.id.vt = VT_I4;
    e.id.lVal = windowless ? forms::AccessibleChildId(control) : CHILDID_SELF;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&e.object)))) {
      ADD_FAILURE() << "no accessible object for " << control.Name();
      e.object = nullptr;
    }
    return e;
  }
  // getter is one of IAccessible's text properties. A failed call or a null BSTR gives an empty
  // string; otherwise the BSTR is converted to UTF-8 and freed.
  static std::string Text(const Element& e,
                          HRESULT (STDMETHODCALLTYPE IAccessible::*getter)(VARIANT, BSTR*)) {
    BSTR text = nullptr;
    if ((e.object->*getter)(e.id, &text) != S_OK || text == nullptr) return {};
    std::string utf8 = Narrow(std::wstring_view(text, SysStringLen(text)));
    SysFreeString(text);
    return utf8;
  }

  // A hosted control's window is its surface's, and null when it has no surface yet. Other
  // controls are found by the type of their peer. Anything else gives null.
  static HWND WindowOf(forms::Control& control) {
    if (control.Kind() == forms::ControlKind::Hosted) {
      forms::HostedSurface* surface = static_cast<forms::HostedControl&>(control).Surface();
      return surface != nullptr ? reinterpret_cast<HWND>(surface->WindowHandle()) : nullptr;
    }
    if (auto* child = dynamic_cast<ChildWindowPeer*>(control.Peer())) return child->Window();
    if (auto* surface = dynamic_cast<forms::FormPeer*>(control.Peer())) {
      return reinterpret_cast<HWND>(surface->Handle());
    }
    return nullptr;
  }

  // Searches depth-first in child order, going into PictureBox containers only. A null window
  // returns at once, so "no focus" never matches a control without a window.
  static forms::Control* ControlWithWindow(forms::Container& container, HWND window) {
    if (window == nullptr) return nullptr;
    for (const auto& child : container.Children()) {
      if (!child->IsWindowless() && WindowOf(*child) == window) return child.get();
      if (child->Kind() == forms::ControlKind::PictureBox) {
        if (forms::Control* c = ControlWithWindow(static_cast<forms::Container&>(*child), window)) return c;
      }
    }
    return nullptr;
  }

  // Every surface of the form counts its WM_PAINT messages.
  void CountPaints(forms::Container& surface) {
    // Each window's WM_PAINT messages are counted, then passed on to the procedure that was there
    // before. saved is shared because the lambda is built before Install returns the token it
    // needs to call. The recursion goes only into PictureBox children.
    HWND window = WindowOf(surface);
    paints_[window] = 0;
    auto saved = std::make_shared<std::uintptr_t>(0);
    *saved = hooks_.Install(reinterpret_cast<std::uintptr_t>(window),
                            [this, window, saved](std::uintptr_t hwnd, std::uint32_t msg, std::uintptr_t w,
                                                  std::intptr_t l) -> std::intptr_t {
                              if (msg == WM_PAINT) ++paints_[window];
                              return hooks_.CallSaved(*saved, hwnd, msg, w, l);
                            });
    for (const auto& child : surface.Children()) {
      if (child->Kind() == forms::ControlKind::PictureBox)
        CountPaints(static_cast<forms::Container&>(*child));
    }
  }

  // Checks that every input was injected, then waits for the effects to be handled.
  void Send(std::vector<INPUT>& inputs) {
    const UINT sent = SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    EXPECT_EQ(sent, inputs.size()) << "SendInput";
    Settle();
  }

  // Runs the loop until the queue has stayed empty for a while (input and what it caused handled).
  void Settle() {
    // HIWORD of GetQueueStatus tells which kinds of message are in the queue now. Every round of
    // dispatch restarts the quiet period. The method returns after 60 ms with nothing queued, or
    // after 5 s in any case. Example: input handled at 0 ms with nothing new afterwards returns at
    // about 60 ms.
    const DWORD start = GetTickCount();
    DWORD quietSince = GetTickCount();
    while (GetTickCount() - start < kBudgetMs) {
      if (HIWORD(GetQueueStatus(QS_ALLINPUT)) != 0) {
        loop_.DoEvents();
        quietSince = GetTickCount();
        continue;
      }
      if (GetTickCount() - quietSince >= kSettleMs) return;
      MsgWaitForMultipleObjectsEx(0, nullptr, 5, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
  }

  HINSTANCE instance_;
  Win32TimerService timers_;
  Win32MessageBoxes messages_;
  Win32EventLoop loop_;
  Win32Application app_;
  ResourcePictures pictures_;
  Win32SystemColors colors_;
  Win32PopupMenus menus_;
  Win32WindowProcedureHooks hooks_;
  // Bundles pointers to the services above and to backend_ and text_. Forms and the backend itself
  // reach the platform through it.
  forms::Runtime runtime_;
  Win32FormsBackend backend_;
  MemoryDcHandle measureDc_;
  GdiTextRenderer text_;
  UINT_PTR watchdog_ = 0;
  HWINEVENTHOOK focusHook_ = nullptr;
  // Keyed by window handle; filled in by CountPaints and read by Paints.
  std::map<HWND, int> paints_;
  // Keeps every opened form alive until the backend is destroyed.
  std::vector<std::unique_ptr<forms::Form>> forms_;
};

}  // namespace

// Each call builds a fresh backend with its own timer, hook and forms.
std::unique_ptr<ContractBackend> MakeContractBackend() { return std::make_unique<Win32ContractBackend>(); }

}  // namespace zv::contract
