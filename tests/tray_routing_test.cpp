// The main window's message filter: which messages become tray actions and which reach the window's
// own procedure unchanged; the icon's double-click and the shell's restart seen through the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/fake/fake_window_messages.h"
#include "platform/headless/headless_runtime.h"
#include "platform/instance_guard.h"
#include "tests/main_window_rig.h"
#include "tray/module_sub_class.h"
#include "tray/module_tray_icon.h"

namespace zv::tray {
namespace {

// Any handle serves here; the headless hooks derive the window's own procedure from it through
// OwnProcedure.
constexpr platform::WindowHandle kWindow = 0x42;

// Drives the filter directly on a fake window, with each tray action written as a word into
// actions, so what one message caused can be compared as a single string.
class SubClassTest : public ::testing::Test {
 protected:
  // Both broadcast numbers are registered before Install, so the filter knows them from the first
  // delivered message; an unregistered filter holds 0 instead, as the registration test below
  // shows.
  SubClassTest() {
    subClass.RegisterTaskbarCreated();
    subClass.RegisterShowMainWindow();
    subClass.Install(kWindow);
    // The saved procedure answers 77, so a result of 77 means the message was passed on, while the
    // filter's own handling returns 0.
    hooks.savedResult = 77;
  }
  // What the filter did with one message: the action it took, or "saved" when it passed it on.
  std::string Route(std::uint32_t message, std::intptr_t lParam, std::uintptr_t wParam = 0x1234) {
    // Both logs are cleared first, so each call reports only what this one message caused.
    actions.clear();
    hooks.passedOn.clear();
    const std::intptr_t result = hooks.Deliver(kWindow, message, wParam, lParam);
    // Handled by the filter: the actions it took, possibly none, then the filter's own result.
    if (hooks.passedOn.empty()) return actions + " -> " + std::to_string(result);
    // A passed-on message must go exactly once to the procedure saved at Install, with the same
    // window, message, wParam and lParam; the default wParam 0x1234 is nonzero, so a zeroed wParam
    // would show up here.
    const headless::HeadlessWindowHooks::Message expected{
        headless::HeadlessWindowHooks::OwnProcedure(kWindow), kWindow, message, wParam, lParam};
    EXPECT_EQ(hooks.passedOn.size(), 1u);
    EXPECT_EQ(hooks.passedOn.front(), expected) << "passed on changed";
    return actions + "saved -> " + std::to_string(result);
  }

