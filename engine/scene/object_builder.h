#pragma once

#include <map>

#include "engine/core/world.h"
#include "engine/scene/template.h"

namespace engine {

// Turns descriptions into dormant objects, ready for World::Wake. A fault in the description is
// logged with its file and line, and the rest is still built.
class ObjectBuilder {
public:
    static std::vector<Object*> BuildScene(const Value& objects, Scene& scene);
    static Object& BuildTemplate(const Template& source, Object* parent, Scene& scene);
    // The same for a template's file already parsed; `name` names the root.
    static Object& BuildTemplate(const Value& file, std::string name, Object* parent, Scene& scene);

private:
    using Arguments = std::map<std::string, Value>;

    // The file being read: its template's root (none for a scene) and the values of its parameters.
    struct Source {
        Object* root = nullptr;
        Arguments arguments;
    };
    // A component waits for its values until the whole tree stands and every override is known.
    struct Unread {
        std::string key;
        Component* component;
        Value values;
    };

    explicit ObjectBuilder(Scene& scene) : scene_(scene) {}

    Object& Build(const Value& description, Object* parent, const Source& source);
    void Fill(Object& object, const Value& description, const Source& source);
    void FillFromTemplate(Object& object, const Value& file, const Value* arguments);
    void Apply(Object& object, const Value::Member& member, const Source& source);
    void AddComponentValues(Object& object, const Value& key, Value values);
    void Finish(const std::vector<Object*>& roots);

    static Value Bind(Value value, Object& self, const Source& source);
    static void Substitute(Value& value, Object& self, const Source& source);

    Scene& scene_;
    std::map<Object*, std::vector<std::size_t>> unread_by_object_;
    std::vector<Unread> unread_;
    int template_depth_ = 0;
};

}  // namespace engine
