/*
 * Turns the description of a clip into channels, each driving one property of one object, and a
 * sorted list of timed calls. ChannelOf picks the property by the key's name and wraps it in a
 * pair of accessors tied to its owner's lifetime, so KeyedChannel need not know what it drives.
 * Remember must run before Show or Restore, since it takes the values that both build on. Show
 * sets properties only; the calls are handed out by CallsBetween for the caller to make.
 */
#include "engine/animation/clip.h"

#include <optional>

#include "engine/animation/skeleton.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/assets.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

// How a key's value meets the value that the property had before the clip.
enum class Mix { Add, Multiply, Replace };

// The accessors hold bare references to their owner, so `life` must be checked before either is
// used.
template <class T>
struct Property {
    Lifetime life;
    std::function<T()> get;
    std::function<void(T)> set;
};

// `field` may be a part of a member, such as a colour's alpha, as long as it lives inside the
// component.
template <class T>
Property<T> FieldOf(const Component& component, T& field) {
    return {component.Life(), [&field] { return field; }, [&field](T value) { field = value; }};
}

// A key out of its range or unreadable costs its line and is left out, so that the clip plays the
// others. Its time, if that is in range, still counts in the clip's length, which others wait for.
template <class T>
Curve<T> ReadKeys(const Value& list, std::optional<Range> range, float& length) {
    Curve<T> curve;
    const auto time_of = [&length](const Value& time) {
        // The time counts before the value is read: if [0, 1] is followed by [2, x] with an
        // unreadable x, the curve ends at 0 but the length is 2.
        const float read = Schema::ReadWithin<float>(time, kSeconds);
        length = std::max(length, read);
        return read;
    };
    const auto read = [&](const Value& value) {  // `range` is not used for every T
        if constexpr (std::is_same_v<T, float> || std::is_same_v<T, Vec2>) {
            if (range) return Schema::ReadWithin<T>(value, *range);
        }
        return value.As<T>();
    };
    // ReadKey adds nothing when it throws, so a faulty key leaves the curve in order for the next.
    for (const Value& key : list.Items()) ReportFaults([&] { ReadKey(curve, key, time_of, read); });
    return curve;
}

// Drives one property from a curve. An owner that has died turns each step into nothing, so a clip
// outlives the objects it keys.
template <class T, Mix kMix>
class KeyedChannel final : public Clip::Channel {
public:
    KeyedChannel(const Value& keys, Property<T> property, std::optional<Range> range)
        : curve_(ReadKeys<T>(keys, range, length_)), property_(std::move(property)) {
        // Curve::At needs a key, so a list that yields none is refused here, and the clip is built
        // without this channel.
        if (curve_.IsEmpty()) keys.Fail("expected at least one key");
    }

    float Length() const override { return length_; }
    void Remember() override {
        if (!property_.life.IsOver()) rest_ = property_.get();
    }
    void Show(float time) override {
        if (!property_.life.IsOver()) property_.set(ValueAt(time));
    }
    void Restore() override {
        if (!property_.life.IsOver()) property_.set(rest_);
    }

private:
    // A rest of 3 and a key of 0.5 add to 3.5; a rest of 2 and a key of 1.5 multiply to 3. Replace
    // ignores the rest, except for bools and sprites, which cannot blend and show it until their
    // first key is reached.
    T ValueAt(float time) const {
        if constexpr (kMix == Mix::Add) {
            return rest_ + curve_.At(time);
        } else if constexpr (kMix == Mix::Multiply) {
            return rest_ * curve_.At(time);
        } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, SpriteRef>) {
            const T* reached = curve_.Reached(time);
            return reached ? *reached : rest_;
        } else {
            return curve_.At(time);
        }
    }

    float length_ = 0;  // before the curve, which counts it as it is read
    Curve<T> curve_;
    Property<T> property_;
    T rest_{};
};

