#include "game/tutorial/hint_hands.h"

#include "engine/animation/skeleton.h"
#include "engine/core/roster.h"
#include "engine/core/trace.h"
#include "engine/input/gestures.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/touch_probe.h"
#include "framework/core/service_container.h"

namespace game::HintHands {
namespace {

// The hand's two pictures; the origin of each is its fingertip. The tutorial skeleton wears them, by
// their short names, in its slot "Hand" on the bone "hand".
constexpr std::string_view kUp = "ui/hand:up";
constexpr std::string_view kPressed = "ui/hand:pressed";
constexpr std::string_view kSkeletonUp = "up";
constexpr std::string_view kSkeletonPressed = "pressed";
constexpr const char* kSkeletonSlot = "Hand";
constexpr const char* kSkeletonBone = "hand";

struct Look {
    Object* drawn;
    Vec2 tip;
    bool pressed;
};

std::optional<bool> PressedIn(const SpriteRef& sprite) {
    if (!sprite) return std::nullopt;
    if (sprite->name == kUp) return false;
    if (sprite->name == kPressed) return true;
    return std::nullopt;
}

float GroupAlpha(const Object& object) {
    float alpha = 1;
    for (const Object* above = &object; above; above = above->Parent()) {
        if (const auto* group = above->Get<CanvasGroup>(); group && group->IsRunning()) alpha *= group->alpha;
    }
    return alpha;
}

bool OnTheScreen(Vec2 tip) {
    return Screen::Bounds().Contains(tip);
}

void LookAtRenderer(const Renderer& renderer, std::vector<Look>& looks) {
    if (!renderer.IsVisible()) return;
    Object& owner = renderer.Owner();
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer)) {
        const auto pressed = PressedIn(sprite->sprite);
        if (!pressed || sprite->color.a * GroupAlpha(owner) <= 0) return;
        looks.push_back({&owner, TouchProbe::ScreenPosition(owner), *pressed});
    } else if (const auto* skeleton = dynamic_cast<const Skeleton*>(&renderer)) {
        if (!skeleton->HasSlot(kSkeletonSlot)) return;
        const std::string& shown = skeleton->Attachment(kSkeletonSlot);
        const bool pressed = shown == kSkeletonPressed;
        if (!pressed && shown != kSkeletonUp) return;
        if (skeleton->color.a * skeleton->SlotColor(kSkeletonSlot).a * GroupAlpha(owner) <= 0) return;
        const Camera* camera = Gestures::ActiveCamera();
        if (!camera) return;
        looks.push_back({&owner, camera->WorldToScreen(skeleton->BonePosition(kSkeletonBone)), pressed});
    }
}

void LookAtInterface(Object& object, std::vector<Look>& looks) {
    if (!object.IsActiveSelf()) return;
    if (const auto* image = object.Get<UiImage>(); image && image->IsRunning() && image->color.a > 0) {
        if (const auto pressed = PressedIn(image->sprite); pressed && GroupAlpha(object) > 0) {
            looks.push_back({&object, TouchProbe::ScreenPosition(object), *pressed});
        }
    }
    for (Object* child : object.Children()) LookAtInterface(*child, looks);
}

std::vector<Look> LookAround() {
    std::vector<Look> looks;
    for (const Renderer* renderer : Roster<Renderer>::All()) LookAtRenderer(*renderer, looks);
    for (const Canvas* canvas : Roster<Canvas>::All()) {
        const Object* above = canvas->Owner().Parent();
        if (!above || !above->GetInParents<Canvas>()) LookAtInterface(canvas->Owner(), looks);
    }
    std::erase_if(looks, [](const Look& look) { return !OnTheScreen(look.tip); });
    return looks;
}

// After every other late update, on the object that outlives the scenes.
class Watch final : public Component {
public:
    const std::vector<Seen>& Hands() const { return seen_; }

private:
    struct Followed {
        Handle<Object> drawn;
        Seen seen;
    };

    void OnLateUpdate() override;
    int ExecutionOrder() const override { return 1000; }

    int FreeNumber() const;
    static void Report(const Seen& seen, const char* state);

    std::vector<Followed> followed_;
    std::vector<Seen> seen_;
};

Handle<Watch> watch;

void Watch::OnLateUpdate() {
    // The report is for whoever reads the trace; the game itself never does, so it pays nothing.
    if (!Trace::Stream().HasListeners()) return;
    std::vector<Look> looks = LookAround();
    std::erase_if(followed_, [&](const Followed& hand) {
        const bool gone = !hand.drawn || std::ranges::none_of(looks, [&](const Look& look) {
            return look.drawn == hand.drawn.Get();
        });
        if (gone) Report(hand.seen, "hide");
        return gone;
    });
    for (const Look& look : looks) {
        auto known = std::ranges::find_if(
            followed_, [&](const Followed& hand) { return hand.drawn.Get() == look.drawn; });
        if (known == followed_.end()) {
            followed_.push_back({look.drawn, {FreeNumber(), look.tip, false}});
            known = std::prev(followed_.end());
            Report(known->seen, "show");
        }
        known->seen.tip = look.tip;
        if (std::exchange(known->seen.pressed, look.pressed) != look.pressed) {
            Report(known->seen, look.pressed ? "press" : "release");
        }
    }
    seen_.clear();
    for (const Followed& hand : followed_) seen_.push_back(hand.seen);
}

int Watch::FreeNumber() const {
    int number = 0;
    while (std::ranges::any_of(followed_, [&](const Followed& hand) { return hand.seen.hand == number; }))
        ++number;
    return number;
}

void Watch::Report(const Seen& seen, const char* state) {
    Trace::Write("hint", {{"hand", double(seen.hand)},
                          {"state", std::string(state)},
                          {"x", std::round(double(seen.tip.x))},
                          {"y", std::round(Screen::Height() - double(seen.tip.y))}});
}

}  // namespace

const std::vector<Seen>& OnScreen() {
    static const std::vector<Seen> none;
    return watch ? watch->Hands() : none;
}

void StartWatching() {
    if (!watch) watch = &Jov::ServiceContainer::AddComponent<Watch>();
}

}  // namespace game::HintHands
