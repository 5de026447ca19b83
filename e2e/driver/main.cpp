// zvdriver: a console helper that lets end-to-end scripts look at the program's windows under Wine.
#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "e2e/driver/commands.h"
#include "e2e/driver/console.h"
#include "platform/win32/dpi_awareness_win32.h"
#include "platform/win32/text_win32.h"
#include "platform/win32/windows_api.h"

namespace zv::e2e {
namespace {

// The usage text goes to the error stream. Each line gives one subcommand's exact argument list,
// and Dispatch checks that count before it calls anything.
constexpr char kUsageText[] =
    "usage: zvdriver wait <windowTitle> <timeoutMs>\n"
    "       zvdriver client <windowTitle>\n"
    "       zvdriver visible <windowTitle>\n"
    "       zvdriver memory\n"
    "       zvdriver messagebox <windowTitle> <timeoutMs>\n"
    "       zvdriver tree <windowTitle>\n"
    "       zvdriver find <windowTitle> <role> <name>\n"
    "       zvdriver press <windowTitle> <role> <name>\n"
    "       zvdriver focus <windowTitle>\n"
    "       zvdriver names <windowTitle> <role> <name> [<windowTitle> <role> <name>...]\n";

// Accepts only a whole decimal integer, because from_chars must consume every character. So
// "500ms" and "" both give nullopt, and so does a value outside int's range (result_out_of_range).
// A leading '-' parses, so a negative timeout reaches the command as it is.
std::optional<int> ParseInt(std::wstring_view text) {
  const std::string narrow = platform::Narrow(text);
  int value = 0;
  auto [end, error] = std::from_chars(narrow.data(), narrow.data() + narrow.size(), value);
  if (error != std::errc() || end != narrow.data() + narrow.size()) return std::nullopt;
  return value;
}

int Usage() {
  WriteError(kUsageText);
  return kUsage;
}

// A subcommand is run only when both its name and its argument count match. A known name with the
// wrong count, or an unparsable timeout, ends at the usage text and exit code 2.
int Dispatch(int argc, wchar_t** argv) {
  if (argc < 2) return Usage();
  const std::wstring_view command = argv[1];
  if (command == L"memory" && argc == 2) return RunMemory();
  if (command == L"client" && argc == 3) return RunClient(argv[2]);
  if (command == L"visible" && argc == 3) return RunVisible(argv[2]);
  if (command == L"wait" && argc == 4) {
    const std::optional<int> timeoutMs = ParseInt(argv[3]);
    return timeoutMs ? RunWait(argv[2], *timeoutMs) : Usage();
  }
  if (command == L"messagebox" && argc == 4) {
    const std::optional<int> timeoutMs = ParseInt(argv[3]);
    return timeoutMs ? RunMessageBox(argv[2], *timeoutMs) : Usage();
  }
  if (command == L"tree" && argc == 3) return RunTree(argv[2]);
  if (command == L"focus" && argc == 3) return RunFocus(argv[2]);
  if (command == L"find" && argc == 5) return RunFind(argv[2], argv[3], argv[4]);
  if (command == L"press" && argc == 5) return RunPress(argv[2], argv[3], argv[4]);
  // names needs one or more full triples after the subcommand. argc 5 gives one triple and argc 8
  // gives two, while argc 6 leaves a remainder and falls through to Usage.
  if (command == L"names" && argc >= 5 && (argc - 2) % 3 == 0) {
    return RunNames(std::span<wchar_t* const>(argv + 2, static_cast<size_t>(argc - 2)));
  }
  return Usage();
}

}  // namespace
}  // namespace zv::e2e

// DPI awareness is declared before any command queries a window, so every position printed is
// taken under it. The UTF-8 output code page lets non-ASCII window titles and element names reach
// the scripts intact.
int wmain(int argc, wchar_t** argv) {
  zv::platform::DeclareDpiAwareness();
  SetConsoleOutputCP(CP_UTF8);
  return zv::e2e::Dispatch(argc, argv);
}
