/*
 * Builds objects from their descriptions in two passes. The first creates the objects, sets their
 * own properties and attaches components, whose values are bound and put aside in `unread_`.
 * Finish, called once at the end, reads those values, when references can reach objects built
 * later in the file. ReportFaults wraps the single steps, so that a fault in one member does not
 * stop its neighbours.
 */
#include "engine/scene/object_builder.h"

#include <algorithm>
#include <unordered_set>

#include "engine/scene/registry.h"
#include "engine/scene/schema.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

// Ends the recursion between Fill and FillFromTemplate when a template leads back to itself.
constexpr int kMaxTemplateDepth = 16;

bool NamesComponent(const std::string& key) {
    // A capital first letter marks a component; keys such as "name" and "at" belong to the object.
    return !key.empty() && key[0] >= 'A' && key[0] <= 'Z';
}

}  // namespace

std::vector<Object*> ObjectBuilder::BuildScene(const Value& objects, Scene& scene) {
    // One builder serves all roots, so that no component is read before the last root exists.
    ObjectBuilder builder(scene);
    std::vector<Object*> roots;
    for (const Value& description : objects.Items()) {
        roots.push_back(&builder.Build(description, nullptr, {}));
    }
    builder.Finish(roots);
    return roots;
}

Object& ObjectBuilder::BuildTemplate(const Template& source, Object* parent, Scene& scene) {
    // "ui/Button" gives "Button". Without a slash, rfind returns npos, and adding 1 wraps to 0,
    // which takes the whole path.
    return BuildTemplate(source.Description(), source.Path().substr(source.Path().rfind('/') + 1), parent,
                         scene);
}

Object& ObjectBuilder::BuildTemplate(const Value& file, std::string name, Object* parent, Scene& scene) {
    ObjectBuilder builder(scene);
    Object& root = World::CreateDormant(std::move(name), parent, scene);
    // Without arguments the parameters keep their defaults. A "name" key in the file replaces the
    // name given above.
    ReportFaults([&] { builder.FillFromTemplate(root, file, nullptr); });
    builder.Finish({&root});
    return root;
}

Object& ObjectBuilder::Build(const Value& description, Object* parent, const Source& source) {
    // Only the top of what is being built is dormant; it keeps all below it asleep.
    Object& object = parent ? Object::Create("", parent) : World::CreateDormant("", nullptr, scene_);
    ReportFaults([&] { Fill(object, description, source); });
    // Tested after Fill, since the name may come from the description or from its template. The
    // object is kept either way.
    if (object.Name().empty()) Log::Error(description.Where() + ": an object needs a name");
    return object;
}

// Applies the template first and the description's own members after it, so that the latter win.
void ObjectBuilder::Fill(Object& object, const Value& description, const Source& source) {
    const Value* arguments = description.Find("with");
    if (const Value* path = description.Find("template")) {
        // Arguments are bound with the caller's source: "$x" written here means a parameter of the
        // surrounding template, not of the one being filled in.
        const Value bound = arguments ? Bind(*arguments, object, source) : Value{};
        if (template_depth_ == kMaxTemplateDepth) path->Fail("the template contains itself");
        const Value& file = Bind(*path, object, source).As<Template>().Description();
        ++template_depth_;
        // A fault reported in here does not skip the decrement below, so the depth stays right for
        // the next object.
        ReportFaults([&] { FillFromTemplate(object, file, &bound); });
        --template_depth_;
    } else if (arguments) {
        arguments->Fail("'with' needs a template");
    }
    for (const auto& member : description.Members()) ReportFaults([&] { Apply(object, member, source); });
}

void ObjectBuilder::FillFromTemplate(Object& object, const Value& file, const Value* arguments) {
    // The filled object becomes the root for references written in this file.
    Source source{&object};
    if (const Value* parameters = file.Find("params")) {
        // A default stays unbound: it is read where it is used.
        for (const auto& [name, fallback] : parameters->Members()) source.arguments[name.Text()] = fallback;
    }
    if (arguments) {
        // An unknown one costs its line, not the object: a camera built empty would stall the scene.
        for (const Value::Member& member : arguments->Members()) {
            const Value& name = member.key;
            // Only names declared under "params" are accepted, so a misspelt argument is reported.
            if (source.arguments.contains(name.Text())) {
                source.arguments[name.Text()] = member.value;
            } else {
                ReportFaults([&] { name.Fail("unknown parameter " + Log::Quoted(name.Text())); });
            }
        }
    }
    // The file may name a template of its own, which Fill then expands first.
    Fill(object, file, source);
}

