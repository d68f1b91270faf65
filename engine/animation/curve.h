#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/time.h"
#include "engine/scene/decode.h"

namespace engine {

// A value keyed over time, for skeletons and clips. Files write a list of keys, each
// [seconds, value] or [seconds, value, ease].
template <class T>
struct Curve {
    struct Key {
        float time = 0;
        T value{};
        Ease ease = Ease::InOutSine;  // of the way to this key
    };

    bool IsEmpty() const { return keys.empty(); }
    float Length() const { return keys.empty() ? 0 : keys.back().time; }

    // Blends between keys; the first and the last value hold outside them. Needs a key.
    T At(float time) const {
        const auto next = FirstAfter(time);
        if (next == keys.begin()) return next->value;
        const Key& last = *std::prev(next);
        if (next == keys.end()) return last.value;
        return Lerp(last.value, next->value,
                    Eased(next->ease, (time - last.time) / (next->time - last.time)));
    }

    // For values that cannot blend: the latest one reached, or none before the first key.
    const T* Reached(float time) const {
        const auto next = FirstAfter(time + Time::kTolerance);
        return next == keys.begin() ? nullptr : &std::prev(next)->value;
    }

    // Visits the values passed in (from, to], in order. A positive `period` repeats the keys.
    template <class Visit>
    void ForEachPassed(double from, double to, double period, Visit visit) const {
        from += Time::kTolerance;
        to += Time::kTolerance;
        const auto lap_of = [period](double time) {
            return period > 0 ? static_cast<int>(time / period) : 0;
        };
        for (int lap = lap_of(std::max(from, 0.0)); lap <= lap_of(to); ++lap) {
            for (const Key& key : keys) {
                const double time = lap * period + key.time;
                if (time > from && time <= to) visit(key.value);
            }
        }
    }

    auto FirstAfter(float time) const { return std::ranges::upper_bound(keys, time, {}, &Key::time); }

    std::vector<Key> keys;
};

// Adds a key, [seconds, value] or [seconds, value, ease], after the curve's others; `time_of` and
// `read` turn its parts into its time and a T. Throws ContentError, and then adds nothing.
template <class T, class ReadTime, class Read>
void ReadKey(Curve<T>& curve, const Value& key, ReadTime time_of, Read read) {
    const auto& parts = key.Items();
    if (parts.size() != 2 && parts.size() != 3)
        key.Fail("a key is [seconds, value] or [seconds, value, ease]");
    const float time = time_of(parts[0]);
    if (time < curve.Length()) key.Fail("keys must be in the order of their times");
    typename Curve<T>::Key added{time, read(parts[1])};
    if (parts.size() == 3) added.ease = parts[2].As<Ease>();
    curve.keys.push_back(std::move(added));
}

// `read` turns the value of a key into a T.
template <class T, class Read>
Curve<T> ReadCurve(const Value& list, Read read) {
    Curve<T> curve;
    const auto time_of = [](const Value& time) { return time.As<float>(); };
    for (const Value& key : list.Items()) ReadKey(curve, key, time_of, read);
    return curve;
}

template <class T>
void Decode(const Value& value, Curve<T>& out) {
    out = ReadCurve<T>(value, [](const Value& item) { return item.As<T>(); });
}

}  // namespace engine
