// A skeleton file, read and dressed in every skin, as CheckSkeleton does; then each animation is played
// on a puppet in every skin, once and looping, and posed at a few moments, as the game draws it.
#include "engine/animation/skeleton.h"
#include "tests/fuzz/support.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Start();
    ReportFaults([&] {
        const Value file = Value::Parse(fuzz::Text(data, size), "skeletons/fuzz.yaml");
        const SkeletonData skeleton = SkeletonData::Read(file);
        for (const std::string& skin : skeleton.SkinNames()) skeleton.Dress(skin);
        fuzz::InScratchScene([&](Scene& scene) {
            auto& puppet = World::CreateDormant("Puppet", nullptr, scene).Add<Skeleton>(skeleton);
            for (const std::string& skin : skeleton.SkinNames()) {
                puppet.SetSkin(skin);
                for (const SkeletonAnimation& animation : skeleton.Animations()) {
                    for (const bool loop : {false, true}) {
                        puppet.SetAnimation(0, &animation, loop);
                        puppet.AddAnimation(1, &animation, !loop, 0.2f);
                        for (const float seconds : {0.0f, 0.1f, 0.5f, 2.0f, 9.0f}) {
                            puppet.Advance(seconds);
                            puppet.Bounds();
                            for (std::size_t bone = 0; bone < skeleton.Bones().size(); ++bone)
                                puppet.BoneTransform(static_cast<int>(bone));
                            for (const SkeletonData::Slot& slot : skeleton.Slots())
                                puppet.SlotColor(slot.name);
                        }
                    }
                }
            }
        });
    });
    return 0;
}
