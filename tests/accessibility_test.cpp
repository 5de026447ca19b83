// The main window as a screen reader reads it: the tree of its controls with their roles, names, values,
// states and default actions, on the headless runtime.
#include "platform/forms/accessibility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms/keys.h"
#include "tests/main_window_rig.h"
#include "tests/settings_files.h"

namespace zv::mainwindow {
namespace {

using forms::accessible_state::kChecked;
using forms::accessible_state::kFocusable;
using forms::accessible_state::kFocused;
using forms::accessible_state::kInvisible;
using forms::accessible_state::kSelected;
using forms::accessible_state::kUnavailable;

// The name of a role as the test driver prints it.
const char* RoleName(forms::AccessibleRole role) {
  using forms::AccessibleRole;
  switch (role) {
    case AccessibleRole::Window:
      return "window";
    case AccessibleRole::Client:
      return "client";
    case AccessibleRole::Chart:
      return "chart";
    case AccessibleRole::Link:
      return "link";
    case AccessibleRole::PageTab:
      return "page tab";
    case AccessibleRole::PropertyPage:
      return "property page";
    case AccessibleRole::Graphic:
      return "graphic";
    case AccessibleRole::StaticText:
      return "text";
    case AccessibleRole::EditableText:
      return "editable text";
    case AccessibleRole::PushButton:
      return "push button";
    case AccessibleRole::CheckButton:
      return "check box";
    case AccessibleRole::ComboBox:
      return "combo box";
  }
  return "unknown";
}

class AccessibilityTest : public ::testing::Test, protected zv::testing::MainWindowRig {
 protected:
  forms::Form& form() { return window.GetForm(); }
  forms::Control& At(std::string_view name, int index = -1) { return *form().Find(name, index); }

