/*
 * Tests the settings store on real files: their exact text, odd values, damage, failing system
 * calls and sudden kills. The fixture reads and writes the settings file behind the store's back
 * and looks into the log. Where a test breaks system calls or kills a writer, it does so in a
 * forked child, which starts with a copy of the store's memory. The parent waits for that child
 * before it judges the file that both share.
 */
#include "Classes/DataHelper.h"

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <clocale>
#include <csignal>
#include <filesystem>
#include <random>

#include "Classes/utils/QVUserDefault.h"
#include "engine/files/Files.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Value;
namespace fs = std::filesystem;

namespace {

class SettingsStore : public EngineTest {
 protected:
  static DataHelper& store() { return *DataHelper::getInstance(); }
  static std::string path() { return files::writableDirectory() + "QVUserDefault.xml"; }
  static std::string fileText(const std::string& suffix = "") {
    return files::tryRead(path() + suffix).value_or("no file");
  }
  static void writeSettingsFile(const std::string& bytes) { writeFile("QVUserDefault.xml", bytes); }

  bool hasLogged(const std::string& text) const { return Value(logLines(), Contains(HasSubstr(text))); }
};

// Runs `work` in a process of its own, which succeeds if that returns true.
pid_t startChild(const std::function<bool()>& work) {
  const pid_t child = fork();
  // The child leaves by _exit, so it runs neither the rest of the test nor the exit handlers it
  // inherited.
  if (child == 0) _exit(work() ? EXIT_SUCCESS : EXIT_FAILURE);
  return child;
}

int waitFor(pid_t child) {
  // This is the raw status: it equals EXIT_SUCCESS only after a normal exit with 0, and a killing
  // signal must be taken out with WTERMSIG.
  int status = -1;
  waitpid(child, &status, 0);
  return status;
}

// From now on the kernel fails that call of this process.
void breakSystemCall(unsigned number) {
  // The filter loads the call's number. On a match it goes on to the step that fails with EIO,
  // otherwise it skips that one and allows the call. A filter cannot be taken off again, so this
  // belongs in a child.
  sock_filter steps[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, number, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EIO),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog filter{std::size(steps), steps};
  // Without this the kernel refuses a filter from a process that has no special rights.
  prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0);
  prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter);
}

// Which of these calls a rename ends in depends on the C library and the processor, and some
// processors have no plain rename at all.
void breakRenaming() {
#ifdef SYS_rename
  breakSystemCall(SYS_rename);
#endif
  breakSystemCall(SYS_renameat);
  breakSystemCall(SYS_renameat2);
}

void fillDiskAfter(rlim_t bytes) {
  // Writing past the limit raises this signal, which would end the process. Ignored, it lets the
  // write come back short or failed instead.
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{bytes, bytes};
  setrlimit(RLIMIT_FSIZE, &limit);
}

TEST_F(SettingsStore, WritesOneElementAKeyInTheOrderOfFirstWrites) {
  store().setInt("totalhearts", 1);
  store().setData("QVKMOLUME", 0.5f);
  store().setData("seen", true);
  store().setData("name", std::string("Ivy <3 & co"));
  // The list is expected to leave no element in the file.
  store().setData("list", std::vector{1, 2});
  // A second write changes the value but keeps the key's place at the top.
  store().setData("totalhearts", 120);

  EXPECT_EQ(fileText(), R"(<?xml version="1.0" encoding="UTF-8"?>
<QVUserDefaultRoot>
    <totalhearts>120</totalhearts>
    <QVKMOLUME>0.500000</QVKMOLUME>
    <seen>true</seen>
    <name>Ivy &lt;3 &amp; co</name>
</QVUserDefaultRoot>
)");
  EXPECT_EQ(store().getInt("totalhearts", 0), 120);
  EXPECT_EQ(store().getFloat("QVKMOLUME", 1), 0.5f);
  EXPECT_TRUE(store().getBool("seen", false));
  EXPECT_EQ(store().getString("name", ""), "Ivy <3 & co");
}

