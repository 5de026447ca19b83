// IAccessible over the forms model: the facts come from platform/forms/accessibility.h, the places on the
// screen and the windows from the Win32 backend.
#include "platform/win32/forms/accessible_object_win32.h"

#include <atomic>
#include <string>
#include <vector>

#include "platform/forms/accessibility.h"
#include "platform/forms/form.h"
#include "platform/forms/tab_order.h"
#include "platform/win32/forms/forms_backend_win32.h"

namespace zv::platform {
namespace {

// The control's client area on the screen: a form's own, any other control's bounds in its container's.
RECT ScreenBounds(const Win32FormsBackend& backend, const forms::Control& control) {
  // A form maps the two corners of its client rectangle to the screen.
  RECT r{};
  if (control.Parent() == nullptr) {
    HWND window = backend.WindowOf(control);
    if (window != nullptr) GetClientRect(window, &r);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&r), 2);
    return r;
  }
  // A child adds its bounds to its container's client origin. With the origin at (200, 100) and
  // bounds (10, 20, 110, 60), the result is (210, 120, 310, 160).
  POINT origin{0, 0};
  ClientToScreen(backend.WindowOf(*control.Parent()), &origin);
  const Rect bounds = control.PixelBounds();
  return {origin.x + bounds.left, origin.y + bounds.top, origin.x + bounds.right, origin.y + bounds.bottom};
}

// A control with a window of its own, or one that holds others, is an object; the rest are simple children.
bool IsObject(const Win32FormsBackend& backend, const forms::Control& control) {
  return backend.WindowOf(control) != nullptr || dynamic_cast<const forms::Container*>(&control) != nullptr;
}

// Used both for child ids and for the numbers that role and state return.
VARIANT ChildIdVariant(LONG id) {
  VARIANT v;
  v.vt = VT_I4;
  v.lVal = id;
  return v;
}

