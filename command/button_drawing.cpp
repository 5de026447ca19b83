// The button's five looks in their normal, pressed and disabled states, in the order in which
// each paints its face, frame, marks and caption.
#include "command/button_drawing.h"

#include "command/drawing_primitives.h"
#include "command/gradient_faces.h"

namespace zv::command {
namespace {

// One line, centred across and down, with tabs expanded. Caption and PressedCaption use it only
// when the measured caption is no wider than the button.
constexpr unsigned kSingleLineCentred =
    textflag::kCenter | textflag::kVCenter | textflag::kSingleLine | textflag::kExpandTabs;
// No vertical centring here: the block's position comes from the rectangle's top, which WrappedTop
// sets before each wrapped draw.
constexpr unsigned kWrappedCentred = textflag::kCenter | textflag::kWordBreak;

constexpr Color kGlossyBorder = Rgb(81, 107, 148);
// The caption colour of the disabled looks 3 and 4.
constexpr Color kDisabledGradientText = Rgb(171, 168, 153);

// The emphasis mark drawn by Glow. frame is the outline from row 2 to h-3, and bottom and top are
// rows h-2 and 1. inner is row 2 across the span Glow is given, and sides are columns 2 and w-3.
struct GlowColors {
  Color frame, bottom, top, inner, sides;
};
constexpr GlowColors kBlueGlow{Rgb(140, 174, 231), Rgb(107, 130, 239), Rgb(206, 231, 255), Rgb(189, 215, 247),
                               Rgb(181, 209, 240)};
// All five parts share one colour, so the green mark shows as a plain band with no shading.
constexpr GlowColors kGreenGlow{Rgb(122, 184, 98), Rgb(122, 184, 98), Rgb(122, 184, 98), Rgb(122, 184, 98),
                                Rgb(122, 184, 98)};

// Built for a single paint and dropped afterwards. It keeps references to the caller's objects and
// copies the size once, so nothing survives between paints except what it writes into the state's
// caption rectangles.
class ButtonPainter {
 public:
  // focused_ needs real focus with cues shown. emphasised_ is also true for the default button.
  // For a default button that has no focus, emphasised_ is true and focused_ is false: the normal
  // looks 1 to 4 then draw their emphasis mark, while the pressed looks and look 5 draw none.
  ButtonPainter(Canvas& canvas, const CommandProperties& p, const CommandPalette& palette, CommandState& s,
                const PaintConditions& conditions)
      : c_(canvas),
        p_(p),
        pal_(palette),
        s_(s),
        w_(s.width),
        h_(s.height),
        focused_(s.hasFocus && conditions.focusCues && p.showFocusRect),
        emphasised_(p.showFocusRect &&
                    ((s.hasFocus && conditions.focusCues) || conditions.displayAsDefault)) {}

  // The whole canvas is cleared to the face colour first, so every case starts from the same
  // ground. A disabled button ignores its state. A state other than normal or pressed leaves only
  // this face.
  void Paint(const PaintConditions& conditions) {
    DrawRect(c_, 0, 0, w_, h_, pal_.face, false);
    if (!conditions.enabled) {
      Disabled();
    } else if (conditions.state == kStateNormal) {
      Normal();
    } else if (conditions.state == kStatePressed) {
      Pressed();
    }
  }

 private:
  // An unknown look still gets its caption on the plain face.
  void Normal() {
    switch (p_.buttonType) {
      case look::kXp:
        return XpNormal();
      case look::kClassic:
        return ClassicNormal();
      case look::kGradient:
        return GradientNormal();
      case look::kGlossy:
        return GlossyNormal();
      case look::kOfficeXp:
        return OfficeXpNormal();
      default:
        return Caption(pal_.text);
    }
  }

  // An unknown look shows no caption while pressed, only the face.
  void Pressed() {
    switch (p_.buttonType) {
      case look::kXp:
        return XpPressed();
      case look::kClassic:
        return ClassicPressed();
      case look::kGradient:
        return GradientPressed();
      case look::kGlossy:
        return GlossyPressed();
      case look::kOfficeXp:
        return OfficeXpPressed();
      default:
        return;
    }
  }

  void Disabled() {
    switch (p_.buttonType) {
      case look::kXp:
        return XpDisabled();
      case look::kClassic:
        return ClassicDisabled();
      case look::kGradient:
        return GradientDisabled();
      case look::kGlossy:
        return GlossyDisabled();
      case look::kOfficeXp:
        return OfficeXpDisabled();
      default:
        return;
    }
  }

