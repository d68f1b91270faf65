/*
 * Turns skeleton files into SkeletonData and, on demand, into Skins. SkeletonReader gathers a file
 * and those it extends into entries by name, base first, then resolves names to indexes. A skin
 * stays a recipe of pointers into the parsed values until Dress has SkinBuilder fill its words,
 * find its sprites and convert its positions. Bones and slots are known by index, so the vectors
 * that run parallel to them must grow together. Guarded wraps the work piece by piece, so that one
 * bad entry costs little else.
 */
#include "engine/animation/skeleton_data.h"

#include <algorithm>

#include "engine/scene/assets.h"

namespace engine {
namespace {

constexpr float kPixel = 1 / Sprite::kPixelsPerUnit;
constexpr std::string_view kNothing = "none";
constexpr int kDeepestCopy = 16;  // of `extends` and `like`; anything deeper is a circle
// A loop ends a round each time its length passes, so a shorter one would end thousands a frame.
constexpr float kShortestAnimation = Time::kFrameSeconds, kLongestAnimation = 3600;

template <class Items>
int IndexOf(const Items& items, std::string_view name) {
    const auto found = std::ranges::find_if(items, [name](const auto& item) { return item.name == name; });
    return found == items.end() ? SkeletonData::kNone : static_cast<int>(found - items.begin());
}

template <class Items>
int RequireIndex(const Items& items, const Value& name, const std::string& kind) {
    const int index = IndexOf(items, name.Text());
    if (index == SkeletonData::kNone) name.Fail("unknown " + kind + " " + Log::Quoted(name.Text()));
    return index;
}

// The value under a key, or an empty one.
const Value& Part(const Value& map, std::string_view key) {
    // Static, because Gather keeps the address of what Part returns long after the call.
    static const Value kEmpty;
    const Value* part = map.Find(key);
    return part ? *part : kEmpty;
}

Curve<float> ScaledCurve(const Value& keys, float factor) {
    return ReadCurve<float>(keys, [factor](const Value& value) { return value.As<float>() * factor; });
}

}  // namespace

class SkeletonReader {
public:
    // A damaged file gives what can be read of it, at the least one skin.
    SkeletonData Read(const Value& file) {
        // Each stage looks names up in earlier ones: slots need bones, skins need both, and `show`
        // values and animations need the skins, since an attachment exists only if some skin has
        // it.
        Guarded([&] { Gather(file, 0); });
        for (const Entry& bone : bones_) Guarded([&] { AddBone(*bone.description); });
        for (const Entry& slot : slots_) Guarded([&] { AddSlot(*slot.description); });
        AddSkins();
        for (const Value* slot : slot_descriptions_) Guarded([&] { CheckShown(*slot); });
        for (const Entry& animation : animations_) Guarded([&] { AddAnimation(animation); });
        return std::move(data_);
    }

private:
    using Recipe = SkeletonData::SkinRecipe;

    struct Entry {
        std::string name;
        const Value* description;
        std::vector<const Value*> replaced;  // those of the same name in the files it extends
    };

    // Redefining a name keeps its first place in the list and files the older description under
    // `replaced`, oldest first. After versions A, B and C, `description` is C and `replaced` is A,
    // B.
    static void Put(std::vector<Entry>& entries, const std::string& name, const Value& description) {
        const int index = IndexOf(entries, name);
        if (index == SkeletonData::kNone) return entries.push_back({name, &description});
        Entry& entry = entries[index];
        entry.replaced.push_back(std::exchange(entry.description, &description));
    }

    // Merges a file into what the files that it extends have said.
    void Gather(const Value& file, int depth) {
        Guarded([&] {
            file.AllowOnly({"extends", "sheet", "bones", "slots", "attachments", "skins", "animations"});
        });
        if (const Value* base = file.Find("extends")) {
            // The first file has depth 0, so 17 steps of `extends` pass and a file at depth 17 may
            // not extend another.
            if (depth > kDeepestCopy) base->Fail("the file extends itself");
            Gather(Value::LoadOrReport("skeletons/" + base->Text() + ".yaml"), depth + 1);
        }
        // Goes in front of the base's sheets: SpriteOf takes the first sheet that has the sprite,
        // so a file's own picture wins over one of the same name in its base.
        if (const Value* sheet = file.Find("sheet"))
            data_.sheets_.insert(data_.sheets_.begin(), sheet->Text());
        for (const Value& bone : Part(file, "bones").Items()) Put(bones_, bone.At("name").Text(), bone);
        for (const Value& slot : Part(file, "slots").Items()) Guarded([&] { GatherSlot(slot); });
        attachments_.push_back(&Part(file, "attachments"));
        const auto& skins = Part(file, "skins").Members();
        if (!skins.empty()) data_.first_skin_ = skins.front().key.Text();
        for (const auto& [name, skin] : skins) Put(skins_, name.Text(), skin);
        for (const auto& [name, animation] : Part(file, "animations").Members())
            Put(animations_, name.Text(), animation);
    }