TEST_F(SettingsStore, ReadsAnyStoredTextAsEachType) {
  // An element without text of its own gives the default. Otherwise a number is read from the
  // start of the text, as 12 from " +12.5kg", and one too low for an int stops at INT_MIN. Neither
  // "TRUE" nor "1" counts as true.
  const struct {
    const char* text;
    int integer;
    double number;
    bool flag;
  } cases[] = {
      {"", 7, 7, true},
      {"<nested/>", 7, 7, true},
      {"abc", 0, 0, false},
      {"TRUE", 0, 0, false},
      {"1", 1, 1, false},
      {" +12.5kg", 12, 12.5, false},
      {"-100000000000000000000", INT_MIN, -1e20, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    writeSettingsFile(formatText("<QVUserDefaultRoot><key>%s</key></QVUserDefaultRoot>", c.text));
    EXPECT_EQ(store().getInt("key", 7), c.integer);
    EXPECT_EQ(store().getDouble("key", 7), c.number);
    EXPECT_EQ(store().getBool("key", true), c.flag);
    // Whatever the old text was, a write must replace it.
    store().setInt("key", 3);
    EXPECT_EQ(store().getInt("key", 7), 3);
  }
}

TEST_F(SettingsStore, KeepsNumbersOfAnySize) {
  // The first is beyond the range of a float, and the second has 309 digits before its point.
  for (const double number : {1e45, std::numeric_limits<double>::lowest()}) {
    store().setDouble("big", number);
    EXPECT_EQ(store().getDouble("big", 0), number);
  }
}

TEST_F(SettingsStore, UsesADecimalPointInALocaleWithAComma) {
  const std::string source = writeFile(
      "comma.txt", "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \"\"\ngrouping -1\nEND LC_NUMERIC\n");
  // The tool also fails for the categories that are left out, so its result tells nothing.
  std::ignore = std::system(
      ("localedef -c -i " + source + " " + files::writableDirectory() + "comma >/dev/null 2>&1").c_str());
  // The C library looks for compiled locales in this folder, where the tool has just put one.
  setenv("LOCPATH", files::writableDirectory().c_str(), 1);
  if (!std::setlocale(LC_NUMERIC, "comma")) {
    // Debian's set-up installs the character maps that localedef needs, so there a skip would hide a fault.
    if (fs::exists("/etc/debian_version"))
      FAIL() << "localedef cannot make a locale: is Debian's locales installed?";
    GTEST_SKIP() << "localedef cannot make a locale here";
  }

  // Shows that the locale is really in force; otherwise the checks below would prove nothing.
  EXPECT_EQ(formatText("%.1f", 0.5), "0,5");
  store().setDouble("half", 0.5);
  EXPECT_THAT(fileText(), HasSubstr(">0.500000<"));
  EXPECT_EQ(store().getDouble("half", 0), 0.5);
  // The locale belongs to the whole process, so later tests would inherit the comma.
  std::setlocale(LC_NUMERIC, "C");
}

TEST_F(SettingsStore, ResetForgetsEverythingAndTheNextReadMakesAnEmptyFile) {
  store().setInt("totalhearts", 120);
  EXPECT_TRUE(store().reset());
  EXPECT_FALSE(fs::exists(path()));
  // Reading is enough to make the file again, though the default itself is not stored in it.
  EXPECT_EQ(store().getInt("totalhearts", 5), 5);
  EXPECT_THAT(fileText(), HasSubstr("<QVUserDefaultRoot/>"));
}

TEST_F(SettingsStore, RefusesAKeyThatIsNoXmlName) {
  store().setInt("totalhearts", 120);
  const std::string before = fileText();
  // Among them are a leading digit, a space, a piece of markup and an equals sign, none of which
  // an XML name allows there.
  for (const char* key : {"", "1st", "two words", "a><b", "TGV2ZWwxMF9zdGFycw=="}) {
    SCOPED_TRACE(key);
    store().setInt(key, 1);
    // Each refused write logs exactly one problem and leaves the file as it was.
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("no XML name")));
    EXPECT_EQ(fileText(), before);
  }
}

