#include "engine/scene/template.h"

#include <algorithm>
#include <set>

#include "engine/scene/assets.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/schema.h"

namespace engine {
namespace {

std::string FileOf(const std::string& path) {
    return "templates/" + path + ".yaml";
}

// A parameter's value is checked where it is bound.
bool NamesParameter(const Value& value) {
    if (value.IsScalar()) return value.Text().find('$') != std::string::npos;
    return value.IsList() && std::ranges::any_of(value.Items(), NamesParameter);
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
    if (const Value* at = object.Find("at"); at && !NamesParameter(*at)) {
        try {
            Schema::ReadWithin<Vec3>(*at, kPlace);
        } catch (const ContentError&) {
            const Value* path = object.Find("template");
            const Template source = path && path->IsScalar() ? Find(path->Text()) : Template{};
            if (!source || !Value::Load(FileOf(source.path_)).Find("at")) throw;
        }
    }
    if (const Value* children = object.Find("children"); children && children->IsList()) {
        for (const Value& child : children->Items()) CheckPlaced(child);
    }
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
