// Creation of a form's windows and peers, in the order of its definition.
#include "platform/win32/forms/forms_backend_win32.h"

#include "platform/forms/tab_order.h"
#include "platform/win32/forms/control_peers_win32.h"
#include "platform/win32/forms/hosted_window_win32.h"

namespace zv::platform {

// The program's own LINK cursor resource is tried first; without one, the system hand cursor is
// used.
Win32FormsBackend::Win32FormsBackend(HINSTANCE instance, forms::Runtime& runtime)
    : instance_(instance), paint_{forms::Required(runtime.pictures), forms::Required(runtime.colors)} {
  linkCursor_ = LoadCursorW(instance, L"LINK");
  if (linkCursor_ == nullptr) linkCursor_ = LoadCursorW(nullptr, IDC_HAND);
}

// The form is attached, registered and recorded as a surface before its children are realised.
// onLoad runs only after every child has its peer and window.
void Win32FormsBackend::Load(forms::Form& form) {
  auto surface = std::make_unique<SurfaceWindow>(*this, form, nullptr);
  SurfaceWindow& window = *surface;
  form.AttachFormPeer(surface.get());
  Register(form, window.Window());
  surfaces_[&form] = &window;
  peers_.push_back(std::move(surface));
  RealizeChildren(form, window);
  if (form.onLoad) form.onLoad();
}

// Child windows are stacked in tab order, which is the order the dialog manager's Tab follows.
void Win32FormsBackend::RealizeChildren(forms::Container& container, SurfaceWindow& surface) {
  // Picture boxes recurse through Realize, so nested pages are realised depth-first, each in its
  // own tab order.
  for (forms::Control* child : forms::ChildrenInTabOrder(container)) Realize(*child, surface);
}

void Win32FormsBackend::Realize(forms::Control& control, SurfaceWindow& surface) {
  HWND parent = surface.Window();
  // peer.get() is taken before the move; peers_ owns every peer, while the control and the surface
  // keep only references.
  auto keepChild = [&](std::unique_ptr<ChildWindowPeer> peer) {
    control.AttachPeer(peer.get());
    surface.AddChild(*peer);
    Register(control, peer->Window());
    peers_.push_back(std::move(peer));
  };
  switch (control.Kind()) {
    case forms::ControlKind::Label:
    case forms::ControlKind::Image:
    case forms::ControlKind::Shape: {
      // A windowless peer gets no window and is not registered, so WindowOf gives null for these
      // controls.
      auto peer = std::make_unique<WindowlessPeer>(surface, control);
      control.AttachPeer(peer.get());
      peers_.push_back(std::move(peer));
      break;
    }
    case forms::ControlKind::PictureBox: {
      auto& page = static_cast<forms::PictureBox&>(control);
      // A picture box is its own surface, a child of the container's window; its children are
      // realised into that surface.
      auto peer = std::make_unique<SurfaceWindow>(*this, page, parent);
      SurfaceWindow& pageWindow = *peer;
      control.AttachPeer(peer.get());
      Register(control, pageWindow.Window());
      surfaces_[&control] = &pageWindow;
      peers_.push_back(std::move(peer));
      RealizeChildren(page, pageWindow);
      break;
    }
    case forms::ControlKind::CheckBox:
      keepChild(std::make_unique<CheckBoxWindowPeer>(*this, static_cast<forms::CheckBox&>(control), parent));
      break;
    case forms::ControlKind::ComboBox:
      keepChild(std::make_unique<ComboBoxWindowPeer>(*this, static_cast<forms::ComboBox&>(control), parent));
      break;
    case forms::ControlKind::TextBox: {
      auto& text = static_cast<forms::TextBox&>(control);
      auto peer = std::make_unique<TextBoxWindowPeer>(*this, text, parent);
      // A text box is attached through AttachTextPeer instead of AttachPeer; otherwise it is kept
      // like the other child windows.
      text.AttachTextPeer(peer.get());
      surface.AddChild(*peer);
      Register(control, peer->Window());
      peers_.push_back(std::move(peer));
      break;
    }
    case forms::ControlKind::Hosted: {
      // Hosted windows are not added to the surface's children, so ChildOf does not find them.
      auto peer = std::make_unique<HostedWindow>(*this, static_cast<forms::HostedControl&>(control), parent);
      control.AttachPeer(peer.get());
      Register(control, peer->Window());
      peers_.push_back(std::move(peer));
      break;
    }
    // A form inside a container is not realised.
    case forms::ControlKind::Form:
      break;
  }
}

void Win32FormsBackend::Register(forms::Control& control, HWND window) {
  // A window that failed to be created registers nothing; registering again overwrites both maps.
  if (window == nullptr) return;
  windows_[&control] = window;
  controls_[window] = &control;
}

HWND Win32FormsBackend::WindowOf(const forms::Control& control) const {
  auto it = windows_.find(&control);
  // Handles of destroyed windows stay in the map, and IsWindow turns them into null here;
  // ControlOf makes no such check.
  return it != windows_.end() && IsWindow(it->second) ? it->second : nullptr;
}

forms::Control* Win32FormsBackend::ControlOf(HWND window) const {
  auto it = controls_.find(window);
  return it != controls_.end() ? it->second : nullptr;
}

SurfaceWindow* Win32FormsBackend::SurfaceOf(const forms::Control& container) const {
  auto it = surfaces_.find(&container);
  return it != surfaces_.end() ? it->second : nullptr;
}

}  // namespace zv::platform