  // Look 1.
  void XpNormal() {
    // Face, then border, then at most one mark, then the caption on top. Hover takes precedence
    // over emphasis, so a hovered default button shows only the hover frame.
    XpNormalFace();
    XpBorder();
    // Beige ignores the rectColor property and always hovers in a fixed colour.
    const Color hoverColor = p_.xpType == xptype::kBeige ? Rgb(228, 144, 80) : p_.rectColor;
    if (s_.hover) {
      HoverFrame(hoverColor);
    } else if (emphasised_) {
      // Here the inner glow row spans x 2 to w-2. Look 2 passes 1 to w-1.
      if (p_.xpType == xptype::kLilac || p_.xpType == xptype::kLightGrey) Glow(kBlueGlow, 2, w_ - 2);
      if (p_.xpType == xptype::kBeige) Glow(kGreenGlow, 2, w_ - 2);
      Focus();
    }
    Caption(pal_.text);
  }

  // For the custom and classic schemes, rows 1 to h-2 darken by step per row from the face shifted
  // by 48. With h = 25, step is 1.0, so row 10 gets ShiftColor(base, -10, true). The other schemes
  // take a fixed gradient per xpType.
  void XpNormalFace() {
    if (p_.colorScheme == scheme::kCustom || p_.colorScheme == scheme::kClassic) {
      const auto step = static_cast<float>(25.0 / h_);
      const Color base = ShiftColor(pal_.face, 48, true);
      for (int i = 1; i <= h_ - 2; ++i) DrawLine(c_, 0, i, w_, i, ShiftColor(base, Nearest(-step * i), true));
      return;
    }
    switch (p_.xpType) {
      case xptype::kLilac:
        return FadeToWhite(c_, 198, 197, 215, h_ - 2, 1, -1);
      case xptype::kBeige: {
        Color color = Rgb(242, 237, 218);
        // Each row shifts the previous row's colour again, so the change builds up upwards. The
        // bottom row h-2 gets one shift and row 1 gets h-2 of them, drawn between x 1 and w-2.
        for (int i = h_ - 2; i >= 1; --i) {
          color = ShiftColor(color, 1, false);
          DrawLine(c_, 1, i, w_ - 2, i, color);
        }
        return;
      }
      case xptype::kLightGrey:
        return FadeToWhite(c_, 236, 235, 230, h_ - 2, 1, -1);
      default:
        return;
    }
  }

  // The caption is painted before the border here. In the normal look it is painted after.
  void XpPressed() {
    switch (p_.xpType) {
      case xptype::kLilac:
        FadeToWhite(c_, 171, 170, 188, 1, h_ - 2, 1);
        break;
      case xptype::kBeige: {
        // Rows are painted from h-1 up to 0, with the shift growing towards the top. With h = 30,
        // step is 0.5, so row 29 gets Nearest(-0.5) and row 0 gets Nearest(-15).
        const auto step = static_cast<float>(15.0 / h_);
        const Color base = ShiftColor(ShiftColor(pal_.face, 48, true), -32, true);
        for (int i = 1; i <= h_; ++i) {
          DrawLine(c_, 0, h_ - i, w_, h_ - i, ShiftColor(base, Nearest(-step * i), true));
        }
        break;
      }
      case xptype::kLightGrey:
        FadeToWhite(c_, 224, 224, 216, 1, h_ - 2, 1);
        break;
      default:
        break;
    }
    PressedCaption(pal_.text);
    XpBorder();
    if (focused_) Focus();
  }

  void XpDisabled() {
    // Fixed colours: the disabled look ignores xpType and the colour scheme.
    DrawRect(c_, 0, 0, w_, h_, Rgb(244, 244, 234), false);
    Caption(Rgb(161, 162, 146));
    DrawRoundBorder(c_, Rgb(201, 199, 186), Rgb(201, 199, 186));
  }

  void XpBorder() { DrawRoundBorder(c_, Rgb(0, 60, 115), Rgb(16, 77, 123)); }

  // Look 2.
  void ClassicNormal() {
    // The inside is filled with the light colour, leaving the one-pixel edge for the bevel.
    DrawRect(c_, 1, 1, w_ - 2, h_ - 2, pal_.light, false);
    ClassicBevel();
    if (s_.hover) {
      HoverFrame(p_.rectColor);
    } else if (emphasised_) {
      Glow(kBlueGlow, 1, w_ - 1);
    }
    Caption(pal_.text);
  }

