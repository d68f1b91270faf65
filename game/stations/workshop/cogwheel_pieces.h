#pragma once

#include "engine/animation/tween.h"
#include "engine/input/gestures.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "game/game.h"

// A cogwheel's object is named like "cog_2": the second field is its size. A tray cogwheel and its
// copies on the axes have the same name.
namespace game {

class AxisController;

// A cogwheel on an axis, hidden until it is placed. It turns the axis, and so itself.
class TorqueScript final : public Component {
public:
    float RadiusJoin() const { return radiusJoin; }          // where teeth meet
    float RadiusCogwheel() const { return radiusCogwheel; }  // within which another one is driven
    void SetRadius(float join, float outer, float rest_angle);
    void SetSpeed(float s) { speed = s; }

    bool IsOnAxis() const { return Owner().IsActiveSelf() && !falling_; }
    void Show();
    void Hide();
    void AnimationHideCogwheel();  // it falls off the screen

    // Turns it so that one of its gaps faces the nearest tooth of `driver`.
    void MeshWith(const TorqueScript& driver);
    void RotateCogwheel();  // makes the tooth markers

    void Describe(Schema& schema) override;

    float speed = 0;  // degrees a second
    bool turnLeft = false;
    int CogQuantity = 1;  // teeth

private:
    void OnCreate() override;
    void OnFirstFrame() override { startPosition = Owner().Position(); }
    void OnUpdate() override;
    void OnDisable() override { Owner().SetLocalAngle(cogwheelQuaternion); }

    float ToothStep() const { return static_cast<float>(360 / CogQuantity); }
    Object& AddMarker(std::string name, float degrees_from_point);
    Routine Fall();
    void LeftTheScreen();

    Handle<Object> point;    // on one tooth
    Handle<Object> point_2;  // in one gap
    std::vector<Handle<Object>> points_1;
    Handle<AxisController> axisController;
    float radiusJoin = 0, radiusCogwheel = 0;
    float cogwheelQuaternion = 0;  // its angle at rest
    Vec3 startPosition{0};
    RoutineHandle HideCogwheel;
    bool falling_ = false;
};

// An axis of a level, with one cogwheel of each size below it. A tap takes its cogwheel off.
class AxisController final : public Component {
public:
    int AxisNumber() const { return axisNumber; }
    float AxisSpeed() const { return axisSpeed; }
    void SetAxisSpeed(float value) { axisSpeed = value; }
    Handle<TorqueScript> ActiveCogwheel() const { return activeCogwheel; }
    void SetActiveCogwheel(Handle<TorqueScript> cogwheel) { activeCogwheel = cogwheel; }
    int Count() const { return static_cast<int>(list.size()); }
    TorqueScript& operator[](int index) const { return *list.at(index); }
    TorqueScript* GetCogwheel(const std::string& name) const;
    const std::string& IntendedCogwheel() const { return intended; }

    void Describe(Schema& schema) override;

    bool mainAxis = false;
    Event<int> RemovedCogwheelEvent;  // with the axis number

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;

    void TouchUp(const Gesture& gesture);

    std::vector<Handle<TorqueScript>> list;
    int axisNumber = 0;
    std::string intended;  // the cogwheel that the level was laid out for; only hints use it
    float axisSpeed = 25;  // of a main axis that turns by itself, clockwise
    Handle<Object> mainAxisImage;
    Handle<SpriteRenderer> render;
    Handle<TorqueScript> activeCogwheel;
};

// On the root of a level.
class LevelInfoCogwheel final : public Component {
public:
    Vec3 StartPosition() const { return startPosition; }
    void Describe(Schema& schema) override;

    std::vector<Handle<AxisController>> axis;  // in the order of the drive, the main axis first

private:
    Vec3 startPosition{0};
};

// What the two draggable cogwheels share.
class LooseCogwheel : public Component, public PressListener {
public:
    float RadiusJoin() const { return radiusJoin; }
    float RadiusCogwheel() const { return radiusCogwheel; }
    void SetRadius(float join, float outer);
    Vec3 DefaultPos() const { return defaultPos; }

    // Puts it at home at once; whether it is shown does not change.
    virtual void Reset() = 0;
    Collider* TryGetOverlappingTargetCollider() const;

    void Describe(Schema& schema) override;

protected:
    virtual Collider& DropCollider() const = 0;  // the one that finds the targets
    void FollowPointer(const Camera& camera);
    Tween GlideHome();
    void ResetAt(Vec3 position);

    Vec3 defaultPos{0};
    Vec2 startScale{1};

private:
    std::string TargetTag;
    float radiusJoin = 0, radiusCogwheel = 0;
    float x = 0, y = 0;  // the pointer during a drag, on the screen
    Vec3 point{0};       // and in the world
    Tween glide_;
};

// A cogwheel of the tray. Its first collider finds the drop targets; a larger one may take the touches.
class CogwheelController final : public LooseCogwheel {
public:
    // The answer to SetAxis that keeps the drop. Without it the cogwheel goes back to the tray.
    void MarkPlaced() { placed_ = true; }
    // Its copy has left the axis: shows it at home and opens the drop target that it had used.
    void ReturnToTray();

    void Reset() override { ResetAt(startPosition); }

    Handle<Camera> CameraMain() const { return cameraMain; }
    void SetCameraMain(Handle<Camera> camera) { cameraMain = camera; }

    void Describe(Schema& schema) override;

    Event<CogwheelController&> SetAxis;  // dropped on a target

private:
    void OnCreate() override;
    void OnPressHeld() override;
    void OnRelease() override;
    Collider& DropCollider() const override { return *cogwheel_coll; }

    float speed = 2;  // a scene may set it, to no effect
    Handle<Camera> cameraMain;
    Handle<Collider> cogwheel_coll;
    Vec3 startPosition{0};
    bool placed_ = false;
    Handle<Collider> used_target_;
};

// A draggable cogwheel without a puzzle: a scene binds what its drop does.
class DragCogWheel final : public LooseCogwheel {
public:
    void Reset() override { ResetAt(defaultPos); }
    Handle<engine::Camera> Camera() const { return _camera; }

    void Describe(Schema& schema) override;

    Event<DragCogWheel&> onDragCogWheel;

private:
    void OnFirstFrame() override { defaultPos = Owner().Position(); }
    void OnPressHeld() override { FollowPointer(*_camera); }
    void OnRelease() override;
    Collider& DropCollider() const override { return *collider; }

    Handle<engine::Camera> _camera;
    Handle<Collider> collider;
};

}  // namespace game
