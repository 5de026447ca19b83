// Start-up, pages, chrome and links of the main window.
#include "mainwindow/form_velkan.h"

#include "forms/velkan_definition.h"
#include "mainwindow/control_lookup.h"
#include "mainwindow/release_intervals.h"
#include "memory/taskbar.h"
#include "platform/forms/keys.h"
#include "platform/forms/tab_order.h"

namespace zv::mainwindow {
namespace {

// Shown without an icon when a start-up step fails.
constexpr const char* kUnknownError = "Unknown error!";

}  // namespace

FormVelkan::FormVelkan(forms::Runtime& runtime, MainWindowServices services)
    : runtime_(runtime),
      app_(forms::Required(runtime.app)),
      loop_(forms::Required(runtime.loop)),
      messages_(forms::Required(runtime.messages)),
      hooks_(forms::Required(runtime.hooks)),
      services_(services),
      controlHost_(forms::Required(runtime.colors), forms::Required(runtime.timers)),
      monitorSupport_({services.counters, services.memory, services.registry, messages_}),
      form_(runtime, "FormVelkan"),
      memoryStats_(services.memory, services.regional) {
  // While BuildForm runs, each Hosted entry of the definition (the skinned buttons and the strip
  // chart) is created through this factory, which captures this.
  const forms::HostedFactory hosted = [this](const forms::ControlDefinition& d, forms::Container& parent) {
    return CreateHostedControl(d, parent);
  };
  // A failed build or a missing control aborts at once. The definition is fixed, so a missing
  // piece is a defect of the build, not a run-time condition.
  if (!forms::BuildForm(definitions::FormVelkanDefinition(), form_, hosted)) std::abort();
  // The strip chart is part of the fixed definition.
  if (cpuMonitor_ == nullptr) std::abort();
  // Chrome indices 0 to 2 are the normal, pointer-over and pressed looks. Navigation indices 0 and
  // 1 are the selected and normal looks.
  for (int i = 0; i < 3; ++i) {
    imageMin_[i] = Require<forms::Image>(form_, "ImageMin", i);
    imageExit_[i] = Require<forms::Image>(form_, "ImageExit", i);
  }
  for (int i = 0; i < 2; ++i) {
    imageStatus_[i] = Require<forms::Image>(form_, "ImageStatus", i);
    imageRecords_[i] = Require<forms::Image>(form_, "ImageRecords", i);
    imageSettings_[i] = Require<forms::Image>(form_, "ImageSettings", i);
    imageAbout_[i] = Require<forms::Image>(form_, "ImageAbout", i);
  }
  pictureState_ = Require<forms::PictureBox>(form_, "PictureState");
  pictureRecords_ = Require<forms::PictureBox>(form_, "PictureRecords");
  pictureSettings_ = Require<forms::PictureBox>(form_, "PictureSettings");
  pictureAbout_ = Require<forms::PictureBox>(form_, "PictureAbout");
  labelState_ = Require<forms::Label>(form_, "LabelState");
  labelSettings2_ = Require<forms::Label>(form_, "LabelSettings2");
  labelHomePage_ = Require<forms::Label>(form_, "LabelHomePage");
  labelHomePage2_ = Require<forms::Label>(form_, "LabelHomePage2");
  labelAutoFreeMemory_ = Require<forms::Label>(form_, "LabelAutoFreeMemory");
  checkAutorun_ = Require<forms::CheckBox>(form_, "CheckAutorun");
  checkAutoMin_ = Require<forms::CheckBox>(form_, "CheckAutoMin");
  checkShowMiniWindow_ = Require<forms::CheckBox>(form_, "CheckShowMiniWindow");
  checkAutoFreeMemory_ = Require<forms::CheckBox>(form_, "CheckAutoFreeMemory");
  comboInterval_ = Require<forms::ComboBox>(form_, "ComboInterval");
  timerGetMemoryState_ = RequireTimer(form_, "TimerGetMemoryState");
  timerAutoFreeMemory_ = RequireTimer(form_, "TimerAutoFreeMemory");
  memoryLabels_ = {Require<forms::Label>(form_, "LabelMemoryUsedPercent"),
                   Require<forms::Label>(form_, "LabelMemoryAll"),
                   Require<forms::Label>(form_, "LabelMemoryLeft")};
  // Events are wired only after every pointer has been looked up, because the handlers dereference
  // those pointers.
  WireEvents();
  BindFreeMemoryControls();
  NameControlsForReaders();
}

void FormVelkan::WireEvents() {
  using forms::MouseEvent;
  form_.onLoad = [this] { Form_Load(); };
  // Closing only hides the window. The program itself ends through EndProgram at session end.
  form_.onCloseRequest = [this] { form_.Hide(); };
  form_.onKeyPreview = [this](int keyCode, int shift) { return Form_KeyPreview(keyCode, shift); };
  form_.onEndSession = [this] { EndProgram(); };
  form_.onMouseDown = [this](MouseEvent& e) { Form_MouseDown(e.button, e.shift, e.x, e.y); };
  form_.onMouseMove = [this](MouseEvent& e) { Form_MouseMove(e.button, e.shift, e.x, e.y); };
  timerGetMemoryState_->onTimer = [this] { TimerGetMemoryState_Timer(); };
  for (int i = 0; i < 3; ++i) {
    imageMin_[i]->onMouseMove = [this, i](MouseEvent& e) {
      ImageMin_MouseMove(i, e.button, e.shift, e.x, e.y);
    };
    imageMin_[i]->onMouseDown = [this, i](MouseEvent& e) {
      ImageMin_MouseDown(i, e.button, e.shift, e.x, e.y);
    };
    imageMin_[i]->onMouseUp = [this, i](MouseEvent& e) { ImageMin_MouseUp(i, e.button, e.shift, e.x, e.y); };
    imageExit_[i]->onMouseMove = [this, i](MouseEvent& e) {
      ImageExit_MouseMove(i, e.button, e.shift, e.x, e.y);
    };
    imageExit_[i]->onMouseDown = [this, i](MouseEvent& e) {
      ImageExit_MouseDown(i, e.button, e.shift, e.x, e.y);
    };
    imageExit_[i]->onMouseUp = [this, i](MouseEvent& e) {
      ImageExit_MouseUp(i, e.button, e.shift, e.x, e.y);
    };
  }
  for (int i = 0; i < 2; ++i) {
    imageStatus_[i]->onClick = [this, i] { ImageStatus_Click(i); };
    imageRecords_[i]->onClick = [this, i] { ImageRecords_Click(i); };
    imageSettings_[i]->onClick = [this, i] { ImageSettings_Click(i); };
    imageAbout_[i]->onClick = [this, i] { ImageAbout_Click(i); };
  }
  labelState_->onClick = [this] { LabelState_Click(); };
  labelSettings2_->onClick = [this] { LabelSettings2_Click(); };
  labelHomePage_->onClick = [this] { LabelHomePage_Click(); };
  labelHomePage2_->onClick = [this] { LabelHomePage2_Click(); };
  labelHomePage_->onMouseMove = [this](MouseEvent& e) {
    LabelHomePage_MouseMove(e.button, e.shift, e.x, e.y);
  };
  labelHomePage2_->onMouseMove = [this](MouseEvent& e) {
    LabelHomePage2_MouseMove(e.button, e.shift, e.x, e.y);
  };
  pictureAbout_->onMouseMove = [this](MouseEvent& e) { PictureAbout_MouseMove(e.button, e.shift, e.x, e.y); };
  for (const auto& navigation : PagesInNavigationOrder()) {
    const auto page = navigation.second;
    for (forms::Image* entry : NavigationEntry(page)) {
      // page is captured by value, so both looks of one entry move the same page.
      entry->onKeyDown = [this, page](int keyCode, int shift) {
        return Navigation_KeyDown(page, keyCode, shift);
      };
    }
  }
  WireSettingsEvents();
}

// A failed start-up still shows the window after the error box. The window stays hidden when the
// start-minimised box is checked (value 1).
void FormVelkan::Form_Load() {
  if (!RunStartupSteps()) ShowUnknownError();
  // The window opens with the focus on the free-memory button.
  form_.Focus(*commandFreeMemory_);
  if (checkAutoMin_->Value() != 1) form_.Show();
}

// FillIntervalList is the only step that can fail, and its failure skips every later step.
// CommandCancel_Click runs after the list is filled and before any check box is read, so the steps
// below see whatever values it leaves in the controls.
bool FormVelkan::RunStartupSteps() {
  RefreshCpuMonitor();
  EnableDebugPrivilege();
  memory::RefreshMemoryState(memoryStats_, memoryLabels_);
  autoFreeTicks_ = 0;
  LayOutChrome();
  if (!FillIntervalList()) return false;
  CommandCancel_Click();
  if (checkAutorun_->Value() == 1) {
    AddAutorunEntry();
  } else {
    RemoveAutorunEntry();
  }
  // Hides the window here as well, and Form_Load then skips Show for the same check box.
  if (checkAutoMin_->Value() == 1) form_.Hide();
  if (checkShowMiniWindow_->Value() == 1) ShowMiniWindow();
  // The automatic release follows its check box; while it is off, so does the interval list.
  ApplyAutoFreeSwitch();
  if (checkAutoFreeMemory_->Value() != 1) comboInterval_->SetEnabled(false);
  ApplyTaskbarStyle();
  InstallTrayIcon();
  return true;
}

// The chrome, the pages and the navigation column in their run-time places.
void FormVelkan::LayOutChrome() {
  // All three looks of each chrome button go to one point in twips, so only ShowChromeLook decides
  // which of them the user sees.
  for (int i = 0; i < 3; ++i) {
    imageMin_[i]->Move(10800, 70, imageMin_[i]->Width(), imageMin_[i]->Height());
    imageExit_[i]->Move(11280, 70, imageExit_[i]->Width(), imageExit_[i]->Height());
  }
  pictureState_->Move(3240, 2160, pictureState_->Width(), pictureState_->Height());
  // Every page shares the status page's position, so a page change swaps pages in place without
  // moving anything.
  for (forms::PictureBox* page : {pictureRecords_, pictureSettings_, pictureAbout_}) {
    page->SetLeft(pictureState_->Left());
    page->SetTop(pictureState_->Top());
  }
  pictureState_->SetVisible(true);
  pictureRecords_->SetVisible(false);
  pictureSettings_->SetVisible(false);
  pictureAbout_->SetVisible(false);
  ShowChromeLook(imageMin_, 0);
  ShowChromeLook(imageExit_, 0);
  // Column tops 2010, 2540, 3060 and 3590 twips follow the order Status, Settings, Records, About.
  // Both looks of an entry land on the same point at x 110.
  const std::pair<NavImages*, int> column[] = {
      {&imageStatus_, 2010}, {&imageSettings_, 2540}, {&imageRecords_, 3060}, {&imageAbout_, 3590}};
  for (auto [images, top] : column) {
    for (forms::Image* image : *images) image->Move(110, top, image->Width(), image->Height());
  }
  // The status entry starts selected with its look 0 shown, while the other entries show their
  // normal look 1. This matches the status page being the only visible page.
  imageStatus_[0]->SetVisible(true);
  imageStatus_[1]->SetVisible(false);
  for (NavImages* other : {&imageSettings_, &imageRecords_, &imageAbout_}) {
    (*other)[0]->SetVisible(false);
    (*other)[1]->SetVisible(true);
  }
}

// Items are appended on each call, so a second call would list every interval twice. A false from
// SetText, meaning the default text was not accepted, makes RunStartupSteps stop early.
bool FormVelkan::FillIntervalList() {
  for (const ReleaseInterval& interval : kReleaseIntervals) comboInterval_->AddItem(interval.text);
  return comboInterval_->SetText(kDefaultReleaseInterval);
}

void FormVelkan::TimerGetMemoryState_Timer() { memory::RefreshMemoryState(memoryStats_, memoryLabels_); }

// For each entry, exactly one look shows: the selected one for the chosen page and the normal one
// for the rest. Exactly one page becomes visible, and the title label's caption follows the
// choice.
void FormVelkan::SelectPage(Page page) {
  const std::pair<NavImages*, Page> navigation[] = {{&imageStatus_, Page::Status},
                                                    {&imageSettings_, Page::Settings},
                                                    {&imageRecords_, Page::Records},
                                                    {&imageAbout_, Page::About}};
  for (auto [images, owner] : navigation) {
    (*images)[0]->SetVisible(owner == page);
    (*images)[1]->SetVisible(owner != page);
  }
  for (auto [container, owner] : PagesInNavigationOrder()) container->SetVisible(owner == page);
  switch (page) {
    case Page::Status:
      labelState_->SetCaption("系统内存使用状态");
      break;
    case Page::Records:
      labelState_->SetCaption("内存释放记录");
      break;
    case Page::Settings:
      labelState_->SetCaption("软件设置");
      break;
    case Page::About:
      labelState_->SetCaption("关于软件");
      break;
  }
  // The focus does not stay on what the page change hid: it goes to the selected entry.
  if (forms::Control* focused = form_.Focused(); focused != nullptr && !forms::CanTakeFocus(*focused)) {
    FocusNavigationEntry(page);
  }
}

// Status, and any value not listed, falls through to imageStatus_.
const FormVelkan::NavImages& FormVelkan::NavigationEntry(Page page) const {
  switch (page) {
    case Page::Records:
      return imageRecords_;
    case Page::Settings:
      return imageSettings_;
    case Page::About:
      return imageAbout_;
    case Page::Status:
      break;
  }
  return imageStatus_;
}

// Only the visible look receives the focus. After SelectPage, that is look 0 of the chosen entry.
void FormVelkan::FocusNavigationEntry(Page page) {
  for (forms::Image* look : NavigationEntry(page)) {
    if (look->Visible()) form_.Focus(*look);
  }
}

// Any modifier lets the key pass unhandled. For example, Up on Settings finds at = 1 and moves to
// Status. Down on About finds at + 1 = 4, so the key is consumed and nothing changes.
bool FormVelkan::Navigation_KeyDown(Page page, int keyCode, int shift) {
  if ((shift & (forms::kShiftMask | forms::kCtrlMask | forms::kAltMask)) != 0) return false;
  if (keyCode == forms::key::kEnter || keyCode == forms::key::kSpace) {
    SelectPage(page);
    FocusNavigationEntry(page);
    return true;
  }
  if (!forms::key::IsArrow(keyCode)) return false;
  const auto pages = PagesInNavigationOrder();
  std::size_t at = 0;
  while (at < pages.size() && pages[at].second != page) ++at;
  const bool back = keyCode == forms::key::kUp || keyCode == forms::key::kLeft;
  // The column does not wrap round, like the platform's tab controls.
  if (back ? at == 0 : at + 1 >= pages.size()) return true;
  const Page next = pages[back ? at - 1 : at + 1].second;
  SelectPage(next);
  FocusNavigationEntry(next);
  return true;
}

std::array<std::pair<forms::PictureBox*, FormVelkan::Page>, 4> FormVelkan::PagesInNavigationOrder() const {
  return {{{pictureState_, Page::Status},
           {pictureSettings_, Page::Settings},
           {pictureRecords_, Page::Records},
           {pictureAbout_, Page::About}}};
}

// Escape alone hides the window. Ctrl+Tab steps forward and Ctrl+Shift+Tab steps back, and both
// wrap, unlike the arrow keys. From About (3), Ctrl+Tab gives (3 + 1) % 4 = 0, Status. From
// Status, Ctrl+Shift+Tab gives (0 + 3) % 4 = 3, About. Alt with either combination is not handled.
bool FormVelkan::Form_KeyPreview(int keyCode, int shift) {
  const int modifiers = shift & (forms::kShiftMask | forms::kCtrlMask | forms::kAltMask);
  if (keyCode == forms::key::kEscape && modifiers == 0) {
    form_.Hide();
    return true;
  }
  if (keyCode != forms::key::kTab || (modifiers & ~forms::kShiftMask) != forms::kCtrlMask) return false;
  const auto pages = PagesInNavigationOrder();
  // Takes the last visible page, and 0 when none is visible.
  std::size_t shown = 0;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (pages[i].first->Visible()) shown = i;
  }
  const std::size_t step = (modifiers & forms::kShiftMask) != 0 ? pages.size() - 1 : 1;
  SelectPage(pages[(shown + step) % pages.size()].second);
  return true;
}

