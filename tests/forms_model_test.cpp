// The retained forms model: control values and their events, timers, mouse routing.
#include <gtest/gtest.h>

#include <functional>

#include "platform/fake/recording_control_host.h"
#include "platform/forms/controls.h"
#include "platform/forms/definition.h"
#include "platform/forms/form.h"
#include "platform/forms/run_mode_host.h"
#include "platform/headless/headless_runtime.h"

namespace zv::forms {
namespace {

// Each test gets a fresh headless runtime and a form on it; host is declared first because members
// are built in declaration order and the form needs host.runtime.
class FormsModelTest : public ::testing::Test {
 protected:
  headless::HeadlessRuntime host;
  Form form{host.runtime, "Form1"};
};

TEST_F(FormsModelTest, CheckBoxRaisesClickOnlyWhenItsValueChanges) {
  auto& box = form.Add<CheckBox>("Check1");
  int clicks = 0;
  box.onClick = [&] { ++clicks; };
  // Values 0, 1 and 2 are accepted. Setting the value already held still returns true but raises
  // no Click, so these three calls count two clicks, 0→1 and 1→2.
  EXPECT_TRUE(box.SetValue(1));
  EXPECT_TRUE(box.SetValue(1));
  EXPECT_TRUE(box.SetValue(2));
  // A refused value returns false and leaves the value at 2.
  EXPECT_FALSE(box.SetValue(3));
  EXPECT_FALSE(box.SetValue(-1));
  EXPECT_EQ(box.Value(), 2);
  EXPECT_EQ(clicks, 2);
  box.UserToggle();  // grey becomes ticked
  EXPECT_EQ(box.Value(), 1);
  // Ticked goes back to 0. Each user toggle changes the value and so raises Click, taking the
  // count from 2 to 4.
  box.UserToggle();
  EXPECT_EQ(box.Value(), 0);
  EXPECT_EQ(clicks, 4);
}

TEST_F(FormsModelTest, ComboBoxAcceptsOnlyItsEntries) {
  auto& combo = form.Add<ComboBox>("Combo1");
  combo.AddItem("1 分钟");
  combo.AddItem("5 分钟");
  // Text is accepted only when it matches an entry exactly. The empty string matches none, so it
  // is refused too.
  EXPECT_TRUE(combo.SetText("5 分钟"));
  EXPECT_FALSE(combo.SetText("7 分钟"));
  EXPECT_FALSE(combo.SetText(""));
  EXPECT_EQ(combo.Text(), "5 分钟");
  EXPECT_EQ(combo.SelectedIndex(), 1);
  combo.UserSelected(0);
  EXPECT_EQ(combo.Text(), "1 分钟");
  // Index 5 is past the two entries, so the selection and its text stay as they were.
  combo.UserSelected(5);
  EXPECT_EQ(combo.Text(), "1 分钟");
}

TEST_F(FormsModelTest, AutoSizeLabelFitsItsTextAndKeepsItsCorner) {
  auto& label = form.Add<Label>("Label1");
  label.Move(PixelsToTwips(136), PixelsToTwips(144), PixelsToTwips(47), PixelsToTwips(27));
  label.SetFont(Font{.face = "Arial", .points = 9});  // 12 pixels high: 6 per ASCII character
  label.SetAutoSize(true);
  label.SetCaption("57%");
  // "57%" is 3 characters × 6 = 18 pixels wide and 12 high, measured from the corner 136,144. The
  // 47 by 27 given to Move is replaced.
  EXPECT_EQ(label.PixelBounds(), (Rect{136, 144, 136 + 18, 144 + 12}));
  label.SetCaption("100%");
  // With 4 characters the width grows to 24, and the corner stays put.
  EXPECT_EQ(label.PixelBounds(), (Rect{136, 144, 136 + 24, 144 + 12}));
}

TEST_F(FormsModelTest, TimersTickOnTheVirtualClockAndIntervalZeroNeverTicks) {
  Timer& fast = form.AddTimer("Fast");
  Timer& idle = form.AddTimer("Idle");
  std::vector<std::string> ticks;
  // Now() read inside the handler is the tick's due time, not the end of the Advance. That is why
  // 650 gives 200, 400 and 600.
  fast.onTimer = [&] { ticks.push_back("fast@" + std::to_string(host.timers.Now())); };
  idle.onTimer = [&] { ticks.push_back("idle"); };
  fast.SetInterval(200);
  fast.SetEnabled(true);
  // Enabled with the default interval of 0, so it must stay silent through all 1650 ms.
  idle.SetEnabled(true);  // interval 0
  host.timers.Advance(650);
  EXPECT_EQ(ticks, (std::vector<std::string>{"fast@200", "fast@400", "fast@600"}));
  fast.SetEnabled(false);
  host.timers.Advance(1000);
  EXPECT_EQ(ticks.size(), 3u);
}

TEST_F(FormsModelTest, ATickArrivesInsideItsOwnHandlersNestedLoopAndTheClockNeverGoesBack) {
  Timer& timer = form.AddTimer("Timer1");
  std::vector<std::string> ticks;
  int depth = 0;
  timer.onTimer = [&] {
    ticks.push_back(std::to_string(host.timers.Now()) + " at depth " + std::to_string(depth));
    // Only the outermost call advances. The ticks at 200 and 300 then run inside this handler at
    // depth 1, and there depth is not 0, so they do not advance again and recursion stops.
    if (depth++ == 0) host.timers.Advance(250);  // a nested event loop keeps the clock going
    --depth;
  };
  timer.SetInterval(100);
  timer.SetEnabled(true);
  host.timers.Advance(100);
  EXPECT_EQ(ticks, (std::vector<std::string>{"100 at depth 0", "200 at depth 1", "300 at depth 1"}));
  // The outer Advance(100) aimed at 100, but the nested one had already reached 350, and the clock
  // does not step back.
  EXPECT_EQ(host.timers.Now(), 350);
}

class MouseRoutingTest : public FormsModelTest {
 protected:
  void SetUp() override {
    // With a 200 by 100 client, the image covers pixels 10..30 each way and the shape covers
    // 50..70 by 10..30.
    form.SetDesignClientSize({200, 100});
    image.Move(PixelsToTwips(10), PixelsToTwips(10), PixelsToTwips(20), PixelsToTwips(20));
    shape.Move(PixelsToTwips(50), PixelsToTwips(10), PixelsToTwips(20), PixelsToTwips(20));
    // Builds a handler that logs the label, the button and x,y truncated to int. The coordinates
    // are relative to whoever receives the event, so a press at 15,15 on the image logs 5,5.
    auto record = [this](std::string who) {
      return [this, who](MouseEvent& e) {
        events.push_back(who + " " + std::to_string(e.button) + " " + std::to_string(int(e.x)) + "," +
                         std::to_string(int(e.y)));
      };
    };
    image.onMouseDown = record("image down");
    image.onMouseMove = record("image move");
    image.onMouseUp = record("image up");
    image.onClick = [this] { events.push_back("image click"); };
    image.onDblClick = [this] { events.push_back("image dblclick"); };
    form.onMouseDown = record("form down");
    form.onMouseMove = record("form move");
    form.onMouseUp = record("form up");
  }
  // Base-class members are built first, so the form exists when these default initialisers add to
  // it, and SetUp can wire the references.
  Image& image = form.Add<Image>("Image1");
  Shape& shape = form.Add<Shape>("Shape1");
  std::vector<std::string> events;
};

TEST_F(MouseRoutingTest, PressCapturesItsTargetUntilRelease) {
  form.RouteMouseDown(kLeftButton, 0, {15, 15});
  // Relative to the image this is 100-10, 50-10 = 90,40.
  form.RouteMouseMove(kLeftButton, 0, {100, 50});  // outside the image: still the image's
  form.RouteMouseUp(kLeftButton, 0, {100, 50});    // released outside: no click
  // With no button down, capture has ended, so hit testing picks the form and form coordinates are
  // logged.
  form.RouteMouseMove(0, 0, {100, 50});
  EXPECT_EQ(events, (std::vector<std::string>{"image down 1 5,5", "image move 1 90,40", "image up 1 90,40",
                                              "form move 0 100,50"}));
}

TEST_F(MouseRoutingTest, ClickOnReleaseOverThePressedControlAndShapesTakeNoInput) {
  form.RouteMouseDown(kLeftButton, 0, {15, 15});
  // Here 16,16 is still inside the 20-pixel image, so Click follows the up.
  form.RouteMouseUp(kLeftButton, 0, {16, 16});
  // The right button gets down and up but no Click.
  form.RouteMouseDown(kRightButton, 0, {15, 15});
  form.RouteMouseUp(kRightButton, 0, {15, 15});
  // The shape is skipped by hit testing, so the form receives the events with form coordinates.
  form.RouteMouseDown(kLeftButton, 0, {55, 15});  // on the shape: the bare surface
  form.RouteMouseUp(kLeftButton, 0, {55, 15});
  EXPECT_EQ(events,
            (std::vector<std::string>{"image down 1 5,5", "image up 1 6,6", "image click", "image down 2 5,5",
                                      "image up 2 5,5", "form down 1 55,15", "form up 1 55,15"}));
}

TEST_F(MouseRoutingTest, HiddenControlsAreNotHitAndDoubleClickRaisesNoSecondClick) {
  form.RouteMouseDown(kLeftButton, 0, {15, 15});
  form.RouteMouseUp(kLeftButton, 0, {15, 15});
  form.RouteDoubleClick(kLeftButton, 0, {15, 15});
  // This up ends the double click, so it raises no second Click.
  form.RouteMouseUp(kLeftButton, 0, {15, 15});
  image.SetVisible(false);
  // Once the image is hidden, the point 15,15 falls through to the form.
  form.RouteMouseMove(0, 0, {15, 15});
  EXPECT_EQ(events, (std::vector<std::string>{"image down 1 5,5", "image up 1 5,5", "image click",
                                              "image dblclick", "image up 1 5,5", "form move 0 15,15"}));
}

TEST_F(MouseRoutingTest, CancelledCaptureRestoresHitTesting) {
  form.RouteMouseDown(kLeftButton, 0, {100, 50});  // e.g. a window drag swallows the release
  // The capture is dropped without any up event, which is why the expected list has no "form up".
  form.CancelCapture();
  form.RouteMouseMove(0, 0, {15, 15});
  EXPECT_EQ(events, (std::vector<std::string>{"form down 1 100,50", "image move 0 5,5"}));
}

TEST_F(FormsModelTest, TextBoxAppendsWithoutRereadingAndKeepsUserText) {
  auto& text = form.Add<TextBox>("Text1");
  // Loading creates the backend peers; before that, TextPeerOf would have nothing to return.
  host.backend.Load(form);
  auto* peer = host.backend.TextPeerOf(text);
  ASSERT_NE(peer, nullptr);
  peer->screenText = "typed by the user";
  // UserEdited is what brings the peer's screen text into the model. Append then builds on the
  // model's copy and writes the whole result back to the peer, as both expectations show.
  text.UserEdited();
  text.Append("\r\nentry");
  EXPECT_EQ(text.Text(), "typed by the user\r\nentry");
  EXPECT_EQ(peer->screenText, "typed by the user\r\nentry");
  text.SetSelectionStart(text.TextLength());
  // The selection start is passed to the peer as a character position, here the end of the text.
  EXPECT_EQ(peer->selection, text.TextLength());
}

}  // namespace
}  // namespace zv::forms

