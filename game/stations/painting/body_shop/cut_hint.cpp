#include "game/stations/painting/body_shop/cut_hint.h"

namespace game {

void CutHint::Describe(Schema& schema) {
    schema.Required("line", line);
}

// A point a frame is a little over two units a second.
Routine CutHint::Trace() {
    const std::vector<Vec2> way = line->UncutTrack();
    while (!way.empty()) {
        for (const Vec2& point : way) {
            Owner().SetPosition(Vec3(point, 0));
            co_await Wait::NextFrame();
        }
    }
}

}  // namespace game
