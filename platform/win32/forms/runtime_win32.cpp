// Win32 implementations of the forms runtime's services.
#include "platform/win32/forms/runtime_win32.h"

#include <algorithm>
#include <cwctype>
#include <string>

#include "platform/deflated_bmp.h"
#include "platform/forms/timer.h"
#include "platform/picture_scaling.h"
#include "platform/win32/dpi_awareness_win32.h"
#include "platform/win32/forms/input_state_win32.h"
#include "platform/win32/text_win32.h"

namespace zv::platform {
namespace {

constexpr wchar_t kTimerWindowClass[] = L"ZorvaneTimers";

std::wstring ModulePath() {
  // GetModuleFileNameW returns the full buffer size when it truncates, so the buffer doubles, 260
  // then 520, until the path fits; zero means failure and gives an empty path.
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) return {};
    if (n < path.size()) {
      path.resize(n);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace

Win32TimerService::Win32TimerService(HINSTANCE instance) {
  // HWND_MESSAGE makes a message-only window: it receives WM_TIMER but is never shown.
  CreateOwnWindow(instance, kTimerWindowClass, ClassIcon::None, L"", {.parent = HWND_MESSAGE});
}

Win32TimerService::~Win32TimerService() {
  for (const auto& [id, timer] : byId_) KillTimer(Window(), id);
  if (Window() != nullptr) DestroyWindow(Window());
}

void Win32TimerService::Start(forms::Timer& timer, int intervalMs) {
  // Restarting replaces the old timer. Each start takes a new id, so a WM_TIMER for an old id
  // still queued finds no entry in byId_ and is ignored. A timer SetTimer refuses stays
  // unregistered.
  Stop(timer);
  const UINT_PTR id = nextId_++;
  if (SetTimer(Window(), id, static_cast<UINT>(intervalMs), nullptr) == 0) return;
  byId_[id] = &timer;
  byTimer_[&timer] = id;
}

void Win32TimerService::Stop(forms::Timer& timer) {
  auto it = byTimer_.find(&timer);
  if (it == byTimer_.end()) return;
  // Both maps are kept in step; an unregistered timer is left alone.
  KillTimer(Window(), it->second);
  byId_.erase(it->second);
  byTimer_.erase(it);
}

void Win32TimerService::OnTimer(UINT_PTR id) {
  auto it = byId_.find(id);
  if (it != byId_.end()) it->second->Tick();
}

LRESULT Win32TimerService::OnMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_TIMER) {
    OnTimer(wParam);
    return 0;
  }
  return DefWindowProcW(Window(), msg, wParam, lParam);
}

void Win32MessageBoxes::Show(std::string_view text, forms::MessageIcon icon) {
  HWND owner = GetActiveWindow();
  UINT style = MB_OK | (icon == forms::MessageIcon::Information ? MB_ICONINFORMATION : 0);
  // With no window of ours active, the box is modal to the whole program and comes to the front.
  if (owner == nullptr) style |= MB_TASKMODAL | MB_SETFOREGROUND;
  const std::wstring caption = Widen(forms::Application::kTitle);
  MessageBoxW(owner, Widen(text).c_str(), caption.c_str(), style);
}

void DispatchUiMessage(MSG& msg) {
  // Each WM_KEYDOWN is first sent to its top-level window with the shift state; a nonzero answer
  // uses up the key.
  HWND root = msg.hwnd != nullptr ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
  if (root != nullptr && msg.message == WM_KEYDOWN &&
      SendMessageW(root, kPreviewKeyMessage, msg.wParam, KeyShiftState()) != 0) {
    return;
  }
  // Other keyboard messages go to IsDialogMessageW for Tab and arrow navigation, guided by each
  // window's WM_GETDLGCODE answer; only what it leaves is translated into WM_CHAR and dispatched.
  if (root != nullptr && msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST &&
      IsDialogMessageW(root, &msg)) {
    return;
  }
  TranslateMessage(&msg);
  DispatchMessageW(&msg);
}

void Win32EventLoop::DoEvents() {
  MSG msg;
  // Drains the queue without waiting; WM_QUIT is posted again so the outer loop still ends.
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      // Leave it for the outermost loop.
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    DispatchUiMessage(msg);
  }
}