namespace zv::forms {
namespace {

// A self-drawn control that keeps what its saved values said, and the ambient font it saw.
class SavedValuesProbe final : public HostedControl {
 public:
  using HostedControl::HostedControl;
  void InitProperties() override {}
  void ReadProperties(const PropertyBag& bag) override {
    // A missing key reads as true. Case 1 of the table below shows that a lower-case "enabled" is
    // still found.
    SetEnabled(bag.ReadBool("Enabled", true));
    ambient = AmbientFont();
    // The width is recorded at read time so the test can check that placement happened before the
    // read.
    widthWhenRead = Width();
  }
  void WriteProperties(PropertyBag& /*bag*/) const override {}
  Font ambient;
  int widthWhenRead = 0;
};

class BuildFormTest : public ::testing::Test {
 protected:
  // Builds a form with its own font, a picture-box page with its own colours and font, and a 40 by
  // 20 pixel hosted probe inside that page that carries the given saved values and definition
  // Enabled flag.
  FormDefinition Definition(std::vector<SavedProperty> saved, bool enabled = true) {
    FormDefinition d{.name = "FormProbe", .font = Font{.face = "宋体", .points = 10.5}};
    d.controls.push_back({.kind = ControlKind::PictureBox,
                          .name = "PicturePage",
                          .foreColor = 0x80000008u,
                          .backColor = 0x80000005u,
                          .font = Font{.face = "宋体", .points = 9, .charset = kCharsetGb2312}});
    d.controls.push_back({.kind = ControlKind::Hosted,
                          .name = "Probe1",
                          .parent = "PicturePage",
                          .width = PixelsToTwips(40),
                          .height = PixelsToTwips(20),
                          .enabled = enabled,
                          .hostedType = "Zorvane.Probe",
                          .saved = std::move(saved)});
    return d;
  }
  SavedValuesProbe& Build(const FormDefinition& d) {
    SavedValuesProbe* probe = nullptr;
    const bool built =
        BuildForm(d, form, [&](const ControlDefinition& c, Container& parent) -> HostedControl* {
          probe = &parent.Add<SavedValuesProbe>(controlHost, c.name, c.index);
          return probe;
        });
    EXPECT_TRUE(built);
    return *probe;
  }

