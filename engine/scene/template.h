#pragma once

#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/scene/value.h"

namespace engine {

// An object tree described in "templates/PATH.yaml". Cheap to copy, valid for the whole run.
class Template {
public:
    Template() = default;
    static Template Find(const std::string& path);  // empty when there is no such file

    explicit operator bool() const { return !path_.empty(); }
    const std::string& Path() const { return path_; }
    const Value& Description() const;

    // Builds a copy under `parent` (or in the active scene) with the template's local placement, or
    // at a world position. Its creation and enable hooks have run when this returns.
    Object& Instantiate(Object* parent = nullptr, std::optional<Vec3> position = {}) const;
    // Builds and discards a copy without running it; faults are logged.
    void Check() const;
    // Throws the ContentError of the first damaged file among the templates that `value` names,
    // and those that they name in turn, so that a scene is refused rather than built with a hole.
    // Any text of the value may name one, as a component's field of templates does.
    static void CheckNamedIn(const Value& value);
    // Throws the ContentError of a refused place of `object` or its children, unless a template
    // places that object instead: one left at its parent's origin lies over others, and a visit stalls.
    // A number of a place that a parameter gives is checked at each use of the template, with what
    // the use gives, and blamed where it was written.
    static void CheckPlaced(const Value& object);

private:
    std::string path_;
};

void Decode(const Value& value, Template& out);

}  // namespace engine
