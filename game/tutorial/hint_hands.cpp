#include "game/tutorial/hint_hands.h"

#include "engine/animation/skeleton.h"
#include "engine/core/roster.h"
#include "engine/core/trace.h"
#include "engine/render/screen.h"
#include "engine/render/sight.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "framework/core/service_container.h"

namespace game::HintHands {
namespace {

// The hand's two pictures; the origin of each is its fingertip. The tutorial skeleton wears them, by
// their short names, in its slot "Hand".
constexpr std::string_view kUp = "ui/hand:up";
constexpr std::string_view kPressed = "ui/hand:pressed";
constexpr std::string_view kSkeletonUp = "up";
constexpr std::string_view kSkeletonPressed = "pressed";
constexpr const char* kSkeletonSlot = "Hand";

// The hand is seen where most of the glove shows on the screen at least half opaque, at no less than
// half its usual size: a speck is no hand to a child.
constexpr float kOpacity = 0.5f;
constexpr float kMostOf = 0.5f;
constexpr float kLeastSize = 0.5f;
// Pictures are drawn at 100 pixels a unit for a screen 1080 pixels high.
constexpr float kArtPixelsPerUnit = 100;
constexpr float kArtScreenHeight = 1080;

struct Look {
    Object* drawn;
    Vec2 tip;
    bool pressed;
    float on_the_screen = 1;
};

// A picture of the hand, before it is known whether anything hides it.
struct Candidate {
    Look look;
    SpriteRef sprite;
    const Renderer* renderer;  // that draws it
};

std::optional<bool> PressedIn(const SpriteRef& sprite) {
    if (!sprite) return std::nullopt;
    if (sprite->name == kUp) return false;
    if (sprite->name == kPressed) return true;
    return std::nullopt;
}

bool OnTheScreen(Vec2 tip) {
    return Screen::Bounds().Contains(tip);
}

// A picture of the hand, unless it is clear. Where it is drawn is for the sight to tell.
std::optional<Look> HandIn(Object& owner, const SpriteRef& sprite, float alpha) {
    const auto pressed = PressedIn(sprite);
    if (!pressed || alpha <= 0) return std::nullopt;
    return Look{&owner, Vec2(0), *pressed};
}

float UsualPixelsPerTexel(const Sprite& sprite) {
    return kArtPixelsPerUnit / sprite.pixels_per_unit * static_cast<float>(Screen::Height()) /
           kArtScreenHeight;
}

// In the order in which the renderers run, as each kind's own list has them.
std::vector<Candidate> ConsiderRenderers() {
    std::vector<Candidate> found;
    for (SpriteRenderer* sprite : Roster<SpriteRenderer>::All()) {
        if (const auto look = HandIn(sprite->Owner(), sprite->sprite, sprite->color.a)) {
            found.push_back({*look, sprite->sprite, sprite});
        }
    }
    const bool sprites = !found.empty();
    for (Skeleton* skeleton : Roster<Skeleton>::All()) {
        if (!skeleton->HasSlot(kSkeletonSlot)) continue;
        const std::string& shown = skeleton->Attachment(kSkeletonSlot);
        const bool pressed = shown == kSkeletonPressed;
        if (!pressed && shown != kSkeletonUp) continue;
        if (skeleton->color.a * skeleton->SlotColor(kSkeletonSlot).a <= 0) continue;
        found.push_back({{&skeleton->Owner(), Vec2(0), pressed},
                         Sprite::Find(std::string(pressed ? kPressed : kUp)),
                         skeleton});
    }
    if (sprites && found.size() > 1) {
        const auto& renderers = Roster<Renderer>::All();
        std::ranges::stable_sort(found, {}, [&](const Candidate& candidate) {
            return std::ranges::find(renderers, candidate.renderer) - renderers.begin();
        });
    }
    return found;
}

// Its outermost canvas among the running ones, then its way down from there.
std::vector<int> PlaceInTree(const Object& object) {
    const Object* top = &object;
    for (const Object* above = &object; above; above = above->Parent()) {
        if (above->Get<Canvas>()) top = above;
    }
    std::vector<int> place;
    for (const Object* at = &object; at != top; at = at->Parent()) place.push_back(at->SiblingIndex());
    const auto& canvases = Roster<Canvas>::All();
    place.push_back(int(std::ranges::find(canvases, top->Get<Canvas>()) - canvases.begin()));
    std::ranges::reverse(place);
    return place;
}

std::vector<Candidate> ConsiderInterface() {
    std::vector<Candidate> found;
    for (UiImage* image : Roster<UiImage>::All()) {
        const auto look = HandIn(image->Owner(), image->sprite, image->color.a);
        if (!look) continue;
        const auto* canvas = image->Owner().GetInParents<Canvas>();  // draws it
        if (canvas && canvas->IsRunning()) found.push_back({*look, image->sprite, canvas});
    }
    // In the order of the interface's trees.
    if (found.size() > 1) {
        std::ranges::stable_sort(
            found, {}, [](const Candidate& candidate) { return PlaceInTree(*candidate.look.drawn); });
    }
    return found;
}

// The fingertip is where the picture's origin is drawn, in the camera or canvas that shows most of it.
std::vector<Look> LookAround() {
    std::vector<Candidate> candidates = ConsiderRenderers();
    std::ranges::move(ConsiderInterface(), std::back_inserter(candidates));
    std::vector<Look> looks;
    for (const Candidate& candidate : candidates) {
        if (!candidate.sprite) continue;
        const Sight sight(*candidate.renderer);
        const Sight::Glimpse glimpse = sight.Look(*candidate.look.drawn, *candidate.sprite, kOpacity);
        if (!OnTheScreen(glimpse.pivot) || glimpse.shown <= kMostOf ||
            glimpse.pixels_per_texel < kLeastSize * UsualPixelsPerTexel(*candidate.sprite)) {
            continue;
        }
        Look look = candidate.look;
        look.tip = glimpse.pivot;
        look.on_the_screen = glimpse.on_the_screen;
        looks.push_back(look);
    }
    return looks;
}

// After every other late update, on the object that outlives the scenes.
class Watch final : public Component {
public:
    const std::vector<Seen>& Hands() const { return seen_; }
    std::chrono::duration<double> Cost() const { return cost_; }

private:
    struct Followed {
        Handle<Object> drawn;
        Seen seen;
    };

    void OnLateUpdate() override;
    int ExecutionOrder() const override { return 1000; }
    void Follow(const std::vector<Look>& looks);

    int FreeNumber() const;
    static void Report(const Seen& seen, const char* state);

    std::vector<Followed> followed_;
    std::vector<Seen> seen_;
    std::chrono::duration<double> cost_{0};
};

Handle<Watch> watch;

void Watch::OnLateUpdate() {
    // The report is for whoever reads the trace; the game itself never does, so it pays nothing.
    if (!Trace::Stream().HasListeners()) return;
    const auto start = std::chrono::steady_clock::now();
    Follow(LookAround());
    cost_ += std::chrono::steady_clock::now() - start;
}

void Watch::Follow(const std::vector<Look>& looks) {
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
        known->seen.on_the_screen = look.on_the_screen;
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

std::chrono::duration<double> CostSoFar() {
    return watch ? watch->Cost() : std::chrono::duration<double>(0);
}

void StartWatching() {
    if (!watch) watch = &Jov::ServiceContainer::AddComponent<Watch>();
}

}  // namespace game::HintHands
