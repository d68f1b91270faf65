/*
 * Runs the playtest program as a child process and judges it by its exit status, its standard
 * output and its complaints on standard error. Each test has a temporary folder that holds the
 * program, its assets and whatever the runs leave behind, so a record or a save made by one Play
 * is there for the next. Test assets must be written before the Play that reads them. The tests
 * expect status 0 for a run that succeeds, 1 for a missed goal or an error, and 2 for a command
 * line that is refused.
 */
#include <sys/stat.h>
#include <sys/wait.h>

#include <fstream>
#include <regex>

#include "engine/scene/assets.h"
#include "tests/support/support.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// What one run left behind: status is -1 if the shell did not exit normally, trace holds the lines
// of standard output and complaints those of standard error.
struct Outcome {
    int status = 0;
    std::vector<std::string> trace;
    std::vector<std::string> complaints;
};

// Runs a copy of the program in a folder of its own, where test-assets/ adds to the game's assets.
class Playtest : public testing::Test {
protected:
    Playtest() {
        fs::copy_file(PLAYTEST, folder.Path() / "playtest");
        // The game's assets are linked rather than copied, while test-assets/ does not exist until
        // a test writes into it.
        fs::create_directory_symlink(fs::path(PLAYTEST).replace_filename("assets"), folder.Path() / "assets");
    }

    Outcome Play(const std::string& arguments, const std::string& input = "") const {
        // The input is rewritten for each run, so a run without input reads an empty file and not
        // the steps of an earlier one.
        folder.Write("in", input);
        // A run that hangs is stopped after 300 seconds, and timeout then exits with 124, which
        // matches none of the statuses the tests expect. The redirections empty out and err first,
        // so both belong to this run alone.
        const auto command = fmt::format("cd '{}' && timeout 300 ./playtest {} <in >out 2>err",
                                         folder.Path().string(), arguments);
        // system returns a wait status, from which the exit code has to be extracted.
        const int result = std::system(command.c_str());
        return {WIFEXITED(result) ? WEXITSTATUS(result) : -1, Lines("out"), Lines("err")};
    }

    std::vector<std::string> Lines(const std::string& name) const {
        // A file that does not exist gives an empty list, not an error.
        std::ifstream file(folder.Path() / name);
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    TemporaryFolder folder;
};

auto HasError(const std::string& text) {
    // Both parts must be in the same line; two separate Contains would also accept an error about
    // something else.
    return Contains(AllOf(HasSubstr(R"("ev":"log","level":"error")"), HasSubstr(text)));
}

// A line of what `check` found, in place of the trace.
auto HasFault(const std::string& text) {
    return Contains(AllOf(testing::StartsWith("error: "), HasSubstr(text)));
}

TEST_F(Playtest, CheckGivesFileAndLineOfEveryBrokenReference) {
    folder.Write("test-assets/scenes/Broken.yaml", R"(objects:
  - {name: A, SpriteRenderer: {ordre: 1}}
  - {name: B, Trumpet: {}}
  - {name: C, Button: {clicked: {on: Nobody, call: SetActive, with: true}}}
  - {name: D, SpriteRenderer: {sprite: "ui/kit:trumpet"}}
  - {name: E, SoundSource: {clip: trumpet}}
  - {name: F, Animator: {clip: trumpet}})");
    folder.Write("test-assets/templates/torn.yaml", "name: Torn\nat: [1, 2}");
    // The slot refers to a bone named leg, but the list of bones has just root.
    folder.Write("test-assets/skeletons/limp.yaml", "bones: [{name: root}]\nslots: [{name: Leg, bone: leg}]");
    const Outcome outcome = Play("check");
    EXPECT_EQ(outcome.status, 1);
    for (int line = 2; line <= 7; ++line) {
        EXPECT_THAT(outcome.trace, HasFault(fmt::format("scenes/Broken.yaml:{}: ", line)));
    }
    EXPECT_THAT(outcome.trace,
                AllOf(HasFault("templates/torn.yaml:2: "), HasFault("skeletons/limp.yaml:2: ")));
    EXPECT_THAT(outcome.trace, testing::Each(testing::StartsWith("error: "))) << "only what it found";

    // With --trace the same findings come as log events among the other trace lines, and the end
    // record at time 0 shows that checking takes no game time.
    const Outcome traced = Play("check --trace");
    EXPECT_EQ(traced.status, 1);
    EXPECT_THAT(traced.trace, AllOf(HasError("scenes/Broken.yaml:2: "), Contains(HasSubstr(R"("ev":"anim")")),
                                    Contains(testing::StartsWith(R"({"t":0,"ev":"end")"))));
}

TEST_F(Playtest, CheckFailsWhenALanguageLacksAVoiceLine) {
    // The files may be empty, since the check reports missing names. Each clip exists in one
    // language, so the two languages lack one apiece.
    folder.Write("test-assets/sounds/MultiLanguage/English/n-900.ogg", "");
    folder.Write("test-assets/sounds/MultiLanguage/Russian/n-901.ogg", "");
    const Outcome outcome = Play("check");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.trace, AllOf(HasFault(R"(English lacks the voice line "n-901")"),
                                     HasFault(R"(Russian lacks the voice line "n-900")")));
}