void ObjectBuilder::Apply(Object& object, const Value::Member& member, const Source& source) {
    const std::string& key = member.key.Text();
    // Called only where needed. "children" and "override" must not be bound here, as their values
    // belong to other objects: Build and Fill bind them to the right ones.
    const auto value = [&] { return Bind(member.value, object, source); };
    if (NamesComponent(key)) {
        AddComponentValues(object, member.key, value());
    } else if (key == "name") {
        object.SetName(value().Text());
    } else if (key == "tag") {
        object.SetTag(value().Text());
    } else if (key == "active") {
        object.SetActive(value().As<bool>());
    } else if (key == "at") {
        object.SetLocalPosition(Schema::ReadWithin<Vec3>(value(), kPlace));
    } else if (key == "angle") {
        object.SetLocalAngle(value().As<float>());
    } else if (key == "scale") {
        object.SetLocalScale(Schema::ReadWithin<Vec2>(value(), kPlace));
    } else if (key == "children") {
        // Adds to the children that a template has already made; it does not replace them.
        for (const Value& child : member.value.Items()) Build(child, &object, source);
    } else if (key == "override") {
        for (const auto& [path, changes] : member.value.Members()) {
            // Finds only objects that exist by now, such as those from the template.
            Object* target = object.Find(path.Text());
            if (!target) path.Fail("no object " + Log::Quoted(path.Text()) + " to override");
            Fill(*target, changes, source);
        }
    } else if (key != "template" && key != "with" && !(key == "params" && source.root == &object)) {
        member.key.Fail("unknown key " + Log::Quoted(key));
    }
}

// Attaches a component, or merges into one that the same key made earlier on this object. If a
// template gives `color` and `size` and the description gives `size`, the template's `color`
// stays. A nested map is replaced whole.
void ObjectBuilder::AddComponentValues(Object& object, const Value& key, Value values) {
    // Holds indices, which stay valid when `unread_` grows.
    for (const std::size_t index : unread_by_object_[&object]) {
        Unread& earlier = unread_[index];
        if (earlier.key != key.Text()) continue;
        // By hash, and in one pass: a wide map given over a template's must not take the square of its keys.
        std::unordered_set<std::string> given;
        for (const auto& member : values.Members()) given.insert(member.key.text_);
        std::erase_if(earlier.values.members_,
                      [&](const auto& old) { return given.contains(old.key.text_); });
        for (const auto& member : values.Members()) earlier.values.members_.push_back(member);
        return;
    }
    // The part from '#' on only tells components of one type apart: "WorldText#2" makes a second
    // WorldText.
    const std::string type = key.Text().substr(0, key.Text().find('#'));
    auto component = Registry::MakeComponent(type);
    if (!component) key.Fail("unknown component " + Log::Quoted(type));
    if (!values.IsMap() && !values.IsNull()) values.Fail("expected a map");
    // A key with nothing after it arrives as null and becomes an empty map, so that Finish can
    // treat it like the others.
    values.kind_ = Value::Kind::Map;
    values.line_ = key.line_;
    // Must come before the push below, while the size is still the index of the new entry.
    unread_by_object_[&object].push_back(unread_.size());
    // The component is attached at once, though its values wait, so that other components can
    // refer to it in Finish.
    unread_.push_back({key.Text(), &object.Attach(std::move(component)), std::move(values)});
}

void ObjectBuilder::Finish(const std::vector<Object*>& roots) {
    for (Unread& unread : unread_) {
        ReportFaults([&] { unread.component->SetEnabled(unread.values.Get("enabled", true)); });
        // "enabled" has been dealt with above and is taken out before the component's own schema
        // reads the rest.
        std::erase_if(unread.values.members_,
                      [](const auto& member) { return member.key.text_ == "enabled"; });
        ReportFaults([&] { Schema::Read(unread.values, *unread.component); });
    }
    // Comes last, so that the roots are handed over with their components already read.
    World::FinishLoading(roots);
}

// A copy with the template's parameters filled in, which knows where its references start.
Value ObjectBuilder::Bind(Value value, Object& self, const Source& source) {
    Substitute(value, self, source);
    return value;
}

void ObjectBuilder::Substitute(Value& value, Object& self, const Source& source) {
    const auto argument = [&](const std::string& name) -> const Value& {
        const auto found = source.arguments.find(name);
        if (found == source.arguments.end()) value.Fail("unknown parameter " + Log::Quoted(name));
        return found->second;
    };
    std::string& text = value.text_;
    // A text that is just "$name" takes on the whole argument, which may be a list or a map.
    // `text` refers into `value` and so shows the new text from here on.
    if (text.size() > 1 && text[0] == '$' && text[1] != '{') value = Value(argument(text.substr(1)));
    // Binding it again would look up its parameters in the wrong template. A default has no
    // `self_` yet and is bound below, to the object that uses it.
    if (value.self_) return;  // an argument, bound where it was written

    // Pieces within a text insert text only: "ui/${name}_on" with "play" for `name` gives
    // "ui/play_on".
    for (auto open = text.find("${"); open != std::string::npos; open = text.find("${", open)) {
        const auto close = text.find('}', open);
        if (close == std::string::npos) value.Fail("'${' is not closed");
        const std::string& piece = argument(text.substr(open + 2, close - open - 2)).Text();
        text.replace(open, close + 1 - open, piece);
        // Skips the inserted piece, so that a "${" inside an argument is not expanded.
        open += piece.size();
    }
    value.self_ = &self;
    value.root_ = source.root;
    for (Value& item : value.items_) Substitute(item, self, source);
    for (auto& member : value.members_) {
        // Keys are substituted too, so a parameter can supply the name of a member.
        Substitute(member.key, self, source);
        Substitute(member.value, self, source);
    }
}

}  // namespace engine
