#pragma once

#include <fstream>

#include "engine/core/trace.h"
#include "tools/playtest/hand.h"

namespace playtest {

struct SessionOptions {
    std::string scene;  // in place of the first scene
    std::uint64_t seed = 1;
    std::string shots_folder;
    float seconds_between_shots = 2;
    std::string record_file;
    // A child's touches can ask for a second scene switch while one runs; its refusal is then no fault.
    bool forgive_second_switch = false;
    // In place of the trace, only what is logged as a warning or an error, as plain lines.
    bool faults_only = false;
};

// One run of the game on a simulated clock. It prints the trace to standard output, or the faults.
class Session : public Tracked {
public:
    explicit Session(SessionOptions options);

    Hand& TheHand() { return hand_; }
    std::uint64_t Seed() const { return options_.seed; }

    void Launch();
    void Step();  // one frame, unless the game is in the background or has quit
    void Shoot(const std::string& file);
    void Record(const std::string& line);  // a step for the recording, if one is being made
    // Prints the last line, with any further fields, and gives the exit status.
    int Finish(bool reached_goal, std::vector<Trace::Field> more = {});

private:
    void HearLog(const Log::Entry& entry);
    void RecordWait();

    SessionOptions options_;
    Hand hand_;
    std::ofstream recording_;
    std::int64_t recorded_frames_ = 0;
    double next_shot_ = 0;
    int errors_ = 0;
};

}  // namespace playtest