TEST_F(Playtest, ARecordedRunReplaysToTheSameTraceWithAndWithoutDrawing) {
    // Three sources of input are recorded: the solver, random touches, and a script read from
    // standard input.
    const std::pair<std::string, std::string> runs[] = {
        {"--scene WashCar --seed 5 --size 480x270 ", "solve --mash"},
        {"--seed 6 --size 360x270 --device android ", "monkey 150"},
        {"--size 480x270 ", "script -"},
    };
    for (const auto& [options, command] : runs) {
        SCOPED_TRACE(command);
        const Outcome first = Play(options + "--record run " + command, "wait 2\ntree\ntap 240 200\nwait 3");
        ASSERT_EQ(first.status, 0);
        // The options are given again because a record holds steps, not the seed or the size.
        // Whole traces are compared, times included, so a replay that drifts by a frame fails.
        EXPECT_EQ(Play(options + "script run").trace, first.trace);
        // Taking a picture every two seconds must not change what the game does.
        EXPECT_EQ(Play(options + "--shots shots --every 2 script run").trace, first.trace);
    }
    // This picture comes from the first of the runs, which starts in WashCar; all three share the
    // folder.
    EXPECT_TRUE(fs::exists(folder.Path() / "shots/0002.0-WashCar.png"));
}

TEST_F(Playtest, FollowingTheHandsOnlyTouchesAndWaitsAndReplaysToTheSameTrace) {
    const std::string options = "--scene Workshop --pref BrokenEngineDetail=water1 --seed 3 --size 480x270 ";
    const Outcome followed = Play(options + "--record run follow");
    ASSERT_EQ(followed.status, 0);
    EXPECT_THAT(followed.trace, Contains(HasSubstr(R"("ev":"hint","hand":0,"state":"press")")));
    // A step of any other form, such as a key or a second finger, would show that follow did
    // something besides touching and waiting.
    for (const std::string& step : Lines("run")) {
        EXPECT_THAT(step,
                    testing::MatchesRegex("(wait [0-9.]+|down [0-9]+ [0-9]+ 0|move [0-9]+ [0-9]+ 0|up 0)"));
    }
    // The copies are follow's own report, which a script does not make.
    std::vector<std::string> played = followed.trace;
    std::erase_if(played, [](const std::string& line) { return line.find(R"("ev":"copy")") != line.npos; });
    // Some lines must really have been removed; otherwise the record would lack the copies that
    // the comparison leaves out.
    EXPECT_LT(played.size(), followed.trace.size());
    EXPECT_EQ(Play(options + "script run").trace, played);
}

