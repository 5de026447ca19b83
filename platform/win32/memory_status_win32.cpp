// Physical-memory status from GlobalMemoryStatusEx and GlobalMemoryStatus.
#include "platform/win32/memory_status_win32.h"

#include <algorithm>
#include <cstdint>

#include "platform/win32/windows_api.h"

namespace zv::platform {
namespace {

// GlobalMemoryStatus counts in SIZE_T: 32 bits in a 32-bit build, whose platform already clamps the figures,
// 64 in a 64-bit one, where they saturate as a 32-bit count does instead of wrapping (16 GiB is not 0).
std::uint32_t Saturated32(SIZE_T count) {
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(count, UINT32_MAX));
}

}  // namespace

bool Win32MemoryStatus::QueryEx(MemoryStatusEx& status) {
  MEMORYSTATUSEX record{};
  record.dwLength = sizeof(record);
  if (!GlobalMemoryStatusEx(&record)) {
    status = {};
    return false;
  }
  status.memoryLoad = record.dwMemoryLoad;
  status.totalPhys = record.ullTotalPhys;
  status.availPhys = record.ullAvailPhys;
  status.totalPageFile = record.ullTotalPageFile;
  status.availPageFile = record.ullAvailPageFile;
  status.totalVirtual = record.ullTotalVirtual;
  status.availVirtual = record.ullAvailVirtual;
  return true;
}

void Win32MemoryStatus::Query32(MemoryStatus32& status) {
  MEMORYSTATUS record{};
  record.dwLength = sizeof(record);
  GlobalMemoryStatus(&record);
  status.memoryLoad = record.dwMemoryLoad;
  status.totalPhys = Saturated32(record.dwTotalPhys);
  status.availPhys = Saturated32(record.dwAvailPhys);
  status.totalPageFile = Saturated32(record.dwTotalPageFile);
  status.availPageFile = Saturated32(record.dwAvailPageFile);
  status.totalVirtual = Saturated32(record.dwTotalVirtual);
  status.availVirtual = Saturated32(record.dwAvailVirtual);
}

}  // namespace zv::platform
