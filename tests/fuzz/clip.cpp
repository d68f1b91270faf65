// A clip file, bound to a small tree and shown at a few times.
#include "engine/animation/clip.h"
#include "engine/scene/object_builder.h"
#include "tests/fuzz/support.h"

using namespace engine;

namespace {

// A root and a child with what the channels of the game's clips key.
constexpr const char* kTree = R"(
- name: Root
  SpriteRenderer: {sprite: "fx/brushes:round_20"}
  UiRect: {}
  UiImage: {}
  children:
    - {name: Hand, SpriteRenderer: {}, UiRect: {}, UiImage: {}, children: [{name: Tip}]}
)";

Object& Root() {
    static Object& root = [&]() -> Object& {
        static const Value tree = Value::Parse(kTree, "tree");
        return *ObjectBuilder::BuildScene(tree, World::AddScene("Clip")).front();
    }();
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Start();
    ReportFaults([&] {
        const Value file = Value::Parse(fuzz::Text(data, size), "clips/fuzz.yaml");
        Clip clip(file, Root());
        clip.Remember();
        for (const double time : {0.0, 0.4, 1.5, 7.0}) {
            clip.Show(time);
            clip.CallsBetween(0, time);
        }
        clip.Restore();
    });
    return 0;
}
