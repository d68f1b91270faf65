#pragma once

#include <memory>
#include <vector>

#include "engine/animation/tween.h"

// What stands behind a Tween handle. Only this folder includes it.
namespace engine {

// What a tween changes. The base changes nothing.
class Motion {
public:
    virtual ~Motion() = default;

    // Reads the start value and returns the length of the way.
    virtual float Begin() { return 1; }
    // `progress` is eased and may overshoot.
    virtual void Show(float /*progress*/) {}
    // Like Show, for a jump that must not run callbacks.
    virtual void Skip(float progress) { Show(progress); }
    virtual void Rewind() {}
    virtual void Pause() {}
    virtual int WaypointsPassed() const { return 0; }
    virtual bool IsOrphaned() const { return false; }
};

// The clock of one tween, owned by the list of playing tweens or by its sequence.
class TweenRun {
public:
    enum class Notice { Start, Update, Waypoint, CycleEnd, Complete, Pause };

    struct Settings {
        float seconds = 0;
        float delay = 0;
        int cycles = 1;
        LoopType loop_type = LoopType::Restart;
        Ease ease = Ease::OutQuad;
        bool speed_based = false;
        bool unscaled = false;
    };

    // Joins the playing tweens.
    static std::shared_ptr<TweenRun> Start(const Tracked* target, std::unique_ptr<Motion> motion,
                                           float seconds);
    // Those that are alive and in no sequence, oldest first.
    static std::vector<std::shared_ptr<TweenRun>> All();
    static void AdvanceAll();

    TweenRun(const Tracked* target, std::unique_ptr<Motion> motion, float seconds);

    void Listen(Notice notice, Action action);
    // Only for a sequence.
    void Adopt(const std::shared_ptr<TweenRun>& step, bool beside_last);

    bool IsAlive() const { return !over_ && !IsOrphaned(); }
    bool IsPaused() const { return paused_; }
    bool IsOn(const Tracked& target) const { return target_ == &target; }
    void SetPaused(bool paused);
    void Kill() { over_ = true; }
    void Complete();

    Settings settings;

private:
    friend class SequenceMotion;

    struct Listener {
        Notice notice;
        Action action;
    };

    bool IsOrphaned() const;
    bool IsEndless() const { return settings.cycles < 0; }
    double TotalSeconds() const;
    int CyclesDoneAt(double time) const;
    float ProgressAt(int cycle, double time) const;

    void Measure();
    void Begin();
    void Advance();
    // `time` counts from the end of the delay.
    void PlayTo(double time);
    void SkipTo(double time);
    void Show(double time);
    void Finish();
    void Raise(Notice notice);

    const Tracked* target_;  // only compared
    Lifetime target_life_;
    std::unique_ptr<Motion> motion_;
    std::vector<Listener> listeners_;
    double elapsed_ = 0;  // with the delay
    double cycle_seconds_ = 0;
    int cycle_ = 0;
    bool begun_ = false;
    bool paused_ = false;
    bool nested_ = false;
    bool at_end_ = false;  // a step of a sequence may be played again
    bool over_ = false;
};

std::unique_ptr<Motion> MakeSequenceMotion();

}  // namespace engine