// A hand that no child could see is not followed: one under an opaque picture, a faint one, one with
// most of its glove off the screen. A picture whose clear middle holds the hand hides nothing.
TEST_F(Playtest, FollowingActsOnlyOnHandsThatAChildCouldSee) {
    // The fields fill the scene text below: at places both the button and the hand, hand adds an
    // override to the template, and over is one more object. The faint hand has alpha 0x70, which
    // is 112 of 255 or about 0.44. The object named Nothing merely fills the last place in the
    // list.
    const struct {
        std::string at, hand, over;
        bool seen;
    } scenes[] = {
        {"[0, 0]", "",
         R"({name: Ring, at: [1, -1], scale: 10, SpriteRenderer: {sprite: "ui/hand:ring", order: 30000}})",
         true},
        {"[0, 0]", "", R"({name: Curtain, SpriteRenderer: {size: [30, 20], color: "#FFE9C8", order: 30000}})",
         false},
        {"[0, 0]", R"(, override: {Tip/Hand: {SpriteRenderer: {color: "#FFFFFF70"}}})", "{name: Nothing}",
         false},
        {"[9, -4.8]", "", "{name: Nothing}", false},
    };
    const auto has = [](const std::vector<std::string>& lines, const std::string& text) {
        return std::ranges::any_of(
            lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    for (const auto& [at, hand, over, seen] : scenes) {
        // The doubled braces are fmt's way to write single ones. The place is used twice, so the
        // hand points at the button it should tap.
        folder.Write("test-assets/scenes/Hinted.yaml", fmt::format(R"(objects:
  - {{name: Camera, tag: MainCamera, at: [0, 0, -10], Camera: {{}}, PointerRayCaster: {{}}}}
  - {{name: Go, at: {0}, CircleCollider: {{radius: 1}}, GoToSceneButton: {{target: Hangar}}}}
  - {{name: Hand, template: hints/tapping_hand, at: {0}{1}}}
  - {2})",
                                                                   at, hand, over));
        const Outcome followed = Play("--scene Hinted --size 480x270 --record run follow");
        // A hand that is seen leads to the goal, a hint in the trace and a press in the record.
        // For one that is not, all three must be missing, so a press without a hint fails too.
        EXPECT_EQ(followed.status, seen ? 0 : 1) << at << hand << over;
        EXPECT_EQ(has(followed.trace, R"("ev":"hint")"), seen) << at << hand << over;
        EXPECT_EQ(has(Lines("run"), "down "), seen) << at << hand << over;
    }
}

// Each copied gesture says what the hand touched and what the copy reached, with the room round the
// fingertip: a unit of the world is 0.095 screen heights here.
TEST_F(Playtest, FollowingReportsWhatEachCopiedTouchReached) {
    // The fingertip is at the centre of Go, 0.5 units inside its edge. Beside has its centre at
    // 1.3 and a radius of 0.5, so its near edge is 0.8 units away. In screen heights that is
    // 0.0475 inside and 0.076 clear.
    folder.Write("test-assets/scenes/Hinted.yaml", R"(objects:
  - {name: Camera, tag: MainCamera, at: [0, 0, -10], Camera: {}, PointerRayCaster: {}}
  - {name: Go, CircleCollider: {radius: 0.5}, GoToSceneButton: {target: Hangar}}
  - {name: Beside, at: [1.3, 0], CircleCollider: {radius: 0.5}}
  - {name: Hand, template: hints/tapping_hand})");
    const Outcome followed = Play("--scene Hinted --size 480x270 follow");
    ASSERT_EQ(followed.status, 0);
    const auto copy = std::ranges::find_if(
        followed.trace, [](const std::string& line) { return line.find(R"("ev":"copy")") != line.npos; });
    ASSERT_NE(copy, followed.trace.end());
    // The world's origin falls on the middle of a 480 by 270 screen, which is (240, 135).
    EXPECT_THAT(*copy, HasSubstr(R"("hand":0,"gesture":"tap","x":240,"y":135,"aimed":"Go","reached":"Go")"));
    // The starting values differ from the expected ones, so a report that fails to parse cannot
    // pass; moved starts at -1 because 0 is the right answer.
    float clear = 0, inside = 0, moved = -1, glove = 0;
    std::sscanf(copy->substr(copy->find(R"("clear")")).c_str(),
                R"("clear":%f,"inside":%f,"moved":%f,"glove":%f)", &clear, &inside, &moved, &glove);
    EXPECT_NEAR(clear, 0.8f * 0.095f, 0.003f);
    EXPECT_NEAR(inside, 0.5f * 0.095f, 0.003f);
    EXPECT_EQ(moved, 0);
    EXPECT_EQ(glove, 1);
}

// Runs in which a hand pressed on a remote still sliding in, rode the rising win panel, pointed beside
// the checkout's coins, or at tuning's zoom for too short a time, or cut its glove at the screen's
// edge: every copy a fingertip off now reaches what the hand touched, which stood still, well clear
// of any other target, with the whole glove on the screen.
TEST_F(Playtest, EveryCopiedTouchReachesTheStillTargetOfAWholeHand) {
    const char* runs[] = {
        "--scene TireService --pref CurrentTaskTireService=0 --seed 500101 --size 800x600",
        "--scene TireService --pref CurrentTaskTireService=1 --seed 500115 --size 1366x768",
        "--scene Road --seed 500058 --size 1920x1080 --language Russian",
        "--scene Refill --pref RefillTask=checkBox --seed 500028 --size 1920x1080 --language Russian",
        "--scene Tuning --pref CarsTuning=0 --seed 500221 --size 800x600",
        "--scene Workshop --pref BrokenEngineDetail=battery --seed 96004 --size 800x600",
    };
    // The groups are, in order, aimed, reached, clear, moved and glove. The number after inside
    // has no group, so adding one would shift the indices used below.
    const std::regex copy(
        R"re("aimed":"([^"]*)","reached":"([^"]*)","clear":([0-9.]+),"inside":[0-9.]+,"moved":([0-9.]+),"glove":([0-9.]+))re");
    for (const char* run : runs) {
        // The reach is the same 0.03 that clear is compared with below: a touch that far off the
        // fingertip must not come upon another target.
        const Outcome followed = Play(std::string(run) + " follow --reach 0.03");
        EXPECT_EQ(followed.status, 0) << run;
        int copies = 0;
        for (const std::string& line : followed.trace) {
            std::smatch fields;
            if (!std::regex_search(line, fields, copy)) continue;
            ++copies;
            // Two empty names would be equal, so an empty aim is ruled out before the names are
            // compared.
            EXPECT_FALSE(fields[1].str().empty()) << run << line;
            EXPECT_EQ(fields[2], fields[1]) << run << line;
            EXPECT_GE(std::stof(fields[3]), 0.03f) << run << line;
            EXPECT_EQ(std::stof(fields[4]), 0) << run << line;
            EXPECT_EQ(std::stof(fields[5]), 1) << run << line;
        }
        // Without this a run that copied nothing would pass, since the checks above would not be
        // reached.
        EXPECT_GT(copies, 1) << run;
    }
}

// A hand that taps one point for ever: the run misses its goal, but every touch is in the record.
TEST_F(Playtest, FollowingWithAReachLandsEachTouchNearTheHandWhereTheSeedSays) {
    folder.Write("test-assets/scenes/Tapping.yaml", R"(objects:
  - {name: Camera, tag: MainCamera, at: [0, 0, -10], Camera: {size: 3.6}}
  - {name: Hand, at: [1, 0.5], template: hints/tapping_hand})");
    // Plays one run and returns how far, in pixels, each recorded touch fell from the fingertip
    // that the first press hint reports. The scene has nothing to reach, hence the expected status
    // 1.
    const auto touches = [&](const std::string& options, const std::string& record) {
        const Outcome outcome = Play("--scene Tapping --size 480x270 --record " + record + " " + options);
        EXPECT_EQ(outcome.status, 1);
        const auto press = std::ranges::find_if(outcome.trace, [](const std::string& line) {
            return line.find(R"("state":"press")") != line.npos;
        });
        if (press == outcome.trace.end()) {
            ADD_FAILURE() << "the hand never pressed";
            return std::vector<float>{};
        }
        int tip_x = 0, tip_y = 0;
        std::sscanf(press->substr(press->find(R"("x":)")).c_str(), R"("x":%d,"y":%d)", &tip_x, &tip_y);
        std::vector<float> offs;
        for (const std::string& step : Lines(record)) {
            int x = 0, y = 0;
            // Steps other than a press do not match the format and are passed over.
            if (std::sscanf(step.c_str(), "down %d %d", &x, &y) == 2)
                offs.push_back(std::hypot(float(x - tip_x), float(y - tip_y)));
        }
        // The share and the maximum tested below mean little with a handful of touches.
        EXPECT_GT(offs.size(), 100u);
        return offs;
    };
    for (const float off : touches("--seed 4 follow", "exact")) EXPECT_EQ(off, 0);
    const std::vector<float> offs = touches("--seed 4 follow --reach 0.1", "near");
    // A reach of 0.1 screen heights is 27 pixels here, and the extra one allows for rounding to
    // whole pixels.
    EXPECT_LE(std::ranges::max(offs), 0.1f * 270 + 1);
    // More than a third of the touches must lie beyond half the reach, 13.5 pixels, so offsets
    // that huddle round the fingertip fail even though they stay within the limit.
    EXPECT_GT(std::ranges::count_if(offs, [](float off) { return off > 0.05f * 270; }), offs.size() / 3);
    // The offsets depend on the seed: the same one repeats them exactly, another gives a different
    // list.
    EXPECT_EQ(touches("--seed 4 follow --reach 0.1", "again"), offs);
    EXPECT_NE(touches("--seed 5 follow --reach 0.1", "other"), offs);
}

TEST_F(Playtest, BenchDrawsEveryFrameOfTheSameRunAndAddsItsFigures) {
    Outcome solved = Play("--size 320x240 solve"), timed = Play("--size 320x240 bench");
    ASSERT_EQ(timed.status, 0);
    for (const char* figure : {"logic_ms_p99", "frame_ms_p99", "draw_calls_max", "load_ms_max", "rss_mib"}) {
        // The pattern skips leading zeros and the point and then wants a digit from 1 to 9: 0.03
        // passes, 0.00 does not.
        EXPECT_THAT(timed.trace.back(), ContainsRegex(fmt::format("\"{}\":[0.]*[1-9]", figure)));
    }
    // The last line carries the measured figures, so it is replaced before the rest of the two
    // runs is compared line by line.
    timed.trace.back() = solved.trace.back();
    EXPECT_EQ(timed.trace, solved.trace);
}

TEST_F(Playtest, AScriptCountsPixelsFromTheTopAndNoFramesInTheBackground) {
    // A camera size of 3.6 shows 7.2 units of height, which makes 100 pixels a unit on a screen of
    // 1280 by 720. The ball's centre is then at (140, 60) from the top left, and its box starts at
    // (90, 10).
    folder.Write("test-assets/scenes/Corner.yaml", R"(objects:
  - {name: Camera, tag: MainCamera, at: [0, 0, -10], Camera: {size: 3.6}}
  - {name: Ball, at: [-5, 3], CircleCollider: {radius: 0.5}}
  - {name: Hidden, active: false})");
    const Outcome outcome =
        Play("--scene Corner script -", "wait 2\ntree\nbackground\nwait 5\nforeground\nwait 1\nshot a.png");
    ASSERT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.trace,
                AllOf(Contains(HasSubstr(R"("path":"Ball","x":90,"y":10,"w":100,"h":100,"touchable":true)")),
                      Not(Contains(HasSubstr(R"("path":"Hidden")")))));
    // The two waits in the foreground make 3 seconds and 180 frames, or 60 a second; the 5 seconds
    // in the background add nothing to either.
    EXPECT_EQ(outcome.trace.back(), R"({"t":3,"ev":"end","scene":"Corner","errors":0,"frames":180})");
    EXPECT_TRUE(fs::exists(folder.Path() / "a.png"));
}

