/*
 * Turns parsed content nodes into typed values and fills the fields of registered objects with
 * them. Read is the centre: it picks a way to read by the wanted type and the shape of the node,
 * and comes back to itself through lists and through the fields of nested objects. Texts that
 * start with "@" or "$" lead out to the asset store or to the resolver. A failure is reported at
 * the node where it was found and then travels up through `ok` or an empty Value, so callers pass
 * it on without a second message.
 */
#include "engine/assets/content_reader.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/assets/content_errors.h"
#include "engine/assets/content_file.h"

namespace mv8k::engine {

namespace {

using Kind = Value::Kind;

// The whole text as a number, with an optional "+".
template <class N>
std::optional<N> ParseNumber(std::string_view text) {
    // std::from_chars takes a leading "-" but no "+", so the plus is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    N value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both the error and the end position count: "12px" stops at the "p" and is no number, and
    // neither is one too large for the type.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}
constexpr auto ParseInt = ParseNumber<int64_t>;
constexpr auto ParseFloat = ParseNumber<double>;

// Only these spellings count. Other YAML habits such as "yes" or "on" are not flags here and stay
// text where the type is open.
std::optional<bool> ParseBool(std::string_view text) {
    if (text == "true" || text == "True" || text == "TRUE") return true;
    if (text == "false" || text == "False" || text == "FALSE") return false;
    return std::nullopt;
}

std::optional<Color> ParseHexColor(std::string_view text) {
    if (text.size() != 7 && text.size() != 9) return std::nullopt;
    if (text.front() != '#') return std::nullopt;
    float channels[4] = {0, 0, 0, 1};
    // Steps over pairs of hex digits after the "#": i is 0, 2, 4 and, for nine characters, 6,
    // which lands in channel i / 2. "#ff8000" gives 1, 128 / 255 (about 0.5) and 0, and keeps the
    // alpha of 1 set above.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        unsigned byte = 0;
        const char* begin = text.data() + i + 1;
        const auto [end, error] = std::from_chars(begin, begin + 2, byte, 16);
        if (error != std::errc() || end != begin + 2) return std::nullopt;
        channels[i / 2] = static_cast<float>(byte) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// "2026-12-28", "2026-12-28T20:56:08" and the same with a "Z" for UTC; a day that the month lacks is none.
std::optional<DateTime> ParseDate(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char zone = 0;
    // sscanf needs a terminating zero, which a view into the file's text storage does not have.
    const std::string copy(text);
    const int read =
        std::sscanf(copy.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &year, &month, &day, &hour, &minute, &second, &zone);
    // The count of values read tells the form: 3 is a day alone, 6 a day with its time, 7 one more
    // character, which must be "Z". "2026-12-28T20:56" gives 5 and is refused.
    if (read != 3 && read != 6 && !(read == 7 && zone == 'Z')) return std::nullopt;
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    if (day < 1 || day > DateTime::DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
    return DateTime::Create(year, month, day, hour, minute, second, 0,
                            zone == 'Z' ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

// Words for the "... was expected" messages. Registered classes and enumerations go by their name,
// other kinds by how they are written in YAML.
std::string TypeText(const ValueType& type) {
    if (const Type* reflected = type.type(); reflected && (type.kind == Kind::Object || type.kind == Kind::Enum))
        return reflected->name();
    switch (type.kind) {
        case Kind::Bool: return "true or false";
        case Kind::Int: return "a whole number";
        case Kind::Float: return "a number";
        case Kind::TimeSpan: return "a number of seconds";
        case Kind::Date: return "a date (2026-12-28 or 2026-12-28T20:56:08Z)";
        case Kind::Color: return "a colour (\"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a])";
        case Kind::Vector2: return "[x, y]";
        case Kind::Vector3: return "[x, y, z]";
        case Kind::Vector4: return "[x, y, z, w]";
        case Kind::Rect: return "[x, y, width, height]";
        case Kind::List: return "a list";
        default: return fmt::format("a {}", KindName(type.kind));
    }
}

// The element of a list field, from the C++ type that the registry keeps for it. Classes that are not
// registered (SceneObject, Transform) can still be referred to.
ValueType ElementType(const ValueType& list) {
    const std::type_index element = list.element;
    // Registered types are looked up first, so that enumerations and classes keep their own kind;
    // the table below covers the plain types.
    if (const Type* type = FindTypeOf(element))
        return ValueType{element, type->isEnum() ? Kind::Enum : Kind::Object, element};
    // Integers of every width share one kind, as they are written alike. A list of Value gets the
    // kind None, so each item is read by its own looks.
    static const std::pair<std::type_index, Kind> plain[] = {
        {typeid(bool), Kind::Bool},         {typeid(int), Kind::Int},           {typeid(unsigned), Kind::Int},
        {typeid(int64_t), Kind::Int},       {typeid(uint64_t), Kind::Int},      {typeid(int16_t), Kind::Int},
        {typeid(uint16_t), Kind::Int},      {typeid(int8_t), Kind::Int},        {typeid(uint8_t), Kind::Int},
        {typeid(float), Kind::Float},       {typeid(double), Kind::Float},      {typeid(std::string), Kind::Text},
        {typeid(TimeSpan), Kind::TimeSpan}, {typeid(DateTime), Kind::Date},     {typeid(Color), Kind::Color},
        {typeid(glm::vec2), Kind::Vector2}, {typeid(glm::vec3), Kind::Vector3}, {typeid(glm::vec4), Kind::Vector4},
        {typeid(Rect), Kind::Rect},         {typeid(Value), Kind::None},
    };
    for (const auto& [cpp, kind] : plain)
        if (cpp == element) return ValueType{element, kind, element};
    return ValueType{element, Kind::Object, element};
}

// Between `low` and `high` numbers, both included. One item that is not a number spoils the whole
// sequence; the caller reports it, since it knows what was wanted.
std::optional<std::vector<float>> Numbers(const ContentNode& node, std::size_t low, std::size_t high) {
    if (!node.isSequence() || node.items().size() < low || node.items().size() > high) return std::nullopt;
    std::vector<float> numbers;
    for (const auto& item : node.items()) {
        const auto number = item.isScalar() ? ParseFloat(item.text) : std::nullopt;
        if (!number) return std::nullopt;
        numbers.push_back(static_cast<float>(*number));
    }
    return numbers;
}

std::unordered_map<std::type_index, ContentReader::TypeReader>& TypeReaders() {
    // Local to the function, so that AddTypeReader also works from static initialisers in other
    // source files, whatever order they run in.
    static std::unordered_map<std::type_index, ContentReader::TypeReader> readers;
    return readers;
}

// Reports, clears `ok` and gives an empty Value, so that a caller can fail in one return
// statement. An empty Value alone does not mean failure: a null node for an object field gives one
// too, with `ok` still true.
Value Fail(const ContentNode& node, std::string message, bool& ok) {
    ContentErrors::Report(node, std::move(message));
    ok = false;
    return {};
}

}  // namespace

std::string WritableMembers(const Type& type) {
    std::string names;
    // Walks the type and its bases breadth first, so a type's own fields are named before the
    // inherited ones.
    std::vector<const Type*> pending{&type};
    while (!pending.empty()) {
        const Type* current = pending.front();
        pending.erase(pending.begin());
        for (const Member& member : current->ownMembers()) {
            if (!member.canWrite() || member.isStatic) continue;
            if (member.kind != MemberKind::Field && member.kind != MemberKind::Property) continue;
            names += names.empty() ? member.name : ", " + member.name;
        }
        for (const Type* base : current->bases()) pending.push_back(base);
    }
    return names.empty() ? "none" : names;
}

// A second reader for the same type replaces the first.
void ContentReader::AddTypeReader(std::type_index type, TypeReader read) {
    TypeReaders()[type] = std::move(read);
}

Value ContentReader::ResolveObject(const ContentNode& at, std::string_view path, const ValueType& type,
                                   bool& ok) const {
    ok = true;
    if (!_resolver) return Fail(at, "object references (\"$path\") only work in scenes and templates", ok);
    Value object = _resolver(at, path, type);
    // An object that was not found counts as a failure, but no message is added here.
    ok = !object.isNone();
    return object;
}

Value ContentReader::Read(const ContentNode& node, const ValueType& type, bool& ok) const {
    ok = true;
    // A reader added for the exact C++ type comes before everything else, so it also gets null
    // nodes and texts that look like references.
    if (const auto reader = TypeReaders().find(type.cpp); reader != TypeReaders().end())
        return reader->second(node, *this, ok);
    // Only object fields and untyped ones take references; a text field may hold "@home" as it
    // stands. Quotes make no difference, since YAML does not let a plain text start with "@".
    const bool maybeReference = type.kind == Kind::Object || type.kind == Kind::None;
    if (node.isScalar() && maybeReference && !node.text.empty() && (node.text[0] == '@' || node.text[0] == '$'))
        return ReadReference(node, type, ok);
    // A key with nothing after it: an empty text for text fields, an empty Value for objects,
    // lists and untyped fields, and a mistake for the rest.
    if (node.isNull()) {
        if (type.kind == Kind::Text) return Value(std::string());
        if (type.kind == Kind::Object || type.kind == Kind::List || type.kind == Kind::None) return {};
        return Fail(node, fmt::format("{} was expected, not nothing", TypeText(type)), ok);
    }
    switch (type.kind) {
        case Kind::List: return ReadList(node, type, ok);
        case Kind::Object:
            if (node.isMapping()) {
                // ReadObject has no `ok` of its own; an empty Value is its sign of failure, and it
                // has reported the reason by then.
                Value object = ReadObject(node, type.type());
                ok = !object.isNone();
                return object;
            }
            return Fail(node, "a mapping (a data object) or an \"@asset\" or \"$object\" reference was expected", ok);
        case Kind::None:
            if (node.isMapping()) {
                // Nothing is expected here, so the mapping or a file it uses must name its type.
                Value object = ReadObject(node, nullptr);
                ok = !object.isNone();
                return object;
            }
            if (node.isSequence()) {
                ValueList list;
                for (const auto& item : node.items()) {
                    list.push_back(Read(item, type, ok));
                    // Read sets `ok` to true when it starts, so each item's result must be checked
                    // before the next one is read, or a later good item would hide the failure.
                    if (!ok) return {};
                }
                return Value(std::move(list));
            }
            return ReadScalar(node, type, ok);
        case Kind::Color:
            if (node.isSequence()) {
                // Numbers in a list are taken as they are, not divided by 255 as hex digits are:
                // [1, 0.5, 0] is an orange with alpha 1.
                if (const auto c = Numbers(node, 3, 4))
                    return Color{(*c)[0], (*c)[1], (*c)[2], c->size() > 3 ? (*c)[3] : 1};
                return Fail(node, fmt::format("{} was expected", TypeText(type)), ok);
            }
            return ReadScalar(node, type, ok);
        case Kind::Vector2:
            // Numbers gives nothing for a scalar or a mapping as well, so any other shape of node
            // ends in the message below. The other vectors and Rect work the same way.
            if (const auto v = Numbers(node, 2, 2)) return glm::vec2((*v)[0], (*v)[1]);
            return Fail(node, fmt::format("{} was expected", TypeText(type)), ok);
        case Kind::Vector3:
            if (const auto v = Numbers(node, 3, 3)) return glm::vec3((*v)[0], (*v)[1], (*v)[2]);
            return Fail(node, fmt::format("{} was expected", TypeText(type)), ok);
        case Kind::Vector4:
            if (const auto v = Numbers(node, 4, 4)) return glm::vec4((*v)[0], (*v)[1], (*v)[2], (*v)[3]);
            return Fail(node, fmt::format("{} was expected", TypeText(type)), ok);
        case Kind::Rect:
            if (const auto v = Numbers(node, 4, 4)) return Rect{(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
            return Fail(node, fmt::format("{} was expected", TypeText(type)), ok);
        case Kind::Callback: return Fail(node, "callbacks cannot be written in content", ok);
        default: return ReadScalar(node, type, ok);
    }
}

Value ContentReader::ReadScalar(const ContentNode& node, const ValueType& type, bool& ok) const {
    if (!node.isScalar()) return Fail(node, fmt::format("{} was expected", TypeText(type)), ok);
    const std::string_view text = node.text;
    switch (type.kind) {
        case Kind::None:
            // Quotes keep a text a text: "12" in quotes is not turned into a number.
            if (node.quoted) return Value(text);
            // From the narrowest reading to the widest: true is a flag, 12 a whole number, 12.5
            // fails as a whole number and becomes a floating-point one, 12px stays text. Whole
            // digits too large for 64 bits also end up as floating point.
            if (const auto flag = ParseBool(text)) return Value(*flag);
            if (const auto number = ParseInt(text)) return Value(*number);
            if (const auto number = ParseFloat(text)) return Value(*number);
            return Value(text);
        // Takes the characters as written, so an unquoted 007 keeps its zeros.
        case Kind::Text: return Value(text);
        case Kind::Bool:
            if (const auto flag = ParseBool(text)) return Value(*flag);
            break;
        case Kind::Int:
            if (const auto number = ParseInt(text)) return Value(*number);
            break;
        case Kind::Float:
            if (const auto number = ParseFloat(text)) return Value(*number);
            break;
        case Kind::TimeSpan:
            // Limits the seconds before they are converted. The comparisons are also false for
            // "nan", which from_chars accepts, so it is refused along with the infinities.
            if (const auto number = ParseFloat(text); number && *number > -9e11 && *number < 9e11)
                return Value(TimeSpan::FromSeconds(*number));
            break;
        case Kind::Date:
            if (const auto date = ParseDate(text)) return Value(*date);
            break;
        case Kind::Color:
            if (const auto color = ParseHexColor(text)) return Value(*color);
            break;
        case Kind::Enum: {
            const Type* enumType = type.type();
            if (!enumType) return Fail(node, "this enumeration is not registered", ok);
            if (const EnumEntry* entry = enumType->FindEnumEntry(text)) return Value(EnumValue{enumType, entry->value});
            // An unknown name is answered with all the names that would do, so the content can be
            // corrected from the message alone.
            std::string names;
            for (const auto& entry : enumType->enumEntries()) names += names.empty() ? entry.name : ", " + entry.name;
            return Fail(node, fmt::format("one of {} was expected, not '{}'", names, text), ok);
        }
        default: break;
    }
    // Reached by the kinds whose text did not parse: they break out of the switch to share one
    // message that quotes the text.
    return Fail(node, fmt::format("{} was expected, not '{}'", TypeText(type), text), ok);
}

Value ContentReader::ReadList(const ContentNode& node, const ValueType& type, bool& ok) const {
    if (!node.isSequence()) return Fail(node, "a list was expected", ok);
    const ValueType element = ElementType(type);
    ValueList list;
    list.reserve(node.items().size());
    for (const auto& item : node.items()) {
        list.push_back(Read(item, element, ok));
        // Stops at the first bad item, as `ok` is set anew by the next Read; later mistakes in the
        // list show up once this one is corrected.
        if (!ok) return {};
    }
    return Value(std::move(list));
}

// Expects a scalar that starts with "@" or "$", as Read has made sure. "@textures/ui/coin" asks
// the store for "textures/ui/coin".
Value ContentReader::ReadReference(const ContentNode& node, const ValueType& type, bool& ok) const {
    const std::string_view path = std::string_view(node.text).substr(1);
    if (node.text[0] == '@') {
        // The node goes along so that a mistake about the asset can be reported at the line that
        // refers to it.
        Value asset = Assets::Instance().LoadValue(type.type(), path, &node);
        ok = !asset.isNone();
        return asset;
    }
    return ResolveObject(node, path, type, ok);
}

// `self` must already point to the part of the object that declares the member, as SetField
// arranges.
bool ContentReader::SetMember(void* self, const Member& member, const ContentNode& node) const {
    bool ok = true;
    const Value value = Read(node, member.valueType, ok);
    if (!ok) return false;
    // The value can be read well and still be turned down by the setter. Only that case is
    // reported here; Read has reported its own failures.
    if (member.set(self, value)) return true;
    ContentErrors::Report(node, fmt::format("'{}' takes {}", member.name, TypeText(member.valueType)));
    return false;
}

bool ContentReader::SetField(void* self, const Type& type, std::string_view name, const ContentNode& key,
                             const ContentNode& value) const {
    const Member* member = type.FindMember(name);
    // Static members, methods and read-only members are treated like a name that does not exist,
    // and the message points at the key, not at the value.
    const bool writable = member && member->canWrite() && !member->isStatic &&
                          (member->kind == MemberKind::Field || member->kind == MemberKind::Property);
    if (!writable) {
        ContentErrors::Report(
            key, fmt::format("{} has no field '{}'; expected one of: {}", type.name(), name, WritableMembers(type)));
        return false;
    }
    // The member may come from a base class, whose part can start at another address inside the
    // object, so the pointer is cast to the declaring type first.
    return SetMember(type.CastTo(self, *member->declaringType), *member, value);
}

bool ContentReader::SetFields(void* self, const Type& type, const ContentNode& mapping) const {
    bool ok = true;
    for (std::size_t i = 0; i < mapping.keys().size(); ++i) {
        const std::string_view key = mapping.keys()[i].text;
        // These two keys steer ReadObject and are not fields of the object.
        if (key == "type" || key == "use") continue;
        // The call stands before `&& ok` so that it runs even after a failure: one pass reports
        // the mistakes of every field.
        ok = SetField(self, type, key, mapping.keys()[i], mapping.items()[i]) && ok;
    }
    return ok;
}

// Works in three steps: follow the `use:` chain, settle the type, then create the object and fill
// it. An empty Value means that something failed and was reported.
Value ContentReader::ReadObject(const ContentNode& mapping, const Type* expected) const {
    // The mapping and the files it uses, outermost first; fields then go on innermost first.
    std::vector<const ContentNode*> chain{&mapping};
    // Holds the files while their nodes are in the chain, since the nodes point into storage that
    // would go with a file dropped from the cache.
    std::vector<std::shared_ptr<const ContentFile>> files;
    while (const ContentNode* use = chain.back()->Find("use")) {
        // The chain starts with the mapping itself, so up to 16 used files fit; one more `use:` is
        // taken for a cycle. Without this limit two files that use each other would loop forever.
        if (chain.size() > ContentFiles::maxUseDepth) {
            ContentErrors::Report(*use, "these files use each other in a cycle");
            return {};
        }
        auto file = ContentFiles::Get(use->text);
        if (file->missing) {
            ContentErrors::Report(*use, fmt::format("no file '{}' to use; expected {}", use->text, file->fileName));
            return {};
        }
        if (!file->ok()) {
            // Reported at the broken file, not at the `use:`, so several users of one file give
            // the same mistake, which ContentCheck's Run folds into one.
            ContentErrors::Report(file->fileName, file->errorLine, file->error);
            return {};
        }
        if (!file->root.isMapping()) {
            ContentErrors::Report(file->root, "a mapping of fields was expected");
            return {};
        }
        chain.push_back(&file->root);
        files.push_back(std::move(file));
    }
    const Type* type = expected;
    // The first `type:` from the outside wins, and those further in are not looked at: a record
    // may name a type of its own over the one in the file it uses. With no `type:` at all, the
    // expected type is taken.
    for (const ContentNode* node : chain) {
        const ContentNode* name = node->Find("type");
        if (!name) continue;
        type = Types().Find(name->text);
        if (!type) {
            ContentErrors::Report(*name, fmt::format("no registered type is named '{}'", name->text));
            return {};
        }
        // A derived type will do: where a base is expected, the content may name any registered
        // type that is one.
        if (expected && !type->IsA(*expected)) {
            ContentErrors::Report(*name,
                                  fmt::format("a {} was expected, and {} is none", expected->name(), type->name()));
            return {};
        }
        break;
    }
    if (!type) {
        ContentErrors::Report(mapping, "a 'type:' was expected");
        return {};
    }
    if (!type->canCreate()) {
        ContentErrors::Report(mapping, fmt::format("{} cannot be made from content", type->name()));
        return {};
    }
    Value object = type->Create();
    void* self = object.objectPointer();
    bool ok = true;
    // From the innermost file out, so that outer fields overwrite inner ones. If A uses B and B
    // uses C, the fields go on as C, B, A, and a value written in A stands.
    for (auto node = chain.rbegin(); node != chain.rend(); ++node) ok = SetFields(self, *type, **node) && ok;
    // One bad field costs the whole object, but only after all the mappings have been gone through
    // and their mistakes reported.
    return ok ? object : Value();
}

}  // namespace mv8k::engine