TEST_F(SettingsStore, KeepsEachDamagedFileAsideUnderANewNumberAndGoesOnWithANewOne) {
  // The spaces alone fill the limit, so the root's tag takes the file 19 bytes over it.
  const std::string tooLarge = "<QVUserDefaultRoot>" + std::string(QVUserDefault::kFileLimit, ' ');
  const struct {
    const char* name;
    std::function<void()> damage;
    const char* kept;  // the bytes that are kept, when it is a file
  } damages[] = {
      {"empty", [] { writeSettingsFile(""); }, ""},
      {"cut", [] { writeSettingsFile("<QVUserDefaultRoot><totalhea"); }, "<QVUserDefaultRoot><totalhea"},
      {"garbled", [] { writeSettingsFile("\x01\x02"); }, "\x01\x02"},
      {"no root", [] { writeSettingsFile("<?xml version=\"1.0\"?>"); }, "<?xml version=\"1.0\"?>"},
      {"too large", [&] { writeSettingsFile(tooLarge); }, nullptr},
      {"endless zeros", [] { fs::create_symlink("/dev/zero", path()); }, nullptr},
      {"endless noise", [] { fs::create_symlink("/dev/urandom", path()); }, nullptr},
      {"a pipe", [] { mkfifo(path().c_str(), 0600); }, nullptr},
      {"a folder", [] { fs::create_directory(path()); }, nullptr},
  };
  int number = 1;
  for (const auto& d : damages) {
    SCOPED_TRACE(d.name);
    // Clears away the good file that the round before has left.
    fs::remove(path());
    d.damage();
    const size_t linesBefore = logLines().size();
    store().setInt("totalhearts", 120);
    EXPECT_EQ(store().getInt("totalhearts", 0), 120);

    // The first file kept is ".damaged", the second ".damaged.2", and so on.
    const std::string kept = number == 1 ? ".damaged" : ".damaged." + std::to_string(number);
    // The status of the link itself is asked for, as following it would lead to the device.
    EXPECT_TRUE(fs::exists(fs::symlink_status(path() + kept)));
    if (d.kept) {
      EXPECT_EQ(fileText(kept), d.kept);
    }
    // A write and a read together log a single line for each damage.
    EXPECT_EQ(logLines().size(), linesBefore + 1);
    EXPECT_THAT(logLines().back(), HasSubstr("QVUserDefault.xml" + kept));
    ++number;
  }
  // The sixth damage is the link to /dev/zero, and the eighth is the pipe.
  EXPECT_EQ(fileText(".damaged.6"), "no file") << "the link is kept, not what it points to";
  EXPECT_TRUE(fs::is_fifo(path() + ".damaged.8"));
}

TEST_F(SettingsStore, PutsBackWhatItReadWhenTheFileIsDamagedAfterwards) {
  store().setInt("totalhearts", 3050);
  const std::string good = fileText();
  writeSettingsFile(good.substr(0, good.size() / 2));
  // The read finds the damage, answers from memory and writes the whole file again.
  EXPECT_EQ(store().getInt("totalhearts", 0), 3050);
  EXPECT_EQ(fileText(), good);
  EXPECT_EQ(fileText(".damaged"), good.substr(0, good.size() / 2));
}

TEST_F(SettingsStore, LeavesAFileAloneThatCouldNeverBeReadAndGoesOnInMemory) {
  fs::create_symlink(path(), path());  // not even root can read this one
  for (int hearts = 0; hearts < 100; ++hearts) {
    store().setInt("totalhearts", hearts);
    EXPECT_EQ(store().getInt("totalhearts", 5), hearts);
  }

  // There is no store on the file, yet the helper still answered every read above.
  EXPECT_EQ(QVUserDefault::getInstance(), nullptr);
  EXPECT_TRUE(fs::is_symlink(path()));
  // A hundred rounds of writing and reading leave one line in the log.
  EXPECT_THAT(logLines(), ElementsAre(HasSubstr("cannot read")));
}

TEST_F(SettingsStore, WarnsOnceInARunWhenItsFolderIsUnusable) {
  // The path of a plain file takes the place of the folder's.
  files::setWritableDirectory(writeFile("not a folder", ""));
  for (int hearts = 0; hearts < 100; ++hearts) {
    store().setInt("totalhearts", hearts);
    EXPECT_EQ(store().getInt("totalhearts", 5), hearts);
  }
  EXPECT_THAT(logLines(), ElementsAre(HasSubstr("cannot")));
}

TEST_F(SettingsStore, AReadThatFailsAfterAGoodOneGivesWhatTheFileHolds) {
  store().setInt("totalhearts", 3050);
  const pid_t player = startChild([] {
    // The child already holds the values in its copy of the memory, and from here on it cannot
    // open the file.
    breakSystemCall(SYS_openat);
    const bool kept = store().getInt("totalhearts", 0) == 3050;
    // The sum of 3150 lives only in the child's memory, so the parent still finds 3050 in the
    // file.
    store().setInt("totalhearts", store().getInt("totalhearts", 0) + 100);
    return kept && store().getInt("totalhearts", 0) == 3150;
  });
  EXPECT_EQ(waitFor(player), EXIT_SUCCESS);
  EXPECT_EQ(store().getInt("totalhearts", 0), 3050);
}

