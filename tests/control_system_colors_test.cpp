// Both self-drawn controls paint a system colour (0x800000nn, here "window background") as the colour the
// system has for it now, never as the raw number: every colour property painted as the system colour and
// as that colour's value gives the same pixels, and the property does show in the state painted.
#include <gtest/gtest.h>

#include <vector>

#include "tests/command_rig.h"
#include "tests/cpumonitor_rig.h"

namespace zv {
namespace {

// The system-colour form of the window background. Each case paints it once and once as
// kWindowNow, which every rig installs as the system's current value for it, so equal pixels show
// the number was resolved and not painted raw.
constexpr Color kSystemWindow = SystemColor(syscolor::kWindow);
constexpr Color kWindowNow = Rgb(30, 160, 90);  // what the system has for it in these tests
// Differs from kWindowNow so the not-equal check can show the property reaches the painted pixels;
// a property the chosen state never draws would pass the equality check while failing this one.
constexpr Color kOther = Rgb(200, 40, 120);

// Reads the canvas row by row, y outer and x inner, so two paints compare pixel for pixel through
// vector equality, and canvases of different sizes compare unequal.
std::vector<Color> PixelsOf(const Canvas& canvas) {
  std::vector<Color> pixels;
  for (int y = 0; y < canvas.Height(); ++y) {
    for (int x = 0; x < canvas.Width(); ++x) pixels.push_back(canvas.GetPixel(x, y));
  }
  return pixels;
}

enum class Pointer { Away, Over, Pressed };

// One button colour property and the state that draws it: the look, the scheme and where the
// pointer is. set points at the property's setter and is called through the rig's button.
struct ButtonCase {
  const char* property;
  void (command::Command::*set)(Color);
  int look;
  int scheme;
  Pointer pointer;
};

// A fresh rig per paint keeps the three paints of a case apart. The system colour is overridden
// before Load, and caption, look, scheme and colour are all set before any pointer event, so the
// pixels show the state those events leave.
std::vector<Color> PaintButton(const ButtonCase& c, Color value) {
  testing::CommandRig rig;
  rig.host.colors.overrides[syscolor::kWindow] = kWindowNow;
  rig.Load();
  rig.button.SetCaption("OK");
  rig.button.SetButtonType(c.look);
  rig.button.SetColorScheme(c.scheme);
  (rig.button.*c.set)(value);
  // The move at (5, 5) puts the pointer over the button for the Over and Pressed cases; Pressed
  // then adds a left-button press at the same point, so the mouse-move or mouse-down colours are
  // the ones painted.
  if (c.pointer != Pointer::Away) rig.button.OnMouseMove(0, 0, 5, 5);
  if (c.pointer == Pointer::Pressed) rig.button.OnMouseDown(forms::kLeftButton, 0, 5, 5);
  return PixelsOf(rig.Pixels());
}

TEST(ControlSystemColors, EveryColourOfTheButtonPaintsAsTheSystemHasIt) {
  using command::Command;
  const ButtonCase cases[] = {
      {"BackColor", &Command::SetBackColor, command::look::kClassic, command::scheme::kCustom, Pointer::Away},
      {"ForeColor", &Command::SetForeColor, command::look::kClassic, command::scheme::kCustom, Pointer::Away},
      {"ForeColor (system scheme)", &Command::SetForeColor, command::look::kClassic, command::scheme::kSystem,
       Pointer::Away},
      {"MidColor", &Command::SetMidColor, command::look::kGradient, command::scheme::kSystem, Pointer::Away},
      {"EndColor", &Command::SetEndColor, command::look::kGradient, command::scheme::kSystem, Pointer::Away},
      {"MouseMoveMidColor", &Command::SetMouseMoveMidColor, command::look::kGradient,
       command::scheme::kSystem, Pointer::Over},
      {"MouseMoveEndColor", &Command::SetMouseMoveEndColor, command::look::kGradient,
       command::scheme::kSystem, Pointer::Over},
      {"MouseDownMidColor", &Command::SetMouseDownMidColor, command::look::kGradient,
       command::scheme::kSystem, Pointer::Pressed},
      {"MouseDownEndColor", &Command::SetMouseDownEndColor, command::look::kGradient,
       command::scheme::kSystem, Pointer::Pressed},
      {"OfficeXpFillColor", &Command::SetOfficeXpFillColor, command::look::kOfficeXp,
       command::scheme::kClassic, Pointer::Away},
      {"OfficeXpFrameColor", &Command::SetOfficeXpFrameColor, command::look::kOfficeXp,
       command::scheme::kClassic, Pointer::Away},
      {"OfficeXpMousemoveFillColor", &Command::SetOfficeXpMousemoveFillColor, command::look::kOfficeXp,
       command::scheme::kSystem, Pointer::Over},
      {"OfficeXpMousemoveFrameColor", &Command::SetOfficeXpMousemoveFrameColor, command::look::kOfficeXp,
       command::scheme::kSystem, Pointer::Over},
      {"rectcolor", &Command::SetRectColor, command::look::kXp, command::scheme::kSystem, Pointer::Over},
  };
  // Three paints per case: as the system colour, as its current value and as another colour. The
  // first two must match; the third must differ from the first, with the property named in the
  // failure.
  for (const ButtonCase& c : cases) {
    const std::vector<Color> asSystemColor = PaintButton(c, kSystemWindow);
    EXPECT_EQ(asSystemColor, PaintButton(c, kWindowNow)) << c.property;
    EXPECT_NE(asSystemColor, PaintButton(c, kOther)) << c.property << " does not show in the state painted";
  }
}

struct ChartCase {
  const char* property;
  void (cpumonitor::CpuMonitor::*set)(Color);
};

// The same three-paint scheme for the chart, whose rig needs memory figures as well as the colour
// override.
std::vector<Color> PaintChart(const ChartCase& c, Color value) {
  testing::MonitorRig rig;
  rig.host.colors.overrides[syscolor::kWindow] = kWindowNow;
  rig.memory.status32 = {.memoryLoad = 50,
                         .totalPhys = 1000,
                         .availPhys = 500,
                         .totalPageFile = 1000,
                         .availPageFile = 300,
                         .totalVirtual = 1000,
                         .availVirtual = 700};
  rig.memory.exFails = true;  // the shares come from the record above
  rig.Load();
  // Page file and virtual memory are switched on so PageFileColor and VirtualMemoryColor have
  // something to draw; without them those cases would fail the not-equal check.
  rig.monitor.SetPageFileDisplayed(true);
  rig.monitor.SetVirtualMemoryDisplayed(true);
  (rig.monitor.*c.set)(value);
  // The canvas is read only after the rig has ticked three times, so the comparison covers the
  // chart as those ticks leave it.
  rig.Tick(3);
  return PixelsOf(rig.canvas());
}

TEST(ControlSystemColors, EveryColourOfTheChartPaintsAsTheSystemHasIt) {
  using cpumonitor::CpuMonitor;
  const ChartCase cases[] = {
      {"BackColor", &CpuMonitor::SetBackColor},
      {"DisplayGridColor", &CpuMonitor::SetDisplayGridColor},
      {"CPUMonitorColor", &CpuMonitor::SetCPUMonitorColor},
      {"MemoryLoadColor", &CpuMonitor::SetMemoryLoadColor},
      {"PageFileColor", &CpuMonitor::SetPageFileColor},
      {"VirtualMemoryColor", &CpuMonitor::SetVirtualMemoryColor},
  };
  for (const ChartCase& c : cases) {
    const std::vector<Color> asSystemColor = PaintChart(c, kSystemWindow);
    EXPECT_EQ(asSystemColor, PaintChart(c, kWindowNow)) << c.property;
    EXPECT_NE(asSystemColor, PaintChart(c, kOther)) << c.property << " does not show";
  }
}

}  // namespace
}  // namespace zv
