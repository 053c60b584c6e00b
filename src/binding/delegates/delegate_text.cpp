/*
 * Reads delegates from the text of content files. ReadDelegate handles the node as a whole and
 * passes a non-empty text to ReadText, which splits it into an owner and a member and points the
 * delegate at a registered type or, after a leading '@', at an object. Failures are reported at
 * the node and clear `ok`. Whether the member exists is not looked at here but in the content
 * check that InstallDelegateContent adds next to the readers.
 */
#include "binding/delegates/delegate_text.h"

#include <charconv>
#include <string>

#include <fmt/format.h>

#include "binding/delegates/delegate_check.h"
#include "binding/delegates/event_delegate.h"
#include "binding/delegates/message_delegate.h"
#include "binding/delegates/property_delegate.h"
#include "engine/assets/content_check.h"
#include "engine/assets/content_errors.h"
#include "engine/assets/content_file.h"
#include "engine/assets/content_reader.h"

namespace mv8k::binding {

using engine::ContentNode;
using engine::ContentReader;
using engine::Value;

namespace {

constexpr std::string_view expectedText =
    "a binding such as \"@model/ItemModel.item\", \"@ItemModel.item\" or \"Full.Type.Name.member\"";

Value Fail(const ContentNode& node, std::string message, bool& ok) {
    engine::ContentErrors::Report(node, std::move(message));
    ok = false;
    return {};
}

// "Name(2)" gives "Name" and 2; a name without a count keeps `count`.
bool SplitCount(std::string& member, int& count) {
    if (member.empty() || member.back() != ')') return true;
    const auto open = member.rfind('(');
    if (open == std::string::npos) return false;
    const char* begin = member.data() + open + 1;
    const char* end = member.data() + member.size() - 1;
    const auto [stop, error] = std::from_chars(begin, end, count);
    // The number has to fill the parentheses completely: "Buy(1x)" fails because reading stops
    // before the end, "Buy()" because there is no digit, and "Buy(-1)" because it is negative.
    if (error != std::errc() || stop != end || count < 0) return false;
    // Cut only once the count is accepted, so that the caller's error message can still show the
    // member as it was written.
    member.resize(open);
    return true;
}

// Fills `delegate` from the text; false after reporting why not.
bool ReadText(const ContentNode& node, const ContentReader& reader, MemberDelegateBase& delegate, int* count) {
    bool ok = true;
    std::string_view text = node.text;
    // Needs a non-empty text; ReadDelegate returns before this call when it is empty.
    const bool onObject = text.front() == '@';
    if (onObject) text.remove_prefix(1);
    // The last dot parts the member from the owner, since type names contain dots themselves:
    // "Full.Type.Name.member" gives "Full.Type.Name" and "member". An empty part on either side is
    // refused.
    const auto dot = text.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == text.size()) {
        Fail(node, fmt::format("{} was expected, not '{}'", expectedText, node.text), ok);
        return false;
    }
    std::string member(text.substr(dot + 1));
    if (count && !SplitCount(member, *count)) {
        Fail(node, fmt::format("a method with its argument count such as \"Buy(1)\" was expected, not '{}'", member),
             ok);
        return false;
    }
    // Without a `count` to fill, parentheses are an error and do not become part of the member
    // name.
    if (!count && member.find_first_of("()") != std::string::npos) {
        Fail(node, fmt::format("{} was expected, not '{}'", expectedText, node.text), ok);
        return false;
    }
    const std::string_view owner = text.substr(0, dot);
    if (!onObject) {
        if (!MemberDelegateBase::ResolveStaticType(owner)) {
            Fail(node, fmt::format("no registered type is named '{}'", owner), ok);
            return false;
        }
        delegate.SetStatic(std::string(owner), std::move(member));
        return true;
    }
    // Rewrites the owner with a dot before its last part: "model/ItemModel" becomes
    // "model.ItemModel", and "ItemModel" alone becomes ".ItemModel". Only the last slash is
    // replaced, so "a/b/C" gives "a/b.C".
    const auto slash = owner.rfind('/');
    const std::string path = slash == std::string_view::npos
                                 ? fmt::format(".{}", owner)
                                 : fmt::format("{}.{}", owner.substr(0, slash), owner.substr(slash + 1));
    // Asks for no more than an engine object, because the text does not say which type the
    // delegate needs.
    const engine::ValueType anyObject{typeid(engine::EngineObject), Value::Kind::Object, typeid(engine::EngineObject)};
    const Value target = reader.ResolveObject(node, path, anyObject, ok);
    if (!ok) return false;
    delegate.SetTarget(target.engineObject(), std::move(member));
    return true;
}

template <class D>
Value ReadDelegate(const ContentNode& node, const ContentReader& reader, bool& ok) {
    ok = true;
    D delegate;
    // A null node gives an empty delegate without a place, while an empty text gives one that
    // knows its file and line. Neither is an error.
    if (node.isNull()) return engine::ToValue(delegate);
    if (!node.isScalar()) return Fail(node, fmt::format("{} was expected", expectedText), ok);
    delegate.SetPlace({node.file ? node.file->fileName : std::string(), node.line});
    if (node.text.empty()) return engine::ToValue(delegate);
    int count = 0;
    // Stays null for property and event delegates, which tells ReadText that no argument count may
    // be written.
    int* wantsCount = nullptr;
    if constexpr (std::is_same_v<D, MessageDelegate>) wantsCount = &count;
    if (!ReadText(node, reader, delegate, wantsCount)) {
        ok = false;
        return {};
    }
    if constexpr (std::is_same_v<D, MessageDelegate>) delegate.SetArgsCount(count);
    return engine::ToValue(delegate);
}

}  // namespace

// ContentReader gets these readers only here, so this has to run before content with delegates is
// read. Each type has its own instance of ReadDelegate, as the returned Value must hold that very
// delegate type.
void InstallDelegateContent() {
    ContentReader::AddTypeReader(typeid(PropertyDelegate), ReadDelegate<PropertyDelegate>);
    ContentReader::AddTypeReader(typeid(EventDelegate), ReadDelegate<EventDelegate>);
    ContentReader::AddTypeReader(typeid(MessageDelegate), ReadDelegate<MessageDelegate>);
    engine::ContentCheck::Add("bindings", CheckBindings);
}

}  // namespace mv8k::binding