// `range` holds each number of a key's value.
template <Mix kMix, class T>
std::unique_ptr<Clip::Channel> Keyed(const Value& keys, Property<T> property,
                                     std::optional<Range> range = std::nullopt) {
    return std::make_unique<KeyedChannel<T, kMix>>(keys, std::move(property), range);
}

// An interface object is keyed from its anchors, so that it keeps its place on any screen.
Property<float> PositionOf(Object& object, int axis) {
    const auto get = [&object] {
        const UiRect* rect = object.Get<UiRect>();
        return rect ? rect->AnchoredPosition() : Vec2(object.LocalPosition());
    };
    const auto set = [&object, get, axis](float value) {
        // Reads both axes afresh and changes one, so that the x and y channels of one object do
        // not undo each other. ScaleOf does the same.
        Vec2 position = get();
        position[axis] = value;
        UiRect* rect = object.Get<UiRect>();
        rect ? rect->SetAnchoredPosition(position) : object.SetLocalPosition(position);
    };
    return {object.Life(), [get, axis] { return get()[axis]; }, set};
}

Property<float> ScaleOf(Object& object, int axis) {
    const auto set = [&object, axis](float value) {
        Vec2 scale = object.LocalScale();
        scale[axis] = value;
        object.SetLocalScale(scale);
    };
    return {object.Life(), [&object, axis] { return object.LocalScale()[axis]; }, set};
}

// Calls `use` with the object's coloured component and its colour.
template <class Use>
auto WithColored(Object& object, const Value& key, Use use) {
    // The first match wins on an object with several. Every branch must return the same type,
    // which holds because `use` gets a Color each time.
    if (auto* sprite = object.Get<SpriteRenderer>()) return use(*sprite, sprite->color);
    if (auto* graphic = object.Get<Graphic>()) return use(*graphic, graphic->color);
    if (auto* skeleton = object.Get<Skeleton>()) return use(*skeleton, skeleton->color);
    if (auto* text = object.Get<WorldText>()) return use(*text, text->style.color);
    key.Fail(object.Name() + " has nothing with a colour");
}

Property<float> AlphaOf(Object& object, const Value& key) {
    // A group's own alpha comes before the colour of anything else on the object.
    if (auto* group = object.Get<CanvasGroup>()) return FieldOf(*group, group->alpha);
    return WithColored(object, key,
                       [](const Component& owner, Color& color) { return FieldOf(owner, color.a); });
}

// For keys that make sense only with a certain component: a missing one fails at the key, when the
// clip is built and not while it plays.
template <class T>
T& Needed(Object& object, const Value& key) {
    T* component = object.Get<T>();
    if (!component) FailMissingComponent(key, typeid(T));
    return *component;
}

Property<SpriteRef> SpriteOf(Object& object, const Value& key) {
    if (auto* image = object.Get<UiImage>()) return FieldOf(*image, image->sprite);
    auto& renderer = Needed<SpriteRenderer>(object, key);
    return FieldOf(renderer, renderer.sprite);
}

// `set` takes a pointer to the target first, then the value. That fits a member function and a
// lambda alike.
template <class T, class Target, class Set>
Property<T> Accessors(Target& target, T (Target::*get)() const, Set set) {
    return {target.Life(), std::bind_front(get, &target), std::bind_front(set, &target)};
}

