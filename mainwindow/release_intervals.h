// The intervals of the automatic release: the entries of the interval list and the seconds (timer ticks)
// each stands for.
#pragma once

#include <cstdint>
#include <string_view>

namespace zv::mainwindow {

struct ReleaseInterval {
  std::string_view text;
  std::int32_t seconds;
};

inline constexpr ReleaseInterval kReleaseIntervals[] = {
    {"1 分钟", 60}, {"3 分钟", 180}, {"5 分钟", 300}, {"10 分钟", 600}};
inline constexpr std::string_view kDefaultReleaseInterval = "5 分钟";

}  // namespace zv::mainwindow
