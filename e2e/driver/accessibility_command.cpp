// The tree, find, press and focus subcommands: the program's windows read and driven through the platform's
// accessibility interface, as a screen reader reads and drives them.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "e2e/common/find_window.h"
#include "e2e/driver/commands.h"
#include "e2e/driver/console.h"
#include "platform/win32/text_win32.h"
#include "platform/win32/windows_api.h"
// After windows.h, which it needs.
#include <oleacc.h>

namespace zv::e2e {
namespace {

struct RoleName {
  LONG role;
  const char* name;
};
// Scanned in order by RoleText; these texts are what tree and find print and what a role argument
// must equal exactly.
constexpr RoleName kRoleNames[] = {
    {ROLE_SYSTEM_WINDOW, "window"},         {ROLE_SYSTEM_CLIENT, "client"},
    {ROLE_SYSTEM_CHART, "chart"},           {ROLE_SYSTEM_LINK, "link"},
    {ROLE_SYSTEM_PAGETAB, "page tab"},      {ROLE_SYSTEM_PROPERTYPAGE, "property page"},
    {ROLE_SYSTEM_GRAPHIC, "graphic"},       {ROLE_SYSTEM_STATICTEXT, "text"},
    {ROLE_SYSTEM_TEXT, "editable text"},    {ROLE_SYSTEM_PUSHBUTTON, "push button"},
    {ROLE_SYSTEM_CHECKBUTTON, "check box"}, {ROLE_SYSTEM_COMBOBOX, "combo box"},
    {ROLE_SYSTEM_DIALOG, "dialog"},         {ROLE_SYSTEM_LIST, "list"},
    {ROLE_SYSTEM_LISTITEM, "list item"},    {ROLE_SYSTEM_MENUPOPUP, "menu"},
    {ROLE_SYSTEM_MENUITEM, "menu item"},    {ROLE_SYSTEM_SCROLLBAR, "scroll bar"},
    {ROLE_SYSTEM_TITLEBAR, "title bar"},    {ROLE_SYSTEM_PANE, "pane"},
};

// A role missing from the table prints as its number, e.g. 99 gives "role 99", so it can still be
// matched by that text.
std::string RoleText(LONG role) {
  for (const RoleName& r : kRoleNames) {
    if (r.role == role) return r.name;
  }
  return "role " + std::to_string(role);
}

// COM for the length of one subcommand.
class ComApartment {
 public:
  // SUCCEEDED accepts an already initialized thread too, so each successful call gets its matching
  // CoUninitialize; a failed one skips it.
  ComApartment() : ok_(SUCCEEDED(CoInitialize(nullptr))) {}
  ~ComApartment() {
    if (ok_) CoUninitialize();
  }
  // No copies, so the apartment is left exactly once.
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

 private:
  bool ok_;
};

// One reference to an interface, released once.
template <class Interface>
class ComRef {
 public:
  ComRef() = default;
  explicit ComRef(Interface* p) : p_(p) {}
  ~ComRef() {
    if (p_ != nullptr) p_->Release();
  }
  // Moving hands the reference over and empties the source, so only one destructor releases it.
  ComRef(ComRef&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
  // The reference already held is released before taking the other; the self check keeps it from
  // releasing what it would then keep.
  ComRef& operator=(ComRef&& other) noexcept {
    if (this != &other) {
      if (p_ != nullptr) p_->Release();
      p_ = std::exchange(other.p_, nullptr);
    }
    return *this;
  }
  ComRef(const ComRef&) = delete;
  ComRef& operator=(const ComRef&) = delete;
  Interface* operator->() const { return p_; }
  Interface* get() const { return p_; }
  // The address is filled by an out parameter without releasing what is there, so it is used only
  // on an empty ref.
  Interface** out() { return &p_; }

 private:
  Interface* p_ = nullptr;
};

// An element: an object, or one of its simple children.
struct Element {
  // Valid only while the walk holds the object's reference, so an Element must not be kept after
  // its visit returns.
  IAccessible* object = nullptr;  // borrowed from the walk
  // CHILDID_SELF means the object itself; any other value names a simple child that the object
  // answers for.
  LONG child = CHILDID_SELF;