// One object per request over a single control. It starts with one reference, owned by whoever
// created it, and NewObject hands that reference to the caller.
class AccessibleObject final : public IAccessible {
 public:
  AccessibleObject(Win32FormsBackend& backend, forms::Control& control)
      : backend_(backend), control_(control) {}
  AccessibleObject(const AccessibleObject&) = delete;
  AccessibleObject& operator=(const AccessibleObject&) = delete;

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
    // All three interfaces give the same pointer, with a reference added for the caller.
    if (object == nullptr) return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) ||
        IsEqualIID(riid, IID_IAccessible)) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    // The object deletes itself on its last Release. Its destructor is private, so Release is the
    // only way it goes.
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  // IDispatch: readers call IAccessible directly; there is no type information to dispatch through.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (count == nullptr) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return E_NOTIMPL;
  }

  // IAccessible: the tree.
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    if (parent == nullptr) return E_POINTER;
    *parent = nullptr;
    // Every member checks Alive before it touches control_, because a reader may hold the object
    // after the control has been unloaded.
    if (!Alive()) return CO_E_OBJNOTCONNECTED;
    if (forms::Control* container = control_.Parent()) {
      *parent = NewObject(*container);
      return S_OK;
    }
    OleAccessibility* ole = OleAccessibility::Get();
    // A form has no container, so its parent is the standard object of its window.
    return ole != nullptr ? ole->WindowObject(backend_.WindowOf(control_), parent) : E_FAIL;
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    if (count == nullptr) return E_POINTER;
    *count = 0;
    if (!Alive()) return CO_E_OBJNOTCONNECTED;
    *count = static_cast<LONG>(Children().size());
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (!Alive()) return CO_E_OBJNOTCONNECTED;
    forms::Control* target = Target(child);
    if (target == nullptr) return E_INVALIDARG;
    // Asking for self or for a simple child gives S_FALSE, and the reader then addresses it by
    // child id through this object.
    if (target == &control_ || !IsObject(backend_, *target)) return S_FALSE;
    *object = NewObject(*target);
    return S_OK;
  }

  // IAccessible: the facts.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    return Text(child, name, [](const forms::AccessibleFacts& f) { return f.name; });
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return Text(child, value, [](const forms::AccessibleFacts& f) { return f.value; });
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    return Text(child, description, [](const forms::AccessibleFacts& f) { return f.description; });
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    return Text(child, shortcut, [](const forms::AccessibleFacts& f) { return f.keyboardShortcut; });
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return Text(child, action, [](const forms::AccessibleFacts& f) { return f.defaultAction; });
  }
  // There is never any help text or help topic, so both report S_FALSE with empty outputs.
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* help) override {
    if (help == nullptr) return E_POINTER;
    *help = nullptr;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, LONG* topic) override {
    if (file != nullptr) *file = nullptr;
    if (topic != nullptr) *topic = 0;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    // Role and state come back as VT_I4 numbers taken from Describe.
    return Number(child, role, [](const forms::AccessibleFacts& f) { return static_cast<LONG>(f.role); });
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return Number(child, state, [](const forms::AccessibleFacts& f) { return static_cast<LONG>(f.state); });
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    if (focus == nullptr) return E_POINTER;
    focus->vt = VT_EMPTY;
    if (!Alive()) return CO_E_OBJNOTCONNECTED;
    const forms::Form* form = control_.OwnerForm();
    forms::Control* focused = form != nullptr ? form->Focused() : nullptr;
    if (focused == nullptr) return S_FALSE;
    *focus = Reference(*focused);
    // Reference gives VT_EMPTY when the focused control lies outside this object's subtree, and
    // that is reported as S_FALSE.
    return focus->vt == VT_EMPTY ? S_FALSE : S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    if (selection == nullptr) return E_POINTER;
    selection->vt = VT_EMPTY;
    if (!Alive()) return CO_E_OBJNOTCONNECTED;
    // Only the first child that is both selected and visible is reported.
    for (forms::Control* child : Children()) {
      const unsigned state = forms::Describe(*child).state;
      if ((state & forms::accessible_state::kSelected) != 0 &&
          (state & forms::accessible_state::kInvisible) == 0) {
        *selection = Reference(*child);
        return S_OK;
      }
    }
    return S_FALSE;
  }

  // IAccessible: the place on the screen.
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override {
    if (left == nullptr || top == nullptr || width == nullptr || height == nullptr) return E_POINTER;
    if (!Alive()) return CO_E_OBJNOTCONNECTED;
    forms::Control* target = Target(child);
    if (target == nullptr) return E_INVALIDARG;
    const RECT r = ScreenBounds(backend_, *target);
    *left = r.left;
    *top = r.top;
    *width = r.right - r.left;
    *height = r.bottom - r.top;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* hit) override {
    if (hit == nullptr) return E_POINTER;
    hit->vt = VT_EMPTY;
    if (!Alive()) return CO_E_OBJNOTCONNECTED;
    // A point outside this object's own bounds is not a hit at all.
    const POINT point{x, y};
    const RECT own = ScreenBounds(backend_, control_);
    if (!PtInRect(&own, point)) return S_FALSE;
    const std::vector<forms::Control*> children = Children();
    // The children are searched from the last to the first, so where bounds overlap the later
    // child wins. Invisible children are skipped, and a point that falls on no child hits the
    // object itself.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      if ((forms::Describe(**it).state & forms::accessible_state::kInvisible) != 0) continue;
      const RECT r = ScreenBounds(backend_, **it);
      if (PtInRect(&r, point)) {
        *hit = Reference(**it);
        return S_OK;
      }
    }
    *hit = ChildIdVariant(CHILDID_SELF);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    if (end == nullptr) return E_POINTER;
    end->vt = VT_EMPTY;
    if (!Alive()) return CO_E_OBJNOTCONNECTED;
    const std::vector<forms::Control*> children = Children();
    const LONG count = static_cast<LONG>(children.size());
    LONG at = 0;
    // Child ids run from 1 to count. Next from id 2 gives 3, while next from id 3 with three
    // children gives 4, which is out of range and returns S_FALSE. Navigation from the object
    // itself is not supported.
    switch (direction) {
      case NAVDIR_FIRSTCHILD:
        at = 1;
        break;
      case NAVDIR_LASTCHILD:
        at = count;
        break;
      case NAVDIR_NEXT:
      case NAVDIR_PREVIOUS:
        if (start.vt != VT_I4 || start.lVal == CHILDID_SELF) return E_NOTIMPL;
        at = start.lVal + (direction == NAVDIR_NEXT ? 1 : -1);
        break;
      default:
        return E_NOTIMPL;
    }
    if (at < 1 || at > count) return S_FALSE;
    *end = Reference(*children[static_cast<std::size_t>(at - 1)]);
    return S_OK;
  }

  // IAccessible: acting.
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
    if (!Alive()) return CO_E_OBJNOTCONNECTED;
    forms::Control* target = Target(child);
    if (target == nullptr) return E_INVALIDARG;
    // Only taking the focus is supported, and only for a control that can take it.
    if ((flags & SELFLAG_TAKEFOCUS) == 0 || !forms::CanTakeFocus(*target)) return DISP_E_MEMBERNOTFOUND;
    target->OwnerForm()->Focus(*target);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    if (!Alive()) return CO_E_OBJNOTCONNECTED;
    forms::Control* target = Target(child);
    if (target == nullptr) return E_INVALIDARG;
    if (!target->HasDefaultAction() || target->OwnerForm() == nullptr) return DISP_E_MEMBERNOTFOUND;
    HWND form = backend_.WindowOf(*target->OwnerForm());
    // The action is posted to the form's window instead of run inside the reader's call.
    // RunDefaultAction checks the control again when the message arrives.
    return PostMessageW(form, kDefaultActionMessage, 0, reinterpret_cast<LPARAM>(target)) ? S_OK : E_FAIL;
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return DISP_E_MEMBERNOTFOUND; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return DISP_E_MEMBERNOTFOUND; }

 private:
  ~AccessibleObject() = default;

  // The control still has its window: the program has not unloaded it.
  bool Alive() const {
    // A windowless control has no window of its own, so it counts as alive while its container
    // still has one.
    const forms::Control* holder = control_.IsWindowless() ? control_.Parent() : &control_;
    return holder != nullptr && backend_.WindowOf(*holder) != nullptr;
  }

  std::vector<forms::Control*> Children() const {
    const auto* container = dynamic_cast<const forms::Container*>(&control_);
    return container != nullptr ? forms::AccessibleChildren(*container) : std::vector<forms::Control*>{};
  }

  // The control a child id names: this one for CHILDID_SELF, else one of its accessible children.
  forms::Control* Target(const VARIANT& child) const {
    // Child ids are 1-based, so id 1 is children[0], and any id outside the list gives null.
    if (child.vt != VT_I4) return nullptr;
    if (child.lVal == CHILDID_SELF) return &control_;
    const std::vector<forms::Control*> children = Children();
    if (child.lVal < 1 || child.lVal > static_cast<LONG>(children.size())) return nullptr;
    return children[static_cast<std::size_t>(child.lVal - 1)];
  }

  IDispatch* NewObject(forms::Control& control) const {
    return static_cast<IAccessible*>(new AccessibleObject(backend_, control));
  }

  // How this object refers to a control at or below it: itself, a simple child by its id, the child object
  // that holds it; nothing for a control elsewhere.
  VARIANT Reference(forms::Control& control) const {
    if (&control == &control_) return ChildIdVariant(CHILDID_SELF);
    forms::Control* child = &control;
    while (child != nullptr && child->Parent() != &control_) child = child->Parent();
    VARIANT v;
    v.vt = VT_EMPTY;
    if (child == nullptr) return v;
    // A direct child that is not an object is named by its id. Anything else, including a control
    // deeper down, is named by a new object for the direct child that holds it.
    if (child == &control && !IsObject(backend_, control))
      return ChildIdVariant(forms::AccessibleChildId(control));
    v.vt = VT_DISPATCH;
    v.pdispVal = NewObject(*child);
    return v;
  }

  template <class Field>
  HRESULT Text(const VARIANT& child, BSTR* out, Field field) const {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    if (!Alive()) return CO_E_OBJNOTCONNECTED;
    forms::Control* target = Target(child);
    if (target == nullptr) return E_INVALIDARG;
    const std::string text = field(forms::Describe(*target));
    // Empty text is reported as S_FALSE with a null string.
    if (text.empty()) return S_FALSE;
    OleAccessibility* ole = OleAccessibility::Get();
    *out = ole != nullptr ? ole->String(text) : nullptr;
    // A null string gives E_OUTOFMEMORY, and that includes the case where no OleAccessibility is
    // available.
    return *out != nullptr ? S_OK : E_OUTOFMEMORY;
  }

  template <class Field>
  HRESULT Number(const VARIANT& child, VARIANT* out, Field field) const {
    if (out == nullptr) return E_POINTER;
    out->vt = VT_EMPTY;
    if (!Alive()) return CO_E_OBJNOTCONNECTED;
    forms::Control* target = Target(child);
    if (target == nullptr) return E_INVALIDARG;
    *out = ChildIdVariant(field(forms::Describe(*target)));
    return S_OK;
  }

  Win32FormsBackend& backend_;
  forms::Control& control_;
  std::atomic<ULONG> references_{1};
};

