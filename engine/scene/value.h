#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/log.h"

namespace engine {

class Object;

// A node of a YAML file that knows where it was written, so that every complaint has a line.
class Value {
public:
    enum class Kind { Null, Scalar, List, Map };
    struct Member;

    // Throws ContentError. `origin` stands for the file in messages.
    static Value Parse(const std::string& yaml, const std::string& origin);
    // An asset such as "skeletons/car.yaml", parsed once and kept for the run. Throws ContentError.
    static const Value& Load(const std::string& asset);
    // The same, but a damaged file is logged once and reads as empty.
    static const Value& LoadOrReport(const std::string& asset);

    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsScalar() const { return kind_ == Kind::Scalar; }
    bool IsList() const { return kind_ == Kind::List; }
    bool IsMap() const { return kind_ == Kind::Map; }

    // Each fails on a value of another kind; a null value is an empty list and an empty map.
    const std::string& Text() const;
    const std::vector<Value>& Items() const;
    const std::vector<Member>& Members() const;  // in the order of the file
    const Value* Find(std::string_view key) const;
    const Value& At(std::string_view key) const;
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    // Any type that has a Decode; see decode.h.
    template <class T>
    T As() const {
        T result{};
        Decode(*this, result);
        return result;
    }
    template <class T>
    T Get(std::string_view key, T fallback) const {
        const Value* value = Find(key);
        return value ? value->As<T>() : fallback;
    }

    std::string Where() const;  // "scenes/Hangar.yaml:12"
    [[noreturn]] void Fail(const std::string& problem) const;

    // The object that this path names, or fails. Only while the value's scene or template is built.
    Object& ResolveObject() const;
    Object& WrittenOn() const;

private:
    friend class ObjectBuilder;
    friend class ValueParser;

    Kind kind_ = Kind::Null;
    int line_ = 0;
    std::shared_ptr<const std::string> file_;
    std::string text_;
    std::vector<Value> items_;
    std::vector<Member> members_;
    Object* self_ = nullptr;  // the object it was written on
    Object* root_ = nullptr;  // the root of the template it was written in; none in a scene
};

struct Value::Member {
    Value key;
    Value value;
};

// Logs a fault of a file the first time the run meets it: a template is built again and again.
void ReportFault(const ContentError& fault);

// Runs `step`; a ContentError is reported, so that one run reports every fault of a file.
template <class Step>
void ReportFaults(Step&& step) {
    try {
        step();
    } catch (const ContentError& fault) {
        ReportFault(fault);
    }
}

}  // namespace engine