  void ClassicPressed() {
    // Three progressively darker shades of the shadow colour build a sunken bevel pixel by pixel.
    const Color s16 = ShiftColor(pal_.shadow, -16, false);
    const Color s32 = ShiftColor(pal_.shadow, -32, false);
    const Color s64 = ShiftColor(pal_.shadow, -64, false);
    const Color dark = pal_.darkShadow;
    DrawRect(c_, 1, 1, w_ - 2, h_ - 2, s16, false);
    // The dark edges stop two pixels short of each corner, and the single pixels below cut the
    // corners diagonally.
    DrawLine(c_, 2, 0, w_ - 2, 0, dark);
    DrawLine(c_, 2, h_ - 1, w_ - 2, h_ - 1, dark);
    DrawLine(c_, 0, 2, 0, h_ - 2, dark);
    DrawLine(c_, w_ - 1, 2, w_ - 1, h_ - 2, dark);
    DrawRect(c_, 1, 1, w_ - 2, h_ - 2, s64, true);
    DrawRect(c_, 2, 2, w_ - 4, h_ - 4, s32, true);
    SetPixelColor(c_, 2, 2, s64);
    SetPixelColor(c_, 3, 3, s32);
    SetPixelColor(c_, 1, 1, dark);
    SetPixelColor(c_, 1, h_ - 2, dark);
    SetPixelColor(c_, w_ - 2, 1, dark);
    SetPixelColor(c_, w_ - 2, h_ - 2, dark);
    DrawLine(c_, w_ - 3, 1, w_ - 3, h_ - 3, pal_.shadow);
    DrawLine(c_, 1, h_ - 3, w_ - 2, h_ - 3, pal_.shadow);
    SetPixelColor(c_, w_ - 4, h_ - 4, pal_.shadow);
    DrawLine(c_, w_ - 2, 3, w_ - 2, h_ - 2, s16);
    DrawLine(c_, 3, h_ - 2, w_ - 2, h_ - 2, s16);
    SetPixelColor(c_, w_ - 2, h_ - 3, s32);
    SetPixelColor(c_, w_ - 3, h_ - 2, s32);
    SetPixelColor(c_, 2, h_ - 2, s32);
    SetPixelColor(c_, 2, h_ - 3, s16);
    SetPixelColor(c_, 1, h_ - 3, s16);
    SetPixelColor(c_, w_ - 2, 2, s32);
    SetPixelColor(c_, w_ - 3, 2, s16);
    SetPixelColor(c_, w_ - 3, 1, s16);
    // Unlike the other pressed looks, the caption is drawn in the light colour.
    PressedCaption(pal_.light);
  }

  // Embossed caption: a shadow-coloured copy at the normal rectangle goes first, then the bevel,
  // then a highlight-coloured copy offset into the pressed rectangle.
  void ClassicDisabled() {
    DrawRect(c_, 1, 1, w_ - 2, h_ - 2, pal_.light, false);
    c_.DrawText(p_.font, pal_.shadow, p_.caption, s_.captionRect, kSingleLineCentred);
    ClassicBevel();
    // The light copy one pixel right and down, wrapped like the normal caption when too wide.
    const TextExtent extent = Measure();
    if (extent.width <= w_) {
      c_.DrawText(p_.font, pal_.highlight, p_.caption, s_.pressedCaptionRect, kSingleLineCentred);
      return;
    }
    // Uses a freshly computed top plus 2, not captionRect.top.
    s_.pressedCaptionRect.top = WrappedTop(extent) + 2;
    c_.DrawText(p_.font, pal_.highlight, p_.caption, s_.pressedCaptionRect, kWrappedCentred);
  }

  // Rounded dark outline with a highlight on the inner top and left edges and the shadow on the
  // right and bottom. The single pixels repaint the corner joins.
  void ClassicBevel() {
    const Color face = pal_.face;
    DrawRoundBorder(c_, pal_.darkShadow, pal_.darkShadow);
    SetPixelColor(c_, 1, 2, face);
    SetPixelColor(c_, 2, 1, face);
    DrawLine(c_, 3, 2, w_ - 3, 2, pal_.highlight);
    DrawLine(c_, 2, 2, 2, h_ - 3, pal_.highlight);
    SetPixelColor(c_, 3, 3, pal_.highlight);
    DrawLine(c_, w_ - 3, 1, w_ - 3, h_ - 3, face);
    DrawLine(c_, 1, h_ - 3, w_ - 3, h_ - 3, face);
    SetPixelColor(c_, w_ - 4, h_ - 4, face);
    DrawLine(c_, w_ - 2, 3, w_ - 2, h_ - 2, pal_.shadow);
    DrawLine(c_, 3, h_ - 2, w_ - 2, h_ - 2, pal_.shadow);
    SetPixelColor(c_, w_ - 3, h_ - 3, pal_.shadow);
    SetPixelColor(c_, 2, h_ - 2, face);
    SetPixelColor(c_, 2, h_ - 3, pal_.light);
    SetPixelColor(c_, w_ - 2, 2, face);
    SetPixelColor(c_, w_ - 3, 2, pal_.light);
  }