void Win32EventLoop::Quit() {
  // Posts the quit message at most once, however often Quit is called.
  if (quitting_) return;
  quitting_ = true;
  PostQuitMessage(0);
}

int Win32EventLoop::Run() {
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchUiMessage(msg);
  return static_cast<int>(msg.wParam);
}

std::string Win32Application::Folder() {
  std::wstring path = ModulePath();
  // "C:\Apps\zv.exe" gives "C:\Apps", and "C:\zv.exe" gives "C:" then "C:\". A path with no
  // separator gives an empty folder.
  const size_t slash = path.find_last_of(L"\\/");
  if (slash == std::wstring::npos) return {};
  path.resize(slash);
  // A drive root keeps its separator: "C:\".
  if (path.size() == 2 && path[1] == L':') path += L'\\';
  return Narrow(path);
}

std::string Win32Application::ExeName() {
  std::wstring path = ModulePath();
  const size_t slash = path.find_last_of(L"\\/");
  std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
  // The last dot is cut, so "C:\Apps\a.b.exe" gives "a.b"; a name with no dot is kept whole.
  const size_t dot = name.find_last_of(L'.');
  if (dot != std::wstring::npos) name.resize(dot);
  return Narrow(name);
}

int Win32Application::ScreenDpi() { return SystemDpi(); }

Size Win32Application::ScreenSize() { return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; }

std::optional<Picture> ResourcePictures::Load(std::string_view name, int setDpi) const {
  std::wstring resourceName = Widen(name);
  std::transform(resourceName.begin(), resourceName.end(), resourceName.begin(),
                 [](wchar_t c) { return static_cast<wchar_t>(std::towupper(c)); });
  // "logo" at 144 dpi becomes "LOGO_150", since 144 * 100 / 96 = 150; 96 dpi keeps the bare name.
  if (setDpi != kStandardDpi) resourceName += L"_" + std::to_wstring(setDpi * 100 / kStandardDpi);
  HRSRC info = FindResourceW(instance_, resourceName.c_str(), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
  if (info == nullptr) return std::nullopt;
  HGLOBAL data = LoadResource(instance_, info);
  const void* bytes = data != nullptr ? LockResource(data) : nullptr;
  if (bytes == nullptr) return std::nullopt;
  return InflateBmp({static_cast<const std::uint8_t*>(bytes), SizeofResource(instance_, info)});
}

const Picture* ResourcePictures::Find(std::string_view name, int dpi) {
  const std::pair<std::string, int> key{std::string(name), dpi};
  auto it = cache_.find(key);
  // A failed lookup is cached too, as an entry with no picture, so a missing resource is not
  // searched for again at the same dpi.
  if (it == cache_.end()) {
    Entry entry;
    int drawnDpi = PictureSetDpi(dpi);
    entry.picture = Load(name, drawnDpi);
    // When the set for this dpi is missing, the 96-dpi set is loaded and scaled.
    if (!entry.picture && drawnDpi != kStandardDpi) {
      drawnDpi = kStandardDpi;
      entry.picture = Load(name, drawnDpi);
    }
    if (entry.picture) {
      const Size drawn{entry.picture->width, entry.picture->height};
      // The drawn size is taken back to 96 dpi, then out to the asked dpi; only a different result
      // is resized and marked so.
      const Size size = PictureSizeAt(PictureSizeAt96(drawn, drawnDpi), dpi);
      if (size != drawn) {
        entry.picture = ResizeSmooth(*entry.picture, size);
        entry.resized = true;
      }
    }
    it = cache_.emplace(key, std::move(entry)).first;
  }
  return it->second.picture ? &*it->second.picture : nullptr;
}

// A picture larger than this is decoded again for each paint that needs it (a few milliseconds for the
// window's background, which paints when it is shown or uncovered) rather than kept between paints.
constexpr size_t kKeptPixels = 64 * 1024;

void ResourcePictures::Trim() {
  // Large pictures that were not resized are dropped, so the next Find inflates them again.
  // Resized ones stay because resizing costs more, and empty entries stay so missing names are not
  // searched again.
  std::erase_if(cache_, [](const auto& item) {
    const Entry& entry = item.second;
    return entry.picture && !entry.resized && entry.picture->pixels.size() > kKeptPixels;
  });
}

}  // namespace zv::platform
