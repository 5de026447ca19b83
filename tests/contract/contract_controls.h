// A control of a contract test's window, placed in pixels at 96 dpi.
#pragma once

#include <string>

#include "platform/forms/definition.h"

namespace zv::contract {

inline forms::ControlDefinition At(forms::ControlKind kind, std::string name, std::string parent, int left,
                                   int top, int width, int height, std::string caption, int tabIndex = -1) {
  return {.kind = kind,
          .name = std::move(name),
          .parent = std::move(parent),
          .left = PixelsToTwips(left),
          .top = PixelsToTwips(top),
          .width = PixelsToTwips(width),
          .height = PixelsToTwips(height),
          .caption = std::move(caption),
          .tabIndex = tabIndex};
}

}  // namespace zv::contract
