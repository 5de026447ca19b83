// Realises the forms model with real windows: forms and pages are windows that paint their
// labels, images and shapes double-buffered; check boxes, drop-down lists and text boxes are the
// platform's own controls.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/painter.h"
#include "platform/win32/forms/gdi_resources_win32.h"
#include "platform/win32/forms/gdi_text_renderer_win32.h"
#include "platform/win32/forms/own_window_win32.h"

namespace zv::platform {

class Win32FormsBackend;
struct MouseInput;

// A real child control: a check box, a drop-down list or a text box.
class ChildWindowPeer : public virtual forms::ControlPeer {
 public:
  ChildWindowPeer(Win32FormsBackend& backend, forms::Control& control)
      : backend_(backend), control_(control) {}
  ~ChildWindowPeer() override = default;
  void Changed(forms::Change what) override;
  HWND Window() const { return hwnd_; }
  // A notification (BN_CLICKED, CBN_SELCHANGE, EN_CHANGE) the control sent to its container.
  virtual void OnCommand(WORD) {}
  virtual HBRUSH OnColor(HDC dc);
  void Forget() { hwnd_ = nullptr; }
  // A message to the control's window before its own procedure sees it: readers ask it for its object.
  LRESULT OnMessage(UINT msg, WPARAM wParam, LPARAM lParam);

 protected:
  void Create(HWND parent, const wchar_t* windowClass, DWORD style, DWORD exStyle, const std::string& text,
              const Font& font, int extraHeight = 0);
  virtual void Mirror(forms::Change) {}
  Win32FormsBackend& backend_;
  forms::Control& control_;
  HWND hwnd_ = nullptr;
  bool updating_ = false;  // changes the program makes raise no user notifications

 private:
  static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
  WNDPROC ownProcedure_ = nullptr;
  // The control's bounds at its dpi, with the extra height below.
  Rect PlacedBounds() const;
  // Places the window at those bounds; gives it its font at the control's dpi.
  void Place();
  void ApplyFont();
  Font font_;
  int fontDpi_ = 0;
  int extraHeight_ = 0;  // pixels at 96 dpi below the control's bounds (a drop-down list's list)
};

// A form or a page: a window that composes what needs painting from its background and its windowless
// controls in an image made for that paint, and that routes mouse input to them.
class SurfaceWindow final : public forms::FormPeer, public OwnWindow {
 public:
  SurfaceWindow(Win32FormsBackend& backend, forms::Container& container, HWND parent);
  ~SurfaceWindow() override;
  void Changed(forms::Change what) override;
  std::uintptr_t Handle() const override { return reinterpret_cast<std::uintptr_t>(Window()); }
  void Activate() override;
  void Destroy() override;
  void Focus(forms::Control& control) override;
  forms::Control* Focused() const override;

  Win32FormsBackend& Backend() const { return backend_; }
  // The windowless control among those this surface paints that takes the focus with the window's.
  void SetWindowlessFocus(forms::Control* control) { windowlessFocus_ = control; }
  void Invalidate(Rect pixels);
  void AddChild(ChildWindowPeer& child);

 private:
  LRESULT OnMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
  bool OnFormMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // The form's window was activated or deactivated: the focus it had comes back to the same control.
  bool OnActivate(WPARAM wParam);
  // This surface's window got or lost the focus: so did the windowless control it last gave it to.
  void OnFocusChanged(bool got);
  forms::Form& OwnerForm() const;
  // The form moved to a screen of another dpi: its layout at that dpi, in the rectangle the system offers.
  void ChangeDpi(int dpi, const RECT& suggested);
  void Paint();
  void RouteMouse(const MouseInput& input);
  bool SetLinkCursor();
  void MoveFocus(WPARAM wParam, LPARAM lParam);
  ChildWindowPeer* ChildOf(HWND child) const;
  bool IsForm() const { return container_.Kind() == forms::ControlKind::Form; }

  Win32FormsBackend& backend_;
  forms::Container& container_;
  std::map<HWND, ChildWindowPeer*> children_;
  std::optional<Point> lastMouse_;
  bool destroying_ = false;
  bool releasingCapture_ = false;
  bool changingDpi_ = false;  // the form's own rectangle follows the system's offer, not its twips
  forms::Control* windowlessFocus_ = nullptr;  // of the controls this surface paints, the one focused last
  forms::Control* savedFocus_ = nullptr;       // a form's focus while it is inactive
};

// A label, image or shape: an area its container's window paints.
class WindowlessPeer final : public forms::ControlPeer {
 public:
  WindowlessPeer(SurfaceWindow& surface, forms::Control& control)
      : surface_(surface), control_(control), painted_(control.PixelBounds()) {}
  void Changed(forms::Change what) override;

 private:
  void TellReaders(forms::Change what) const;
  SurfaceWindow& surface_;
  forms::Control& control_;
  Rect painted_;
};

class Win32FormsBackend final : public forms::FormsBackend {
 public:
  Win32FormsBackend(HINSTANCE instance, forms::Runtime& runtime);
  void Load(forms::Form& form) override;

  HINSTANCE Instance() const { return instance_; }
  const forms::PaintServices& PaintServices() const { return paint_; }
  GdiResources& Resources() { return resources_; }
  HCURSOR LinkCursor() const { return linkCursor_; }
  COLORREF Resolve(Color c) { return paint_.colors.Resolve(c); }

  // The window of a control that has one (a container's: its surface), and the other way round.
  HWND WindowOf(const forms::Control& control) const;
  forms::Control* ControlOf(HWND window) const;
  SurfaceWindow* SurfaceOf(const forms::Control& container) const;

 private:
  void Register(forms::Control& control, HWND window);
  void RealizeChildren(forms::Container& container, SurfaceWindow& surface);
  void Realize(forms::Control& control, SurfaceWindow& surface);

  HINSTANCE instance_;
  forms::PaintServices paint_;
  GdiResources resources_;
  HCURSOR linkCursor_ = nullptr;
  std::vector<std::unique_ptr<forms::ControlPeer>> peers_;
  std::map<const forms::Control*, HWND> windows_;
  std::map<HWND, forms::Control*> controls_;
  std::map<const forms::Control*, SurfaceWindow*> surfaces_;
};

}  // namespace zv::platform