  VARIANT Id() const {
    VARIANT v;
    v.vt = VT_I4;
    v.lVal = child;
    return v;
  }
  // Any result other than S_OK, including S_FALSE, or a null string gives ""; SysStringLen keeps
  // embedded nulls, and the string is freed after conversion.
  std::string Text(HRESULT (STDMETHODCALLTYPE IAccessible::*getter)(VARIANT, BSTR*)) const {
    BSTR text = nullptr;
    if ((object->*getter)(Id(), &text) != S_OK || text == nullptr) return {};
    std::string utf8 = platform::Narrow(std::wstring_view(text, SysStringLen(text)));
    SysFreeString(text);
    return utf8;
  }
  // Only a VT_I4 answer counts; anything else reads as 0, so an unknown role prints as "role 0".
  LONG Number(HRESULT (STDMETHODCALLTYPE IAccessible::*getter)(VARIANT, VARIANT*)) const {
    VARIANT v;
    VariantInit(&v);
    if ((object->*getter)(Id(), &v) != S_OK || v.vt != VT_I4) return 0;
    return v.lVal;
  }
  std::string Name() const { return Text(&IAccessible::get_accName); }
  std::string Value() const { return Text(&IAccessible::get_accValue); }
  std::string Description() const { return Text(&IAccessible::get_accDescription); }
  std::string Action() const { return Text(&IAccessible::get_accDefaultAction); }
  std::string Shortcut() const { return Text(&IAccessible::get_accKeyboardShortcut); }
  LONG Role() const { return Number(&IAccessible::get_accRole); }
  LONG State() const { return Number(&IAccessible::get_accState); }
  RECT Location() const {
    LONG x = 0, y = 0, w = 0, h = 0;
    // The result is ignored: a failed call leaves all four at 0 and the element reports a 0x0 box
    // at 0,0.
    object->accLocation(&x, &y, &w, &h, Id());
    return {x, y, x + w, y + h};
  }
};

// Visits every element below `root` depth first, its own element first; the visitor returns false to stop.
bool Walk(IAccessible* root, int depth, const std::function<bool(const Element&, int)>& visit) {
  if (!visit(Element{root, CHILDID_SELF}, depth)) return false;
  LONG count = 0;
  // A failed count or no children still counts as a finished subtree, so the walk goes on with the
  // siblings.
  if (root->get_accChildCount(&count) != S_OK || count <= 0) return true;
  std::vector<VARIANT> children(static_cast<size_t>(count));
  LONG got = 0;
  // Fewer children than counted may come back; only the first `got` entries are used.
  if (FAILED(AccessibleChildren(root, 0, count, children.data(), &got))) return true;
  bool go = true;
  for (LONG i = 0; i < got; ++i) {
    VARIANT& v = children[static_cast<size_t>(i)];
    // Integer entries are simple children answered by this object; dispatch entries are full
    // objects walked recursively; other types are skipped.
    if (go && v.vt == VT_I4) {
      go = visit(Element{root, v.lVal}, depth + 1);
    } else if (go && v.vt == VT_DISPATCH && v.pdispVal != nullptr) {
      ComRef<IAccessible> child;
      if (SUCCEEDED(v.pdispVal->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(child.out())))) {
        // `child` keeps the queried reference until the recursive walk has returned, which keeps
        // the elements borrowed inside it valid.
        go = Walk(child.get(), depth + 1, visit);
      }
    }
    // Every entry is cleared, even after the visitor stopped, releasing the dispatch reference
    // each one holds.
    VariantClear(&v);
  }
  return go;
}

// The client object of the first window so titled that answers with elements of its own.
ComRef<IAccessible> WindowObject(std::wstring_view title) {
  // A window whose client object fails or reports no children is skipped, so the first one that
  // answers with elements wins.
  for (HWND window : FindTitledWindows(title)) {
    ComRef<IAccessible> object;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(object.out())))) {
      continue;
    }
    LONG count = 0;
    if (object->get_accChildCount(&count) == S_OK && count > 0) return object;
  }
  WriteError("zvdriver: no window titled \"" + platform::Narrow(title) + "\" answers with its elements\n");
  return {};
}

