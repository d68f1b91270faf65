#include "engine/scene/template.h"

#include "engine/scene/assets.h"
#include "engine/scene/object_builder.h"

namespace engine {
namespace {

std::string FileOf(const std::string& path) {
    return "templates/" + path + ".yaml";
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

void Decode(const Value& value, Template& out) {
    out = Template::Find(value.Text());
    if (!out) value.Fail("no template " + Log::Quoted(value.Text()));
}

}  // namespace engine
