// Fuzz target of the deflated-bitmap reader. Half the inputs are taken as deflated bitmaps as they are:
// one that is taken holds a stream that inflates, on its own, to exactly the stated length and then to the
// same picture. The other half are taken as .bmp files and deflated here: the reader gives exactly what
// the bitmap reader gives for the file, and refuses the same stream with a byte after it or another length.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/bmp.h"
#include "platform/deflated_bmp.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void Check(bool rule, const char* what) {
  if (!rule) zv::fuzz::Broken("InflateBmp", what);
}

bool Same(const std::optional<zv::Picture>& a, const std::optional<zv::Picture>& b) {
  if (!a || !b) return !a && !b;
  return a->width == b->width && a->height == b->height && a->pixels == b->pixels;
}

// The stated length, in the first four bytes.
void PutLength(Bytes& deflated, std::uint32_t length) {
  for (int i = 0; i < 4; ++i)
    deflated[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(length >> (8 * i));
}

void TakenAsDeflated(std::span<const std::uint8_t> bytes) {
  const std::optional<zv::Picture> picture = zv::InflateBmp(bytes);
  if (!picture) return;
  const std::uint32_t length =
      bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (std::uint32_t{bytes[3]} << 24);
  Bytes file(length + 1u);  // room for one byte more than stated: the stream must not have it
  uLongf fileLength = static_cast<uLongf>(file.size());
  const std::span<const std::uint8_t> stream = bytes.subspan(4);
  Check(uncompress(file.data(), &fileLength, stream.data(), static_cast<uLong>(stream.size())) == Z_OK,
        "took a stream that zlib does not inflate on its own");
  Check(fileLength == length, "took a stream that inflates to another length than the stated one");
  file.resize(fileLength);
  Check(Same(picture, zv::DecodeBmp(file)), "the picture is not the inflated file's");
}

void TakenAsFile(std::span<const std::uint8_t> file) {
  uLongf streamLength = compressBound(static_cast<uLong>(file.size()));
  Bytes deflated(4 + streamLength);
  if (compress(deflated.data() + 4, &streamLength, file.data(), static_cast<uLong>(file.size())) != Z_OK)
    return;
  deflated.resize(4 + streamLength);
  PutLength(deflated, static_cast<std::uint32_t>(file.size()));

  const std::optional<zv::Picture> expected = file.empty() ? std::nullopt : zv::DecodeBmp(file);
  Check(Same(zv::InflateBmp(deflated), expected), "a deflated file reads otherwise than the file");
  if (!expected) return;
  Bytes longer = deflated;
  longer.push_back(0);
  Check(!zv::InflateBmp(longer), "took a stream with a byte after its end");
  Bytes misstated = deflated;
  misstated[0] ^= 1;
  Check(!zv::InflateBmp(misstated), "took a stream whose inflated length is not the stated one");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::span<const std::uint8_t> rest(data + 1, size - 1);
  if (data[0] & 1) {
    TakenAsFile(rest);
  } else {
    TakenAsDeflated(rest);
  }
  return 0;
}