TEST_F(SettingsStore, SavesTheWritesOfOneChangeTogether) {
  store().setInt("totalhearts", 100);
  store().setInt("LAST_LEVEL_REWARD", 50);
  const std::string before = fileText();
  // Reads inside the change see the new values at once, but the file waits for the end of the
  // outermost call. The reward of 50 is added and cleared in one save, so no file holds only half
  // of it.
  QVUserDefault::setTogether([&] {
    store().setInt("totalhearts", store().getInt("totalhearts", 0) + store().getInt("LAST_LEVEL_REWARD", 0));
    QVUserDefault::setTogether([&] { store().setInt("LAST_LEVEL_REWARD", 0); });
    EXPECT_EQ(store().getInt("LAST_LEVEL_REWARD", 7), 0);
    // The inner call has ended by now and must not have saved anything.
    EXPECT_EQ(fileText(), before);
  });
  EXPECT_EQ(store().getInt("totalhearts", 0), 150);
  EXPECT_THAT(fileText(), HasSubstr("<LAST_LEVEL_REWARD>0<"));
}

TEST_F(SettingsStore, KeepsTheOldFileAndLogsWhenAWriteFailsAtAnyStep) {
  // Each entry breaks another step of a save. The last one puts a folder where the temporary file
  // goes; it stays on the disk after its child has ended, so it has to come last.
  const std::pair<const char*, std::function<void()>> failures[] = {
      {"write", [] { breakSystemCall(SYS_write); }},
      {"half a write", [] { fillDiskAfter(50); }},
      {"sync", [] { breakSystemCall(SYS_fsync); }},
      {"rename", breakRenaming},
      {"open", [] { fs::create_directory(path() + ".tmp"); }},
  };
  store().setInt("totalhearts", 100);
  const std::string before = fileText();
  for (const auto& failure : failures) {
    SCOPED_TRACE(failure.first);
    // Filters and limits last as long as their process, so each failure gets a new child. That
    // child also checks the log, since its lines are in its own memory.
    const pid_t writer = startChild([&] {
      failure.second();
      store().setInt("totalhearts", 200);
      return hasLogged("cannot save");
    });
    EXPECT_EQ(waitFor(writer), EXIT_SUCCESS);
    EXPECT_EQ(fileText(), before);
  }
}

TEST_F(SettingsStore, HoldsTheOldOrTheNewValueAfterAKillAtAnyMoment) {
  // The long value makes each save take longer and would show a file that was cut.
  const std::string ballast(20000, 'x');
  store().setString("ballast", ballast);
  store().setInt("count", 0);
  std::mt19937 chance(1);

  for (int kills = 0; kills < 200; ++kills) {
    // The writer sends one byte for each write that has returned.
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    // Each round goes on from the count that outlived the last kill.
    const int start = store().getInt("count", -1);
    const pid_t writer = startChild([&] {
      // The loop has no end of its own: the writer runs until it is killed or a report fails.
      for (int count = start + 1;; ++count) {
        store().setInt("count", count);
        if (write(reports[1], ".", 1) != 1) return false;
      }
    });
    // While the parent held this end open, its reading below would never come to an end.
    close(reports[1]);
    char byte;
    // This read waits for the first finished save, so the kill strikes a writer that is already at
    // work.
    int finished = start + static_cast<int>(read(reports[0], &byte, 1));
    usleep(chance() % 3000);
    kill(writer, SIGKILL);
    // The writer must be gone before its reports are counted and the file is read.
    ASSERT_EQ(WTERMSIG(waitFor(writer)), SIGKILL);
    while (read(reports[0], &byte, 1) == 1) ++finished;
    close(reports[0]);

    // The kill may fall between a save and its report. From a start of 10, three reports mean 13,
    // and the file holds 13 or 14.
    ASSERT_THAT(store().getInt("count", -1), AnyOf(finished, finished + 1));
    // A plain comparison keeps 20000 letters out of the message if it fails.
    ASSERT_TRUE(store().getString("ballast", "") == ballast);
  }
}

TEST_F(SettingsStore, BacksUpOnlyAFileThatExists) {
  const std::string backup = path() + ".bak";
  // Nothing has been stored yet, so there is no file to copy.
  EXPECT_FALSE(QVXML::backupXMLFile(path().c_str(), backup.c_str()));
  store().setInt("totalhearts", 120);
  EXPECT_TRUE(QVXML::backupXMLFile(path().c_str(), backup.c_str()));
  EXPECT_EQ(fileText(".bak"), fileText());
}

}  // namespace
