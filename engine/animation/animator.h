#pragma once

#include <map>
#include <string>

#include "engine/animation/written.h"
#include "engine/core/component.h"

namespace engine {

class Clip;

// Plays one keyed clip at a time on its object and those around it; see docs/animation.md.
// Disabling it holds the clip where it is. Deactivating its object puts back what the clip changed
// and starts over, unless `keep_state` is set. What is asked of a hidden animator holds. A clip
// shows from the next animation step. An unknown name throws ArgumentException.
class Animator final : public Component {
public:
    Animator();
    ~Animator() override;

    // From its beginning, even if it is playing.
    void Play(const std::string& clip);
    void PlayDefault();
    // Puts back what the clip changed.
    void Stop();
    void StopClip(const std::string& clip);  // only if that is the current one

    void SetTrigger(const std::string& trigger);
    // Plays a clip only if the value changes. Every flag starts false.
    void SetBool(const std::string& flag, bool value);

    bool IsPlaying() const { return !current_.empty() && !over_; }

    void Describe(Schema& schema) override;

    static void AdvanceAll();  // for the frame loop

    float speed = 1;
    bool unscaled = false;
    bool keep_state = false;

private:
    struct Flag {
        std::string when_set, when_cleared;
        bool value = false;
    };
    struct Authored {
        Written clip, clips, start, triggers, bools, next;
    };

    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

    std::string ClipName(const Value& name) const;
    void SwitchTo(const std::string& clip);
    void StartOver();
    void Advance(float seconds);

    Authored authored_;
    std::map<std::string, std::unique_ptr<Clip>> clips_;
    std::map<std::string, std::string> triggers_, next_;
    std::map<std::string, Flag> flags_;
    std::string default_;
    bool autoplay_ = true;
    float offset_ = 0;

    std::string current_;
    Clip* shown_ = nullptr;  // whose changes are on the objects
    double time_ = 0;
    bool fresh_ = false;
    bool over_ = false;
    int switches_ = 0;
};

}  // namespace engine