  headless::HeadlessRuntime host;
  // Declared after host because it takes host's colours and timers.
  RunModeHost controlHost{host.colors, host.timers};
  Form form{host.runtime, "FormProbe"};
};

// The definition places the control; its own saved Enabled has the last word.
TEST_F(BuildFormTest, AHostedControlsSavedEnabledWinsOverTheDefinition) {
  // In every row, the definition's Enabled flag loses. Either the saved value or the default true
  // decides, so row 3 has definition false yet comes out enabled.
  const struct {
    std::vector<SavedProperty> saved;
    bool definitionEnabled;
    bool enabled;
  } cases[] = {
      {{{"enabled", false}}, true, false},
      {{}, true, true},
      {{}, false, true},  // a missing key reads as its default, true
      {{{"Enabled", true}}, false, true},
  };
  for (const auto& c : cases) {
    // Each case builds into its own form, so the four builds never add Probe1 to the same
    // container.
    Form fresh{host.runtime, "FormProbe"};
    SavedValuesProbe* probe = nullptr;
    ASSERT_TRUE(BuildForm(Definition(c.saved, c.definitionEnabled), fresh,
                          [&](const ControlDefinition& d, Container& parent) -> HostedControl* {
                            probe = &parent.Add<SavedValuesProbe>(controlHost, d.name, d.index);
                            return probe;
                          }));
    EXPECT_EQ(probe->Enabled(), c.enabled) << c.saved.size() << " saved, definition " << c.definitionEnabled;
    EXPECT_EQ(probe->widthWhenRead, PixelsToTwips(40)) << "placed before its saved values are read";
  }
}

// Fonts and colours of the definition reach the form and its pages; a page's font is the ambient
// font of the controls it holds.
TEST_F(BuildFormTest, FontsAndColoursOfTheFormAndItsPages) {
  // No saved values are given, so the probe reads only defaults.
  const SavedValuesProbe& probe = Build(Definition({}));
  EXPECT_EQ(form.Font().face, "宋体");
  EXPECT_EQ(form.Font().points, 10.5);
  const auto* page = static_cast<const Container*>(form.Find("PicturePage"));
  EXPECT_EQ(page->Font(), (Font{.face = "宋体", .points = 9, .charset = kCharsetGb2312}));
  EXPECT_EQ(page->ForeColor(), 0x80000008u);
  EXPECT_EQ(page->BackColor(), 0x80000005u);
  // The ambient font is the page's 9-point GB2312 font, not the form's 10.5-point one.
  EXPECT_EQ(probe.ambient, page->Font());
}

}  // namespace
}  // namespace zv::forms

