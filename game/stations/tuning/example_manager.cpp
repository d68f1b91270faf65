#include "game/stations/tuning/example_manager.h"

namespace game::Tuning {
namespace {

constexpr const char* kFadeIn = "FadeIn";
constexpr float kFingerLeadSeconds = 2;
constexpr float kFingerSeconds = 8;
constexpr float kWheelShrunkScale = 0.5f;
constexpr float kWheelShrinkSeconds = 0.5f;

}  // namespace

void ExampleManager::Describe(Schema& schema) {
    schema.Required("id", id);
    schema.Required("cloud", cloud);
    schema.Required("example", example);
    schema.Required("exampleCamera", exampleCamera);
    schema.Required("fadeScreen", fadeScreen);
    schema.Required("finger", finger);
    wheels.Describe(schema);
    schema.Required("backButton", backButton);
    schema.Required("brakeShoe", brakeShoe);
    schema.Optional("overlays", overlays);
    schema.Operation("Back", this, &ExampleManager::Back);
}

void ExampleManager::Init(LevelCreator& visit) {
    level = &visit;
    if (id == kFirstModel) {
        exampleInit = std::make_unique<Example_Car_1_SceletonInit>(*example, visit);
    } else {
        exampleInit = std::make_unique<Example_Car_2_SceletonInit>(*example, visit, ByDetail(overlays));
    }
    Listen(cloud->ended, {this, &ExampleManager::OnCloudAnimationEnded});
    Listen(fadeScreen->ScreenIsBlack, {this, &ExampleManager::OnScreenIsBlack});
}

void ExampleManager::ShowExample(Complete on_shown) {
    complete = std::move(on_shown);
    cloud->SetAnimation(0, kFadeIn, false);
}

void ExampleManager::OnCloudAnimationEnded(const TrackEntry& entry) {
    if (entry.Name() != kFadeIn) return;
    if (firstStart) {
        BuildPicture();
        const auto count_down = [this] {
            Tween::After(kFingerSeconds, {this, &ExampleManager::HideFinger}).Unscaled();
        };
        tween = Tween::After(kFingerLeadSeconds, {this, count_down}).Unscaled();
    }
    example->Owner().Parent()->SetActive(true);
    exampleShowed = true;
    complete();
}

void ExampleManager::BuildPicture() {
    exampleInit->Init();
    for (const char* position : {kFront, kBack}) SetNewWheel(position, std::to_string(level->Wheel()));
    ShowSticker(*example, level->Picture());
}

void ExampleManager::SetNewWheel(const std::string& wheelPosition, const std::string& wheelId) {
    wheels.Fit(wheelPosition, wheelId);
}

void ExampleManager::HideExample() {
    HideFinger();
    exampleShowed = false;
    SetZoomed(false);  // Back can no longer end it
    cloud->SetAnimation(0, "FadeOut", false);
    example->Owner().SetActive(false);
}

void ExampleManager::HideWheel() {
    Tween::Scale(brakeShoe->Owner(), kWheelShrunkScale, kWheelShrinkSeconds)
        .OnComplete({this, [this] { brakeShoe->Owner().SetActive(false); }});
}

void ExampleManager::Back() {
    if (exampleShowed) fadeScreen->Fade_Screen("");
}

void ExampleManager::OnScreenIsBlack(const std::string&) {
    if (!exampleShowed) return;  // it was hidden while the screen darkened
    SetZoomed(!exampleZoomed);
    if (exampleZoomed && std::exchange(firstStart, false)) {
        tween.Kill();
        HideFinger();
    }
}

void ExampleManager::SetZoomed(bool zoomed) {
    exampleZoomed = zoomed;
    exampleCamera->Owner().SetActive(zoomed);
    backButton->SetActive(zoomed);
}

}  // namespace game::Tuning