// The name also decides the mix: position, angle and size add to what was there, scales multiply
// it, and the rest replace it. So one clip can serve objects at different places and scales.
std::unique_ptr<Clip::Channel> ChannelOf(Object& object, const Value& key, const Value& keys) {
    const std::string& name = key.Text();
    // The comparison doubles as the axis: false is 0 for x, true is 1 for y.
    if (name == "x" || name == "y") return Keyed<Mix::Add>(keys, PositionOf(object, name == "y"), kPlace);
    if (name == "angle")
        return Keyed<Mix::Add>(keys, Accessors(object, &Object::LocalAngle, &Object::SetLocalAngle), kPlace);
    if (name == "scale_x" || name == "scale_y")
        return Keyed<Mix::Multiply>(keys, ScaleOf(object, name == "scale_y"), kPlace);
    if (name == "scale") {
        const auto set = [](Object* target, Vec2 scale) { target->SetLocalScale(scale); };
        return Keyed<Mix::Multiply>(keys, Accessors(object, &Object::LocalScale, set), kPlace);
    }
    if (name == "color") {
        return Keyed<Mix::Replace>(keys, WithColored(object, key, FieldOf<Color>));
    }
    if (name == "alpha") return Keyed<Mix::Replace>(keys, AlphaOf(object, key));
    if (name == "sprite") return Keyed<Mix::Replace>(keys, SpriteOf(object, key));
    // Comes here only from `children`, as the constructor refuses this key at the top level of a
    // clip.
    if (name == "active")
        return Keyed<Mix::Replace>(keys, Accessors(object, &Object::IsActiveSelf, &Object::SetActive));
    if (name == "size") {
        return Keyed<Mix::Add>(
            keys, Accessors(Needed<UiRect>(object, key), &UiRect::SizeDelta, &UiRect::SetSizeDelta), kPlace);
    }
    if (name == "fill") {
        auto& image = Needed<UiImage>(object, key);
        return Keyed<Mix::Replace>(keys, FieldOf(image, image.fill.amount));
    }
    key.Fail("unknown key " + Log::Quoted(name));
}

// "Wing/Tip", "..", "../Lamp"
Object& Resolve(Object& root, std::string_view path, const Value& written) {
    Object* object = &root;
    // An empty path is the root itself. Going above the topmost object, or to a name that is not
    // found, gives null and ends the walk.
    while (object && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // Drops the step and its slash: "Wing/Tip" leaves "Tip". The last step has no slash, hence
        // the minimum.
        path.remove_prefix(std::min(path.size(), step.size() + 1));
        if (step != ".") object = step == ".." ? object->Parent() : object->Find(step);
    }
    if (!object)
        written.Fail("no object for " + Log::Quoted(written.Text()) + " from " + Log::Quoted(root.Name()));
    return *object;
}

// A scalar names a file in "clips/"; anything else is the clip itself, written in place.
const Value& Contents(const Value& description) {
    if (!description.IsScalar()) return description;
    const std::string file = "clips/" + description.Text() + ".yaml";
    if (!Assets::Find(file)) description.Fail("unknown clip " + Log::Quoted(description.Text()));
    return Value::LoadOrReport(file);
}

}  // namespace

// Each track, call or setting that is wrong costs its line alone, so that the clip plays the rest and
// whatever waits for its end or its calls goes on.
Clip::Clip(const Value& description, Object& root) {
    const Value& contents = Contents(description);
    const auto add = [this](Object& object, const Value& name, const Value& keys) {
        // Guarded for each channel, within the guards for the child and the member, so that a bad
        // key does not cost its neighbours.
        ReportFaults([&] { channels_.push_back(ChannelOf(object, name, keys)); });
    };
    for (const auto& member : contents.Members()) {
        const Value &key = member.key, &value = member.value;  // a lambda may not capture a binding
        ReportFaults([&] {
            if (key.Text() == "children") {
                for (const auto& child_member : value.Members()) {
                    const Value &path = child_member.key, &channels = child_member.value;
                    ReportFaults([&] {
                        Object& child = Resolve(root, path.Text(), path);
                        for (const auto& [name, keys] : channels.Members()) add(child, name, keys);
                    });
                }
            } else if (key.Text() == "calls") {
                for (const Value& call : value.Items()) ReportFaults([&] { ReadCall(call, root); });
            } else if (key.Text() == "active") {
                // A clip that deactivated its own object would stop its animator, which then puts
                // everything back unless it keeps its state.
                key.Fail("a clip cannot key whether its own object is active: call SetActive");
            } else if (key.Text() != "length" && key.Text() != "repeat") {
                add(root, key, value);
            }
        });
    }
    // Calls may be written in any order, unlike a channel's keys. They are sorted before Length,
    // which trusts the last one, and the sort is stable so that calls at the same time keep their
    // written order.
    std::ranges::stable_sort(calls_.keys, {}, &Curve<Action>::Key::time);
    length_ = calls_.Length();
    // The latest call or key sets the length: calls up to 1.5 and a channel of 2 give 2.
    for (const auto& channel : channels_) length_ = std::max(length_, channel->Length());
    ReportFaults([&] {
        // A written length wins even if it is shorter than the keys; a refused one leaves the
        // length found above.
        if (const Value* length = contents.Find("length"))
            length_ = Schema::ReadWithin<float>(*length, kLasting);
    });
    ReportFaults([&] {
        // Read after the length, because the check below needs the final one.
        const Value* repeat = contents.Find("repeat");
        if (!repeat) return;
        repeat_ = repeat->As<Repeat>();
        // Rounds shorter than a frame would come round thousands of times a frame.
        if (repeat_ != Repeat::once && length_ < kLasting.least) {
            // Set before Fail, which throws out of this block, so that the clip still plays once.
            repeat_ = Repeat::once;
            repeat->Fail("a clip that repeats lasts at least a frame");
        }
    });
}

