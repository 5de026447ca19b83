// The test doubles of the platform services behave as the platform does where tests rely on it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/fake/fake_notify_icons.h"
#include "platform/fake/fake_processes.h"
#include "platform/fake/fake_profile_file.h"
#include "platform/fake/fake_registry.h"
#include "tests/profile_file_cases.h"

namespace zv::platform {
namespace {

using ::testing::ElementsAre;

// ---- UniqueHandle ----

struct CountingReleaser : HandleReleaser {
  // Records each released handle in the order it goes, so the test can check which handles were
  // released and how many times each.
  void Release(OpaqueHandle handle) override { released.push_back(handle); }
  std::vector<OpaqueHandle> released;
};

// Only declared: it serves as the tag that makes TestHandle its own UniqueHandle type.
struct TestKind;
using TestHandle = UniqueHandle<TestKind>;

TEST(UniqueHandleTest, ReleasesEachHandleOnceThroughMovesAndReassignment) {
  CountingReleaser releaser;
  {
    // a owns 7; moving it into b leaves a empty and releases nothing.
    TestHandle a(7, &releaser);
    TestHandle b(std::move(a));
    EXPECT_FALSE(a);
    EXPECT_EQ(b.get(), 7u);
    TestHandle c(9, &releaser);
    c = std::move(b);  // 9 goes now, 7 moves on
    EXPECT_THAT(releaser.released, ElementsAre(9));
    // A self-move must neither release 7 nor empty c: the release list stays at 9 and c still
    // holds 7.
    c = std::move(c);
    EXPECT_EQ(c.get(), 7u);
  }
  // At scope end only c still owns a handle, so 7 goes once; a and b, emptied by the moves,
  // release nothing, giving exactly 9 then 7.
  EXPECT_THAT(releaser.released, ElementsAre(9, 7));
}

// ---- FakeProfileFile ----

class FakeProfileFileTest : public ::testing::Test {
 protected:
  // Each test gets its own folder named by process id and test name, so runs in parallel never
  // share a file; remove_all first clears what an earlier broken run left.
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("zorvane-profile-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    path_ = (folder_ / "config.ini").string();
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // Binary mode keeps "\r\n" exactly as given; Content reads in binary for the same reason, so
  // comparisons see the file's bytes.
  void Seed(const char* text) { std::ofstream(path_, std::ios::binary) << text; }
  std::string Content() const {
    std::ifstream in(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path folder_;
  std::string path_;
  FakeProfileFile profile_;
};

// Each case starts with no file, then seeds one only when it has text, so a case with a null file
// reads a missing file. value starts as "stale" so the check also proves Read replaces it in every
// case.
TEST_F(FakeProfileFileTest, ReadsAsThePlatformReads) {
  for (const ProfileReadCase& c : ProfileReadCases()) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(path_);
    if (c.file != nullptr) Seed(c.file);
    std::string value = "stale";
    EXPECT_EQ(profile_.Read(path_, c.section, c.key, c.bufferChars, value), c.count);
    EXPECT_EQ(value, c.value);
  }
}

// Every write of a case must succeed, then the whole file is compared; the last write is read back
// through a 255-character buffer to show Read sees what Write left.
TEST_F(FakeProfileFileTest, WritesAsThePlatformWrites) {
  for (const ProfileWriteCase& c : ProfileWriteCases()) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(path_);
    if (c.seed != nullptr) Seed(c.seed);
    for (const ProfileWrite& w : c.writes) EXPECT_TRUE(profile_.Write(path_, w.section, w.key, w.value));
    EXPECT_EQ(Content(), c.file);
    const ProfileWrite& last = c.writes.back();
    std::string value;
    profile_.Read(path_, last.section, last.key, 255, value);
    EXPECT_EQ(value, last.value);
  }
}

// The new key goes at the end of its own section, before the blank line; the comment line, the
// other section and the spaces round "B = 2 " keep their bytes, and the non-ASCII value is written
// as given.
TEST_F(FakeProfileFileTest, KeepsLinesItDoesNotChange) {
  Seed("; settings\r\n[VK]\r\nAutorun=1\r\n\r\n[Other]\r\nB = 2 \r\n");
  EXPECT_TRUE(profile_.Write(path_, "VK", "Interval", "5 分钟"));
  EXPECT_EQ(Content(), "; settings\r\n[VK]\r\nAutorun=1\r\nInterval=5 分钟\r\n\r\n[Other]\r\nB = 2 \r\n");
}

// Found by fuzzing: a file that began with two marks lost the first at a write, and its first line, which
// began with the second, became the section "[VK]" on the next read.
TEST_F(FakeProfileFileTest, AByteOrderMarkStaysAtAWrite) {
  Seed("\xEF\xBB\xBF\xEF\xBB\xBF[VK]\r\nAutorun=1\r\n");
  EXPECT_TRUE(profile_.Write(path_, "Other", "B", "2"));
  EXPECT_EQ(Content(), "\xEF\xBB\xBF\xEF\xBB\xBF[VK]\r\nAutorun=1\r\n[Other]\r\nB=2\r\n");
  std::string value;
  // With both marks kept, the first line starts with the second mark and is no section header, so
  // VK has no Autorun and Read counts 0.
  EXPECT_EQ(profile_.Read(path_, "VK", "Autorun", 255, value), 0u);
}

TEST_F(FakeProfileFileTest, WriteIntoAMissingFolderFails) {
  // Write reports failure rather than creating the missing folder.
  EXPECT_FALSE(profile_.Write((folder_ / "missing" / "config.ini").string(), "VK", "Autorun", "1"));
}

TEST_F(FakeProfileFileTest, ACharacterOutsideThePlaneCountsTwo) {
  // Counts go by 16-bit units and one unit of the buffer is kept back: with 3, "a" (1) plus the
  // pair (2) needs all 3 and leaves none spare, so only "a" comes; with 4 the 3 units fit.
  Seed("[VK]\r\nA=a😀b\r\n");
  std::string value;
  EXPECT_EQ(profile_.Read(path_, "VK", "A", 3, value), 1u);  // the pair does not fit behind "a"
  EXPECT_EQ(value, "a");
  EXPECT_EQ(profile_.Read(path_, "VK", "A", 4, value), 3u);
  EXPECT_EQ(value, "a😀");
}

// ---- FakeRegistry ----

constexpr const char* kRun = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// CreateKey makes every key on the path, so HasKey finds a shorter prefix given in other case; the
// value is found as "vk" and journaled as given. The key is closed when run leaves scope, leaving
// no open keys.
TEST(FakeRegistryTest, CreateMakesTheWholePathAndValuesMatchWithoutCase) {
  FakeRegistry registry;
  {
    KeyResult run = registry.CreateKey(RegistryRoot::kLocalMachine, kRun);
    ASSERT_EQ(run.status, regstatus::kSuccess);
    EXPECT_EQ(registry.SetString(run.key, "VK", "C:\\Zorvane\\Zorvane.exe"), regstatus::kSuccess);
    EXPECT_EQ(registry.QueryString(run.key, "vk").value, "C:\\Zorvane\\Zorvane.exe");
  }
  EXPECT_TRUE(registry.HasKey(RegistryRoot::kLocalMachine, "SOFTWARE\\Microsoft\\Windows"));
  EXPECT_FALSE(registry.HasKey(RegistryRoot::kCurrentUser, kRun));
  EXPECT_EQ(registry.GetString(RegistryRoot::kLocalMachine, kRun, "VK"), "C:\\Zorvane\\Zorvane.exe");
  EXPECT_EQ(registry.OpenKeys(), 0);
  EXPECT_THAT(
      registry.calls,
      ElementsAre(std::string("CreateKey HKLM\\") + kRun,
                  std::string("SetString HKLM\\") + kRun + " VK=C:\\Zorvane\\Zorvane.exe",
                  std::string("QueryString HKLM\\") + kRun + " vk", std::string("CloseKey HKLM\\") + kRun));
}

TEST(FakeRegistryTest, AReadOnlyRootOpensExistingKeysButRefusesChanges) {
  FakeRegistry registry;
  // PutValue seeds the value before the root becomes read-only; its string data carries a
  // terminating zero byte, and GetString still reads "old" at the end because every change is
  // refused.
  registry.PutValue(RegistryRoot::kLocalMachine, kRun, "VK", {regtype::kString, {'o', 'l', 'd', 0}});
  registry.SetReadOnly(RegistryRoot::kLocalMachine, true);

  EXPECT_EQ(registry.CreateKey(RegistryRoot::kLocalMachine, "Software\\New").status,
            regstatus::kAccessDenied);
  // On a read-only root CreateKey of an existing path still succeeds by opening it, while a new
  // path is refused.
  KeyResult run = registry.CreateKey(RegistryRoot::kLocalMachine, kRun);
  ASSERT_EQ(run.status, regstatus::kSuccess);
  EXPECT_EQ(registry.SetString(run.key, "VK", "new"), regstatus::kAccessDenied);
  EXPECT_EQ(registry.DeleteValue(run.key, "VK"), regstatus::kAccessDenied);
  EXPECT_EQ(registry.GetString(RegistryRoot::kLocalMachine, kRun, "VK"), "old");
}

TEST(FakeRegistryTest, StatusesOfMissingThingsAndEmptyKeys) {
  FakeRegistry registry;
  // A missing key gives FileNotFound and an empty handle; using that handle gives InvalidHandle, a
  // status unlike the one for a missing value.
  KeyResult missing = registry.OpenKey(RegistryRoot::kDynData, "PerfStats\\StatData", regaccess::kRead);
  EXPECT_EQ(missing.status, regstatus::kFileNotFound);
  EXPECT_FALSE(missing.key);
  EXPECT_EQ(registry.SetString(missing.key, "VK", "x"), regstatus::kInvalidHandle);

  KeyResult key = registry.CreateKey(RegistryRoot::kCurrentUser, "Software\\ZorvaneTest");
  // A fresh key has no values, so both deleting and querying one give FileNotFound.
  EXPECT_EQ(registry.DeleteValue(key.key, "VK"), regstatus::kFileNotFound);
  EXPECT_EQ(registry.QueryString(key.key, "VK").status, regstatus::kFileNotFound);
}

TEST(FakeRegistryTest, QueryValueCopiesOrReportsTheSizeNeeded) {
  FakeRegistry registry;
  registry.PutValue(RegistryRoot::kDynData, "PerfStats\\StatData", "KERNEL\\CPUUsage",
                    {regtype::kBinary, {42, 0, 0, 0}});
  // The key is opened with its path in other case, as lookups ignore case.
  KeyResult key = registry.OpenKey(RegistryRoot::kDynData, "perfstats\\statdata", regaccess::kRead);
  ASSERT_TRUE(key.key);

  std::uint8_t small[2] = {};
  // A 2-byte buffer cannot hold the 4-byte value: the status is MoreData and size reports the 4
  // bytes needed.
  const ValueInfo tooSmall = registry.QueryValue(key.key, "KERNEL\\CPUUsage", small);
  EXPECT_EQ(tooSmall.status, regstatus::kMoreData);
  EXPECT_EQ(tooSmall.size, 4u);

  std::uint8_t data[8] = {};
  // With 8 bytes the copy succeeds and size gives the 4 bytes of the value, not the buffer's 8.
  const ValueInfo read = registry.QueryValue(key.key, "KERNEL\\CPUUsage", data);
  EXPECT_EQ(read.status, regstatus::kSuccess);
  EXPECT_EQ(read.type, regtype::kBinary);
  EXPECT_EQ(read.size, 4u);
  EXPECT_EQ(data[0], 42);
  EXPECT_EQ(registry.QueryString(key.key, "KERNEL\\CPUUsage").status, regstatus::kUnsupportedType);
}

// ---- FakeProcessList ----

TEST(FakeProcessListTest, ASnapshotListsTheProcessesOfItsMoment) {
  FakeProcessList list;
  // A process's trim result is set per entry; 8 refuses, while 4 and 12, given none, trim.
  list.processes = {{4}, {8, TrimResult::kRefused}, {12}};
  std::vector<ProcessId> walked;
  std::vector<TrimResult> results;
  {
    // The snapshot lists the processes as they are now; later changes to the list do not reach it.
    ProcessSnapshot snapshot = list.TakeSnapshot();
    list.processes.push_back({16});  // started after the snapshot: not listed
    list.EndProcess(12);             // ended after it: listed, but cannot be opened
    ProcessId id = 0;
    for (bool more = list.First(snapshot, id); more; more = list.Next(snapshot, id)) {
      walked.push_back(id);
      results.push_back(list.TrimWorkingSet(id));
    }
    // One snapshot is open while it lives; leaving scope closes it, so the count drops to 0 and
    // CloseSnapshot is the last call.
    EXPECT_EQ(list.OpenSnapshots(), 1);
  }
  EXPECT_THAT(walked, ElementsAre(4, 8, 12));
  EXPECT_THAT(results, ElementsAre(TrimResult::kTrimmed, TrimResult::kRefused, TrimResult::kNotOpened));
  EXPECT_EQ(list.OpenSnapshots(), 0);
  EXPECT_EQ(list.calls.back(), "CloseSnapshot");
}

TEST(FakeProcessListTest, NestedWalksKeepTheirOwnPlace) {
  FakeProcessList list;
  list.processes = {{4}, {8}};
  std::vector<ProcessId> inner;
  // beforeTrim runs inside TrimWorkingSet for the outer id; it clears itself so it runs once, for
  // 4, and walks a second snapshot fully while the first walk is halfway.
  list.beforeTrim = [&](ProcessId outer) {
    if (outer != 4) return;
    list.beforeTrim = nullptr;
    ProcessSnapshot snapshot = list.TakeSnapshot();
    ProcessId id = 0;
    for (bool more = list.First(snapshot, id); more; more = list.Next(snapshot, id)) inner.push_back(id);
  };
  ProcessSnapshot snapshot = list.TakeSnapshot();
  std::vector<ProcessId> outer;
  ProcessId id = 0;
  for (bool more = list.First(snapshot, id); more; more = list.Next(snapshot, id)) {
    outer.push_back(id);
    list.TrimWorkingSet(id);
  }
  EXPECT_THAT(outer, ElementsAre(4, 8));
  EXPECT_THAT(inner, ElementsAre(4, 8));
  // The inner snapshot closes when the hook returns; the outer one still lives at these checks, so
  // two were taken and one closed.
  EXPECT_EQ(list.snapshotsTaken, 2);
  EXPECT_EQ(list.snapshotsClosed, 1);
}

TEST(FakeProcessListTest, NoSnapshotWalksNothing) {
  FakeProcessList list;
  list.processes = {{4}};
  // With snapshotFails the snapshot is empty, and First on it ends the walk at once, as the
  // journal shows.
  list.snapshotFails = true;
  ProcessSnapshot snapshot = list.TakeSnapshot();
  ProcessId id = 0;
  EXPECT_FALSE(snapshot);
  EXPECT_FALSE(list.First(snapshot, id));
  EXPECT_THAT(list.calls, ElementsAre("TakeSnapshot failed", "First end"));
}

// ---- FakeNotifyIcons ----

TEST(FakeNotifyIconsTest, TheAreaHoldsOneIconPerWindowAndIdUntilTheShellRestarts) {
  FakeNotifyIcons icons;
  // Only files listed here load; any other path gives an empty icon.
  icons.iconFiles = {"C:\\Zorvane\\vk.ico"};
  Icon icon = icons.LoadSmallIcon("C:\\Zorvane\\vk.ico");
  EXPECT_FALSE(icons.LoadSmallIcon("C:\\Zorvane\\missing.ico"));
  const NotifyIconData data{100,  0,          notifyflag::kMessage | notifyflag::kIcon | notifyflag::kTip,
                            2025, icon.get(), "Zorvane"};

  // The area keys icons by window and id, here 100 and 0: a second Add with the same pair fails.
  EXPECT_TRUE(icons.Add(data));
  EXPECT_FALSE(icons.Add(data));
  // Restarting the shell empties the area, so the same data can be added again.
  icons.RestartShell();
  EXPECT_FALSE(icons.IsShown(100, 0));
  EXPECT_TRUE(icons.Add(data));
  ASSERT_NE(icons.Shown(100, 0), nullptr);
  EXPECT_TRUE(icons.IsLive(icons.Shown(100, 0)->icon));
  // Delete succeeds once; after that nothing with this window and id is shown.
  EXPECT_TRUE(icons.Delete(data));
  EXPECT_FALSE(icons.Delete(data));

  // Resetting the owned icon destroys it: the data still holds its value but it is no longer live,
  // and no live icons remain.
  icon.Reset();
  EXPECT_FALSE(icons.IsLive(data.icon));
  EXPECT_EQ(icons.LiveIcons(), 0);
}

}  // namespace
}  // namespace zv::platform