  // Look 3.
  void GradientNormal() {
    const bool system = p_.colorScheme == scheme::kSystem;
    // Only the system scheme distinguishes its normal and hover borders. The other schemes use the
    // same green for both.
    const Color border = system ? Rgb(183, 183, 183) : Rgb(1, 109, 1);
    DrawTwoToneFace(c_, p_.midColor, border, p_.endColor, p_.percent, false);
    if (s_.hover) {
      const Color hoverBorder = system ? Rgb(82, 134, 182) : Rgb(1, 109, 1);
      // When hovering, a second complete face is painted over the normal one.
      DrawTwoToneFace(c_, p_.mouseMoveMidColor, hoverBorder, p_.mouseMoveEndColor, p_.percent, false);
    }
    // Uses emphasised_, so an unfocused default button still shows the focus rectangle here.
    if (emphasised_) Focus();
    Caption(pal_.text);
  }

  void GradientPressed() {
    if (p_.colorScheme == scheme::kSystem) {
      DrawTwoToneFace(c_, p_.mouseDownMidColor, Rgb(203, 130, 62), p_.mouseDownEndColor, p_.percent, false);
    } else {
      // The only face call that passes true as its last argument.
      DrawTwoToneFace(c_, p_.mouseDownMidColor, Rgb(84, 157, 84), p_.mouseDownEndColor, p_.percent, true);
    }
    PressedCaption(pal_.text);
    if (focused_) Focus();
  }

  void GradientDisabled() {
    DrawRect(c_, 1, 1, w_ - 2, h_ - 2, Rgb(241, 242, 237), false);
    DrawRoundBorder(c_, Rgb(204, 204, 202), Rgb(204, 204, 202));
    Caption(kDisabledGradientText);
  }

  // Look 4.
  void GlossyNormal() {
    if (s_.hover) {
      DrawGlossyFace(c_, p_.mouseMoveMidColor, kGlossyBorder, p_.mouseMoveEndColor, p_.percent);
    } else {
      DrawGlossyFace(c_, p_.midColor, kGlossyBorder, p_.endColor, p_.percent);
    }
    if (emphasised_) Focus();
    Caption(pal_.text);
  }

  void GlossyPressed() {
    DrawGlossyFace(c_, p_.mouseDownMidColor, kGlossyBorder, p_.mouseDownEndColor, p_.percent);
    PressedCaption(pal_.text);
    if (focused_) Focus();
  }

  void GlossyDisabled() {
    // Fixed colours with a band of 53, the same band SetButtonType gives look 4.
    DrawGlossyFace(c_, Rgb(198, 218, 255), Rgb(128, 140, 162), Rgb(232, 242, 255), 53);
    Caption(kDisabledGradientText);
  }

  // Look 5: the default-button status plays no part.
  void OfficeXpNormal() {
    // Hovering swaps both the frame and the fill for their mousemove properties.
    const Color frame = s_.hover ? p_.officeXpMousemoveFrameColor : p_.officeXpFrameColor;
    const Color fill = s_.hover ? p_.officeXpMousemoveFillColor : p_.officeXpFillColor;
    // An outline at the edge, then the fill inset by one pixel on every side.
    DrawRect(c_, 0, 0, w_, h_, frame, true);
    DrawRect(c_, 1, 1, w_ - 2, h_ - 2, fill, false);
    if (focused_) Focus();
    Caption(pal_.text);
  }

  void OfficeXpPressed() {
    const Color ceiling = Rgb(250, 250, 250);
    // The pressed fill is the mousemove fill darkened per channel, bounded by the ceiling of 250
    // in each channel. For example, classic (200, 210, 220) gives (160, 180, 205).
    const Color fill = p_.colorScheme == scheme::kClassic
                           ? AddColorClamped(p_.officeXpMousemoveFillColor, -40, -30, -15, ceiling)
                           : AddColorClamped(p_.officeXpMousemoveFillColor, -30, -30, -60, ceiling);
    DrawRect(c_, 0, 0, w_, h_, p_.officeXpMousemoveFrameColor, true);
    DrawRect(c_, 1, 1, w_ - 2, h_ - 2, fill, false);
    PressedCaption(pal_.text);
    if (focused_) Focus();
  }

