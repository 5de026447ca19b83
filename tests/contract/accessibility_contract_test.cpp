// What a screen reader meets in a window: each element's role, name, value, states and place on the screen,
// the focus events it hears while the user tabs through, and a default action that switches the page.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/forms/accessibility.h"
#include "platform/forms/keys.h"
#include "tests/contract/contract_backend.h"
#include "tests/contract/contract_controls.h"

namespace zv::contract {
namespace {

using forms::AccessibleRole;
using forms::ControlDefinition;
using forms::ControlKind;
namespace state = forms::accessible_state;

// Two page tabs (pictures) over two pages; the first page holds a box, a figure with its caption and a list
// named by its label.
forms::FormDefinition PagesForm() {
  forms::FormDefinition d{.name = "FormPages",
                          .caption = "Pages",
                          .clientSize = {400, 300},
                          .border = forms::FormBorder::FixedSingle};
  auto& c = d.controls;
  for (const auto& [name, top, tabIndex] : {std::tuple{"ImageOne", 10, 3}, std::tuple{"ImageTwo", 50, 4}}) {
    ControlDefinition tab = At(ControlKind::Image, name, "", 10, top, 80, 30, "", tabIndex);
    tab.tabStop = true;
    c.push_back(tab);
  }
  c.push_back(At(ControlKind::PictureBox, "PageOne", "", 100, 10, 290, 280, ""));
  ControlDefinition second = At(ControlKind::PictureBox, "PageTwo", "", 100, 10, 290, 280, "");
  second.visible = false;
  c.push_back(second);
  c.push_back(At(ControlKind::CheckBox, "CheckOne", "PageOne", 10, 10, 150, 17, "选项", 0));
  c.push_back(At(ControlKind::Label, "LabelCaption", "PageOne", 10, 40, 60, 15, "数量："));
  c.push_back(At(ControlKind::Label, "LabelFigure", "PageOne", 80, 40, 60, 15, "42"));
  c.push_back(At(ControlKind::Label, "LabelList", "PageOne", 10, 70, 60, 15, "频率："));
  c.push_back(At(ControlKind::ComboBox, "ComboList", "PageOne", 80, 70, 100, 23, "", 1));
  c.push_back(At(ControlKind::Label, "LabelTwo", "PageTwo", 10, 10, 100, 15, "第二页的字"));
  return d;
}

class AccessibilityContractTest : public ::testing::Test {
 protected:
  AccessibilityContractTest() {
    Named("LabelFigure").SetLabelledBy(&Named("LabelCaption"));
    Named("ComboList").SetLabelledBy(&Named("LabelList"));
    auto& list = static_cast<forms::ComboBox&>(Named("ComboList"));
    list.AddItem("每天");
    (void)list.SetText("每天");
    Named("PageOne").SetAccessibleName("第一页");
    Named("PageTwo").SetAccessibleName("第二页");
    const std::pair<const char*, const char*> tabs[] = {{"ImageOne", "一"}, {"ImageTwo", "二"}};
    for (auto [name, title] : tabs) {
      forms::Control& tab = Named(name);
      tab.SetRole(AccessibleRole::PageTab);
      tab.SetAccessibleName(title);
      tab.onClick = [this, &tab] { ShowPage(&tab == &Named("ImageOne")); };
    }
    ShowPage(true);
  }
  forms::Control& Named(const char* name) {
    forms::Control* c = name == form.Name() ? &form : form.Find(name);
    EXPECT_NE(c, nullptr) << name;
    return *c;
  }
  void ShowPage(bool first) {
    Named("PageOne").SetVisible(first);
    Named("PageTwo").SetVisible(!first);
    Named("ImageOne").SetAccessibleSelected(first);
    Named("ImageTwo").SetAccessibleSelected(!first);
  }

