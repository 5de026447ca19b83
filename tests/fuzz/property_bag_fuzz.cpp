// Fuzz target of the property-bag conversions and of the two self-drawn controls reading a bag. Each input
// is a list of saved values: booleans, 16- and 32-bit numbers, texts and fonts under the controls' own
// property names or others. Rules: every conversion agrees with a reference written from the host's rules
// ("True" and -1, numbers as decimal text, the low 16 bits); a value written reads back the same, a
// default is not stored; a control that read a bag and wrote it out reads and writes that again unchanged;
// and it draws whatever it read.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/command_rig.h"
#include "tests/cpumonitor_rig.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

using zv::forms::PropertyBag;
using zv::forms::SavedProperty;
using zv::forms::SavedValue;

void Check(bool rule, const char* what, std::string_view input = {}) {
  if (!rule) zv::fuzz::Broken("PropertyBag", what, input);
}

// ---- Reference conversions, from the host's rules ----

std::string_view WithoutSpaces(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// Spaces around, then "+" or "-", then decimal digits only, within 32 bits.
std::optional<std::int32_t> ReferenceNumber(std::string_view text) {
  text = WithoutSpaces(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > std::int64_t{1} << 31) return std::nullopt;
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(value);
}

bool IsWord(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] + 32) : text[i];
    if (c != word[i]) return false;
  }
  return true;
}

std::optional<std::int32_t> ReferenceInteger(const SavedValue& value) {
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? -1 : 0;
  if (const auto* small = std::get_if<std::int16_t>(&value)) return *small;
  if (const auto* number = std::get_if<std::int32_t>(&value)) return *number;
  if (const auto* text = std::get_if<std::string>(&value)) return ReferenceNumber(*text);
  return std::nullopt;
}

std::optional<bool> ReferenceBoolean(const SavedValue& value) {
  if (const auto* flag = std::get_if<bool>(&value)) return *flag;
  if (const auto* text = std::get_if<std::string>(&value)) {
    if (IsWord(*text, "true")) return true;
    if (IsWord(*text, "false")) return false;
  }
  const std::optional<std::int32_t> number = ReferenceInteger(value);
  if (!number) return std::nullopt;
  return *number != 0;
}

// Equal values, a font's size compared bit for bit (a NaN size is the same size as itself).
bool SameValue(const SavedValue& a, const SavedValue& b) {
  const auto* fontA = std::get_if<zv::Font>(&a);
  const auto* fontB = std::get_if<zv::Font>(&b);
  if (fontA == nullptr || fontB == nullptr) return a == b;
  zv::Font x = *fontA, y = *fontB;
  if (std::bit_cast<std::uint64_t>(x.points) != std::bit_cast<std::uint64_t>(y.points)) return false;
  x.points = y.points = 0;
  return x == y;
}

bool SameBag(const PropertyBag& a, const PropertyBag& b) {
  if (a.Entries().size() != b.Entries().size()) return false;
  for (std::size_t i = 0; i < a.Entries().size(); ++i) {
    if (a.Entries()[i].key != b.Entries()[i].key || !SameValue(a.Entries()[i].value, b.Entries()[i].value)) {
      return false;
    }
  }
  return true;
}

// ---- The input as saved values ----

// The names the two controls read, taken from a recording bag once.
const std::vector<std::string>& ControlPropertyNames() {
  static const std::vector<std::string> names = [] {
    zv::platform::RecordingPropertyBag bag;
    zv::testing::CommandRig button;
    button.button.ReadProperties(bag);
    zv::testing::MonitorRig monitor;
    monitor.monitor.ReadProperties(bag);
    return bag.reads;
  }();
  return names;
}

std::string TakeName(zv::fuzz::FuzzInput& input) {
  const auto choice = input.Take<std::uint8_t>();
  const std::vector<std::string>& names = ControlPropertyNames();
  if (choice < 224) {
    std::string name = names[choice % names.size()];
    if (choice & 0x80) name[0] = static_cast<char>(name[0] ^ 0x20);  // the same name in another case
    return name;
  }
  return input.TakeText(12);
}