  void OfficeXpDisabled() {
    const bool classic = p_.colorScheme == scheme::kClassic;
    // Outside the classic scheme the colours are fixed. The caption is drawn in the frame colour.
    const Color frame = classic ? p_.officeXpFrameColor : Rgb(188, 188, 64);
    DrawRect(c_, 0, 0, w_, h_, frame, true);
    DrawRect(c_, 1, 1, w_ - 2, h_ - 2, classic ? p_.officeXpFillColor : Rgb(238, 239, 208), false);
    Caption(frame);
  }

  // Marks shared by the looks.
  void HoverFrame(Color color) {
    // An outline plus the inner columns 1 and w-2 and rows 2 and h-3 give a frame about two pixels
    // thick.
    DrawRect(c_, 2, 1, w_ - 4, h_ - 2, color, true);
    DrawLine(c_, 1, 2, 1, h_ - 2, color);
    DrawLine(c_, 3, 2, w_ - 3, 2, color);
    DrawLine(c_, w_ - 2, 2, w_ - 2, h_ - 2, color);
    DrawLine(c_, 3, h_ - 3, w_ - 3, h_ - 3, color);
  }

  // x0 and x1 bound only the inner row. Every other part spans fixed columns.
  void Glow(const GlowColors& g, int x0, int x1) {
    DrawRect(c_, 1, 2, w_ - 2, h_ - 4, g.frame, true);
    DrawLine(c_, 2, h_ - 2, w_ - 2, h_ - 2, g.bottom);
    DrawLine(c_, 2, 1, w_ - 2, 1, g.top);
    DrawLine(c_, x0, 2, x1, 2, g.inner);
    DrawLine(c_, 2, 3, 2, h_ - 3, g.sides);
    DrawLine(c_, w_ - 3, 3, w_ - 3, h_ - 3, g.sides);
  }

  // focusRect is set by HandleResize to (2, 2, w-2, h-2).
  void Focus() { DrawFocus(c_, s_.focusRect); }

  // The caption is measured as written ("&" included), as the layout rules take it.
  TextExtent Measure() { return c_.MeasureText(p_.font, p_.caption, textflag::kNoPrefix); }

  // Top of a wrapped caption: the lines it needs at this width, centred as a block.
  int WrappedTop(const TextExtent& extent) const {
    // Assumes one extra line per full button width of text. A caption 150 wide in a button 80 wide
    // gives 150 / 80 + 1 = 2 lines. With a text height of 16 and h = 40, the top is (40 - 32) / 2
    // = 4. A zero width counts as one line.
    const int lines = w_ > 0 ? Nearest(extent.width) / w_ + 1 : 1;
    return Nearest(h_ - extent.height * lines) / 2;
  }

  void Caption(Color color) {
    const TextExtent extent = Measure();
    if (extent.width <= w_) {
      c_.DrawText(p_.font, color, p_.caption, s_.captionRect, kSingleLineCentred);
      return;
    }
    // The top stays stored in the state. PressedCaption and later paints start from it.
    s_.captionRect.top = WrappedTop(extent);
    c_.DrawText(p_.font, color, p_.caption, s_.captionRect, kWrappedCentred);
  }

  // One pixel right and down of the normal caption; a wrapped one two pixels below its last top.
  void PressedCaption(Color color) {
    const TextExtent extent = Measure();
    if (extent.width <= w_) {
      c_.DrawText(p_.font, color, p_.caption, s_.pressedCaptionRect, kSingleLineCentred);
      return;
    }
    // captionRect.top is written only by Caption, so this follows the last normal wrapped drawing.
    s_.pressedCaptionRect.top = s_.captionRect.top + 2;
    c_.DrawText(p_.font, color, p_.caption, s_.pressedCaptionRect, kWrappedCentred);
  }

  // References to the caller's objects, valid only for the one PaintButton call.
  Canvas& c_;
  const CommandProperties& p_;
  const CommandPalette& pal_;
  CommandState& s_;
  // Copied at construction, so a resize during the paint is not seen.
  const int w_;
  const int h_;
  const bool focused_;
  const bool emphasised_;
};

}  // namespace

void PaintButton(Canvas& canvas, const CommandProperties& properties, const CommandPalette& palette,
                 CommandState& state, const PaintConditions& conditions) {
  // Paint receives the conditions again; the constructor used them only for the two focus flags.
  ButtonPainter(canvas, properties, palette, state, conditions).Paint(conditions);
}

}  // namespace zv::command