TEST_F(Playtest, PreferencesAreTypedByTheirLookAndKeptOnlyWithSave) {
    const auto greets_with = [](const std::string& clip) {
        return Contains(HasSubstr(R"("ev":"sound","name":")" + clip + R"(","volume":1,"loop":false)"));
    };
    // Whole numbers and decimals are stored as numbers, while 1x, which is a number just at its
    // start, stays text.
    EXPECT_THAT(
        Play("--pref a=1 --pref b=1.5 --pref c=1x solve").trace,
        testing::IsSupersetOf({HasSubstr(R"("key":"a","value":1})"), HasSubstr(R"("key":"b","value":1.5})"),
                               HasSubstr(R"("key":"c","value":"1x"})")}));
    // The order matters: the second run greets differently because it finds what the first one
    // saved. The third has no save folder and begins afresh.
    EXPECT_THAT(Play("--save kept solve").trace, greets_with("n-2"));
    EXPECT_THAT(Play("--save kept solve").trace, greets_with("n-3"));
    EXPECT_THAT(Play("solve").trace, greets_with("n-2"));
}

// The engine's own test kills inside the writing of a save; this kills the whole game anywhere in play.
TEST_F(Playtest, AGameKilledAtAnyMomentStartsFromItsLastSaveAndPlays) {
    const fs::path saved = folder.Path() / "kept/preferences.txt";
    // Reads the task number straight from the save. Lines that do not match leave it alone, so a
    // save without the entry gives 0. The last line must be the end mark, which a file cut short
    // would lack.
    const auto progress = [&] {
        std::ifstream file(saved);
        std::string line, last;
        int task = 0;
        while (std::getline(file, line)) {
            std::sscanf(line.c_str(), R"(int "CurrentTask" "%d")", &task);
            last = line;
        }
        EXPECT_EQ(last, "end");
        return task;
    };
    for (int round = 0; round < 12; ++round) {
        // Before the first round there is no file to read, so progress is taken as 0.
        const int before = round ? progress() : 0;
        // The game runs in the background and is killed after a random time of up to 0.4 seconds.
        // The shell then waits for it, so the old process is gone before the next run opens the
        // same save.
        const auto killed = fmt::format(
            "cd '{}' && {{ ./playtest --save kept --seed {} solve --visits 50 >/dev/null & "
            "sleep {:.3f}; kill -KILL $!; wait; }}",
            folder.Path().string(), round, Random::Range(0.f, 0.4f));
        std::system(killed.c_str());
        // This run starts from whatever the killed one left and must still finish, after which the
        // task may not be lower than before the kill.
        ASSERT_EQ(Play(fmt::format("--save kept --seed {} solve", round)).status, 0);
        EXPECT_GE(progress(), before);
        EXPECT_FALSE(fs::exists(saved.string() + ".damaged"));
    }
}

