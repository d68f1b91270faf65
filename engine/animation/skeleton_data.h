#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/render/sprite.h"

// A file of docs/skeletons.md, turned from the drawing's coordinates into the engine's.
namespace engine {

struct Placement {
    Vec2 position{0};
    float angle = 0;
    Vec2 scale{1};

    Affine Transform() const { return Affine::From(position, angle, scale); }
};

struct SkeletonAnimation {
    // Relative to the setup pose.
    struct BoneCurves {
        Curve<float> x, y, angle, scale_x, scale_y;
    };
    struct SlotCurves {
        Curve<std::string> show;
        Curve<Color> color;
        Curve<float> alpha;
    };

    std::string name;
    float length = 0;
    float mix = 0;
    std::map<int, BoneCurves> bones;  // by index
    std::map<int, SlotCurves> slots;
    Curve<std::string> events;
};

// Everything that depends on the skin. It keeps its pictures in memory.
struct Skin {
    struct Attachment {
        SpriteRef sprite;  // empty: nothing
        Affine transform;
        Color color;
    };
    struct Slot {
        Color color;
        std::map<std::string, Attachment> attachments;
    };

    std::vector<Placement> setup_pose;  // by bone
    std::vector<Slot> slots;
};

// Shared by all skeletons of one file and kept for the run.
class SkeletonData {
public:
    static constexpr int kNone = -1;

    struct Bone {
        std::string name;
        int parent = kNone;
    };
    struct Slot {
        std::string name;
        int bone = 0;
        int order = 0;
        std::string shown;  // at the start; "" is nothing
    };

    // "skeletons/NAME.yaml". Faults within the file are logged once; a damaged or missing file gives an
    // empty skeleton.
    static const SkeletonData& Load(const std::string& name);
    // The same for a file already parsed, kept by nobody; it refers into `file`, which must outlive it.
    static SkeletonData Read(const Value& file);

    const std::vector<Bone>& Bones() const { return bones_; }  // parents first
    const std::vector<Slot>& Slots() const { return slots_; }  // back to front
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    bool HasAttachment(int slot, const std::string& name) const;  // in any skin

    const std::vector<SkeletonAnimation>& Animations() const { return animations_; }
    const SkeletonAnimation* FindAnimation(std::string_view name) const;

    // A file without skins has one, named "".
    std::vector<std::string> SkinNames() const;
    const std::string& FirstSkin() const { return first_skin_; }
    // Looks its sprites up unless somebody wears it already; faults are logged.
    std::shared_ptr<const Skin> Dress(const std::string& skin) const;

private:
    friend class SkeletonReader;
    friend class SkinBuilder;

    // What the files say about a skin, braces not yet filled.
    struct SkinRecipe {
        std::string name;
        std::map<std::string, std::string> words;
        std::vector<std::vector<const Value*>> bones;  // later descriptions amend earlier ones
        std::vector<std::map<std::string, const Value*>> attachments;
        mutable std::weak_ptr<const Skin> worn;
    };

    std::vector<std::string> sheets_;  // of the file, then of those it extends
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<const Value*> slot_colors_;
    std::vector<SkinRecipe> skins_;
    std::string first_skin_;
    std::vector<SkeletonAnimation> animations_;
};

void Decode(const Value& value, const SkeletonData*& out);  // the file's name

// Logs each fault of the file, in all of its skins, with file and line.
void CheckSkeleton(const std::string& name);

}  // namespace engine
