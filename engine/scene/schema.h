#pragma once

#include <ranges>

#include "engine/core/numbers.h"
#include "engine/scene/decode.h"

namespace engine {

// What a number may sensibly be, stated beside the value in Describe:
//
//     schema.Optional("fade", fade, kSeconds);
//
// A value outside it is an error with the file's line, and the field keeps its default. A list or
// a pair of numbers is checked number by number.
struct Range {
    double least;
    double most;
    bool on_size = false;  // the sign is a direction: the range holds for the number's size

    bool Holds(double number) const {
        const double size = on_size && number < 0 ? -number : number;
        return size >= least && size <= most;  // false for nan
    }
};
inline constexpr Range kSeconds{0, 60};  // a wait, fade or run: a child gives up long before a minute
// How long a move lasts, or a wait that comes round again, such as a hint's: at least a frame, since
// one of no length would come round within the frame for ever.
inline constexpr Range kLasting{1.0 / 60, 60};
inline constexpr Range kCount{0, 1000};  // how many of a thing, or how many a second
// A move's speed in units a second: a scene is some 30 units across, crossed within a minute.
inline constexpr Range kUnitsASecond{0.5, 1000};
// How many times as fast as written a clip plays: slower, one that a visit waits for could outlast a
// child; faster, its rounds would be beyond counting.
inline constexpr Range kTimesAsFast{0.01, 1000};
inline constexpr Range kShare{0, 1};          // a part of a whole, such as a volume
inline constexpr Range kSize{0, 10000};       // a size or distance, in units or pixels
inline constexpr Range kExtent{0.01, 10000};  // a size that must be there to be touched or seen
// A position or scale, in units or pixels: far inside a float's, so that sums of them stay exact enough.
inline constexpr Range kPlace{-10000, 10000};
// The same range for the number's size, whatever its sign.
constexpr Range EitherWay(Range range) {
    range.on_size = true;
    return range;
}

// "'v' is outside the range A to B": the one wording of a number that its range refuses. `given` is the
// number as its file writes it, quoted.
std::string OutsideRange(std::string_view given, Range range);

// Handed to Describe, where a class lists its scene values and callable operations:
//
//     void Pump::Describe(Schema& schema) {
//         schema.Required("needle", needle);
//         schema.Optional("speed", speed);
//         schema.Operation("Stop", this, &Pump::Stop);
//     }
//
// A plain struct with such a Describe is read from a nested map.
class Schema {
public:
    // Reads `values` into `target`, logging each bad, missing or unknown key.
    template <class T>
    static void Read(const Value& values, T& target) {
        Schema schema(values);
        target.Describe(schema);
        schema.ReportUnknownKeys();
    }

    template <class T>
    void Required(std::string_view key, T& field) {
        Field(key, true, &field, &DecodeInto<T>);
    }
    // The field keeps its default when the key is absent.
    template <class T>
    void Optional(std::string_view key, T& field) {
        Field(key, false, &field, &DecodeInto<T>);
    }
    template <class T>
    void Required(std::string_view key, T& field, Range range) {
        Bounded<T> bounded{field, range};
        Field(key, true, &bounded, &DecodeBounded<T>);
    }
    template <class T>
    void Optional(std::string_view key, T& field, Range range) {
        Bounded<T> bounded{field, range};
        Field(key, false, &bounded, &DecodeBounded<T>);
    }

    // The value read as T; fails unless each of its numbers is within the range. A number of a list
    // is blamed where it was written, which for a template's argument is the file that gave it.
    template <class T>
    static T ReadWithin(const Value& value, Range range) {
        T read = value.As<T>();
        CheckListedWithin(value, range);
        ForEachNumber(read, [&](double number) { CheckWithin(value, number, range); });
        return read;
    }

    template <class Owner, class Class, class Result>
    void Operation(std::string_view name, Owner* owner, Result (Class::*method)()) {
        if (Wants(name, false)) found_ = {owner, method};
    }
    template <class Owner, class Class, class Result, class Argument>
    void Operation(std::string_view name, Owner* owner, Result (Class::*method)(Argument)) {
        if (!Wants(name, true)) return;
        const auto argument = argument_->As<std::decay_t<Argument>>();
        found_ = {owner, [owner, method, argument] { (owner->*method)(argument); }};
    }

    // The operation of that name on a component of the object, bound to its argument, or an empty
    // action. Every object has "SetActive".
    static Action FindOperation(Object& object, std::string_view name, const Value* argument = nullptr);

private:
    using Decoder = void (*)(const Value&, void*);

    explicit Schema(const Value& values) : values_(&values) {}
    Schema(std::string_view operation, const Value* argument) : operation_(operation), argument_(argument) {}

    template <class T>
    static void DecodeInto(const Value& value, void* field) {
        Decode(value, *static_cast<T*>(field));
    }

    template <class T>
    struct Bounded {
        T& field;
        Range range;
    };
    // The field changes only when every number of the value is within the range.
    template <class T>
    static void DecodeBounded(const Value& value, void* target) {
        auto& bounded = *static_cast<Bounded<T>*>(target);
        bounded.field = ReadWithin<T>(value, bounded.range);
    }
    template <class T, class Check>
    static void ForEachNumber(const T& read, Check check) {
        if constexpr (std::is_arithmetic_v<T>) {
            check(static_cast<double>(read));
        } else if constexpr (requires { read.min, read.max; }) {
            check(read.min), check(read.max);
        } else if constexpr (requires { read.has_value(); }) {
            if (read) ForEachNumber(*read, check);
        } else if constexpr (std::ranges::range<T>) {
            for (const auto& item : read) ForEachNumber(item, check);
        } else {
            for (int i = 0; i < read.length(); ++i) check(read[i]);  // a vector of glm
        }
    }
    static void CheckWithin(const Value& value, double number, Range range);
    // Each number of a list, at any depth, such as a point of a list of points.
    static void CheckListedWithin(const Value& value, Range range);
    void Field(std::string_view key, bool required, void* field, Decoder decode);
    void ReportUnknownKeys() const;
    bool Wants(std::string_view name, bool takes_argument) const {
        return !values_ && name == operation_ && takes_argument == (argument_ != nullptr);
    }

    const Value* values_ = nullptr;  // none while an operation is looked up
    std::vector<std::string> known_keys_;
    std::string_view operation_;
    const Value* argument_ = nullptr;
    Action found_;
};

template <class T>
requires requires(T& target, Schema& schema) {
    target.Describe(schema);
}
void Decode(const Value& value, T& out) {
    Schema::Read(value, out);
}

}  // namespace engine