    void GatherSlot(const Value& slot) {
        const std::string& name = slot.At("name").Text();
        const Value* after = slot.Find("after");
        if (!after) return Put(slots_, name, slot);
        // The old entry goes before the new place is looked up, so the index fits the shortened
        // list. Take body, arm, head, with head to come after body: head is erased, body is at 0,
        // and inserting at 1 gives body, head, arm.
        std::erase_if(slots_, [&](const Entry& entry) { return entry.name == name; });
        slots_.insert(slots_.begin() + RequireIndex(slots_, *after, "slot") + 1, {name, &slot});
    }

    void AddBone(const Value& bone) {
        bone.AllowOnly({"name", "parent", "at", "angle", "scale"});
        const Value* parent = bone.Find("parent");
        // A parent is sought among the bones added so far, which keeps parents before children. An
        // unknown one throws before either vector grows, so plain_.bones stays in step with
        // data_.bones_.
        data_.bones_.push_back(
            {bone.At("name").Text(),
             parent ? RequireIndex(data_.bones_, *parent, "earlier bone") : SkeletonData::kNone});
        plain_.bones.push_back({&bone});
    }

    void AddSlot(const Value& slot) {
        slot.AllowOnly({"name", "bone", "show", "color", "order", "after"});
        const std::string& name = slot.At("name").Text();
        // A slot without `show` starts with the attachment of its own name, the name that Attach
        // gives to a single picture.
        const std::string shown = slot.Get("show", name);
        data_.slots_.push_back({name, RequireIndex(data_.bones_, slot.At("bone"), "bone"),
                                slot.Get("order", 0), shown == kNothing ? "" : shown});
        // Kept undecoded, or null if not given, because a colour may hold braces that each skin
        // fills for itself.
        data_.slot_colors_.push_back(slot.Find("color"));
        slot_descriptions_.push_back(&slot);
        plain_.attachments.emplace_back();
    }

    void CheckShown(const Value& slot) const {
        if (const Value* shown = slot.Find("show"))
            AttachmentName(data_.FindSlot(slot.At("name").Text()), *shown);
    }

    std::string AttachmentName(int slot, const Value& name) const {
        if (name.Text() == kNothing) return "";
        if (!data_.HasAttachment(slot, name.Text()))
            name.Fail("unknown attachment " + Log::Quoted(name.Text()));
        return name.Text();
    }

    void AddSkins() {
        // plain_ must be complete before the first RecipeOf copies it. Base files come first, so
        // later ones replace attachments of the same slot and name.
        for (const Value* attachments : attachments_) Attach(plain_, *attachments);
        for (const Entry& skin : skins_) {
            Guarded([&] {
                Recipe recipe = RecipeOf(skin, 0);
                recipe.name = skin.name;
                data_.skins_.push_back(std::move(recipe));
            });
        }
        // Also reached when every skin failed to read: FirstSkin and Dress need one to exist.
        // plain_ still has the name "".
        if (data_.skins_.empty()) data_.skins_.push_back(plain_);
        if (IndexOf(data_.skins_, data_.first_skin_) == SkeletonData::kNone)
            data_.first_skin_ = data_.skins_[0].name;
    }

