#pragma once

#include "game/core/fade_screen.h"
#include "game/stations/tuning/behaviours.h"
#include "game/tutorial/finger_swipe.h"

namespace game::Tuning {

// The driver's thought cloud, with a picture of the car that the level wishes for. One per model.
class ExampleManager final : public Component {
public:
    using Complete = Action;

    void Init(LevelCreator& level);

    void ShowExample(Complete complete);  // the picture appears once the cloud has grown
    void HideExample();                   // ends a zoom, too
    void HideWheel();
    void HideFinger() { finger->Off(); }
    void SetNewWheel(const std::string& wheelPosition, const std::string& wheelId);
    void Back();  // zooms in or out, behind a fade

    const std::string& ID() const { return id; }
    Skeleton& Cloud() const { return *cloud; }
    void SetCloud(Handle<Skeleton> value) { cloud = std::move(value); }
    Skeleton& Example() const { return *example; }
    void SetExample(Handle<Skeleton> value) { example = std::move(value); }

    void Describe(Schema& schema) override;

private:
    void OnCloudAnimationEnded(const TrackEntry& entry);
    void BuildPicture();
    void OnScreenIsBlack(const std::string& supplicant);
    void SetZoomed(bool zoomed);

    std::string id;
    Handle<Skeleton> cloud;
    Handle<Skeleton> example;  // its parent starts hidden
    Handle<Camera> exampleCamera;
    Handle<FadeScreen> fadeScreen;
    Handle<FingerSwipe> finger;  // invites the zoom; the scene turns it on
    Wheels wheels;
    Handle<Object> backButton;
    Handle<SpriteRenderer> brakeShoe;  // goes once the car has its new wheels
    std::vector<Handle<Object>> overlays;

    Handle<LevelCreator> level;
    std::unique_ptr<IBehaviour> exampleInit;
    Complete complete;
    Tween tween;             // the finger's time-out
    bool firstStart = true;  // until the first zoom
    bool exampleShowed = false;
    bool exampleZoomed = false;
};

}  // namespace game::Tuning