void FormVelkan::ImageStatus_Click(int) { SelectPage(Page::Status); }
void FormVelkan::ImageRecords_Click(int) { SelectPage(Page::Records); }
void FormVelkan::ImageSettings_Click(int) { SelectPage(Page::Settings); }
void FormVelkan::ImageAbout_Click(int) { SelectPage(Page::About); }
void FormVelkan::LabelState_Click() { ImageStatus_Click(0); }
void FormVelkan::LabelSettings2_Click() { ImageSettings_Click(0); }

// The left button drags the borderless window from any bare spot on it.
void FormVelkan::Form_MouseDown(int button, int, float, float) {
  if (button == forms::kLeftButton) services_.windows.StartDragMove(form_.Handle());
}

// Each hover look and underline is set only on a move over its own control. A move over the bare
// window is what resets them.
void FormVelkan::Form_MouseMove(int, int, float, float) {
  ShowChromeLook(imageMin_, 0);
  ShowChromeLook(imageExit_, 0);
  labelHomePage_->SetUnderline(false);
  labelHomePage2_->SetUnderline(false);
}

// Exactly one of the three looks is visible: 0 normal, 1 pointer over, 2 pressed.
void FormVelkan::ShowChromeLook(const ChromeImages& images, int look) {
  for (int i = 0; i < 3; ++i) images[i]->SetVisible(i == look);
}

