#include "engine/platform/preferences.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "tests/support/support.h"

namespace test {
namespace {

class SavedPreferences : public testing::Test {
protected:
    SavedPreferences() { Restart(); }
    void Restart() { Preferences::Open(folder); }
    void SaveMoney(int money) {
        Preferences::SetInt("Money", money);
        Preferences::Save();
    }

    const std::filesystem::path folder = Device::CacheFolder() / "save";
    const std::filesystem::path file = folder / "preferences.txt";
};

TEST_F(SavedPreferences, SurviveTheBackgroundAndARestartWithTheirTypes) {
    const std::string awkward = "\"a\" \\ \nend\n\xFF";
    Preferences::SetFloat("Volume", 0.1f);
    Preferences::SetString(awkward, awkward);
    Preferences::SetInt("Gone", 1);
    Preferences::Remove("Gone");
    Application::Paused() += {kNoOwner, [] { Preferences::SetInt("Money", -7); }};
    Application::NotifyPaused(true);
    Preferences::SetInt("Unsaved", 1);
    Restart();
    EXPECT_EQ(Preferences::GetInt("Money"), -7);
    EXPECT_EQ(Preferences::GetFloat("Volume"), 0.1f);
    EXPECT_EQ(Preferences::GetInt("Volume", 5), 5);
    EXPECT_EQ(Preferences::GetString(awkward), awkward);
    EXPECT_FALSE(Preferences::Has("Gone") || Preferences::Has("Unsaved"));
}

TEST_F(SavedPreferences, ADamagedFileIsSetAsideWithOneWarning) {
    SaveMoney(120);
    const std::string whole = Files::Read(file);
    for (const std::string& damaged : {std::string(), whole.substr(0, 14), whole.substr(0, whole.size() - 4),
                                       std::string("\0\xFE\"junk", 7)}) {
        Files::WriteAtomically(file, damaged);
        const auto lines = Logged().size();
        Restart();
        Restart();
        EXPECT_FALSE(Preferences::Has("Money"));
        EXPECT_EQ(Logged().size(), lines + 1);
        EXPECT_EQ(Files::Read(file.string() + ".damaged"), damaged);
    }
    Files::WriteAtomically(file, "int \"Big\" \"99999999999\"\nfloat \"Odd\" \"nan\"\n" + whole);
    Restart();
    EXPECT_FALSE(Preferences::Has("Big") || Preferences::Has("Odd"));
    EXPECT_EQ(Preferences::GetInt("Money"), 120);
}

TEST_F(SavedPreferences, AFullDiskKeepsTheOldStateUntilThereIsRoom) {
    SaveMoney(1);
    const std::string old_state = Files::Read(file);
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    const rlimit full{5, roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    SaveMoney(2);
    SaveMoney(3);
    setrlimit(RLIMIT_FSIZE, &roomy);
    EXPECT_EQ(Logged().size(), 1);
    EXPECT_EQ(Files::Read(file), old_state);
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

TEST_F(SavedPreferences, AKillAtAnyMomentLeavesAWholeState) {
    Preferences::SetString("Bulk", std::string(20000, 'x'));
    SaveMoney(1);
    for (int round = 0; round < 200; ++round) {
        const int before = Preferences::GetInt("Money");
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SaveMoney(before + 1);
            raise(SIGSTOP);
            for (;;) SaveMoney(Preferences::GetInt("Money") + 1);
        }
        // However busy the machine is, the child is under way before its time runs.
        waitpid(child, nullptr, WUNTRACED);
        kill(child, SIGCONT);
        usleep(Random::Range(0, 5000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        Restart();
        ASSERT_GT(Preferences::GetInt("Money"), before);
    }
}

}  // namespace
}  // namespace test