std::string StateText(LONG state) {
  const std::pair<LONG, const char*> names[] = {
      {STATE_SYSTEM_FOCUSED, "focused"},         {STATE_SYSTEM_SELECTED, "selected"},
      {STATE_SYSTEM_CHECKED, "checked"},         {STATE_SYSTEM_MIXED, "mixed"},
      {STATE_SYSTEM_UNAVAILABLE, "unavailable"}, {STATE_SYSTEM_INVISIBLE, "invisible"},
  };
  std::string text;
  for (auto [flag, name] : names) {
    if ((state & flag) != 0) text += std::string(" ") + name;
  }
  return text;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// A wanted name that ends in '*' matches every name that begins with the rest.
bool NameMatches(const std::string& name, const std::string& wanted) {
  // "Save*" matches "Save" and "Save as", and "*" matches every name; a '*' anywhere else is
  // compared literally.
  if (wanted.ends_with('*')) return name.starts_with(std::string_view(wanted).substr(0, wanted.size() - 1));
  return name == wanted;
}

// Runs `act` on the first element with this role and name, a visible one before an invisible one.
int OnElement(std::wstring_view title, std::wstring_view role, std::wstring_view name,
              const std::function<int(const Element&)>& act) {
  // Declared before root so that it is destroyed after root has released its reference.
  ComApartment com;
  ComRef<IAccessible> root = WindowObject(title);
  if (root.get() == nullptr) return kFailure;
  const std::string wantedRole = platform::Narrow(role);
  const std::string wantedName = platform::Narrow(name);
  std::optional<int> result;
  // The first pass skips invisible elements; the second accepts any, so an invisible match is used
  // only when no visible one exists.
  for (const bool visibleOnly : {true, false}) {
    Walk(root.get(), 0, [&](const Element& e, int) {
      if (RoleText(e.Role()) != wantedRole || !NameMatches(e.Name(), wantedName)) return true;
      if (visibleOnly && (e.State() & STATE_SYSTEM_INVISIBLE) != 0) return true;
      // The action's result becomes the subcommand's exit code, and returning false ends the walk.
      result = act(e);
      return false;
    });
    if (result) return *result;
  }
  WriteOut("found=0\n");
  return kFailure;
}

}  // namespace

int RunTree(std::wstring_view title) {
  ComApartment com;
  ComRef<IAccessible> root = WindowObject(title);
  if (root.get() == nullptr) return kFailure;
  std::string out;
  Walk(root.get(), 0, [&](const Element& e, int depth) {
    const LONG state = e.State();
    // An invisible element prints no line, but returning true still walks its children, which
    // print at their own depth.
    if ((state & STATE_SYSTEM_INVISIBLE) != 0) return true;
    // Two spaces per level, e.g. '  push button "OK" @10,20 75x23' for depth 1.
    out += std::string(static_cast<size_t>(depth * 2), ' ') + RoleText(e.Role()) + " " + Quoted(e.Name());
    // Value and description appear only when they are not empty.
    if (const std::string value = e.Value(); !value.empty()) out += " = " + Quoted(value);
    if (const std::string description = e.Description(); !description.empty())
      out += " (" + description + ")";
    out += StateText(state);
    const RECT r = e.Location();
    out += " @" + std::to_string(r.left) + "," + std::to_string(r.top) + " " +
           std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top) + "\n";
    return true;
  });
  WriteOut(out);
  return kSuccess;
}

