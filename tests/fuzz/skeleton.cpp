// A skeleton file, read and dressed in every skin, as CheckSkeleton does.
#include "engine/animation/skeleton_data.h"
#include "tests/fuzz/support.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Start();
    ReportFaults([&] {
        const Value file = Value::Parse(fuzz::Text(data, size), "skeletons/fuzz.yaml");
        const SkeletonData skeleton = SkeletonData::Read(file);
        for (const std::string& skin : skeleton.SkinNames()) skeleton.Dress(skin);
    });
    return 0;
}
