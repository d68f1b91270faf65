#include "engine/scene/template.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/scene/assets.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

std::string FileOf(const std::string& path) {
    return "templates/" + path + ".yaml";
}

constexpr int kMaxDepth = 16;  // as deep as the builder goes: a template that contains itself ends

// The values of a template's parameters at one use of it: what the use gives, else the defaults.
using Arguments = std::map<std::string, const Value*>;

bool NamesParameter(const Value& value) {
    if (!value.IsScalar()) return false;
    const std::string& text = value.Text();
    return (text.size() > 1 && text[0] == '$') || text.find("${") != std::string::npos;
}

// The value that a parameter's name stands for, the value itself where it names none, or null where
// it names one that is not given, or given as none (a default that each use replaces), or is part of
// a text: the builder tells those.
const Value* Bound(const Value& value, const Arguments& arguments) {
    if (!NamesParameter(value)) return &value;
    const std::string& text = value.Text();
    if (text.find("${") != std::string::npos) return nullptr;
    const auto found = arguments.find(text.substr(1));
    return found == arguments.end() || found->second->IsNull() ? nullptr : found->second;
}

// Throws where a place, or a number of it that a parameter gives, is refused.
void CheckPlace(const Value& at, const Arguments& arguments) {
    const Value* whole = Bound(at, arguments);
    if (!whole) return;
    if (!whole->IsList() || std::ranges::none_of(whole->Items(), NamesParameter)) {
        Schema::ReadWithin<Vec3>(*whole, kPlace);
        return;
    }
    if (whole != &at) return;  // a list given as an argument names the parameters of the file that gave it
    for (const Value& item : whole->Items()) {
        if (const Value* number = Bound(item, arguments)) Schema::ReadWithin<float>(*number, kPlace);
    }
}

void CheckObject(const Value& object, const Arguments& arguments, int depth);

// The template that an object is built from, if any.
Template UsedBy(const Value& object, const Arguments& arguments) {
    const Value* path = object.Find("template");
    const Value* name = path ? Bound(*path, arguments) : nullptr;
    return name && name->IsScalar() ? Template::Find(name->Text()) : Template{};
}

// A use of a template: its own objects are checked with the arguments that the use gives.
void CheckUse(const Value& object, const Arguments& outer, int depth) {
    const Template source = UsedBy(object, outer);
    if (!source || depth == kMaxDepth) return;
    const Value& file = Value::Load(FileOf(source.Path()));
    Arguments arguments;
    if (const Value* parameters = file.Find("params"); parameters && parameters->IsMap()) {
        for (const auto& [key, fallback] : parameters->Members()) arguments[key.Text()] = &fallback;
    }
    if (const Value* given = object.Find("with"); given && given->IsMap()) {
        for (const auto& [key, value] : given->Members()) {
            if (arguments.contains(key.Text())) arguments[key.Text()] = Bound(value, outer);
        }
    }
    std::erase_if(arguments, [](const auto& argument) { return !argument.second; });
    CheckObject(file, arguments, depth + 1);
}

void CheckObject(const Value& object, const Arguments& arguments, int depth) {
    if (!object.IsMap()) return;
    if (const Value* at = object.Find("at")) {
        try {
            CheckPlace(*at, arguments);
        } catch (const ContentError&) {
            const Template source = UsedBy(object, arguments);
            if (!source || !Value::Load(FileOf(source.Path())).Find("at")) throw;
        }
    }
    CheckUse(object, arguments, depth);
    const auto check_children = [&](const Value& holder) {
        const Value* children = holder.Find("children");
        if (!children || !children->IsList()) return;
        for (const Value& child : children->Items()) CheckObject(child, arguments, depth);
    };
    check_children(object);
    // An override's place falls back to the one it overrides; the children it adds are new objects.
    if (const Value* overrides = object.Find("override"); overrides && overrides->IsMap()) {
        for (const auto& member : overrides->Members()) {
            if (member.value.IsMap()) check_children(member.value);
        }
    }
}

}  // namespace

Template Template::Find(const std::string& path) {
    Template found;
    if (Assets::Find(FileOf(path))) found.path_ = path;
    return found;
}

const Value& Template::Description() const {
    if (!*this) throw ArgumentException("An empty template was used.");
    return Value::LoadOrReport(FileOf(path_));
}

Object& Template::Instantiate(Object* parent, std::optional<Vec3> position) const {
    Object& root = ObjectBuilder::BuildTemplate(*this, parent, World::ActiveScene());
    if (position) root.SetPosition(*position);
    World::Wake(std::array{&root});
    return root;
}

void Template::Check() const {
    Scene& scratch = World::AddScene(path_);
    ReportFaults([&] { ObjectBuilder::BuildTemplate(*this, nullptr, scratch); });
    World::DestroyScene(scratch);
}

void Template::CheckPlaced(const Value& object) {
    if (!object.IsMap()) return;
    Arguments defaults;
    if (const Value* parameters = object.Find("params"); parameters && parameters->IsMap()) {
        for (const auto& [key, fallback] : parameters->Members()) defaults[key.Text()] = &fallback;
    }
    CheckObject(object, defaults, 0);
}

void Template::CheckNamedIn(const Value& value) {
    static std::set<std::string> whole;  // for the run: a template file never changes
    if (value.IsList()) {
        for (const Value& item : value.Items()) CheckNamedIn(item);
    } else if (value.IsMap()) {
        for (const auto& member : value.Members()) CheckNamedIn(member.value);
    } else if (value.IsScalar() && !whole.contains(value.Text()) && Find(value.Text())) {
        // Counted whole before its own names are checked, so that a template that names itself ends.
        const std::string path = value.Text();
        whole.insert(path);
        try {
            const Value& file = Value::Load(FileOf(path));
            CheckPlaced(file);
            CheckNamedIn(file);
        } catch (const ContentError&) {
            whole.erase(path);
            throw;
        }
    }
}

void Decode(const Value& value, Template& out) {
    out = Template::Find(value.Text());
    if (!out) value.Fail("no template " + Log::Quoted(value.Text()));
}

}  // namespace engine