    Recipe RecipeOf(const Entry& entry, int depth) const {
        Recipe recipe = plain_;
        std::vector<const Value*> descriptions = entry.replaced;
        descriptions.push_back(entry.description);
        // Oldest first, so a skin that a later file redefines is amended, not replaced. `like`
        // with another name starts over from that skin and drops what older descriptions gave;
        // with the skin's own name it changes nothing, since those are applied already.
        for (const Value* skin : descriptions) {
            skin->AllowOnly({"like", "with", "bones", "attachments"});
            if (const Value* like = skin->Find("like"); like && like->Text() != entry.name) {
                if (depth > kDeepestCopy) like->Fail("the skin is like itself");
                recipe = RecipeOf(skins_[RequireIndex(skins_, *like, "skin")], depth + 1);
            }
            for (const auto& [word, text] : Part(*skin, "with").Members())
                recipe.words[word.Text()] = text.Text();
            for (const auto& [name, bone] : Part(*skin, "bones").Members()) {
                bone.AllowOnly({"at", "angle", "scale"});
                recipe.bones[RequireIndex(data_.bones_, name, "bone")].push_back(&bone);
            }
            Attach(recipe, Part(*skin, "attachments"));
        }
        return recipe;
    }

    void Attach(Recipe& recipe, const Value& by_slot) const {
        for (const Value::Member& slot : by_slot.Members()) {
            Guarded([&] {
                auto& attachments = recipe.attachments[RequireIndex(data_.slots_, slot.key, "slot")];
                // A single picture takes the slot's name, while a map without `sprite` names
                // several. `hand: fist` gives the attachment "hand"; `hand: {open: a, closed: b}`
                // gives "open" and "closed".
                if (slot.value.IsScalar() || slot.value.Find("sprite")) {
                    attachments[slot.key.Text()] = &slot.value;
                    return;
                }
                for (const auto& [name, attachment] : slot.value.Members())
                    attachments[name.Text()] = &attachment;
            });
        }
    }

    void AddAnimation(const Entry& entry) {
        SkeletonAnimation animation{entry.name};
        ReadAnimation(animation, entry, 0);
        // Without a length of its own or from `like`, an animation still has 0 and is refused
        // here. Fail throws, so it never reaches the list.
        if (animation.length < kShortestAnimation || animation.length > kLongestAnimation)
            entry.description->Fail("an animation lasts from a frame to an hour");
        data_.animations_.push_back(std::move(animation));
    }

    void ReadAnimation(SkeletonAnimation& animation, const Entry& entry, int depth) const {
        const Value& description = *entry.description;
        description.AllowOnly({"like", "length", "mix", "bones", "slots", "events"});
        // The model is read into the same object first, and this description then overrides it key
        // by key. Unlike a skin, a redefined animation takes nothing from its older version unless
        // it says `like` with its own name.
        if (const Value* like = description.Find("like")) {
            if (depth > kDeepestCopy) like->Fail("the animation is like itself");
            Entry model = animations_[RequireIndex(animations_, *like, "animation")];
            // An animation like itself means the version it replaced. From C with A, B behind it,
            // the model is B with A behind it, and next A with none. The older versions come from
            // `entry`, because the lookup above gives the newest one again.
            if (model.name == entry.name && !entry.replaced.empty()) {
                model = {
                    entry.name, entry.replaced.back(), {entry.replaced.begin(), entry.replaced.end() - 1}};
            }
            ReadAnimation(animation, model, depth + 1);
        }
        animation.length = description.Get("length", animation.length);
        animation.mix = description.Get("mix", animation.mix);
        animation.events = description.Get("events", animation.events);
        for (const Value::Member& bone : Part(description, "bones").Members()) {
            Guarded([&] {
                ReadBoneCurves(animation.bones[RequireIndex(data_.bones_, bone.key, "bone")], bone.value);
            });
        }
        for (const Value::Member& slot : Part(description, "slots").Members()) {
            Guarded(
                [&] { ReadSlotCurves(animation, RequireIndex(data_.slots_, slot.key, "slot"), slot.value); });
        }
    }

    static void ReadBoneCurves(SkeletonAnimation::BoneCurves& curves, const Value& bone) {
        bone.AllowOnly({"x", "y", "angle", "scale", "scale_x", "scale_y"});
        // A curve left out stays as `like` gave it, already converted. y and angle change sign: an
        // angle key of 30 is stored as -30.
        if (const Value* keys = bone.Find("x")) curves.x = ScaledCurve(*keys, kPixel);
        if (const Value* keys = bone.Find("y")) curves.y = ScaledCurve(*keys, -kPixel);
        if (const Value* keys = bone.Find("angle")) curves.angle = ScaledCurve(*keys, -1);
        // An axis's own key wins over `scale`, which wins over the inherited curve. With `scale`
        // and `scale_y` both given, x follows `scale` and y follows `scale_y`.
        curves.scale_x = bone.Get("scale_x", bone.Get("scale", curves.scale_x));
        curves.scale_y = bone.Get("scale_y", bone.Get("scale", curves.scale_y));
    }