// The window hides only if the pressed look is still showing when the button comes up. A move over
// the image after the press switches to look 1, and the release then does nothing. Both the
// minimise and the exit button end here.
void FormVelkan::ChromeMouseUp(const ChromeImages& images) {
  if (images[2]->Visible()) form_.Hide();
}

void FormVelkan::ImageMin_MouseMove(int, int, int, float, float) { ShowChromeLook(imageMin_, 1); }
void FormVelkan::ImageMin_MouseDown(int, int, int, float, float) { ShowChromeLook(imageMin_, 2); }
void FormVelkan::ImageMin_MouseUp(int, int, int, float, float) { ChromeMouseUp(imageMin_); }
void FormVelkan::ImageExit_MouseMove(int, int, int, float, float) { ShowChromeLook(imageExit_, 1); }
void FormVelkan::ImageExit_MouseDown(int, int, int, float, float) { ShowChromeLook(imageExit_, 2); }
void FormVelkan::ImageExit_MouseUp(int, int, int, float, float) { ChromeMouseUp(imageExit_); }

// The result of the shell call is ignored, so a failure to open the page goes unreported.
void FormVelkan::OpenHomePage() {
  (void)services_.shell.Execute(form_.Handle(), "open", definitions::kHomePageAddress);
}

void FormVelkan::LabelHomePage_Click() { OpenHomePage(); }
void FormVelkan::LabelHomePage2_Click() { OpenHomePage(); }
void FormVelkan::LabelHomePage_MouseMove(int, int, float, float) { labelHomePage_->SetUnderline(true); }
void FormVelkan::LabelHomePage2_MouseMove(int, int, float, float) { labelHomePage2_->SetUnderline(true); }
// Only the About page's link is reset here. The window's own link is reset in Form_MouseMove.
void FormVelkan::PictureAbout_MouseMove(int, int, float, float) { labelHomePage_->SetUnderline(false); }

// No dead icon may outlive the session: the same sequence as the tray menu's exit command.
void FormVelkan::EndProgram() { ExitProgram(); }

void FormVelkan::ShowUnknownError() { messages_.Show(kUnknownError, forms::MessageIcon::None); }

// The graph shows its retained image again.
void FormVelkan::RefreshCpuMonitor() { cpuMonitor_->Refresh(); }
// The taskbar button's window menu needs the system-menu and minimise styles.
void FormVelkan::ApplyTaskbarStyle() { memory::ApplyTaskbarStyle(services_.windows, form_.Handle()); }

}  // namespace zv::mainwindow