namespace zv::forms {
namespace {

// A self-drawn control that counts the clicks its backend reports.
class ClickProbe final : public HostedControl {
 public:
  using HostedControl::HostedControl;
  void InitProperties() override {}
  void ReadProperties(const PropertyBag& /*bag*/) override {}
  void WriteProperties(PropertyBag& /*bag*/) const override {}
  // Counts only what the hosted mouse rule decides is a click.
  void OnClick() override { ++clicks; }
  int clicks = 0;
};

// Every backend reports mouse input on a self-drawn control through the same rule: Click follows the left
// button's release inside the control it went down on, and never the release that ends a double click.
TEST(HostedMouseRule, ClickFollowsAReleaseInsideAfterAPressOnTheControl) {
  platform::RecordingControlHost host;
  ClickProbe probe(host, "Probe");
  // Coordinates below are pixels inside this 40 by 20 area.
  probe.Move(0, 0, PixelsToTwips(40), PixelsToTwips(20));
  struct Case {
    const char* what;
    std::function<void()> input;
    int clicks;
  };
  const Case cases[] = {
      {"pressed and released inside",
       [&] {
         probe.RouteMouseDown(kLeftButton, 0, 10, 10);
         probe.RouteMouseUp(kLeftButton, 0, 12, 11);
       },
       1},
      {"released outside",
       [&] {
         probe.RouteMouseDown(kLeftButton, 0, 10, 10);
         // x = 45 lies past the 40-pixel width, so the release is outside.
         probe.RouteMouseUp(kLeftButton, 0, 45, 10);
       },
       0},
      {"released without a press on the control", [&] { probe.RouteMouseUp(kLeftButton, 0, 10, 10); }, 0},
      {"the right button",
       [&] {
         probe.RouteMouseDown(kRightButton, 0, 10, 10);
         probe.RouteMouseUp(kRightButton, 0, 10, 10);
       },
       0},
      {"the release that ends a double click",
       [&] {
         probe.RouteMouseDown(kLeftButton, 0, 10, 10);
         // The double click comes between the press and its release, so that release must not
         // count.
         probe.RouteDoubleClick();
         probe.RouteMouseUp(kLeftButton, 0, 10, 10);
       },
       0},
  };
  // Only the counter is reset between cases. Every case ends with a release, so no press is left
  // pending for the next case.
  for (const Case& c : cases) {
    probe.clicks = 0;
    c.input();
    EXPECT_EQ(probe.clicks, c.clicks) << c.what;
  }
}

}  // namespace
}  // namespace zv::forms