    void ReadSlotCurves(SkeletonAnimation& animation, int index, const Value& slot) const {
        slot.AllowOnly({"show", "color", "alpha"});
        SkeletonAnimation::SlotCurves& curves = animation.slots[index];
        if (const Value* keys = slot.Find("show")) {
            curves.show =
                ReadCurve<std::string>(*keys, [&](const Value& name) { return AttachmentName(index, name); });
        }
        curves.color = slot.Get("color", curves.color);
        curves.alpha = slot.Get("alpha", curves.alpha);
    }

    SkeletonData data_;
    std::vector<Entry> bones_, slots_, skins_, animations_;
    std::vector<const Value*> attachments_, slot_descriptions_;
    Recipe plain_;  // what every skin starts from
};

// Fills a recipe's braces and finds its sprites and markers.
class SkinBuilder {
public:
    SkinBuilder(const SkeletonData& data, const SkeletonData::SkinRecipe& recipe)
        : data_(data), recipe_(recipe) {}

    Skin Build() const {
        Skin skin;
        for (const auto& descriptions : recipe_.bones) {
            // Added before the guarded part, so a bone whose description fails keeps the default
            // placement and later bones keep their index.
            Placement& placement = skin.setup_pose.emplace_back();
            Guarded([&] { placement = PlacementOf(descriptions); });
        }
        for (std::size_t i = 0; i < data_.slots_.size(); ++i) {
            Skin::Slot& slot = skin.slots.emplace_back();
            Guarded([&] { slot.color = ColorOf(data_.slot_colors_[i]); });
            for (const auto& entry : recipe_.attachments[i]) {
                // The right side is evaluated first, so a failed attachment leaves no entry under
                // its name.
                Guarded([&] { slot.attachments[entry.first] = AttachmentOf(*entry.second); });
            }
        }
        return skin;
    }

private:
    [[noreturn]] void Fail(const Value& value, const std::string& problem) const {
        value.Fail(recipe_.name.empty() ? problem : problem + " in the skin " + Log::Quoted(recipe_.name));
    }

    std::string Filled(const Value& value) const {
        std::string text = value.Text();
        // With "red" for the word colour, `{colour}_arm` has open 0 and length 7, becomes
        // `red_arm`, and the search goes on at 3. Starting behind the inserted text means that
        // braces within it are not filled again.
        for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
            const std::size_t length = text.find('}', open) - open;
            const std::string word = text.substr(open + 1, length - 1);
            const auto found = recipe_.words.find(word);
            if (found == recipe_.words.end()) Fail(value, "nothing fills {" + word + "}");
            text.replace(open, length + 1, found->second);
            open += found->second.size();
        }
        return text;
    }

    SpriteRef SpriteOf(const Value& value, const std::string& name) const {
        // A name with a colon is tried as it stands first, and is still sought in the sheets if
        // that finds nothing.
        if (name.find(':') != std::string::npos) {
            if (SpriteRef sprite = Sprite::Find(name)) return sprite;
        }
        for (const std::string& sheet : data_.sheets_) {
            if (SpriteRef sprite = Sprite::Find(sheet + ":" + name)) return sprite;
        }
        Fail(value, "unknown sprite " + Log::Quoted(name));
    }

    Vec2 PositionOf(const Value& at) const {
        if (at.IsList()) return at.As<Vec2>() * Vec2(kPixel, -kPixel);
        const std::string text = Filled(at);
        const std::size_t sign = text.find('@');
        if (sign == std::string::npos) at.Fail("expected [x, y] or SPRITE@MARKER");
        const auto marker = SpriteOf(at, text.substr(0, sign))->Marker(text.substr(sign + 1));
        if (!marker) Fail(at, "unknown marker " + Log::Quoted(text));
        return *marker;
    }

