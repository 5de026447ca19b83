// The platform's accessibility runtime (oleacc, with COM and its strings), loaded from the system folder the
// first time a reader asks a window of the program for its object, so that a program nobody reads never
// loads it; every function is bound late, as oleacc is no DLL every Windows preloads.
#pragma once

#include <string_view>

#include "platform/win32/windows_api.h"
// After windows.h, which they need.
#include <oleacc.h>

namespace zv::platform {

class OleAccessibility {
 public:
  // The runtime, loaded on the first call; null where the system lacks it.
  static OleAccessibility* Get();

  // The answer to WM_GETOBJECT that hands the object to the asking process (LresultFromObject).
  LRESULT Answer(IAccessible& object, WPARAM wParam) const;
  // A string the caller frees with SysFreeString; null when out of memory.
  BSTR String(std::string_view utf8) const;
  // The system's object for a window's frame (OBJID_WINDOW), the parent of a top-level window's client.
  HRESULT WindowObject(HWND window, IDispatch** object) const;

 private:
  using LresultFromObjectFunction = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);
  using CreateStdAccessibleObjectFunction = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
  using SysAllocStringLenFunction = BSTR(WINAPI*)(const OLECHAR*, UINT);
  using CoInitializeFunction = HRESULT(WINAPI*)(LPVOID);

  bool Load();

  LresultFromObjectFunction lresultFromObject_ = nullptr;
  CreateStdAccessibleObjectFunction createStdAccessibleObject_ = nullptr;
  SysAllocStringLenFunction sysAllocStringLen_ = nullptr;
};

}  // namespace zv::platform
