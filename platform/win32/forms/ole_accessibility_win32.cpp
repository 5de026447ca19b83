// Late binding of oleacc, oleaut32 and ole32, each from the system folder by its full path.
#include "platform/win32/forms/ole_accessibility_win32.h"

#include <string>

#include "platform/win32/late_binding.h"
#include "platform/win32/text_win32.h"

namespace zv::platform {
namespace {

template <typename Function>
Function Bind(HMODULE module, const char* name) {
  if (module == nullptr) return nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

}  // namespace

OleAccessibility* OleAccessibility::Get() {
  static OleAccessibility runtime;
  static const bool loaded = runtime.Load();
  return loaded ? &runtime : nullptr;
}

// The objects are handed out through COM, so the thread joins a single-threaded apartment first; the
// apartment stays until the process ends.
bool OleAccessibility::Load() {
  const HMODULE ole32 = LoadSystemLibrary(L"ole32.dll");
  const auto coInitialize = Bind<CoInitializeFunction>(ole32, "CoInitialize");
  if (coInitialize == nullptr || FAILED(coInitialize(nullptr))) return false;
  const HMODULE oleacc = LoadSystemLibrary(L"oleacc.dll");
  lresultFromObject_ = Bind<LresultFromObjectFunction>(oleacc, "LresultFromObject");
  createStdAccessibleObject_ = Bind<CreateStdAccessibleObjectFunction>(oleacc, "CreateStdAccessibleObject");
  sysAllocStringLen_ =
      Bind<SysAllocStringLenFunction>(LoadSystemLibrary(L"oleaut32.dll"), "SysAllocStringLen");
  return lresultFromObject_ != nullptr && createStdAccessibleObject_ != nullptr &&
         sysAllocStringLen_ != nullptr;
}

LRESULT OleAccessibility::Answer(IAccessible& object, WPARAM wParam) const {
  return lresultFromObject_(IID_IAccessible, wParam, &object);
}

BSTR OleAccessibility::String(std::string_view utf8) const {
  const std::wstring text = Widen(utf8);
  return sysAllocStringLen_(text.data(), static_cast<UINT>(text.size()));
}

HRESULT OleAccessibility::WindowObject(HWND window, IDispatch** object) const {
  return createStdAccessibleObject_(window, OBJID_WINDOW, IID_IDispatch, reinterpret_cast<void**>(object));
}

}  // namespace zv::platform