    Placement PlacementOf(const std::vector<const Value*>& descriptions) const {
        Placement placement;
        const Value* at = nullptr;  // a marker that is overruled need not exist
        for (const Value* description : descriptions) {
            if (const Value* later = description->Find("at")) at = later;
            // The default is negated too, so a description without an angle leaves it alone: a
            // written 30 is held as -30, handed to Get as 30 and held as -30 again.
            placement.angle = -description->Get("angle", -placement.angle);
            placement.scale = description->Get("scale", placement.scale);
        }
        if (at) placement.position = PositionOf(*at);
        return placement;
    }

    Color ColorOf(const Value* color) const {
        if (!color) return {};
        if (color->IsList()) return color->As<Color>();
        // Parsed anew, so that filled text is decoded like a written value, with the original
        // place passed along for errors. The quotes keep it a string; YAML would take a leading #
        // for a comment.
        return Value::Parse("'" + Filled(*color) + "'", color->Where()).As<Color>();
    }

    Skin::Attachment AttachmentOf(const Value& description) const {
        const Value& sprite = description.IsMap() ? description.At("sprite") : description;
        const std::string name = Filled(sprite);
        // Tested after filling, so a skin's word can be "none" and leave this attachment empty.
        if (name == kNothing) return {};
        if (!description.IsMap()) return {SpriteOf(sprite, name)};
        description.AllowOnly({"sprite", "at", "angle", "scale", "color"});
        return {SpriteOf(sprite, name), PlacementOf({&description}).Transform(),
                ColorOf(description.Find("color"))};
    }

    const SkeletonData& data_;
    const SkeletonData::SkinRecipe& recipe_;
};

const SkeletonData& SkeletonData::Load(const std::string& name) {
    // A map's elements stay put when others are added, so the references handed out remain valid
    // as more files load.
    static std::map<std::string, SkeletonData> loaded;
    const auto found = loaded.find(name);
    if (found != loaded.end()) return found->second;
    return loaded[name] = Read(Value::LoadOrReport("skeletons/" + name + ".yaml"));
}

SkeletonData SkeletonData::Read(const Value& file) {
    return SkeletonReader().Read(file);
}

int SkeletonData::FindBone(std::string_view name) const {
    return IndexOf(bones_, name);
}

int SkeletonData::FindSlot(std::string_view name) const {
    return IndexOf(slots_, name);
}

bool SkeletonData::HasAttachment(int slot, const std::string& name) const {
    // `slot` must be a real index, not kNone. One skin with the name is enough, so the skin being
    // worn may lack it.
    return std::ranges::any_of(skins_,
                               [&](const SkinRecipe& skin) { return skin.attachments[slot].contains(name); });
}

const SkeletonAnimation* SkeletonData::FindAnimation(std::string_view name) const {
    const int index = IndexOf(animations_, name);
    return index == kNone ? nullptr : &animations_[index];
}

std::vector<std::string> SkeletonData::SkinNames() const {
    std::vector<std::string> names;
    for (const SkinRecipe& skin : skins_) names.push_back(skin.name);
    return names;
}

std::shared_ptr<const Skin> SkeletonData::Dress(const std::string& skin) const {
    const SkinRecipe& recipe = skins_.at(IndexOf(skins_, skin));
    auto worn = recipe.worn.lock();
    // The recipe holds only a weak pointer: wearers share one Skin, which is freed with the last
    // of them and built again when next needed. `worn` keeps the new one alive until it is
    // returned.
    if (!worn) recipe.worn = worn = std::make_shared<const Skin>(SkinBuilder(*this, recipe).Build());
    return worn;
}

void Decode(const Value& value, const SkeletonData*& out) {
    const std::string& name = value.Text();
    if (!Assets::Find("skeletons/" + name + ".yaml")) {
        // So that it is reported here, once, rather than by every later call on the skeleton.
        static const Value kNoFile;
        static const SkeletonData kNothing = SkeletonReader().Read(kNoFile);
        out = &kNothing;
        value.Fail("unknown skeleton " + Log::Quoted(name));
    }
    out = &SkeletonData::Load(name);
}

void CheckSkeleton(const std::string& name) {
    Guarded([&] {
        const SkeletonData& data = SkeletonData::Load(name);
        // Loading alone leaves words, sprites and markers unchecked, as only dressing looks them
        // up. The result is not kept, so a skin that nobody wears is built and dropped at once.
        for (const std::string& skin : data.SkinNames()) data.Dress(skin);
    });
}

}  // namespace engine