TEST_F(Playtest, ABadStepEndsTheScriptWithItsLineNumber) {
    for (const std::string step :
         {"jump", "wait", "wait -1", "wait 1e30", "down 1", "up 1 2", "shot no/where.png"}) {
        const Outcome outcome = Play("--size 320x240 script -", "# a comment\n\n" + step + "\nwait 1");
        EXPECT_EQ(outcome.status, 1) << step;
        // This one asserts because back() below needs a trace that is not empty.
        ASSERT_THAT(outcome.trace, HasError("script line 3: ")) << step;
        EXPECT_THAT(outcome.trace.back(), HasSubstr(R"("errors":1,"frames":0)")) << step;
    }
}

TEST_F(Playtest, FailsOnAMissedGoalAndOnALoggedError) {
    folder.Write("test-assets/scenes/Empty.yaml", "objects: []");
    folder.Write("test-assets/scenes/Faulty.yaml", "objects: [{name: A, Trumpet: {}}]");
    const Outcome stuck = Play("--scene Empty solve");
    EXPECT_EQ(stuck.status, 1);
    // With nothing to solve, the solver gives up after 600 seconds of game time, well within the
    // real seconds that Play allows.
    EXPECT_THAT(stuck.trace, Contains(HasSubstr(R"({"t":600,"ev":"end","scene":"Empty","errors":0,)")));
    // Random touches have no goal to miss, so the empty scene passes, and the faulty one can fail
    // just through its logged error.
    EXPECT_EQ(Play("--scene Empty monkey 2").status, 0);
    EXPECT_EQ(Play("--scene Faulty monkey 2").status, 1);
}