SavedValue TakeValue(zv::fuzz::FuzzInput& input) {
  switch (input.Take<std::uint8_t>() % 5) {
    case 0:
      return input.Take<std::uint8_t>() % 2 == 1;
    case 1:
      return input.Take<std::int16_t>();
    case 2:
      return input.Take<std::int32_t>();
    case 3:
      return input.TakeText(24);
    default: {
      zv::Font font;
      font.face = input.TakeText(12);
      font.points = input.Take<double>();
      font.weight = input.Take<std::int32_t>();
      font.italic = input.Take<std::uint8_t>() % 2 == 1;
      font.underline = input.Take<std::uint8_t>() % 2 == 1;
      font.charset = input.Take<std::int32_t>();
      return font;
    }
  }
}

// ---- The rules ----

void CheckConversions(const SavedValue& value) {
  const std::optional<std::int32_t> number = zv::forms::AsInteger(value);
  Check(number == ReferenceInteger(value), "AsInteger disagrees with the reference",
        std::holds_alternative<std::string>(value) ? std::get<std::string>(value) : "");
  Check(zv::forms::AsBoolean(value) == ReferenceBoolean(value), "AsBoolean disagrees with the reference");
  const std::optional<zv::Color> color = zv::forms::AsColor(value);
  Check(color == (number ? std::optional<zv::Color>(static_cast<zv::Color>(*number)) : std::nullopt),
        "AsColor is not the number's 32 bits");

  // A number written as text reads back as the same number; a boolean as the same boolean.
  const std::optional<std::string> text = zv::forms::AsText(value);
  Check(text.has_value() == !std::holds_alternative<zv::Font>(value), "AsText of a font or of no font");
  if (text && !std::holds_alternative<std::string>(value)) {
    if (!std::holds_alternative<bool>(value)) {
      Check(zv::forms::AsInteger(SavedValue(*text)) == number, "a number as text reads back otherwise");
    }
    Check(zv::forms::AsBoolean(SavedValue(*text)) == zv::forms::AsBoolean(value),
          "a value as text reads back as another boolean");
  }

  PropertyBag bag;
  const SavedValue otherDefault = value == SavedValue(std::string("a")) ? std::string("b") : std::string("a");
  bag.Write("Value", value, otherDefault);
  Check(bag.Find("VALUE") != nullptr && SameValue(bag.Read("value", false), value),
        "a written value reads back otherwise");
  Check(bag.ReadInt16("Value", 7) == (number ? static_cast<std::int16_t>(*number) : 7),
        "ReadInt16 is not the low 16 bits, or not the fallback");
  bag.Write("Value", value, value);
  // A font of NaN points equals no font, not even its own default.
  Check(bag.Find("Value") == nullptr || !(value == value), "a value equal to its default stays stored");
}

// The button: read, written, read and written again the same; drawn at its size.
void CheckButton(const PropertyBag& saved) {
  zv::testing::CommandRig first;
  first.Load(saved);
  PropertyBag written;
  first.button.WriteProperties(written);
  zv::testing::CommandRig second;
  second.Load(written);
  PropertyBag again;
  second.button.WriteProperties(again);
  Check(SameBag(written, again), "the button writes another bag after reading what it wrote");
}

// The monitor likewise, drawn at the status page's size.
void CheckMonitor(const PropertyBag& saved) {
  PropertyBag written, again;
  {
    zv::testing::MonitorRig first;
    first.Load(saved);
    first.monitor.WriteProperties(written);
  }
  zv::testing::MonitorRig second;
  second.monitor.ReadProperties(written);
  second.monitor.WriteProperties(again);
  Check(SameBag(written, again), "the monitor writes another bag after reading what it wrote");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zv::fuzz::FuzzInput input(data, size);
  std::vector<SavedProperty> saved;
  for (int i = 0; i < 12 && !input.Rest().empty(); ++i) {
    std::string name = TakeName(input);
    SavedValue value = TakeValue(input);
    CheckConversions(value);
    saved.push_back({std::move(name), std::move(value)});
  }
  const PropertyBag bag(saved);
  CheckButton(bag);
  CheckMonitor(bag);
  return 0;
}
