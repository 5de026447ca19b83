// Composition of a container's surface from its background and windowless controls.
#include "platform/forms/painter.h"

#include <algorithm>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace zv::forms {
namespace {

// Rectangles are half-open, with right and bottom excluded, so rectangles that only share an edge
// do not intersect: {0,0,10,10} and {10,0,20,10} fail at 10 < 10.
bool Intersects(Rect a, Rect b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Only a form gets a background picture, looked up by name at the form's dpi; any other container
// is filled with its back colour alone.
void PaintBackground(const Container& surface, Canvas& canvas, const PaintServices& services, Rect dirty) {
  const Picture* picture = nullptr;
  if (surface.Kind() == ControlKind::Form) {
    const auto& form = static_cast<const Form&>(surface);
    if (!form.PictureName().empty()) picture = services.pictures.Find(form.PictureName(), form.Dpi());
  }
  // The colour fill covers only the dirty rectangle, and the picture is drawn over it from the
  // surface's top-left corner.
  canvas.FillRect(dirty, services.colors.Resolve(surface.BackColor()));
  if (picture != nullptr) canvas.DrawPicture(*picture, {0, 0});
}

void PaintImage(const Image& image, Canvas& canvas, const PaintServices& services) {
  // An image with no picture name, or a name the source does not know, draws nothing and leaves
  // the background showing.
  if (image.PictureName().empty()) return;
  const Picture* picture = services.pictures.Find(image.PictureName(), image.Dpi());
  if (picture == nullptr) return;
  const Rect r = image.PixelBounds();
  canvas.DrawPicture(*picture, {r.left, r.top});
}

void PaintShape(const Shape& shape, Canvas& canvas, const PaintServices& services) {
  const Rect r = shape.PixelBounds();
  auto resolve = [&](Color c) { return services.colors.Resolve(c); };
  // The fill comes first so the frame is drawn over its edge pixels.
  if (shape.Filled()) canvas.FillRect(r, resolve(shape.FillColor()));
  canvas.FrameRect(r, resolve(shape.BorderColor()));
}

void PaintLabel(const Label& label, Canvas& canvas, const PaintServices& services) {
  const Rect r = label.PixelBounds();
  auto resolve = [&](Color c) { return services.colors.Resolve(c); };
  // A transparent label leaves the background and any earlier children showing behind its text.
  if (!label.Transparent()) canvas.FillRect(r, resolve(label.BackColor()));
  canvas.DrawText(label.GetFont(), resolve(label.ForeColor()), label.Caption(), r,
                  LabelTextFormat(label.AutoSize()));
}

// Every other pixel of the rectangle's outline in the skin's colours: white over a dark pixel, the skin's
// deep blue over a light one, so the mark reads on the selected look and on the plain one alike.
void DrawDottedOutline(Canvas& canvas, Rect r) {
  constexpr Color kOverDark = Rgb(255, 255, 255);
  constexpr Color kOverLight = Rgb(31, 95, 175);
  auto dot = [&](int x, int y) {
    // Dots off the canvas are skipped, and so are those where x + y is odd; the checkerboard
    // follows canvas coordinates, so (4,2) is drawn and (5,2) is not.
    if (x < 0 || y < 0 || x >= canvas.Width() || y >= canvas.Height() || ((x + y) & 1) != 0) return;
    const Color under = canvas.GetPixel(x, y);
    // Weighted luminance with the 299/587/114 per-thousand weights: white gives 255 and takes the
    // blue dot, black gives 0 and takes the white one.
    const int luminance = (RedOf(under) * 299 + GreenOf(under) * 587 + BlueOf(under) * 114) / 1000;
    canvas.SetPixel(x, y, luminance < 160 ? kOverDark : kOverLight);
  };
  for (int x = r.left; x < r.right; ++x) {
    dot(x, r.top);
    dot(x, r.bottom - 1);
  }
  // The sides start one row below the top and stop one row above the bottom, because the two
  // horizontal passes already drew the corners.
  for (int y = r.top + 1; y < r.bottom - 1; ++y) {
    dot(r.left, y);
    dot(r.right - 1, y);
  }
}

// The mark of a windowless control with the focus (a navigation entry).
void PaintFocusMark(const Container& surface, Canvas& canvas) {
  // No mark shows until the keyboard has been used in the form, and it shows only for a visible
  // focused control that sits directly on this surface.
  const Form* form = surface.OwnerForm();
  if (form == nullptr || !form->FocusCuesShown()) return;
  const Control* focused = form->WindowlessFocus();
  if (focused == nullptr || focused->Parent() != &surface || !focused->Visible()) return;
  const Rect bounds = focused->PixelBounds();
  // The default mark is inset 3 pixels inside the control, with the control's size first brought
  // to 96 dpi: a control 150 pixels wide at 144 dpi becomes 150*96/144 = 100, giving a mark from 3
  // to 97.
  Rect mark{3, 3, bounds.Width() * kStandardDpi / focused->Dpi() - 3,
            bounds.Height() * kStandardDpi / focused->Dpi() - 3};
  if (focused->Kind() == ControlKind::Image) {
    if (const Rect own = static_cast<const Image&>(*focused).FocusMark(); !own.IsEmpty()) mark = own;
  }
  // scale takes each 96-dpi coordinate through twips to the control's dpi; the result is then
  // offset by the control's top-left corner on the surface.
  auto scale = [&](int pixels) { return TwipsToPixels(PixelsToTwips(pixels), focused->Dpi()); };
  const Rect r{bounds.left + scale(mark.left), bounds.top + scale(mark.top), bounds.left + scale(mark.right),
               bounds.top + scale(mark.bottom)};
  // A control too small for the insets yields an empty rectangle, and no mark is drawn.
  if (!r.IsEmpty()) DrawDottedOutline(canvas, r);
}

}  // namespace

// An autosized label draws its caption on a single line; any other label word-wraps inside its
// bounds.
unsigned LabelTextFormat(bool autoSize) { return autoSize ? textflag::kSingleLine : textflag::kWordBreak; }

void PaintSurface(const Container& surface, Canvas& canvas, const PaintServices& services, Rect dirty) {
  // The dirty rectangle is clamped to the canvas, so on a 40x30 canvas {-5,-5,50,50} becomes
  // {0,0,40,30}.
  dirty.left = std::max(dirty.left, 0);
  dirty.top = std::max(dirty.top, 0);
  dirty.right = std::min(dirty.right, canvas.Width());
  dirty.bottom = std::min(dirty.bottom, canvas.Height());
  if (dirty.IsEmpty()) return;
  PaintBackground(surface, canvas, services, dirty);
  // Children paint in container order, so later ones cover earlier ones; controls that have their
  // own windows are skipped.
  for (const auto& child : surface.Children()) {
    if (!child->IsWindowless() || !child->Visible()) continue;
    if (!Intersects(child->PixelBounds(), dirty)) continue;
    switch (child->Kind()) {
      case ControlKind::Image:
        PaintImage(static_cast<const Image&>(*child), canvas, services);
        break;
      case ControlKind::Shape:
        PaintShape(static_cast<const Shape&>(*child), canvas, services);
        break;
      case ControlKind::Label:
        PaintLabel(static_cast<const Label&>(*child), canvas, services);
        break;
      default:
        break;
    }
  }
  // The focus mark is drawn last, so it sits over the background and every child.
  PaintFocusMark(surface, canvas);
}

}  // namespace zv::forms
