#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <typeindex>

#include "engine/core/type.h"
#include "engine/core/value.h"

namespace mv8k::engine {

struct ContentNode;

// Turns content nodes into Values for reflected fields. Every mistake is reported with its file and line
// (ContentErrors), and the read gives nothing.
//   scalars     true/false, numbers, texts, enum entry names
//   colours     "#rrggbb", "#rrggbbaa" or [r, g, b, a] from 0 to 1
//   vectors     [x, y], [x, y, z], [x, y, z, w]; rectangles [x, y, width, height]; time spans in seconds
//   lists       sequences into std::vector fields
//   objects     a mapping makes a data object (its `type:` or the field's); "@path" is an asset;
//               "$path" an object of the same scene or template, when the context allows it
class ContentReader {
public:
    // Resolves "$path" (without the "$") to an object of the wanted type; nullptr: not allowed here.
    using ObjectResolver = std::function<Value(const ContentNode& at, std::string_view path, const ValueType& type)>;

    ContentReader() = default;
    explicit ContentReader(ObjectResolver resolver) : _resolver(std::move(resolver)) {}

    // The node as a value of `type`; `ok` is false when it could not be read (and was reported).
    Value Read(const ContentNode& node, const ValueType& type, bool& ok) const;
    // Sets one member of `self`, an instance of the member's declaring type.
    bool SetMember(void* self, const Member& member, const ContentNode& node) const;
    // Sets `self`'s field `name`, reported at `key` when it has none.
    bool SetField(void* self, const Type& type, std::string_view name, const ContentNode& key,
                  const ContentNode& value) const;
    // Every key of the mapping but `type` and `use` as a field of `self`.
    bool SetFields(void* self, const Type& type, const ContentNode& mapping) const;
    // A field type that content writes in a form of its own (a binding's short text) reads through its
    // reader, which gets the node and this reader (for "$path" objects). Later layers add theirs at boot.
    using TypeReader = std::function<Value(const ContentNode& node, const ContentReader& reader, bool& ok)>;
    static void AddTypeReader(std::type_index type, TypeReader read);
    // The object at "$path" (given without the "$") as `type`; reported at `at` and none when there is none.
    Value ResolveObject(const ContentNode& at, std::string_view path, const ValueType& type, bool& ok) const;

    // A new data object from a mapping: of its `type:` (which must be an `expected`), or of `expected`. A
    // `use: path` first takes the fields of that file, which may use another in turn.
    Value ReadObject(const ContentNode& mapping, const Type* expected) const;

private:
    Value ReadScalar(const ContentNode& node, const ValueType& type, bool& ok) const;
    Value ReadList(const ContentNode& node, const ValueType& type, bool& ok) const;
    Value ReadReference(const ContentNode& node, const ValueType& type, bool& ok) const;

    ObjectResolver _resolver;
};

// The names of a type's writable fields and properties, for "expected one of" messages.
std::string WritableMembers(const Type& type);

}  // namespace mv8k::engine
