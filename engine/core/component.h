#pragma once

#include <type_traits>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class Schema;

// A piece of behaviour, owned by its object. Override the hooks that you need; an exception that
// leaves one is logged and the frame goes on.
class Component : public Tracked {
public:
    // Not yet available in the constructor.
    Object& Owner() const { return *owner_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Between the enable and the disable hook: enabled, on an active object.
    bool IsRunning() const { return running_; }
    // Takes effect at the end of the frame; the object stays.
    void Destroy();

    // Advances the routine at once. It ends when the object is deactivated or the component
    // destroyed; on an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();

    // Lists scene values and the operations that can be called by name. It only declares: it also
    // runs whenever an operation is looked up.
    virtual void Describe(Schema&) {}

protected:
    // Once, when all values of its file have been read, even if the object is inactive.
    virtual void OnLoaded() {}
    // Once, when the object is first active, even if the component is disabled. Everything that is
    // activated together is created before any of it is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, early in the frame after the first enabling, before any update.
    virtual void OnFirstFrame() {}
    // Before everything else in a frame, also while paused. Needs no first frame.
    virtual void OnEarlyUpdate() {}
    // 50 times a second of game time.
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    // After routines, tweens and animation.
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    // Only if it was created. Whatever dies with it can still be reached.
    virtual void OnDestroy() {}
    // After the object has got another parent.
    virtual void OnReparented() {}

    // Lower runs earlier, in every hook; equals run in the order of their file.
    virtual int ExecutionOrder() const { return 0; }

    // Joins now and leaves just before the next disable hook, or at destruction, even if the list is gone.
    template <class List>
    void Listen(List&& list, typename std::remove_cvref_t<List>::Listener listener) {
        listening_.push_back(list.Join(std::move(listener)));
    }

private:
    friend class Object;
    friend class World;

    void StopListening();

    Object* owner_ = nullptr;
    std::vector<RoutineHandle> routines_;
    std::vector<Subscription> listening_;
    long serial_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool scheduled_ = false;
    bool had_first_frame_ = false;
    bool doomed_ = false;
};

}  // namespace engine
