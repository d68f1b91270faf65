/*
 * Shapes the way between two keys. Each family defines its "in" curve alone, and Eased derives
 * "out" and "in-out" by mirroring it. Eased and Decode both rely on the enumeration running family
 * by family, in the order of kFamilies and kDirections, so a new family must be added to both at
 * the same place.
 */
#include "engine/animation/ease.h"

#include <array>
#include <cmath>
#include <map>
#include <numbers>

#include "engine/scene/value.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Goes below 0 before it rises: at 0.5 it gives about -0.088.
float Back(float t) {
    constexpr float kOvershoot = 1.70158f;  // swings a tenth of the way past the end
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    // The swing doubles with each tenth of t and reaches exactly 1 at the end.
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

// Hops of a ball, each twice as long as the one before; the last stops at its top.
float Bounce(float t) {
    // The hops span 0.25, 0.5 and 1, and half of the last adds 1, which makes 2.75.
    constexpr float kSpan = 2.75f;
    const float x = t * kSpan;
    float hop_start = 0;
    float half_hop = 0.125f;
    while (half_hop < 1 && x > hop_start + 2 * half_hop) {
        hop_start += 2 * half_hop;
        half_hop *= 2;
    }
    // At t = 0.5, x is 1.375, in the hop that starts at 0.75 with a half of 0.5. That is 0.125
    // past its top, so the height is 0.25 - 0.015625, about 0.234.
    const float from_top = x - hop_start - half_hop;
    return half_hop * half_hop - from_top * from_top;
}

struct Family {
    const char* name;
    float (*in)(float t);
};

// In the order of the enumeration, where each family has its three directions.
constexpr std::array<Family, 7> kFamilies{{
    {"sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"quad", [](float t) { return t * t; }},
    {"cubic", [](float t) { return t * t * t; }},
    {"circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"back", Back},
    {"elastic", Elastic},
    {"bounce", Bounce},
}};
constexpr std::array<const char*, 3> kDirections{"in-", "out-", "in-out-"};
constexpr std::size_t kFirstCurved = static_cast<std::size_t>(Ease::InSine);

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are exact for every ease, though a curve such as Elastic does not quite start at 0.
    // Step stays at 0 until the very end.
    if (t >= 1) return 1;
    if (t <= 0 || ease == Ease::Step) return 0;
    if (ease == Ease::Linear) return t;

    // The fifth index, for one, gives 5 / 3 = 1, quad, and 5 % 3 = 2, in-out.
    const std::size_t index = static_cast<std::size_t>(ease) - kFirstCurved;
    const auto in = kFamilies[index / kDirections.size()].in;
    switch (index % kDirections.size()) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        // Two half-size copies, the second turned about the middle: quad gives 0.125 at 0.25 and
        // 0.875 at 0.75.
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

void Decode(const Value& value, Ease& out) {
    static const auto kByName = [] {
        std::map<std::string, Ease> eases{{"linear", Ease::Linear}, {"step", Ease::Step}};
        std::size_t next = kFirstCurved;
        for (const Family& family : kFamilies) {
            // A std::string, since two plain character pointers could not be joined with +.
            for (const std::string direction : kDirections) {
                eases[direction + family.name] = static_cast<Ease>(next++);
            }
        }
        return eases;
    }();
    const auto found = kByName.find(value.Text());
    if (found == kByName.end()) value.Fail("unknown ease " + Log::Quoted(value.Text()));
    out = found->second;
}

}  // namespace engine