  // One line per element a reader sees (not invisible), indented by depth: role, name, value, and the
  // states focused, selected, checked and unavailable.
  static void Dump(const forms::Control& c, int depth, std::string& out) {
    const forms::AccessibleFacts f = forms::Describe(c);
    if ((f.state & kInvisible) != 0) return;
    out += std::string(static_cast<std::size_t>(depth * 2), ' ') + RoleName(f.role) + " \"" + f.name + "\"";
    if (!f.value.empty()) out += " = \"" + f.value + "\"";
    if ((f.state & kFocused) != 0) out += " focused";
    if ((f.state & kSelected) != 0) out += " selected";
    if ((f.state & kChecked) != 0) out += " checked";
    if ((f.state & kUnavailable) != 0) out += " unavailable";
    out += "\n";
    if (const auto* container = dynamic_cast<const forms::Container*>(&c)) {
      for (const forms::Control* child : forms::AccessibleChildren(*container)) Dump(*child, depth + 1, out);
    }
  }
  std::string Tree() {
    std::string out;
    Dump(form(), 0, out);
    return out;
  }
};

// Every element a reader meets on the status page: the chrome, the navigation as page tabs in the column's
// order (the current one selected), and the page with its headings, the chart, the figures read with their
// captions and the button with the focus. Labels that name a figure are read only as part of its name.
TEST_F(AccessibilityTest, TheStatusPageReadsAsItShows) {
  Load();
  EXPECT_EQ(Tree(),
            "client \"Zorvane\"\n"
            "  text \"Zorvane\"\n"
            "  text \"系统内存使用状态\"\n"
            "  text \"v3.8.3\"\n"
            "  link \"https://www.zorvane.com\"\n"
            "  push button \"最小化\"\n"
            "  push button \"关闭\"\n"
            "  page tab \"状态\" selected\n"
            "  page tab \"设置\"\n"
            "  page tab \"记录\"\n"
            "  page tab \"关于\"\n"
            "  property page \"系统内存使用状态\"\n"
            "    text \"资源状态\"\n"
            "    chart \"资源状态\"\n"
            "    text \"CPU\"\n"
            "    text \"Memory\"\n"
            "    text \"Page File\"\n"
            "    text \"Disk Space\"\n"
            "    text \"Virtual Memory\"\n"
            "    text \"内存状态\"\n"
            "    text \"内存使用率 57%\"\n"
            "    text \"总内存 8 GB\"\n"
            "    text \"空闲内存 3.27 GB\"\n"
            "    push button \"释放内存\" focused\n"
            "    text \"软件设置\"\n"
            "    text \"自动释放内存 未启用\"\n"
            "    link \"设置\"\n"
            "    text \"启用后可实时、自动、智能对内存进行释放。\"\n");
}

// The settings page: the boxes with their checked state, the interval list named by its label with its
// entry as value (unavailable while the automatic release is off), OK and Cancel.
TEST_F(AccessibilityTest, TheSettingsPageNamesItsBoxesAndTheListByItsLabel) {
  zv::testing::SettingsFolder settings;
  settings.Seed("[VK]\r\nAutorun=1\r\n");
  host.app.folder = settings.AppFolder();
  Load();
  window.ImageSettings_Click(0);
  std::string page;
  Dump(At("PictureSettings"), 0, page);
  EXPECT_EQ(
      page,
      "property page \"软件设置\"\n"
      "  check box \"开机自启动\" checked\n"
      "  check box \"启动缩小到托盘图标区，后台运行\"\n"
      "  check box \"显示迷你状态窗口\"\n"
      "  check box \"自动释放内存\"\n"
      "  text \"启用后软件状实时、自动、智能对内存进行释放。无需手动操作，可使系统内存状态时刻保持最佳。\"\n"
      "  combo box \"释放频率\" = \"5 分钟\" unavailable\n"
      "  push button \"确定\"\n"
      "  push button \"取消\"\n");
  const forms::AccessibleFacts tab = forms::Describe(At("ImageSettings", 0));
  EXPECT_EQ(tab.state & (kSelected | kFocusable), kSelected | kFocusable);
  EXPECT_EQ(tab.defaultAction, "切换");
}

// The default action does what a click does, for every kind of element.
TEST_F(AccessibilityTest, TheDefaultActionDoesWhatAClickDoes) {
  Load();
  const forms::AccessibleFacts tab = forms::Describe(At("ImageRecords", 1));
  EXPECT_EQ(tab.defaultAction, "切换");
  At("ImageRecords", 1).DoDefaultAction();
  EXPECT_TRUE(At("PictureRecords").Visible());

  At("ImageSettings", 1).DoDefaultAction();
  auto& box = static_cast<forms::CheckBox&>(At("CheckAutorun"));
  EXPECT_EQ(forms::Describe(box).defaultAction, "选中");
  box.DoDefaultAction();
  EXPECT_EQ(box.Value(), 1);
  EXPECT_EQ(forms::Describe(box).defaultAction, "清除");

  At("LabelHomePage2").DoDefaultAction();
  EXPECT_EQ(shell.requests.size(), 1u);

  window.ImageStatus_Click(0);
  EXPECT_EQ(forms::Describe(At("CommandFreeMemory")).defaultAction, "按下");
  At("CommandFreeMemory").DoDefaultAction();
  ASSERT_EQ(host.messages.History().size(), 1u);
  EXPECT_TRUE(host.messages.History()[0].text.starts_with("释放内存成功"));

  EXPECT_EQ(forms::Describe(At("ImageMin", 0)).defaultAction, "按下");
  At("ImageMin", 0).DoDefaultAction();
  EXPECT_FALSE(form().Visible());
  EXPECT_TRUE(forms::Describe(At("CommandFreeMemory")).state & kInvisible);
}

// The chart tells its latest loads as its description; the focus moves with the keyboard and the tree says
// so.
TEST_F(AccessibilityTest, TheChartDescribesItsLatestLoadsAndTheFocusFollowsTheKeyboard) {
  memory.status32.memoryLoad = 40;
  Load();
  host.timers.Advance(500);
  const std::string description = forms::Describe(At("CpuMonitor")).description;
  EXPECT_TRUE(description.starts_with("CPU ")) << description;
  EXPECT_TRUE(description.ends_with("%，内存 40%")) << description;
  host.backend.Keyboard().Press(form(), forms::key::kTab);
  EXPECT_EQ(forms::Describe(At("ImageStatus", 0)).state & (kFocused | kSelected), kFocused | kSelected);
  EXPECT_EQ(forms::Describe(At("CommandFreeMemory")).state & kFocused, 0u);
}

}  // namespace
}  // namespace zv::mainwindow
