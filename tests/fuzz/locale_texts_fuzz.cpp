// Fuzz target of the texts written with the user's regional settings: byte counts with any thousands
// separator and decimal point the settings may hold (empty, several bytes, digits, UTF-8, the other one).
// Rules: the text is the one written with "," and "." with those two replaced, and nothing else changed;
// its whole digits come in groups of three; read back, it is the count to within half its last place.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cpumonitor/format_filesize.h"
#include "memory/memory_stats.h"
#include "platform/fake/fake_memory_status.h"
#include "platform/fake/fake_regional_settings.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

// A broken rule, reported with the text it was seen in.
void Check(bool rule, const char* what, std::string_view text = {}) {
  if (!rule) zv::fuzz::Broken("Regional texts", what, text);
}

// Each "," becomes the thousands text and each "." the decimal text, and every other byte is kept.
// A separator that itself holds "," or "." is not rewritten again. For example, "1,234.5 K" with "
// " and "," gives "1 234,5 K".
std::string Replaced(std::string_view text, std::string_view thousands, std::string_view decimal) {
  std::string out;
  for (char c : text) {
    if (c == ',') {
      out += thousands;
    } else if (c == '.') {
      out += decimal;
    } else {
      out += c;
    }
  }
  return out;
}

// The figure of a text as written with "," and ".": its value, its count of digits after the
// point, and its unit.
struct Figure {
  double number = 0;
  int decimals = 0;
  std::string unit;
};

// "1,234.56 MB" as 1234.56, 2 decimals, "MB"; groups of three digits checked on the way.
Figure ReadBack(const std::string& text) {
  // The last space splits the figure from its unit.
  const std::size_t space = text.rfind(' ');
  Check(space != std::string::npos, "no unit after the figure", text);
  Figure figure{.unit = text.substr(space + 1)};
  std::string digits;
  std::size_t sinceSeparator = 0;
  bool grouped = false, point = false;
  for (std::size_t i = 0; i < space; ++i) {
    const char c = text[i];
    if (c == '-' && i == 0) {
      digits += c;
    } else if (c == ',' && !point) {
      // The first group of whole digits has one to three digits, and every later group exactly
      // three. For example, "12,345" passes, but "1234,567" stops here with four digits before the
      // comma.
      Check(sinceSeparator > 0 && sinceSeparator <= 3 && (!grouped || sinceSeparator == 3),
            "a group not of three digits", text);
      grouped = true;
      sinceSeparator = 0;
    } else if (c == '.' && !point) {
      point = true;
      digits += c;
    } else {
      Check(c >= '0' && c <= '9', "a character that is no digit in the figure", text);
      digits += c;
      // Digits after the point count as decimals; digits before it count toward the current group.
      point ? ++figure.decimals : ++sinceSeparator;
    }
  }
  // Once a separator has been seen, the last whole group must also have three digits, so "1,23" is
  // refused.
  Check(!grouped || sinceSeparator == 3, "a last group not of three digits", text);
  // The separators are dropped and "-" and "." are kept, so strtod reads the plain number.
  figure.number = std::strtod(digits.c_str(), nullptr);
  return figure;
}

void CheckNear(double shown, double exact, int decimals, const std::string& text) {
  // With 2 decimals the allowed distance is 0.005. The small relative slack absorbs double
  // rounding of large counts.
  const double halfPlace = 0.5 * std::pow(10.0, -decimals);
  Check(std::fabs(shown - exact) <= halfPlace * (1 + 1e-9) + std::fabs(exact) * 1e-12,
        "the figure is not the count", text);
}

void CheckFilesize(double value, std::string_view thousands, std::string_view decimal) {
  const std::string plain = zv::cpumonitor::FormatFilesize(value, ",", ".");
  Check(zv::cpumonitor::FormatFilesize(value, thousands, decimal) == Replaced(plain, thousands, decimal),
        "the separators changed more than themselves", plain);
  // Infinity and NaN must give an empty text.
  if (!std::isfinite(value)) {
    Check(plain.empty(), "a figure for no number", plain);
    return;
  }
  const Figure figure = ReadBack(plain);
  // An unknown unit falls to the GB scale here, but the next check reports it anyway. For example,
  // "1.50 K" is read against 1536 / 1024.
  const double scale = figure.unit == "B"    ? 1
                       : figure.unit == "K"  ? 1024.0
                       : figure.unit == "MB" ? 1048576.0
                                             : 1073741824.0;
  Check(figure.unit == "B" || figure.unit == "K" || figure.unit == "MB" || figure.unit == "GB",
        "an unknown unit", plain);
  CheckNear(figure.number, value / scale, figure.decimals, plain);
}

void CheckByteSize(std::uint64_t count, std::string_view decimal) {
  zv::platform::FakeRegionalSettings regional;
  regional.decimal = std::string(decimal);
  zv::platform::FakeMemoryStatus memory;
  // Both the total and the available memory are the count, with the load at 1.
  memory.ex = {.memoryLoad = 1, .totalPhys = count, .availPhys = count};
  zv::memory::ModuleGetMemoryStats2018 stats(memory, regional);
  stats.CollectMemoryStats();
  const std::string plain = zv::memory::FormatByteSize(count, ".");
  // Only the decimal point follows the settings, and "," stays. An empty decimal setting is
  // expected to show ".".
  Check(stats.MemoryTotalText() == Replaced(plain, ",", decimal.empty() ? "." : decimal),
        "the decimal point changed more than itself", plain);

  const Figure figure = ReadBack(plain);
  double scale = 1;
  // Each step multiplies by 1024, so KB gives 1024 and TB gives 1024 to the fourth. Any other unit
  // keeps 1024 to the fourth unless it is "bytes".
  for (const char* unit : {"KB", "MB", "GB", "TB"}) {
    scale *= 1024;
    if (figure.unit == unit) break;
  }
  if (figure.unit == "bytes") scale = 1;
  // The decimals expected depend on the unit alone: none for bytes, one for KB, two above.
  const int shownDecimals = figure.unit == "bytes" ? 0 : figure.unit == "KB" ? 1 : 2;
  CheckNear(figure.number, static_cast<double>(count) / scale, shownDecimals, plain);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zv::fuzz::FuzzInput input(data, size);
  // Each separator is at most six bytes, and may be empty.
  const std::string thousands = input.TakeText(6);
  const std::string decimal = input.TakeText(6);
  const auto count = input.Take<std::uint64_t>();
  const auto value = input.Take<double>();
  CheckFilesize(value, thousands, decimal);
  // The count is shifted right by its own low six bits, which spreads the sizes over every
  // magnitude. For example, 256 has low bits 0 and stays 256, while 1000 is shifted by 40 to 0.
  CheckFilesize(static_cast<double>(count >> (count & 63)), thousands, decimal);
  CheckByteSize(count >> (count & 63), decimal);
  return 0;
}