// The menu comes back from a hangar that cannot be built, and a hangar without doors is waited on:
// either way the run ends in time with its report.
TEST_F(Playtest, ADamagedHangarIsReportedAndTheRunEndsInTime) {
    const struct {
        std::string text, end, log;
    } hangars[] = {
        {"objects:\n  - {name: Camera, at: [0, 0", R"("scene":"MainMenu","errors":1,)",
         "scenes/Hangar.yaml:2:"},
        {"objects: []", R"("scene":"Hangar","errors":0,)", "stuck in Hangar"},
    };
    for (const auto& [text, end, log] : hangars) {
        folder.Write("test-assets/scenes/Hangar.yaml", text);
        const Outcome outcome = Play("solve --visits 1");
        EXPECT_EQ(outcome.status, 1) << text;
        EXPECT_THAT(outcome.trace, Contains(HasSubstr(end))) << text;
        // The message may be in the trace or on standard error, so both are searched together.
        auto said = outcome.trace;
        said.insert(said.end(), outcome.complaints.begin(), outcome.complaints.end());
        EXPECT_THAT(said, Contains(HasSubstr(log))) << text;
    }
}

// A settings file cut short loses what came after the cut: whatever the rest was needed for says so.
TEST_F(Playtest, CheckReportsASettingsFileCutShortWithItsFile) {
    const std::string whole = *Assets::Read("settings/ProjectSettings.yaml");
    for (const std::string_view cut_after :
         {"audio_groups:", "{volume_multiplier: 0.8}", "available_languages:", "available_languages: [Eng",
          "localized_text_path:"}) {
        // The text searched for is kept and everything after it dropped. The cuts fall after a
        // bare key, after a complete entry and in the middle of a list, so some leave text that
        // still parses.
        folder.Write("test-assets/settings/ProjectSettings.yaml",
                     whole.substr(0, whole.find(cut_after) + cut_after.size()));
        const Outcome outcome = Play("check");
        EXPECT_EQ(outcome.status, 1) << cut_after;
        EXPECT_THAT(outcome.trace, HasFault("settings/ProjectSettings.yaml:")) << cut_after;
    }
}

