// The library search narrowed through whichever call the running Windows has, each bound late.
#include "platform/win32/library_search_win32.h"

#include "platform/win32/late_binding.h"

namespace zv::platform {
namespace {

using SetDefaultDirectoriesFunction = BOOL(WINAPI*)(DWORD flags);   // SetDefaultDllDirectories
using SetDirectoryFunction = BOOL(WINAPI*)(const wchar_t* folder);  // SetDllDirectoryW (XP SP1)
constexpr DWORD kSearchSystem32 = 0x00000800;                       // LOAD_LIBRARY_SEARCH_SYSTEM32

}  // namespace

LibrarySearch RestrictLibrarySearch() {
  const auto setDefault =
      LateBound<SetDefaultDirectoriesFunction>(L"kernel32.dll", "SetDefaultDllDirectories");
  if (setDefault != nullptr && setDefault(kSearchSystem32) != FALSE) return LibrarySearch::SystemFolderOnly;
  const auto setDirectory = LateBound<SetDirectoryFunction>(L"kernel32.dll", "SetDllDirectoryW");
  if (setDirectory != nullptr && setDirectory(L"") != FALSE) return LibrarySearch::WithoutWorkingFolder;
  return LibrarySearch::Unchanged;
}

}  // namespace zv::platform
