// Fuzz target of config.ini as the settings page reads it: any file content, read when the page loads
// (Cancel), from a page that held "0 0 0 0 | 5 分钟". Rules, per key in the page's order: an empty or
// missing value leaves its control; a value the control takes is applied as it stands; the first value it
// refuses stops the load with one "Unknown error!", that control and every later one left as they were. A
// page loaded without an error is saved by OK and reads back the same from the file OK wrote.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "memory/ini_operation.h"
#include "memory/text_to_number.h"
#include "tests/fuzz/fuzz_input.h"
#include "tests/main_window_rig.h"

namespace {

constexpr std::array<std::string_view, 4> kBoxKeys = {"Autorun", "Automin", "ShowMiniWindow",
                                                      "AuroFreeMemory"};
constexpr std::array<std::string_view, 4> kBoxNames = {"CheckAutorun", "CheckAutoMin", "CheckShowMiniWindow",
                                                       "CheckAutoFreeMemory"};
const std::string kStartingFile =
    "[VK]\r\nAutorun=0\r\nAutomin=0\r\nShowMiniWindow=0\r\nAuroFreeMemory=0\r\nInterval=5 分钟\r\n";

void Check(bool rule, const char* what, std::string_view file = {}) {
  if (!rule) zv::fuzz::Broken("Settings file", what, file);
}

struct Values {
  std::array<int, 4> boxes{};
  std::string interval = "5 分钟";
  friend bool operator==(const Values&, const Values&) = default;
};

// One main window for many inputs, its settings file in a folder of its own; the fakes' logs are emptied
// and the window made anew now and then, so that a long run does not grow.
class SettingsPage {
 public:
  SettingsPage()
      : folder_(std::filesystem::temp_directory_path() /
                ("zorvane-settings-fuzz-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(folder_ / "bin");
    Renew();
  }
  ~SettingsPage() { std::filesystem::remove_all(folder_); }

  void Refresh() {
    rig_->profile.calls.clear();
    rig_->registry.calls.clear();
    if (rig_->host.messages.History().size() > 10000) Renew();
  }
  std::string Path() const { return (folder_ / "bin").string() + "\\config.ini"; }
  void Put(std::string_view text) const { std::ofstream(Path(), std::ios::binary) << text; }
  void Renew() {
    rig_.reset();
    rig_ = std::make_unique<zv::testing::MainWindowRig>();
    rig_->host.app.folder = (folder_ / "bin").string();
    Put(kStartingFile);
    rig_->Load();
  }
  std::string Content() const {
    std::ifstream in(Path(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::string Read(std::string_view key) {
    return zv::memory::ReadIniValue(rig_->profile, Path(), "VK", key);
  }

  // The page loaded from the file (Cancel); the messages it showed.
  std::vector<std::string> Load() { return Click("CommandCancel"); }
  std::vector<std::string> Save() { return Click("CommandOK"); }
  Values Shown() {
    Values values;
    for (std::size_t i = 0; i < kBoxNames.size(); ++i)
      values.boxes[i] = static_cast<zv::forms::CheckBox&>(*Form().Find(kBoxNames[i])).Value();
    values.interval = Interval().Text();
    return values;
  }
  bool IsInterval(std::string_view text) {
    return std::ranges::find(Interval().Items(), text) != Interval().Items().end();
  }

 private:
  zv::forms::Form& Form() { return rig_->window.GetForm(); }
  zv::forms::ComboBox& Interval() { return static_cast<zv::forms::ComboBox&>(*Form().Find("ComboInterval")); }
  std::vector<std::string> Click(std::string_view button) {
    const std::size_t before = rig_->host.messages.History().size();
    Form().Find(button)->onClick();
    std::vector<std::string> shown;
    for (std::size_t i = before; i < rig_->host.messages.History().size(); ++i)
      shown.push_back(rig_->host.messages.History()[i].text);
    return shown;
  }

  std::filesystem::path folder_;
  std::unique_ptr<zv::testing::MainWindowRig> rig_;
};

// The rules applied to the values as the platform reads them from the file.
struct Expected {
  Values values;
  bool refused = false;
};

Expected Reference(SettingsPage& page) {
  Expected expected;
  for (std::size_t i = 0; i < kBoxKeys.size(); ++i) {
    const std::string text = page.Read(kBoxKeys[i]);
    if (text.empty()) continue;
    const std::optional<std::int32_t> value = zv::memory::TextToWholeNumber(text);
    if (!value || *value < 0 || *value > 2) {
      expected.refused = true;
      return expected;
    }
    expected.values.boxes[i] = *value;
  }
  const std::string interval = page.Read("Interval");
  if (interval.empty()) return expected;
  if (!page.IsInterval(interval)) {
    expected.refused = true;
    return expected;
  }
  expected.values.interval = interval;
  return expected;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static SettingsPage page;
  page.Refresh();
  const std::string file(reinterpret_cast<const char*>(data), size);
  page.Put(kStartingFile);
  Check(page.Load().empty() && page.Shown() == Values{}, "the starting file did not load");

  page.Put(file);
  const Expected expected = Reference(page);
  page.Put(file);  // the page's own writes while it loads start from the same file
  const std::vector<std::string> shown = page.Load();
  Check(shown == (expected.refused ? std::vector<std::string>{"Unknown error!"} : std::vector<std::string>{}),
        "the load showed other messages than its rules give", file);
  Check(page.Shown() == expected.values, "the page holds other values than its rules give", file);
  if (expected.refused) return 0;

  Check(page.Save() == std::vector<std::string>{"设置已保存。"}, "OK did not save", file);
  const std::string saved = page.Content();
  page.Put(kStartingFile);
  page.Load();
  page.Put(saved);
  Check(page.Load().empty() && page.Shown() == expected.values, "the saved page reads back otherwise", saved);
  return 0;
}
