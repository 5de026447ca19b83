// What the fuzz targets share: a fuzz input taken apart into values, and the report of a broken rule.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace zv::fuzz {

// Takes values from the front of the input; an exhausted input gives zeros and empty texts, so every
// input, however short, is one case.
class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  template <typename T>
  requires std::is_trivially_copyable_v<T> T Take() {
    T value{};
    const std::size_t n = sizeof(T) < size_ ? sizeof(T) : size_;
    std::memcpy(&value, data_, n);
    Advance(n);
    return value;
  }
  // A text of a length given by the input's next byte, at most `longest` bytes.
  std::string TakeText(std::size_t longest) {
    std::size_t length = Take<std::uint8_t>() % (longest + 1);
    if (length > size_) length = size_;
    std::string text(reinterpret_cast<const char*>(data_), length);
    Advance(length);
    return text;
  }
  // Everything not taken yet.
  std::string_view Rest() const { return {reinterpret_cast<const char*>(data_), size_}; }

 private:
  void Advance(std::size_t n) {
    data_ += n;
    size_ -= n;
  }
  const std::uint8_t* data_;
  std::size_t size_;
};

// A broken rule: said on stderr, with the input it broke on, then an abort, which libFuzzer keeps as a crash.
[[noreturn]] inline void Broken(std::string_view reader, std::string_view rule, std::string_view input = {}) {
  std::fprintf(stderr, "%.*s: %.*s", static_cast<int>(reader.size()), reader.data(),
               static_cast<int>(rule.size()), rule.data());
  if (!input.empty()) {
    std::fprintf(stderr, " (input \"");
    for (unsigned char c : input)
      std::fprintf(stderr, c >= 0x20 && c < 0x7F && c != '"' ? "%c" : "\\x%02X", c);
    std::fprintf(stderr, "\")");
  }
  std::fprintf(stderr, "\n");
  std::abort();
}

}  // namespace zv::fuzz