int RunFind(std::wstring_view title, std::wstring_view role, std::wstring_view name) {
  return OnElement(title, role, name, [](const Element& e) {
    const LONG state = e.State();
    const RECT r = e.Location();
    auto flag = [&](LONG bit) { return std::string((state & bit) != 0 ? "1" : "0"); };
    // One line per field; CR, LF and the backslash inside a text are written as \r, \n and \\.
    auto escape = [](const std::string& text) {
      std::string out;
      for (char c : text)
        out += c == '\r'   ? std::string("\\r")
               : c == '\n' ? std::string("\\n")
               : c == '\\' ? std::string("\\\\")
                           : std::string(1, c);
      return out;
    };
    // Name, value and description are escaped; action and shortcut are written as they come, and
    // enabled and visible are the inverse of the unavailable and invisible flags.
    WriteOut("found=1\nname=" + escape(e.Name()) + "\nrole=" + RoleText(e.Role()) + "\nvalue=" +
             escape(e.Value()) + "\ndescription=" + escape(e.Description()) + "\naction=" + e.Action() +
             "\nshortcut=" + e.Shortcut() + "\nfocused=" + flag(STATE_SYSTEM_FOCUSED) +
             "\nselected=" + flag(STATE_SYSTEM_SELECTED) + "\nchecked=" + flag(STATE_SYSTEM_CHECKED) +
             "\nenabled=" + (flag(STATE_SYSTEM_UNAVAILABLE) == "1" ? "0" : "1") + "\nvisible=" +
             (flag(STATE_SYSTEM_INVISIBLE) == "1" ? "0" : "1") + "\nleft=" + std::to_string(r.left) +
             "\ntop=" + std::to_string(r.top) + "\nwidth=" + std::to_string(r.right - r.left) +
             "\nheight=" + std::to_string(r.bottom - r.top) + "\n");
    return kSuccess;
  });
}

int RunPress(std::wstring_view title, std::wstring_view role, std::wstring_view name) {
  return OnElement(title, role, name, [](const Element& e) {
    // Only the first match in OnElement's order is pressed.
    const HRESULT result = e.object->accDoDefaultAction(e.Id());
    if (SUCCEEDED(result)) return kSuccess;
    // The HRESULT is printed as a signed decimal.
    WriteError("zvdriver press: accDoDefaultAction failed (" + std::to_string(static_cast<long>(result)) +
               ")\n");
    return kFailure;
  });
}

int RunNames(std::span<wchar_t* const> titlesRolesAndNames) {
  std::string lines;
  // Arguments are taken in title, role, name triples; a trailing incomplete triple is ignored.
  for (size_t i = 0; i + 2 < titlesRolesAndNames.size(); i += 3) {
    std::string name;
    // Each triple finds its window anew, in its own COM apartment.
    const int found = OnElement(titlesRolesAndNames[i], titlesRolesAndNames[i + 1],
                                titlesRolesAndNames[i + 2], [&](const Element& e) {
                                  name = e.Name();
                                  return kSuccess;
                                });
    // The first triple not found ends the subcommand with nothing written to the output.
    if (found != kSuccess) return kFailure;
    lines += name + "\n";
  }
  WriteOut(lines);
  return kSuccess;
}

int RunFocus(std::wstring_view title) {
  ComApartment com;
  ComRef<IAccessible> root = WindowObject(title);
  if (root.get() == nullptr) return kFailure;
  std::string found;
  // Invisible elements are included; the first focused one in depth-first order is reported.
  Walk(root.get(), 0, [&](const Element& e, int) {
    if ((e.State() & STATE_SYSTEM_FOCUSED) == 0) return true;
    found = RoleText(e.Role()) + " " + Quoted(e.Name());
    return false;
  });
  // With nothing focused the output is "none" and the subcommand fails.
  WriteOut((found.empty() ? std::string("none") : found) + "\n");
  return found.empty() ? kFailure : kSuccess;
}

}  // namespace zv::e2e
