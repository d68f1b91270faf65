/*
 * Turns YAML text into a tree of Value nodes, each keeping its file and line so that any later
 * complaint can point at the spot. Parse runs one ValueParser per text; Load adds a cache for the
 * run, and LoadOrReport swaps a failed asset for an empty value. Readers then walk the tree
 * through accessors that throw ContentError from Fail on the wrong kind. ResolveObject goes
 * further and follows a path through live objects, which needs the self_ and root_ that the parser
 * leaves unset.
 */
#include "engine/scene/value.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <map>
#include <set>
#include <unordered_set>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scene/assets.h"

namespace engine {

// Aliases let a few bytes stand for a value within itself or for a billion copies of one; no file
// that the game ships comes near these bounds.
class ValueParser {
public:
    static constexpr int kDeepest = 64;
    static constexpr int kMostValues = 200'000;

    explicit ValueParser(const std::string& origin) : file_(std::make_shared<const std::string>(origin)) {}

    Value Convert(const YAML::Node& node, int depth = 0) {
        Value value;
        value.file_ = file_;
        value.line_ = std::max(node.Mark().line, 0) + 1;
        // Checked before any child is visited, since an alias to an enclosing value would
        // otherwise recurse without end. The file and line are already set, as Fail prints them.
        if (depth > kDeepest) value.Fail(fmt::format("values nest more than {} deep", kDeepest));
        // Counts over the whole file, keys and each expansion of an alias included.
        if (++values_ > kMostValues)
            value.Fail(fmt::format("the file holds more than {} values", kMostValues));
        if (node.IsScalar()) {
            value.kind_ = Value::Kind::Scalar;
            value.text_ = node.Scalar();
        } else if (node.IsSequence()) {
            value.kind_ = Value::Kind::List;
            for (const auto& item : node) value.items_.push_back(Convert(item, depth + 1));
        } else if (node.IsMap()) {
            value.kind_ = Value::Kind::Map;
            // Looked up by hash, so that a wide map takes time in proportion to its keys.
            std::unordered_set<std::string> keys;
            for (const auto& member : node) {
                Value key = Convert(member.first, depth + 1);
                // The merge waits until the map's own keys are all known, so they win wherever the
                // merge key stands among them.
                if (key.Text() == kMergeKey) continue;
                if (!keys.insert(key.Text()).second) key.Fail(Log::Quoted(key.Text()) + " is given twice");
                value.members_.push_back({std::move(key), Convert(member.second, depth + 1)});
            }
            if (const YAML::Node shared = node[kMergeKey])
                AddMissing(value, keys, Convert(shared, depth + 1));
        }
        return value;
    }

private:
    static constexpr const char* kMergeKey = "<<";

    // Own {a: 1} merged with shared {a: 2, b: 3} gives a: 1, b: 3. Added members come last and
    // keep the lines of the shared map.
    static void AddMissing(Value& map, std::unordered_set<std::string>& keys, const Value& shared) {
        for (const Value::Member& member : shared.Members()) {
            if (keys.insert(member.key.Text()).second) map.members_.push_back(member);
        }
    }

    std::shared_ptr<const std::string> file_;
    int values_ = 0;
};

Value Value::Parse(const std::string& yaml, const std::string& origin) {
    try {
        return ValueParser(origin).Convert(YAML::Load(yaml));
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", origin, error.mark.line + 1, error.msg));
    }
}

const Value& Value::Load(const std::string& asset) {
    static std::map<std::string, Value> loaded;
    if (const auto known = loaded.find(asset); known != loaded.end()) return known->second;
    const auto text = Assets::Read(asset);
    if (!text) throw ContentError(Log::Shortened(asset) + ": no such file");
    // A map's entries stay put as it grows, so returned references remain valid. Parse throws
    // before anything is stored, so a failed asset is read again at the next call.
    return loaded.emplace(asset, Parse(*text, asset)).first->second;
}

const Value& Value::LoadOrReport(const std::string& asset) {
    static std::map<std::string, Value> damaged;
    if (const auto known = damaged.find(asset); known != damaged.end()) return known->second;
    try {
        return Load(asset);
    } catch (const ContentError& fault) {
        Log::Error(fault.what());
        // Stores a null value, which the lookup above returns from then on without another try or
        // log line.
        return damaged[asset];
    }
}

void ReportFault(const ContentError& fault) {
    static std::set<std::string> told;
    // The whole message is the key, so the same mistake on two lines is logged twice.
    if (told.insert(fault.what()).second) Log::Error(fault.what());
}

const std::string& Value::Text() const {
    if (!IsScalar()) Fail("expected a single value");
    return text_;
}

const std::vector<Value>& Value::Items() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return items_;
}

const std::vector<Value::Member>& Value::Members() const {
    if (!IsMap() && !IsNull()) Fail("expected a map");
    return members_;
}

// Null means that the key is absent; a key written without a value still gives a pointer, to a
// null value.
const Value* Value::Find(std::string_view key) const {
    for (const Member& member : Members()) {
        if (member.key.text_ == key) return &member.value;
    }
    return nullptr;
}

const Value& Value::At(std::string_view key) const {
    const Value* value = Find(key);
    if (!value) Fail(fmt::format("{} is missing", Log::Quoted(key)));
    return *value;
}

void Value::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Member& member : Members()) {
        if (std::ranges::find(keys, member.key.text_) != keys.end()) continue;
        member.key.Fail(
            fmt::format("unknown key {} (known: {})", Log::Quoted(member.key.text_), fmt::join(keys, ", ")));
    }
}

std::string Value::Where() const {
    return fmt::format("{}:{}", file_ ? *file_ : "", line_);
}

void Value::Fail(const std::string& problem) const {
    throw ContentError(Where() + ": " + problem);
}

Object& Value::WrittenOn() const {
    if (!self_) Fail("only scenes and templates can refer to objects");
    return *self_;
}

Object& Value::ResolveObject() const {
    const std::string& path = Text();
    Object& self = WrittenOn();
    // None stands for the scene, above its roots.
    Object* at = path.starts_with('.') ? &self : root_;
    // "Body/Wheel" gives the steps "Body" and "Wheel". The last step has no slash after it, so its
    // end is clamped to the path's length.
    for (std::size_t begin = 0, end; begin < path.size(); begin = end + 1) {
        end = std::min(path.find('/', begin), path.size());
        const std::string step = path.substr(begin, end - begin);
        if (step.empty() || step == ".") continue;
        if (step == ".." && at) {
            // Stepping above a root leaves none, the scene, so "../Door" on a root object finds
            // the root named Door.
            at = at->Parent();
            continue;
        }
        auto candidates = at ? at->Children() : self.OwningScene().Roots();
        std::erase_if(candidates, [&](const Object* object) { return object->Name() != step; });
        if (candidates.size() > 1) Fail(fmt::format("several objects answer to {}", Log::Quoted(path)));
        at = candidates.empty() ? nullptr : candidates.front();
        // None would read as the scene in the next round, and "A/B" without an A would find a root
        // named B.
        if (!at) break;
    }
    if (!at) Fail(fmt::format("no object {}", Log::Quoted(path)));
    return *at;
}

}  // namespace engine