// Searches depth first through nested containers, so a control at any depth under the container
// counts.
bool InTree(const forms::Container& container, const forms::Control* control) {
  for (const auto& child : container.Children()) {
    if (child.get() == control) return true;
    const auto* inner = dynamic_cast<const forms::Container*>(child.get());
    if (inner != nullptr && InTree(*inner, control)) return true;
  }
  return false;
}

}  // namespace

LRESULT AnswerGetObject(Win32FormsBackend& backend, forms::Control& control, WPARAM wParam, LPARAM lParam) {
  // Only the client object is answered, compared on lParam's low 32 bits taken as a signed value.
  // Every other object id gets 0.
  if (static_cast<LONG>(static_cast<DWORD>(lParam)) != OBJID_CLIENT) return 0;
  OleAccessibility* ole = OleAccessibility::Get();
  if (ole == nullptr) return 0;
  auto* object = new AccessibleObject(backend, control);
  const LRESULT result = ole->Answer(*object, wParam);
  // Drops the creation reference once Answer returns, so the object outlives this call only
  // through references taken inside Answer.
  object->Release();
  return result;
}

void RunDefaultAction(forms::Container& form, LPARAM control) {
  auto* target = reinterpret_cast<forms::Control*>(control);
  // The posted value is used as a control only when it is the form itself or is found in the
  // form's tree.
  if (target == &form || InTree(form, target)) target->DoDefaultAction();
}

void NotifyReaders(const Win32FormsBackend& backend, DWORD event, const forms::Control& control) {
  // A windowless control is announced on its container's window under its child id, and ids of 0
  // or less are skipped. Any other control is announced on its own window as self, or not at all
  // when it has no window.
  if (control.IsWindowless()) {
    const forms::Control* container = control.Parent();
    const int id = forms::AccessibleChildId(control);
    if (container != nullptr && id > 0) NotifyWinEvent(event, backend.WindowOf(*container), OBJID_CLIENT, id);
    return;
  }
  if (HWND window = backend.WindowOf(control)) NotifyWinEvent(event, window, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace zv::platform
