// Where the process looks for a library named without a folder.
#pragma once

namespace zv::platform {

enum class LibrarySearch {
  SystemFolderOnly,      // SetDefaultDllDirectories: the system folder alone (Windows 8, 7 with KB2533623)
  WithoutWorkingFolder,  // SetDllDirectory(""): the exe's folder still, the working folder no longer
  Unchanged,             // neither call exists or took
};

// Narrows the library search of the whole process before anything loads a library by bare name (the
// system's own DLLs load their helpers that way): the system folder only where Windows can, else at least
// not the working folder. A DLL planted beside a downloaded exe then runs nowhere it can be avoided. Gives
// what was done. Call first thing at start-up.
LibrarySearch RestrictLibrarySearch();

}  // namespace zv::platform