void Clip::ReadCall(const Value& call, Object& root) {
    const auto& parts = call.Items();
    if (parts.size() != 2 && parts.size() != 3)
        call.Fail("a call is [seconds, operation] or [seconds, operation, argument]");
    // A call whose time is refused is made at the start, so that whatever waits for it goes on.
    float time = 0;
    ReportFaults([&] { time = Schema::ReadWithin<float>(parts[0], kSeconds); });
    const std::string_view text = parts[1].Text();
    // "Wing/Tip:Play" runs Play on that child; "Play" alone runs it on the root.
    const std::size_t colon = text.find(':');
    const bool has_path = colon != std::string_view::npos;
    Object& object = Resolve(root, has_path ? text.substr(0, colon) : "", parts[1]);
    // The operation is looked up now, so an unknown one is reported when the clip is built and not
    // when its time comes.
    Action action = Schema::FindOperation(object, has_path ? text.substr(colon + 1) : text,
                                          parts.size() == 3 ? &parts[2] : nullptr);
    if (!action)
        call.Fail("unknown operation " + Log::Quoted(parts[1].Text()) + " on " + Log::Quoted(object.Name()));
    calls_.keys.push_back({time, std::move(action)});
}

// The time after which everything comes round again: 1.5 seconds there and back make 3. For a clip
// that plays once it is 0, which ForEachPassed takes as no repeat.
float Clip::Period() const {
    if (repeat_ == Repeat::once) return 0;
    return repeat_ == Repeat::yoyo ? 2 * length_ : length_;
}

void Clip::Remember() {
    for (const auto& channel : channels_) channel->Remember();
}

void Clip::Show(double time) {
    if (repeat_ != Repeat::once) time = std::fmod(time, Period());
    // With a length of 2, a time of 7 becomes 7 mod 4 = 3 for a yoyo, which lies on the way back
    // and shows 4 - 3 = 1. A loop shows 7 mod 2 = 1, and a clip that plays once holds at 2.
    if (time > length_) time = repeat_ == Repeat::yoyo ? Period() - time : length_;
    for (const auto& channel : channels_) channel->Show(static_cast<float>(time));
}

void Clip::Restore() {
    for (const auto& channel : channels_) channel->Restore();
}

std::vector<Action> Clip::CallsBetween(double from, double to) const {
    std::vector<Action> due;
    // A yoyo's calls are made on the way out only, as its period spans both ways: with a length of
    // 2, a call at 0.5 comes at 0.5 and again at 4.5. They are copied out, so the caller can run
    // them while clips change.
    calls_.ForEachPassed(from, to, Period(), [&due](const Action& call) { due.push_back(call); });
    return due;
}

}  // namespace engine