// A damaged value of the settings is one error with its file and line, and the game plays with the
// value written in the code; a damaged count in the save does not hold the child at the first door.
TEST_F(Playtest, ADamagedValueIsOneLineAndTheGamePlaysOn) {
    const std::string whole = *Assets::Read("settings/ProjectSettings.yaml");
    // Works on a copy, so each case differs from the shipped settings in one place.
    const auto changed = [&](const std::string& line, const std::string& by) {
        return std::string(whole).replace(whole.find(line), line.size(), by);
    };
    // An empty fault marks a case that must play without errors; the others expect exactly one
    // error, with the line number and the start of its text.
    const struct {
        std::string settings, arguments, fault;
    } cases[] = {
        {changed("transition_duration: 0.3", "transition_duration: 1e6"), "solve", ":3: '1e6' is outside"},
        {changed("transition_duration: 0.3", "transition_duration: 3600"), "solve", ":3: '3600' is outside"},
        {changed("transition_duration: 0.3", "transition_duration: 1e20"), "solve", ":3: '1e20' is outside"},
        {changed("first_scene_name: MainMenu", "first_scene_name: \"\""), "solve", ":2: '' names no scene"},
        {changed("first_scene_name: MainMenu", "first_scene_name: " + std::string(5'000'000, 'M')), "solve",
         ":2: 'MMMM"},
        {whole, "--pref CurrentTask=-2147483648 solve --visits 2", ""},
        {whole, "--pref CurrentTask=-7 solve --visits 2", ""},
    };
    for (const auto& [settings, arguments, fault] : cases) {
        folder.Write("test-assets/settings/ProjectSettings.yaml", settings);
        const Outcome outcome = Play(arguments);
        const auto errors = std::ranges::count_if(outcome.trace, [](const std::string& line) {
            return line.find(R"("level":"error")") != std::string::npos;
        });
        EXPECT_EQ(outcome.status, fault.empty() ? 0 : 1) << arguments << fault;
        EXPECT_EQ(errors, fault.empty() ? 0 : 1) << fault;
        if (!fault.empty()) {
            EXPECT_THAT(outcome.trace, HasError("settings/ProjectSettings.yaml" + fault));
        } else {
            // Two visits bring the count to 2 even from -7 or the lowest int, so a negative start
            // counts as zero.
            EXPECT_THAT(outcome.trace, Contains(HasSubstr(R"("key":"CurrentTask","value":2})"))) << arguments;
        }
        // One case has a name of five million letters, so this limit shows that messages and trace
        // do not repeat a value in full.
        EXPECT_LT(fs::file_size(folder.Path() / "out"), 100'000u) << fault;
    }
}

// Whatever stands in place of the save, the game starts with a warning and plays.
TEST_F(Playtest, AnOddSaveIsAWarningAndTheGamePlays) {
    const fs::path kept = folder.Path() / "kept", save = kept / "preferences.txt";
    // Reading the pipe would block for want of a writer, /dev/zero has no end, and the last link
    // leaves the save folder pointing to a place that does not exist.
    const std::vector<std::function<void()>> odd_saves = {
        [&] { fs::create_directory(kept), mkfifo(save.c_str(), 0600); },
        [&] { fs::create_directory(kept), fs::create_symlink("/dev/zero", save); },
        [&] { fs::create_symlink(folder.Path() / "gone", kept); },
    };
    for (const auto& plant : odd_saves) {
        plant();
        const Outcome outcome = Play("--save kept solve");
        EXPECT_EQ(outcome.status, 0);
        EXPECT_THAT(outcome.trace, Contains(HasSubstr(R"("level":"warning")")));
        // The file goes before its folder, since remove deletes a directory just when it is empty.
        // On a link it removes the link and not its target, which matters for /dev/zero.
        fs::remove(save);
        fs::remove(kept);
    }
}

TEST_F(Playtest, RefusesABadCommandLineInOneLine) {
    // The cases cover missing and unknown commands, bad numbers and sizes, unknown names, and
    // paths that cannot be read or written.
    for (const char* arguments :
         {"", "dance", "monkey", "monkey -5", "solve --visits -1", "follow --reach -1", "--size 5 solve",
          "--size 720x1280 solve", "--size 2000x600 solve", "--language Latin solve", "--every 1 solve",
          "--pref a solve", "--scene Nowhere solve", "--scene InitScene monkey 5",
          "--scene RateMeScene monkey 5", "--record no/where solve", "script missing", "script ."}) {
        const Outcome outcome = Play(arguments);
        EXPECT_EQ(outcome.status, 2) << arguments;
        // ElementsAre with one matcher demands a single line, so a refusal followed by a usage
        // text or a second message fails.
        EXPECT_THAT(outcome.complaints, ElementsAre(testing::StartsWith("playtest: "))) << arguments;
    }
}

}  // namespace
}  // namespace test
