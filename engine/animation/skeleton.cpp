// A skeleton's life and its slots. See also skeleton_tracks.cpp and skeleton_pose.cpp.
#include "engine/animation/skeleton.h"

#include "engine/core/errors.h"
#include "engine/core/roster.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

// Reports a bad name in a scene with its file and line.
template <class Step>
void Blaming(const Value& value, Step step) {
    // The scene left this value out, so what Use has set stands.
    if (value.IsNull()) return;
    Guarded([&] {
        try {
            step();
        } catch (const ArgumentException& error) {
            value.Fail(error.what());
        }
    });
}

}  // namespace

void Skeleton::Describe(Schema& schema) {
    Renderer::Describe(schema);
    schema.Required("file", data_);
    schema.Optional("skin", authored_.skin);
    schema.Optional("animation", authored_.animation);
    schema.Optional("loop", authored_.loop);
    schema.Optional("attachments", authored_.attachments);
    schema.Optional("color", color);
    schema.Optional("flip_x", flip_x);
    schema.Optional("time_scale", time_scale, kTimesAsFast);
    schema.Operation("SetSkin", this, &Skeleton::SetSkin);
}

void Skeleton::OnLoaded() {
    const Authored authored = std::exchange(authored_, {});
    if (!data_) return;
    // Comes first, since it resets the skin name and every slot, which the steps below then
    // change.
    Use(*data_);

    Blaming(authored.skin, [&] { SetSkin(authored.skin.Text()); });
    for (const Value::Member& slot : authored.attachments.Members()) {
        Blaming(slot.key, [&] {
            // The scene's "none" becomes "", which is how a slot's state says that it shows
            // nothing.
            SetAttachment(slot.key.Text(), slot.value.Text() == "none" ? "" : slot.value.Text());
        });
    }
    Blaming(authored.animation, [&] { SetAnimation(0, authored.animation.Text(), authored.loop); });
}

void Skeleton::OnEnable() {
    Renderer::OnEnable();
    Roster<Skeleton>::Join(*this);
}

void Skeleton::OnDisable() {
    Roster<Skeleton>::Leave(*this);
    Renderer::OnDisable();
}

void Skeleton::AdvanceAll() {
    // Walks a copy, so skeletons may join or leave the roster during an Advance without upsetting
    // the loop. IsRunning is asked at each one's turn, not when the copy is made.
    for (Skeleton* skeleton : std::vector(Roster<Skeleton>::All())) {
        if (skeleton->IsRunning()) skeleton->Advance(Time::Delta() * skeleton->time_scale);
    }
}

// slots_ gets one state per slot of the data, in the same order, so an index from SlotOf serves
// both. Colour and alpha start unset, which leaves the skin's colour in force.
void Skeleton::Use(const SkeletonData& data) {
    data_ = &data;
    skin_name_ = data.FirstSkin();
    slots_.clear();
    for (const SkeletonData::Slot& slot : data.Slots()) slots_.push_back({slot.shown});
}

const SkeletonData& Skeleton::Data() const {
    if (!data_) throw ContentError(Owner().Path() + ": the skeleton has no file");
    return *data_;
}

void Skeleton::SetSkin(const std::string& skin) {
    if (std::ranges::count(Data().SkinNames(), skin) == 0)
        throw ArgumentException("Skin not found: " + skin, "skin");
    skin_name_ = skin;
    // With no skin dressed yet, noting the name is enough.
    if (skin_) skin_ = Data().Dress(skin);  // while the old skin still holds the pictures they share
}

int Skeleton::SlotOf(const std::string& name) const {
    const int slot = Data().FindSlot(name);
    if (slot == SkeletonData::kNone) throw ArgumentException("Slot not found: " + name, "slot");
    return slot;
}

void Skeleton::SetAttachment(const std::string& slot, const std::string& attachment) {
    const int index = SlotOf(slot);
    // HasAttachment asks all skins, so a name that the present skin lacks is accepted and stays
    // for a later SetSkin.
    if (!attachment.empty() && !Data().HasAttachment(index, attachment)) {
        throw ArgumentException("Attachment not found: " + attachment + ", for slot: " + slot, "attachment");
    }
    slots_[index].attachment = attachment;
}

const std::string& Skeleton::Attachment(const std::string& slot) const {
    return slots_[SlotOf(slot)].attachment;
}

void Skeleton::SetSlotColor(const std::string& slot, Color slot_color) {
    SlotState& state = slots_[SlotOf(slot)];
    state.color = slot_color;
    // A leftover alpha would win over the new colour's own in ColorOfSlot: with 0.2 left, a colour
    // of alpha 1 would still come out at 0.2.
    state.alpha.reset();
}

Color Skeleton::SlotColor(const std::string& slot) const {
    return ColorOfSlot(SlotOf(slot));
}

// A colour that was set goes before the skin's, and a separate alpha replaces only the alpha of
// either. Worn is asked only if no colour was set.
Color Skeleton::ColorOfSlot(int slot) const {
    const SlotState& state = slots_[slot];
    const Color tint = state.color ? *state.color : Worn().slots[slot].color;
    return tint.WithAlpha(state.alpha.value_or(tint.a));
}

}  // namespace engine
