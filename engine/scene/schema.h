#pragma once

#include "engine/scene/decode.h"

namespace engine {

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
