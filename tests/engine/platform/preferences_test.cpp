/*
 * Drives the saved preferences through restarts, damaged files, failing disks, odd file types and
 * killed processes. The fixture opens a folder below the cache folder, tests change values in
 * memory and save them, and Restart() opens the same folder again to see what the file really
 * holds. Beside the values, the tests count log lines, because a fault that persists must give one
 * warning and not one per attempt.
 */
#include "engine/platform/preferences.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "tests/support/support.h"

namespace test {
namespace {

class SavedPreferences : public testing::Test {
protected:
    // The constructor body runs after folder is initialised, although folder is declared further
    // down, so opening it here works.
    SavedPreferences() { Restart(); }
    // Opening again drops what was set but not saved, which makes it stand for a new start of the
    // game within one process.
    void Restart() { Preferences::Open(folder); }
    void SaveMoney(int money) {
        Preferences::SetInt("Money", money);
        Preferences::Save();
    }

    const std::filesystem::path folder = Device::CacheFolder() / "save";
    const std::filesystem::path file = folder / "preferences.txt";
};

TEST_F(SavedPreferences, SurviveTheBackgroundAndARestartWithTheirTypes) {
    // Quotes, a backslash, line breaks and a byte that is not UTF-8 would each upset a quoted,
    // line-based file if written unescaped. The string serves as key and as value.
    const std::string awkward = "\"a\" \\ \nend\n\xFF";
    Preferences::SetFloat("Volume", 0.1f);
    Preferences::SetString(awkward, awkward);
    Preferences::SetInt("Gone", 1);
    Preferences::Remove("Gone");
    // The handler sets Money during the pause itself, so -7 survives only if the state is written
    // after the handlers have run. No Save() is called here.
    Application::Paused() += {kNoOwner, [] { Preferences::SetInt("Money", -7); }};
    Application::NotifyPaused(true);
    Preferences::SetInt("Unsaved", 1);
    Restart();
    EXPECT_EQ(Preferences::GetInt("Money"), -7);
    EXPECT_EQ(Preferences::GetFloat("Volume"), 0.1f);
    // Volume was stored as a float, so asking for an int gives the caller's default, 5.
    EXPECT_EQ(Preferences::GetInt("Volume", 5), 5);
    EXPECT_EQ(Preferences::GetString(awkward), awkward);
    EXPECT_FALSE(Preferences::Has("Gone") || Preferences::Has("Unsaved"));
}

TEST_F(SavedPreferences, ADamagedFileIsSetAsideWithOneWarning) {
    SaveMoney(120);
    const std::string whole = Files::Read(file);
    // An empty file counts as damaged as well. The last entry states its length of 7 because it
    // starts with a zero byte, where a plain literal would end.
    const std::vector<std::string> damages = {std::string(), whole.substr(0, 14),
                                              whole.substr(0, whole.size() - 4),
                                              std::string("\0\xFE\"junk", 7)};
    for (const std::string& damaged : damages) {
        Files::WriteAtomically(file, damaged);
        // Two restarts may add one line: the first moves the file away, and the second finds no
        // save, which is no fault.
        const auto lines = Logged().size();
        Restart();
        Restart();
        EXPECT_FALSE(Preferences::Has("Money"));
        EXPECT_EQ(Logged().size(), lines + 1);
    }
    // A set-aside never replaces an earlier one.
    EXPECT_EQ(Files::Read(file.string() + ".damaged"), damages[0]);
    // The first copy has no number and the second is number 2, so damages[1] is in .damaged-2 and
    // damages[3] in .damaged-4.
    for (std::size_t copy = 1; copy < damages.size(); ++copy)
        EXPECT_EQ(Files::Read(fmt::format("{}.damaged-{}", file.string(), copy + 1)), damages[copy]);
    // These lines are well formed but their values are not usable: 99999999999 exceeds a 32-bit
    // int, and nan is no finite number. They are dropped singly, and Money from the rest of the
    // file is kept.
    Files::WriteAtomically(file, "int \"Big\" \"99999999999\"\nfloat \"Odd\" \"nan\"\n" + whole);
    Restart();
    EXPECT_FALSE(Preferences::Has("Big") || Preferences::Has("Odd"));
    EXPECT_EQ(Preferences::GetInt("Money"), 120);
}

// Whatever is at a copy's name, a link to nothing included, is left as it is and the next name taken.
TEST_F(SavedPreferences, ACopyIsNeverSetAsideOverANameInUse) {
    namespace fs = std::filesystem;
    fs::create_directories(folder);
    const std::string first = file.string() + ".damaged";
    // A check that follows links would call this name free, since the target does not exist.
    fs::create_symlink(folder / "nothing", first);
    Files::WriteAtomically(first + "-2", "kept");
    Files::WriteAtomically(file, "cut");
    Restart();
    EXPECT_EQ(fs::read_symlink(first), folder / "nothing");
    EXPECT_EQ(Files::Read(first + "-2"), "kept");
    EXPECT_EQ(Files::Read(first + "-3"), "cut");
    EXPECT_THAT(Logged().back(), testing::EndsWith(".damaged-3"));
}

TEST_F(SavedPreferences, AFullDiskKeepsTheOldStateUntilThereIsRoom) {
    SaveMoney(1);
    const std::string old_state = Files::Read(file);
    // Writing past the file size limit raises SIGXFSZ, which ends the process by default. Ignored,
    // it lets the write fail with an error, much as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Five bytes are too few for a save. The hard limit stays as it was, or the soft one could not
    // be raised again below.
    const rlimit full{5, roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    SaveMoney(2);
    SaveMoney(3);
    setrlimit(RLIMIT_FSIZE, &roomy);
    EXPECT_EQ(Logged().size(), 1);
    EXPECT_EQ(Files::Read(file), old_state);
    // The failed saves left 3 in memory, so saving again, with no new SetInt, is enough to write
    // it.
    Preferences::Save();
    Restart();
    EXPECT_EQ(Preferences::GetInt("Money"), 3);
}

TEST_F(SavedPreferences, WorkInMemoryWhereNoFolderCanBeMade) {
    Files::WriteAtomically(folder, "a file in the way");
    Restart();
    SaveMoney(4);
    EXPECT_EQ(Preferences::GetInt("Money"), 4);
    EXPECT_EQ(Logged().size(), 1);
}

// Whatever stands in place of the save, the game starts at once with one warning, plays on in
// memory and leaves it as it was.
TEST_F(SavedPreferences, OnlyARegularFileOfSaneSizeIsRead) {
    namespace fs = std::filesystem;
    fs::create_directories(folder);
    // Opening a pipe to read can wait for a writer without end, /dev/zero never runs out, and a
    // folder has no text to read.
    const std::vector<std::function<void()>> odd_saves = {
        [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
        [&] { fs::create_symlink("/dev/zero", file); },
        [&] { fs::create_directory(file); },
    };
    for (const auto& plant : odd_saves) {
        plant();
        // symlink_status looks at the link itself, so a link replaced by a regular file would be
        // noticed.
        const auto before = fs::symlink_status(file).type();
        const auto lines = Logged().size();
        Restart();
        SaveMoney(5);
        // The line covers both the failed read in Restart() and the save that follows it.
        EXPECT_EQ(Logged().size(), lines + 1);
        EXPECT_THAT(Logged().back(), testing::HasSubstr(file.string()));
        EXPECT_EQ(fs::symlink_status(file).type(), before);
        fs::remove(file);
    }
}

// No real save comes near that size, so it is damaged, and keeping it would stop every later save.
TEST_F(SavedPreferences, ASaveTooLargeToReadIsSetAsideAndTheNextIsSaved) {
    SaveMoney(7);
    const std::string whole = Files::Read(file);
    // Growing the file to one byte above the limit is the smallest size that must be refused.
    std::filesystem::resize_file(file, Files::kLargestRead + 1);
    Restart();
    EXPECT_FALSE(Preferences::Has("Money"));
    ASSERT_EQ(Logged().size(), 1);
    EXPECT_THAT(Logged().back(), testing::HasSubstr("set aside"));
    EXPECT_EQ(std::filesystem::file_size(file.string() + ".damaged"), Files::kLargestRead + 1);
    SaveMoney(8);
    Restart();
    EXPECT_EQ(Preferences::GetInt("Money"), 8);
}

// A path of the environment's making may be megabytes long: the line quotes it short and gives the
// system's reason.
TEST_F(SavedPreferences, AFolderNameTooLongGivesTheSystemsReasonInAShortLine) {
    // On common Linux file systems 300 exceeds the 255 bytes of a single name, and 80,000 the 4096
    // of a whole path. Both give ENAMETOOLONG.
    for (const std::size_t length : {300, 80'000}) {
        const auto lines = Logged().size();
        Preferences::Open(folder / std::string(length, 'a') / "game");
        SaveMoney(9);
        EXPECT_EQ(Preferences::GetInt("Money"), 9);
        ASSERT_EQ(Logged().size(), lines + 1);
        EXPECT_LT(Logged().back().size(), 400u) << length;
        EXPECT_THAT(Logged().back(), testing::HasSubstr(std::strerror(ENAMETOOLONG)));
    }
}

TEST_F(SavedPreferences, TheDraftIsNeverWrittenThroughWhatLiesAtItsName) {
    namespace fs = std::filesystem;
    const fs::path elsewhere = Device::CacheFolder() / "precious.txt";
    Files::WriteAtomically(elsewhere, "precious");
    fs::create_directories(folder);
    const fs::path draft = file.string() + ".new";
    // create_symlink throws if its name is taken, so the second plant also shows that the save
    // before it left no draft behind. Opening the pipe to write could block.
    const std::vector<std::function<void()>> plants = {
        [&] { fs::create_symlink(elsewhere, draft); },
        [&] { fs::create_symlink(Device::CacheFolder() / "absent.txt", draft); },
        [&] { mkfifo(draft.c_str(), 0600); },
        [&] { fs::create_directory(draft); },
        // A save that is a link is replaced, not written through.
        [&] { fs::remove(file), fs::create_symlink(elsewhere, file); },
    };
    // Money differs in each round, so a value left from the round before cannot pass.
    int money = 0;
    for (const auto& plant : plants) {
        plant();
        SaveMoney(++money);
        Restart();
        EXPECT_EQ(Preferences::GetInt("Money"), money);
        EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::regular);
    }
    EXPECT_EQ(Files::Read(elsewhere), "precious");
    // Writing through the dangling link would have created this file.
    EXPECT_FALSE(fs::exists(Device::CacheFolder() / "absent.txt"));
    EXPECT_TRUE(Logged().empty());
}

TEST_F(SavedPreferences, AFolderThatIsNoFolderGetsAClearWarning) {
    namespace fs = std::filesystem;
    const fs::path outside = Device::CacheFolder() / "outside";
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { fs::create_symlink(outside / "gone", folder); }, "save is a link to nothing"},
        {[&] { Files::WriteAtomically(folder, ""); }, "save is not a folder"},
        {[&] { ASSERT_EQ(mkfifo(folder.c_str(), 0600), 0); }, "save is not a folder"},
        {[&] { fs::create_symlink("/dev/null", folder); }, "save is not a folder"},
    };
    for (const auto& [plant, problem] : cases) {
        plant();
        const auto lines = Logged().size();
        Restart();
        SaveMoney(6);
        EXPECT_EQ(Preferences::GetInt("Money"), 6);
        ASSERT_EQ(Logged().size(), lines + 1);
        EXPECT_THAT(Logged().back(), testing::HasSubstr(problem));
        // Making the folder through the dangling link would have created its target's parent.
        EXPECT_FALSE(fs::exists(outside));
        // remove() takes away the link and not its target, which matters for /dev/null, and frees
        // the name for the next case.
        fs::remove(folder);
    }
}

// A relative base or home would put the saves below whatever folder the game was started in.
TEST(PreferencesFolder, LiesBelowAnAbsoluteBaseOrHomeOnly) {
    Device::Facts().folder_name = "game";
    // With base "data" and home "/home/a" the relative base is passed over and the home gives
    // /home/a/.local/share/game. With no absolute path in either, the result is an empty path.
    const struct {
        const char *base, *home, *folder;
    } cases[] = {
        {"/data", "/home/a", "/data/game"},
        {"data", "/home/a", "/home/a/.local/share/game"},
        {nullptr, "/home/a", "/home/a/.local/share/game"},
        {nullptr, "relhome", ""},
        {"data", "./home", ""},
        {"", "", ""},
        {nullptr, nullptr, ""},
    };
    // A null value unsets the variable, which is a different case from setting it to an empty
    // string.
    const auto set = [](const char* name, const char* value) {
        value ? setenv(name, value, 1) : unsetenv(name);
    };
    for (const auto& [base, home, folder] : cases) {
        set("XDG_DATA_HOME", base);
        set("HOME", home);
        EXPECT_EQ(Preferences::DefaultFolder(), std::filesystem::path(folder))
            << (base ? base : "none") << ", " << (home ? home : "none");
    }
}

TEST_F(SavedPreferences, AKillAtAnyMomentLeavesAWholeState) {
    // The bulk lengthens each write, so that a kill is more likely to land in the middle of one.
    Preferences::SetString("Bulk", std::string(20000, 'x'));
    SaveMoney(1);
    for (int round = 0; round < 200; ++round) {
        const int before = Preferences::GetInt("Money");
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child never leaves this block: it saves until it is killed, so it cannot go on to
        // run the parent's checks.
        if (child == 0) {
            // One save is complete before the child stops. If before is 1, the file holds 2 or
            // more whenever the kill comes.
            SaveMoney(before + 1);
            raise(SIGSTOP);
            for (;;) SaveMoney(Preferences::GetInt("Money") + 1);
        }
        // However busy the machine is, the child is under way before its time runs.
        waitpid(child, nullptr, WUNTRACED);
        kill(child, SIGCONT);
        usleep(Random::Range(0, 5000));
        kill(child, SIGKILL);
        // Waiting for the child's end makes sure that nobody writes any more when the parent opens
        // the folder.
        waitpid(child, nullptr, 0);
        Restart();
        ASSERT_GT(Preferences::GetInt("Money"), before);
    }
}

}  // namespace
}  // namespace test