  headless::HeadlessWindowHooks hooks;
  platform::FakeWindowMessages windows;
  std::string actions;
  unsigned iconVersion = 0;
  // Declared last, so hooks, windows, actions and iconVersion exist before the filter and its
  // lambdas can use them, and are destroyed after it. Each lambda appends its action's name, and
  // iconVersion lets a test change the version the filter reads.
  ModuleSubClass subClass{hooks, windows,
                          TrayActions{.restoreMainWindow = [this] { actions += "restore"; },
                                      .showTrayMenu = [this] { actions += "menu"; },
                                      .showTrayMenuAt =
                                          [this](std::optional<Point> at) {
                                            // An empty optional means the menu opens at the
                                            // cursor; a point arrives only with a version 4
                                            // context-menu event.
                                            actions += at ? "menu at " + std::to_string(at->x) + "," +
                                                                std::to_string(at->y)
                                                          : "menu at the cursor";
                                          },
                                      .addTrayIcon = [this] { actions += "add icon"; },
                                      .iconVersion = [this] { return iconVersion; }}};
};

TEST_F(SubClassTest, TheIconsTwoActionsTheShellsRestartAndASecondStart) {
  const std::uint32_t taskbarCreated = windows.RegisterMessage("TaskbarCreated");
  const std::uint32_t showMainWindow = windows.RegisterMessage(platform::kShowMainWindowMessageName);
  EXPECT_EQ(subClass.TaskbarCreatedMessage(), taskbarCreated);
  EXPECT_EQ(subClass.ShowMainWindowMessage(), showMainWindow);
  // The two registered names receive distinct numbers, so neither broadcast is mistaken for the
  // other.
  EXPECT_NE(showMainWindow, taskbarCreated);
  // Install saved the window's own procedure as the one that unhandled messages go on to.
  EXPECT_EQ(subClass.PrevWindowProc(), headless::HeadlessWindowHooks::OwnProcedure(kWindow));
  struct Case {
    std::uint32_t message;
    std::intptr_t lParam;
    const char* expected;
  };
  // The two broadcasts act whatever lParam holds; only the callback message looks at lParam to
  // pick an action.
  const Case cases[] = {
      {kTrayCallbackMessage, platform::notifyevent::kLeftDoubleClick, "restore -> 0"},
      {kTrayCallbackMessage, platform::notifyevent::kRightButtonDown, "menu -> 0"},
      {taskbarCreated, 0, "add icon -> 0"},
      {taskbarCreated, platform::notifyevent::kRightButtonDown, "add icon -> 0"},
      {showMainWindow, 0, "restore -> 0"},
      {showMainWindow, platform::notifyevent::kRightButtonDown, "restore -> 0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Route(c.message, c.lParam), c.expected)
        << std::hex << "message 0x" << c.message << " lParam 0x" << c.lParam;
  }
}

// Mouse moves, single clicks, releases, the middle button, the keyboard's select and anything else.
TEST_F(SubClassTest, EveryOtherNotificationOfTheIconReachesTheSavedProcedure) {
  // Zero, a value outside the looped range and -1, plus every value from 0x200 to 0x20E except the
  // two events the filter handles.
  std::vector<std::intptr_t> others = {0, 0x400, -1};
  for (std::intptr_t mouse = 0x200; mouse <= 0x20E; ++mouse) {
    if (mouse != platform::notifyevent::kLeftDoubleClick && mouse != platform::notifyevent::kRightButtonDown)
      others.push_back(mouse);
  }
  // Each one must reach the saved procedure unchanged, with its answer 77 coming back as the
  // filter's result.
  for (std::intptr_t lParam : others) {
    EXPECT_EQ(Route(kTrayCallbackMessage, lParam), "saved -> 77") << std::hex << "lParam 0x" << lParam;
  }
}

// From version 3 on the shell also reports the keyboard: Enter or Space on the icon restores the window, and
// its context-menu event opens the menu, except right after a right-button press, which opened it already.
// Version 4 packs the icon's id into lParam's high word and the event's screen point into wParam.
TEST_F(SubClassTest, TheIconsKeyboardSelectionAndContextMenu) {
  struct Case {
    unsigned version;
    std::intptr_t lParam;
    std::uintptr_t wParam;
    const char* expected;
  };
  // Low word x, high word y.
  const std::uintptr_t point = (std::uintptr_t{700} << 16) | 1500;  // x 1500, y 700
  // The version 4 key-select and double-click cases carry the id 1 in lParam's high word, so the
  // filter has to read only the low word to find the event.
  const Case cases[] = {
      {3, platform::notifyevent::kKeySelect, 0, "restore -> 0"},
      {3, platform::notifyevent::kContextMenu, 0, "menu at the cursor -> 0"},
      {4, platform::notifyevent::kKeySelect | (1 << 16), point, "restore -> 0"},
      {4, platform::notifyevent::kContextMenu, point, "menu at 1500,700 -> 0"},
      {4, platform::notifyevent::kLeftDoubleClick | (1 << 16), point, "restore -> 0"},
  };
  for (const Case& c : cases) {
    // The filter asks for the version through iconVersion on every message, so a new value takes
    // effect at once.
    iconVersion = c.version;
    EXPECT_EQ(Route(kTrayCallbackMessage, c.lParam, c.wParam), c.expected)
        << std::hex << "version " << c.version << " lParam 0x" << c.lParam;
  }
  // iconVersion is still 4 here. The right press opens the menu, so the context-menu event that
  // follows it is swallowed: handled, with no action and a result of 0.
  EXPECT_EQ(Route(kTrayCallbackMessage, platform::notifyevent::kRightButtonDown), "menu -> 0");
  EXPECT_EQ(Route(kTrayCallbackMessage, platform::notifyevent::kContextMenu, point), " -> 0")
      << "the right button's menu, twice";
  // Only the one event right after a press is swallowed; the next context-menu event opens the
  // menu at its point again.
  EXPECT_EQ(Route(kTrayCallbackMessage, platform::notifyevent::kContextMenu, point), "menu at 1500,700 -> 0");
}

// These numbers are not the callback message, so they go to the saved procedure even with an
// lParam the filter would act on for the callback.
TEST_F(SubClassTest, OtherMessagesAreNeverTakenForIconNotifications) {
  const std::uint32_t messages[] = {
      2024,           2026, 0x0400 /* WM_USER */, 0x112 /* WM_SYSCOMMAND */, 0x0201, 0x0000 /* WM_NULL */,
      0x7E9 + 0x10000};
  for (std::uint32_t message : messages) {
    for (std::intptr_t lParam : {std::intptr_t{platform::notifyevent::kLeftDoubleClick},
                                 std::intptr_t{platform::notifyevent::kRightButtonDown}}) {
      EXPECT_EQ(Route(message, lParam), "saved -> 77") << std::hex << "message 0x" << message;
    }
  }
}

// Nothing was registered, so the broadcast's number stays 0; message 0 must then not run
// addTrayIcon and is passed on instead.
TEST(SubClassRegistrationTest, AFailedRegistrationTakesNoMessageForTheBroadcast) {
  headless::HeadlessWindowHooks hooks;
  platform::FakeWindowMessages windows;
  int added = 0;
  ModuleSubClass subClass(hooks, windows, TrayActions{.addTrayIcon = [&] { ++added; }});
  subClass.Install(kWindow);  // never registered: the number stays 0
  hooks.Deliver(kWindow, 0, 0, 0);
  EXPECT_EQ(added, 0);
  EXPECT_EQ(hooks.passedOn.size(), 1u);
}

// Uninstall puts the saved procedure back and unhooks the window, and a second Uninstall does
// nothing. After the reinstall the destructor restores once more, so onRestore counts 2 in all.
TEST(SubClassRegistrationTest, UninstallGivesTheSavedProcedureBackOnceAndTheDestructorDoesTheSame) {
  headless::HeadlessWindowHooks hooks;
  platform::FakeWindowMessages windows;
  int restores = 0;
  hooks.onRestore = [&] { ++restores; };
  {
    ModuleSubClass subClass(hooks, windows, {});
    subClass.Install(kWindow);
    EXPECT_NE(hooks.Current(kWindow), headless::HeadlessWindowHooks::OwnProcedure(kWindow));
    subClass.Uninstall();
    EXPECT_EQ(hooks.Current(kWindow), headless::HeadlessWindowHooks::OwnProcedure(kWindow));
    EXPECT_FALSE(hooks.IsHooked(kWindow));
    subClass.Uninstall();
    subClass.Install(kWindow);
  }
  EXPECT_EQ(restores, 2);
  EXPECT_EQ(hooks.Current(kWindow), headless::HeadlessWindowHooks::OwnProcedure(kWindow));
}

// The same filter on the loaded main window.
class TrayRoutingTest : public ::testing::Test, protected zv::testing::MainWindowRig {
 protected:
  forms::Form& form() { return window.GetForm(); }
  // Sends a message through the loaded main window's hooks, with wParam 0.
  std::intptr_t Deliver(std::uint32_t message, std::intptr_t lParam) {
    return host.hooks.Deliver(form().Handle(), message, 0, lParam);
  }
  // WM_SYSCOMMAND with SC_RESTORE sent to the main window.
  int RestoreCommands() {
    return static_cast<int>(std::count(windows.restored.begin(), windows.restored.end(), form().Handle()));
  }
};

TEST_F(TrayRoutingTest, StartUpRegistersTheBroadcastAddsTheIconAndHooksTheWindow) {
  // Load runs inside each test rather than in a constructor, so a test can prepare the host and
  // the icon files first, as the restart test does.
  Load();
  EXPECT_NE(std::find(windows.calls.begin(), windows.calls.end(), "RegisterMessage TaskbarCreated"),
            windows.calls.end());
  EXPECT_TRUE(notifyIcons.IsShown(form().Handle(), 0));
  EXPECT_TRUE(host.hooks.IsHooked(form().Handle()));
  // The subclass keeps the main window's own procedure as the one it passes messages on to.
  ASSERT_NE(window.SubClass(), nullptr);
  EXPECT_EQ(window.SubClass()->PrevWindowProc(),
            headless::HeadlessWindowHooks::OwnProcedure(form().Handle()));
}

TEST_F(TrayRoutingTest, DoubleClickOnTheIconShowsAHiddenWindowOnItsCurrentPage) {
  Load();
  window.ImageRecords_Click(0);
  form().Hide();
  // The double-click is handled by the filter, which returns 0 and does not pass it on.
  EXPECT_EQ(Deliver(kTrayCallbackMessage, platform::notifyevent::kLeftDoubleClick), 0);
  EXPECT_TRUE(form().Visible());
  EXPECT_EQ(host.backend.PeerOf(form())->activations, 2);  // start-up, then the double-click
  EXPECT_EQ(RestoreCommands(), 1);
  // The window comes back on the page it was hidden on; restoring selects no page.
  EXPECT_TRUE(form().Find("PictureRecords")->Visible());
  // A single click, a release, a move: nothing.
  form().Hide();
  for (std::intptr_t lParam : {0x201, 0x202, 0x200, 0x205}) Deliver(kTrayCallbackMessage, lParam);
  EXPECT_FALSE(form().Visible());
  // None of these shows the window or sends a restore, so the count stays at 1.
  EXPECT_EQ(RestoreCommands(), 1);
}

TEST_F(TrayRoutingTest, TheShellsRestartBringsTheSameIconBackWithOnlyOnePictureAlive) {
  host.app.folder = "C:\\Zorvane";
  // The picture file exists in the app folder, so both the start-up add and the re-add load a real
  // picture.
  notifyIcons.iconFiles.insert("C:\\Zorvane\\vk.ico");
  Load();
  const platform::NotifyIconData first = *notifyIcons.Shown(form().Handle(), 0);
  notifyIcons.RestartShell();
  EXPECT_FALSE(notifyIcons.IsShown(form().Handle(), 0));
  // The broadcast number is taken from the subclass; delivering it makes the filter add the icon
  // again.
  EXPECT_EQ(Deliver(window.SubClass()->TaskbarCreatedMessage(), 0), 0);
  const platform::NotifyIconData* again = notifyIcons.Shown(form().Handle(), 0);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->tip, first.tip);
  EXPECT_EQ(again->callbackMessage, first.callbackMessage);
  EXPECT_TRUE(notifyIcons.IsLive(again->icon));
  // Two loads, one at start-up and one at the re-add, yet only one live picture: the re-add
  // destroyed the picture it replaced.
  EXPECT_EQ(notifyIcons.LiveIcons(), 1);
  EXPECT_EQ(notifyIcons.loadRequests.size(), 2u);
}

}  // namespace
}  // namespace zv::tray
