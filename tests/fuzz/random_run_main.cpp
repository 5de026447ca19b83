// Runs a fuzz target over a bounded, seeded stream of inputs, for builds without libFuzzer: each input is a
// file of the seed corpus, mutated a few times as libFuzzer would (bytes changed, inserted, removed, copied,
// two seeds spliced), the inserted bytes mostly ones the seeds are made of.
// Usage: <program> <inputs> <seed> <corpus folder>. An input that breaks a rule is kept as the file
// random-run-crash in the working folder, to be given to the target again as a one-file corpus.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr std::size_t kMaxInput = 1 << 16;

const Bytes* currentInput = nullptr;

// On an abort (a broken rule, a sanitizer's report): the input, written with async-signal-safe calls only.
extern "C" void KeepCurrentInput(int signal) {
  if (currentInput != nullptr) {
    const int file = open("random-run-crash", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file >= 0) {
      (void)!write(file, currentInput->data(), currentInput->size());
      close(file);
      static constexpr char kSaid[] = "the input is kept in random-run-crash\n";
      (void)!write(2, kSaid, sizeof(kSaid) - 1);
    }
  }
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

std::vector<Bytes> ReadCorpus(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());  // the same order, so the same run, on every file system
  std::vector<Bytes> corpus;
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return corpus;
}

class Mutator {
 public:
  Mutator(const std::vector<Bytes>& corpus, std::uint32_t seed) : corpus_(corpus), random_(seed) {
    for (const Bytes& input : corpus) alphabet_.insert(alphabet_.end(), input.begin(), input.end());
    if (alphabet_.empty()) alphabet_.push_back(0);
  }

  Bytes Next() {
    Bytes input = corpus_[Below(corpus_.size())];
    const std::size_t mutations = Below(5);  // now and then a seed as it is
    for (std::size_t i = 0; i < mutations; ++i) Mutate(input);
    if (input.size() > kMaxInput) input.resize(kMaxInput);
    return input;
  }

 private:
  std::size_t Below(std::size_t n) {
    return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
  }
  std::uint8_t AnyByte() { return static_cast<std::uint8_t>(Below(256)); }
  std::uint8_t SomeByte() { return Below(10) < 8 ? alphabet_[Below(alphabet_.size())] : AnyByte(); }

  void Mutate(Bytes& input) {
    const std::size_t at = Below(input.size() + 1);
    switch (Below(7)) {
      case 0:  // one bit flipped
        if (at < input.size()) input[at] ^= static_cast<std::uint8_t>(1u << Below(8));
        break;
      case 1:  // one byte replaced
        if (at < input.size()) input[at] = SomeByte();
        break;
      case 2:  // a few bytes inserted
        for (std::size_t n = Below(4) + 1; n > 0; --n)
          input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), SomeByte());
        break;
      case 3: {  // a run removed
        const std::size_t length = std::min(Below(8) + 1, input.size() - at);
        input.erase(input.begin() + static_cast<std::ptrdiff_t>(at),
                    input.begin() + static_cast<std::ptrdiff_t>(at + length));
        break;
      }
      case 4: {  // a run of the input copied elsewhere in it
        if (input.empty()) break;
        const std::size_t from = Below(input.size());
        const std::size_t length = std::min(Below(16) + 1, input.size() - from);
        const Bytes run(input.begin() + static_cast<std::ptrdiff_t>(from),
                        input.begin() + static_cast<std::ptrdiff_t>(from + length));
        input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), run.begin(), run.end());
        break;
      }
      case 5: {  // the end replaced by the end of another seed
        const Bytes& other = corpus_[Below(corpus_.size())];
        const std::size_t from = Below(other.size() + 1);
        input.resize(at);
        input.insert(input.end(), other.begin() + static_cast<std::ptrdiff_t>(from), other.end());
        break;
      }
      default:  // a byte set to a boundary value
        if (at < input.size())
          input[at] = std::array<std::uint8_t, 5>{0x00, 0x01, 0x7F, 0x80, 0xFF}[Below(5)];
        break;
    }
  }

  const std::vector<Bytes>& corpus_;
  std::mt19937 random_;
  Bytes alphabet_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <inputs> <seed> <corpus folder>\n", argv[0]);
    return 2;
  }
  const long inputs = std::strtol(argv[1], nullptr, 10);
  const std::vector<Bytes> corpus = ReadCorpus(argv[3]);
  if (corpus.empty()) {
    std::fprintf(stderr, "no seed in %s\n", argv[3]);
    return 2;
  }
  Mutator mutator(corpus, static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10)));
  std::signal(SIGABRT, KeepCurrentInput);
  std::signal(SIGSEGV, KeepCurrentInput);
  for (const Bytes& seed : corpus) {
    currentInput = &seed;
    LLVMFuzzerTestOneInput(seed.data(), seed.size());
  }
  for (long n = 0; n < inputs; ++n) {
    const Bytes input = mutator.Next();
    currentInput = &input;
    LLVMFuzzerTestOneInput(input.data(), input.size());
  }
  currentInput = nullptr;
  std::printf("%zu seeds and %ld mutated inputs, no fault\n", corpus.size(), inputs);
  return 0;
}
