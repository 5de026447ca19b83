// Fuzz target of the start-with-Windows entry: the comparison of Run values (quotes, spaces, letter case, a
// moved exe) and what adding and removing the entry leave in the registry, whatever the two Run keys held
// before and whichever of them the account may change. Rules: the comparison agrees with a reference written
// from its rule, and is reflexive and symmetric; a change that is done leaves exactly one entry that starts
// this exe; a change that is refused leaves the registry as it was.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "memory/autorun.h"
#include "platform/fake/fake_registry.h"
#include "platform/headless/headless_runtime.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

using zv::memory::SameAutorunCommand;
using zv::platform::RegistryRoot;

void Check(bool rule, const char* what, std::string_view input = {}) {
  if (!rule) zv::fuzz::Broken("Autorun", what, input);
}

std::string Folded(std::string_view text) {
  std::string folded(text);
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return folded;
}

// Spaces around and one pair of quotation marks around the path do not count, nor the case of ASCII letters.
std::string Normalised(std::string_view command) {
  while (!command.empty() && command.front() == ' ') command.remove_prefix(1);
  while (!command.empty() && command.back() == ' ') command.remove_suffix(1);
  if (command.size() >= 2 && command.front() == '"' && command.back() == '"') {
    command = command.substr(1, command.size() - 2);
  }
  return Folded(command);
}

void CheckComparison(const std::string& a, const std::string& b) {
  const bool same = SameAutorunCommand(a, b);
  Check(same == SameAutorunCommand(b, a), "the comparison is not symmetric", a + "|" + b);
  Check(SameAutorunCommand(a, a), "a command is not the same as itself", a);
  Check(same == (Normalised(a) == Normalised(b)), "the comparison disagrees with the reference", a + "|" + b);
}

// The exe at another place is another command; the same place in other letter case is the same one.
void CheckMovedExe(const std::string& folder, const std::string& otherFolder, const std::string& exe) {
  zv::headless::FixedApplication here, there;
  here.folder = folder;
  there.folder = otherFolder;
  here.exeName = there.exeName = exe;
  const bool samePlace = Folded(folder) == Folded(otherFolder);
  Check(SameAutorunCommand(zv::memory::AutorunCommand(here), zv::memory::AutorunCommand(there)) == samePlace,
        "a moved exe compares wrongly", folder + "|" + otherFolder);
}

std::string WithoutNul(std::string text) {
  std::erase(text, '\0');
  return text;
}

struct RunKeys {
  std::optional<std::string> machine;
  std::optional<std::string> user;
  friend bool operator==(const RunKeys&, const RunKeys&) = default;
};

RunKeys Read(const zv::platform::FakeRegistry& registry) {
  return {
      registry.GetString(RegistryRoot::kLocalMachine, zv::memory::kRunKeyPath, zv::memory::kAutorunValueName),
      registry.GetString(RegistryRoot::kCurrentUser, zv::memory::kRunKeyPath, zv::memory::kAutorunValueName)};
}

void Seed(zv::platform::FakeRegistry& registry, RegistryRoot root, const std::optional<std::string>& value) {
  if (!value) return;
  zv::platform::FakeRegistry::Value stored{.type = 1};  // REG_SZ, UTF-8 with its NUL
  stored.data.assign(value->begin(), value->end());
  stored.data.push_back(0);
  registry.PutValue(root, zv::memory::kRunKeyPath, zv::memory::kAutorunValueName, stored);
}

bool Starts(const std::optional<std::string>& value, const std::string& command) {
  return value && SameAutorunCommand(*value, command);
}

void CheckChanges(zv::fuzz::FuzzInput& input, zv::headless::FixedApplication& app) {
  const auto flags = input.Take<std::uint8_t>();
  RunKeys seeded;
  if (flags & 1) seeded.machine = input.TakeText(48);
  if (flags & 2) seeded.user = input.TakeText(48);
  if (flags & 16)
    seeded.machine = zv::memory::AutorunCommand(app);  // this exe's entry, as an earlier run left it
  const bool machineLocked = flags & 4, userLocked = flags & 8;
  const std::string command = zv::memory::AutorunCommand(app);

  for (const bool adding : {true, false}) {
    zv::platform::FakeRegistry registry;
    Seed(registry, RegistryRoot::kLocalMachine, seeded.machine);
    Seed(registry, RegistryRoot::kCurrentUser, seeded.user);
    registry.SetReadOnly(RegistryRoot::kLocalMachine, machineLocked);
    registry.SetReadOnly(RegistryRoot::kCurrentUser, userLocked);
    const RunKeys before = Read(registry);  // as the platform reads what was seeded (up to a NUL)
    const zv::memory::AutorunChange change =
        adding ? zv::memory::AddAutorunEntry(registry, app) : zv::memory::RemoveAutorunEntry(registry);
    const RunKeys after = Read(registry);
    Check(change.done == change.location.empty(), "a change names places exactly when it is refused");
    Check(registry.OpenKeys() == 0, "a change left a key open");
    if (adding) {
      if (!change.done) {
        Check(after == before, "a refused entry changed the registry");
        continue;
      }
      // A user's copy that the account may not remove is the one case of two entries.
      const int entries = Starts(after.machine, command) + Starts(after.user, command);
      Check(entries == 1 || (entries == 2 && userLocked), "a done entry does not start this exe exactly once",
            command);
      Check(after.machine == before.machine || after.machine == command,
            "the machine's value became another one");
      Check(!after.user || after.user == command || after.user == before.user,
            "the user's value became another one");
      if (Starts(after.machine, command) && !userLocked) {
        Check(!after.user, "the user's copy stays beside the machine's entry");
      }
    } else {
      Check(change.done == (!after.machine && !after.user),
            "a removal is done exactly when no value is left");
      Check(!after.machine || after.machine == before.machine, "a value the removal left was changed");
      Check(!after.user || after.user == before.user, "a value the removal left was changed");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zv::fuzz::FuzzInput input(data, size);
  const std::string a = input.TakeText(48);
  const std::string b = input.TakeText(48);
  CheckComparison(a, b);

  zv::headless::FixedApplication app;
  // A Windows path holds no NUL.
  app.folder = WithoutNul(input.TakeText(40));
  app.exeName = WithoutNul(input.TakeText(12));
  CheckMovedExe(app.folder, b, app.exeName);
  CheckChanges(input, app);
  return 0;
}