  std::unique_ptr<ContractBackend> backend = MakeContractBackend();
  forms::Form& form = backend->Open(PagesForm());
};

TEST_F(AccessibilityContractTest, EveryElementSaysItsRoleNameValueAndStates) {
  backend->Focus(Named("CheckOne"));
  struct Case {
    const char* control;
    AccessibleRole role;
    const char* name;
    const char* value;
    unsigned state;  // of focused, selected, checked, unavailable, invisible, focusable
  };
  const Case cases[] = {
      {"FormPages", AccessibleRole::Client, "Pages", "", 0},
      {"ImageOne", AccessibleRole::PageTab, "一", "", state::kSelected | state::kFocusable},
      {"ImageTwo", AccessibleRole::PageTab, "二", "", state::kFocusable},
      {"PageOne", AccessibleRole::PropertyPage, "第一页", "", 0},
      {"PageTwo", AccessibleRole::PropertyPage, "第二页", "", state::kInvisible},
      {"CheckOne", AccessibleRole::CheckButton, "选项", "", state::kFocused | state::kFocusable},
      {"LabelFigure", AccessibleRole::StaticText, "数量 42", "", 0},
      {"ComboList", AccessibleRole::ComboBox, "频率", "每天", state::kFocusable},
      {"LabelTwo", AccessibleRole::StaticText, "第二页的字", "", state::kInvisible},
  };
  constexpr unsigned kCompared = state::kFocused | state::kSelected | state::kChecked | state::kUnavailable |
                                 state::kInvisible | state::kFocusable;
  for (const Case& c : cases) {
    const ReadElement read = backend->Read(Named(c.control));
    EXPECT_EQ(read.role, static_cast<unsigned>(c.role)) << c.control;
    EXPECT_EQ(read.name, c.name) << c.control;
    EXPECT_EQ(read.value, c.value) << c.control;
    EXPECT_EQ(read.state & kCompared, c.state) << c.control << std::hex << " state 0x" << read.state;
  }
  static_cast<forms::CheckBox&>(Named("CheckOne")).UserToggle();
  Named("ComboList").SetEnabled(false);
  EXPECT_EQ(backend->Read(Named("CheckOne")).state & state::kChecked, state::kChecked);
  EXPECT_EQ(backend->Read(Named("ComboList")).state & state::kUnavailable, state::kUnavailable);
}

// Places on the screen are the controls' own, within their containers.
TEST_F(AccessibilityContractTest, ElementsLieWhereTheControlsAre) {
  const Rect window = backend->Read(form).screen;
  EXPECT_EQ(window.Width(), form.ClientSize().width);
  EXPECT_EQ(window.Height(), form.ClientSize().height);
  const Rect page = backend->Read(Named("PageOne")).screen;
  EXPECT_EQ(page.left - window.left, Named("PageOne").PixelBounds().left);
  for (const char* name : {"CheckOne", "LabelFigure", "ComboList"}) {
    const Rect r = backend->Read(Named(name)).screen;
    const Rect own = Named(name).PixelBounds();
    EXPECT_EQ(r.left - page.left, own.left) << name;
    EXPECT_EQ(r.top - page.top, own.top) << name;
    EXPECT_EQ(r.Width(), own.Width()) << name;
    EXPECT_EQ(r.Height(), own.Height()) << name;
  }
  const Rect tab = backend->Read(Named("ImageTwo")).screen;
  EXPECT_EQ(tab.top - window.top, Named("ImageTwo").PixelBounds().top);
}

// Tabbing through the window, a reader hears of each element that gets the focus, page tabs included. (When
// the focus comes to a windowless page tab, Win32 first tells of the window that now holds the keyboard,
// then the program of the tab: the last word is the tab's.)
TEST_F(AccessibilityContractTest, FocusEventsFollowTheTabKey) {
  backend->Focus(Named("ComboList"));
  (void)backend->TakeFocusEvents();
  std::vector<std::string> heard;
  for (int i = 0; i < 3; ++i) {
    backend->PressKey(forms::key::kTab);
    const std::vector<std::string> events = backend->TakeFocusEvents();
    heard.push_back(events.empty() ? "(none)" : events.back());
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"一", "二", "选项"}));
}

// A page tab's default action does what a click does: it switches the page.
TEST_F(AccessibilityContractTest, APageTabsDefaultActionSwitchesThePage) {
  EXPECT_EQ(backend->Read(Named("ImageTwo")).defaultAction, "切换");
  backend->PressAsReader(Named("ImageTwo"));
  EXPECT_FALSE(Named("PageOne").Visible());
  EXPECT_TRUE(Named("PageTwo").Visible());
  EXPECT_EQ(backend->Read(Named("ImageTwo")).state & state::kSelected, state::kSelected);
  EXPECT_EQ(backend->Read(Named("LabelTwo")).state & state::kInvisible, 0u);
  auto& box = static_cast<forms::CheckBox&>(Named("CheckOne"));
  backend->PressAsReader(Named("ImageOne"));
  EXPECT_EQ(backend->Read(box).defaultAction, "选中");
  backend->PressAsReader(box);
  EXPECT_EQ(box.Value(), 1);
  EXPECT_EQ(backend->ShownCheckState(box), 1);
}

}  // namespace
}  // namespace zv::contract
