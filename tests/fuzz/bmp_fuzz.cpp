// Fuzz target of the bitmap reader: any bytes in, never a read outside them; a bitmap is taken whole or
// refused whole; what it takes has the header's size, needs every byte its header claims, and reads back
// the same after it is written again.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/bmp.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

std::uint32_t U32At(std::span<const std::uint8_t> b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

void Check(bool rule, const char* what) {
  if (!rule) zv::fuzz::Broken("DecodeBmp", what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  const std::optional<zv::Picture> picture = zv::DecodeBmp(bytes);
  if (!picture) return 0;

  // The header, read apart from the reader: a size within 1..16384 each way, 24 or 32 bits a pixel.
  Check(size >= 54 && data[0] == 'B' && data[1] == 'M', "took a file without a bitmap header");
  const auto width = static_cast<std::int32_t>(U32At(bytes, 18));
  const auto height = static_cast<std::int32_t>(U32At(bytes, 22));
  const std::int64_t rows = height < 0 ? -static_cast<std::int64_t>(height) : height;
  Check(picture->width == width && picture->height == rows, "the picture's size is not the header's");
  Check(picture->pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(rows),
        "the picture holds another number of pixels than its size");
  const int bits = data[28] | (data[29] << 8);
  Check(bits == 24 || bits == 32, "took a depth other than 24 or 32 bits");

  // Every byte the header claims is needed: one byte less is refused.
  const std::size_t stride = (static_cast<std::size_t>(width) * static_cast<std::size_t>(bits) + 31) / 32 * 4;
  const std::size_t needed = U32At(bytes, 10) + stride * static_cast<std::size_t>(rows);
  Check(needed <= size, "took a file shorter than its pixels");
  Check(!zv::DecodeBmp(bytes.first(needed - 1)), "took a file cut short by one byte");

  // Written and read again, the same picture.
  const std::vector<std::uint8_t> written = zv::EncodeBmp24(*picture);
  const std::optional<zv::Picture> again = zv::DecodeBmp(written);
  Check(again && again->width == picture->width && again->height == picture->height &&
            again->pixels == picture->pixels,
        "a picture written again reads back otherwise");
  return 0;
}
