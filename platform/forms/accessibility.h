// What assistive technology reads of a window: each control's role, name, value, states and default action,
// and the tree of controls it reads them in. The Win32 backend serves it through the platform's
// accessibility interface; tests read it on the headless runtime.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/container.h"

namespace zv::forms {

// States, numbered as the platform's accessibility interface numbers them.
namespace accessible_state {
constexpr unsigned kUnavailable = 0x1;
constexpr unsigned kSelected = 0x2;
constexpr unsigned kFocused = 0x4;
constexpr unsigned kChecked = 0x10;
constexpr unsigned kMixed = 0x20;
constexpr unsigned kReadOnly = 0x40;
constexpr unsigned kInvisible = 0x8000;
constexpr unsigned kFocusable = 0x100000;
constexpr unsigned kSelectable = 0x200000;
constexpr unsigned kLinked = 0x400000;
}  // namespace accessible_state

struct AccessibleFacts {
  AccessibleRole role = AccessibleRole::Client;
  std::string name;
  std::string value;
  std::string description;
  std::string keyboardShortcut;
  std::string defaultAction;  // the verb of what the default action does; empty: it has none
  unsigned state = 0;
};

// Everything a reader is told of the control now.
AccessibleFacts Describe(const Control& control);

// The children of a container that a reader sees: decoration (shapes, pictures nobody named) and labels read
// as part of another control's name are left out; tab stops come in tab order, the rest in definition order.
std::vector<Control*> AccessibleChildren(const Container& container);

// The control's place among its container's accessible children, counted from 1; 0 when it is none.
int AccessibleChildId(const Control& control);

// A caption as it reads: "&x" marks x as the access key, and "&&" stands for "&".
std::string WithoutAccessMarks(std::string_view caption);

}  // namespace zv::forms
