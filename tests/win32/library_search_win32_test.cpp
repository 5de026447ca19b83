// The narrowed library search, in a process of its own: it lasts for the whole process.
#include "platform/win32/library_search_win32.h"

#include <gtest/gtest.h>

#include <cwctype>
#include <string>

#include "platform/win32/windows_api.h"

namespace zv::platform {
namespace {

std::wstring Lowered(std::wstring text) {
  for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
  return text;
}

std::wstring SystemFolder() {
  wchar_t folder[MAX_PATH];
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  return std::wstring(folder, length);
}

std::wstring ModuleFolder(HMODULE module) {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
  std::wstring file(path, length);
  return file.substr(0, file.find_last_of(L"\\/"));
}

// A real library copied beside the test program under a name the system lacks, removed again.
class PlantedLibrary {
 public:
  PlantedLibrary() : path_(ModuleFolder(nullptr) + L"\\" + kName) {
    copied_ = CopyFileW((SystemFolder() + L"\\version.dll").c_str(), path_.c_str(), FALSE) != FALSE;
  }
  ~PlantedLibrary() { DeleteFileW(path_.c_str()); }
  PlantedLibrary(const PlantedLibrary&) = delete;
  PlantedLibrary& operator=(const PlantedLibrary&) = delete;

  static constexpr const wchar_t* kName = L"zv_planted_beside_the_exe.dll";
  bool Copied() const { return copied_; }

 private:
  std::wstring path_;
  bool copied_ = false;
};

// Found by bare name (the search is not vacuous), then restricted, not found any more, while a system
// library still loads by bare name from the system folder.
TEST(LibrarySearchTest, APlantedLibraryIsFoundUntilTheSearchIsRestricted) {
  const PlantedLibrary planted;
  ASSERT_TRUE(planted.Copied());
  HMODULE before = LoadLibraryW(PlantedLibrary::kName);
  ASSERT_NE(before, nullptr);
  FreeLibrary(before);

  EXPECT_EQ(RestrictLibrarySearch(), LibrarySearch::SystemFolderOnly);

  HMODULE after = LoadLibraryW(PlantedLibrary::kName);
  EXPECT_EQ(after, nullptr);
  if (after != nullptr) FreeLibrary(after);
  HMODULE system = LoadLibraryW(L"version.dll");
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(Lowered(ModuleFolder(system)), Lowered(SystemFolder()));
  FreeLibrary(system);
}

}  // namespace
}  // namespace zv::platform
