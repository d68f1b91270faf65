/*
 * Converts values of a content file into numbers, vectors, colours, enums and actions. The
 * composite types take their parts through Value::As and add checks of their own shape.
 * Value::Fail throws, so the code after a failed check can count on good input.
 */
#include "engine/scene/decode.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

template <class Number>
void DecodeNumber(const Value& value, Number& out, const char* kind) {
    const auto number = NumberFrom<Number>(value.Text());
    if (!number) value.Fail(fmt::format("{} is not {}", Log::Quoted(value.Text()), kind));
    // Reached only with a valid number, so `out` keeps its old value after a failure.
    out = *number;
}

Color DecodeHexColor(const Value& value) {
    // Six digits get an opaque alpha: "#FF8000" becomes "#FF8000FF", which gives the bytes 255,
    // 128, 0 and 255.
    const std::string digits = value.Text() + (value.Text().size() == 7 ? "FF" : "");
    const bool is_hex = digits.size() == 9 && digits[0] == '#';
    const auto number = is_hex ? NumberFrom<unsigned>(digits.substr(1), 16) : std::nullopt;
    if (!number) value.Fail(fmt::format("{} is not a colour", Log::Quoted(value.Text())));
    const unsigned rgba = *number;
    return Color::FromBytes(rgba >> 24, rgba >> 16 & 255, rgba >> 8 & 255, rgba & 255);
}

}  // namespace

void Decode(const Value& value, bool& out) {
    // Only these exact spellings count; "True", "yes" and "1" fail.
    if (value.Text() != "true" && value.Text() != "false") value.Fail("expected true or false");
    out = value.Text() == "true";
}

void Decode(const Value& value, int& out) {
    DecodeNumber(value, out, "a whole number");
}

void Decode(const Value& value, std::int64_t& out) {
    DecodeNumber(value, out, "a whole number");
}

void Decode(const Value& value, float& out) {
    DecodeNumber(value, out, "a number");
}

void Decode(const Value& value, double& out) {
    DecodeNumber(value, out, "a number");
}

void Decode(const Value& value, std::string& out) {
    out = value.Text();
}

void Decode(const Value& value, Vec2& out) {
    // A single 2 gives (2, 2); otherwise the list must have exactly two numbers.
    if (value.IsScalar()) {
        out = Vec2(value.As<float>());
        return;
    }
    const auto [x, y] = value.As<std::array<float, 2>>();
    out = {x, y};
}

void Decode(const Value& value, Vec3& out) {
    // Read as a vector because an array would accept one length only; a missing z becomes 0.
    const auto numbers = value.As<std::vector<float>>();
    if (numbers.size() != 2 && numbers.size() != 3) value.Fail("expected [x, y] or [x, y, z]");
    out = {numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : 0};
}

void Decode(const Value& value, Color& out) {
    // An unquoted #FF0000 is a comment in YAML and leaves null here, hence the hint in the
    // message.
    if (value.IsNull()) value.Fail("expected a colour (without quotes, # starts a comment)");
    if (value.IsScalar()) {
        out = DecodeHexColor(value);
        return;
    }
    const auto [r, g, b, a] = value.As<std::array<float, 4>>();
    out = {r, g, b, a};
}

void Decode(const Value& value, Rect& out) {
    const auto [x, y, width, height] = value.As<std::array<float, 4>>();
    // Turns a size into a corner: [1, 2, 3, 4] spans (1, 2) to (4, 6).
    out = {{x, y}, {x + width, y + height}};
}

void Decode(const Value& value, Action& out) {
    // Refuses other keys, so that a misspelt "with" does not pass for a call without an argument.
    value.AllowOnly({"on", "call", "with"});
    const Value* on = value.Find("on");
    // The path is resolved now and not when the action runs, so the target must already exist.
    // ObjectBuilder::Finish sees to this by reading components after all objects are built.
    Object& target = on ? on->ResolveObject() : value.WrittenOn();
    const std::string& name = value.At("call").Text();
    const Value* argument = value.Find("with");
    // The presence of an argument takes part in the choice, so a known name can still fail.
    out = Schema::FindOperation(target, name, argument);
    if (!out) {
        value.Fail(fmt::format("{} has no operation {} {} an argument", Log::Quoted(target.Path()),
                               Log::Quoted(name), argument ? "with" : "without"));
    }
}

int DecodeEnum(const Value& value, const EnumTable& table) {
    if (const auto number = table.ValueOf(value.Text())) return *number;
    std::vector<std::string> names;
    // The message lists the names that would have been accepted.
    for (const auto& entry : table.Entries()) names.push_back(entry.name);
    value.Fail(fmt::format("{} is none of {}", Log::Quoted(value.Text()), fmt::join(names, ", ")));
}

void FailMissingComponent(const Value& path, const std::type_info& type) {
    path.Fail(fmt::format("{} has no {}", Log::Quoted(path.Text()), Log::ShortTypeName(type)));
}

}  // namespace engine
