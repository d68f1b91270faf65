/*
 * Runs Describe in one of two modes. With values, each listed key is decoded into its field, and
 * keys that were never listed are reported afterwards. Without them, fields are skipped and
 * Describe only serves to find an operation by name.
 */
#include "engine/scene/schema.h"

#include <algorithm>

namespace engine {

void Schema::Field(std::string_view key, bool required, void* field, Decoder decode) {
    if (!values_) return;
    // Noted before decoding, so a key whose value is refused is not also reported as unknown.
    known_keys_.emplace_back(key);
    ReportFaults([&] {
        if (const Value* value = required ? &values_->At(key) : values_->Find(key)) decode(*value, field);
    });
}

void Schema::CheckWithin(const Value& value, double number, Range range) {
    if (range.Holds(number)) return;
    // A list has no single text to quote, so the number itself is shown.
    const std::string given = value.IsScalar() ? Log::Quoted(value.Text()) : fmt::format("{:g}", number);
    value.Fail(OutsideRange(given, range));
}

void Schema::CheckListedWithin(const Value& value, Range range) {
    if (!value.IsList()) return;
    for (const Value& item : value.Items()) {
        const auto number = item.IsScalar() ? NumberFrom<double>(item.Text()) : std::nullopt;
        // An item that is no number is passed over; a nested list is handled by the call below.
        if (number) CheckWithin(item, *number, range);
        CheckListedWithin(item, range);
    }
}

std::string OutsideRange(std::string_view given, Range range) {
    return fmt::format("{} is outside the range {:g} to {:g}{}", given, range.least, range.most,
                       range.on_size ? " in size, either way" : "");
}

void Schema::ReportUnknownKeys() const {
    for (const auto& [key, value] : values_->Members()) {
        if (std::ranges::find(known_keys_, key.Text()) != known_keys_.end()) continue;
        Log::Error(fmt::format("{}: unknown key {} (known: {})", key.Where(), Log::Quoted(key.Text()),
                               fmt::join(known_keys_, ", ")));
    }
}

Action Schema::FindOperation(Object& object, std::string_view name, const Value* argument) {
    Schema schema(name, argument);
    for (Component* component : object.Components()) {
        component->Describe(schema);
        if (schema.found_) return schema.found_;
    }
    // Tried last, so a component's own matching SetActive wins.
    schema.Operation("SetActive", &object, &Object::SetActive);
    return schema.found_;
}

}  // namespace engine
