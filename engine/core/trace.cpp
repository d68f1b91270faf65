/*
 * Builds records and hands them to the listeners of one shared stream; nothing is stored here.
 */
#include "engine/core/trace.h"

namespace engine::Trace {

std::string Record::Text(std::string_view key) const {
    for (const Field& field : fields) {
        // A field of another type is passed over even when its key matches, so a number or list
        // reads as "".
        const auto* text = std::get_if<std::string>(&field.value);
        if (text && field.key == key) return *text;
    }
    return {};
}

void Write(std::string kind, std::vector<Field> fields) {
    Stream()({std::move(kind), std::move(fields)});
}

void Call(std::string service, std::string name, std::vector<std::string> args) {
    Write("call", {{"service", std::move(service)}, {"name", std::move(name)}, {"args", std::move(args)}});
}

Event<const Record&>& Stream() {
    static Event<const Record&> stream;
    return stream;
}

}  // namespace engine::Trace
