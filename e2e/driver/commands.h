// The driver's subcommands; each prints its result on stdout and returns the process exit code.
#pragma once

#include <span>
#include <string_view>

namespace zv::e2e {

enum ExitCode : int { kSuccess = 0, kFailure = 1, kUsage = 2 };

// Waits until a visible top-level window titled `title` exists; prints its handle in hex.
int RunWait(std::wstring_view title, int timeoutMs);
// Prints the window's client area on the screen: "x y width height".
int RunClient(std::wstring_view title);
// Prints 1 or 0 (IsWindowVisible) for the window, hidden or not.
int RunVisible(std::wstring_view title);
// Prints "load total avail" from GlobalMemoryStatusEx.
int RunMemory();
// The program's window read through the platform's accessibility interface, as screen readers read it.
// Prints the tree of elements a reader sees: role, "name", = "value", (description), states, @x,y WxH.
int RunTree(std::wstring_view title);
// Prints one element found by its role ("push button", "page tab" …) and name (ending in '*': every name
// that begins with the rest), a shown one before a hidden one, as lines key=value: found,
// name, role, value, description, action, shortcut, focused, selected, checked, enabled, visible, and its
// place on the screen left, top, width, height.
int RunFind(std::wstring_view title, std::wstring_view role, std::wstring_view name);
// Does the element's default action, as a reader does when the user activates it.
int RunPress(std::wstring_view title, std::wstring_view role, std::wstring_view name);
// Reads the names of several elements, given as title, role and name triples (a name ending in '*' matches
// every name that begins with the rest), one right after the other; prints one per line.
int RunNames(std::span<wchar_t* const> titlesRolesAndNames);
// Prints the role and "name" of the element with the keyboard focus, or "none".
int RunFocus(std::wstring_view title);
// Waits for a visible message box titled `title`; prints "text=", "icon=" (1 with an icon) and
// "ok=x y", the screen centre of its OK button.
int RunMessageBox(std::wstring_view title, int timeoutMs);

}  // namespace zv::e2e
