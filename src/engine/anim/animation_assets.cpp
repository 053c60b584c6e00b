/*
 * Builds animation clips and animator controllers from YAML files. Install registers one loader
 * for each; a loader gets the parsed root mapping, reads its fields through the shared helpers
 * below and returns the asset in a Value, which is empty when the document cannot be used.
 * Mistakes inside the document are reported and loading goes on with a fallback or without the
 * entry.
 */
#include "engine/anim/animation_assets.h"

#include <memory>
#include <optional>

#include <fmt/format.h>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_check.h"
#include "engine/assets/content_errors.h"
#include "engine/assets/content_file.h"
#include "engine/assets/content_reader.h"
#include "engine/core/object_store.h"
#include "engine/core/type_builder.h"

namespace mv8k::engine::AnimationAssets {

namespace {

// The parsed file of a YAML asset, or nothing after its mistake was reported.
const ContentNode* Document(const std::string& path) {
    const auto file = ContentFiles::Get(path);
    // A root that is not a mapping counts as unusable too, so the loaders can look up keys after a
    // single null test.
    if (!file || file->missing || !file->error.empty() || !file->root.isMapping()) return nullptr;
    return &file->root;
}

template <class T>
std::optional<T> Read(const ContentNode& node) {
    bool ok = true;
    Value value = ContentReader().Read(node, reflection::ValueTypeOf<T>(), ok);
    // Success is judged by the flag, not by the value, so an empty value that was read properly is
    // not taken for a failure.
    if (!ok) return std::nullopt;
    return FromValue<T>(value);
}

// The value under `key` of a mapping, `fallback` when the key is absent; reported when it is unreadable.
template <class T>
T Get(const ContentNode& mapping, std::string_view key, T fallback) {
    const ContentNode* node = mapping.Find(key);
    if (!node) return fallback;
    // An absent and an unreadable value both end as the fallback; a caller that must know whether
    // the key was there has to use Find, as ReadTransition does.
    return Read<T>(*node).value_or(fallback);
}

// Text that is present but empty counts as missing. The empty string is still returned, so callers
// go on building the entry after the report.
std::string Required(const ContentNode& mapping, std::string_view key) {
    std::string text = Get<std::string>(mapping, key, {});
    if (text.empty()) ContentErrors::Report(mapping, fmt::format("Missing '{}'", key));
    return text;
}

// Each mapping of a sequence under `key`; anything else there is reported.
template <class F>
void ForEach(const ContentNode& document, std::string_view key, F&& read) {
    const ContentNode* list = document.Find(key);
    // An absent list is no mistake: every list read this way is optional.
    if (!list) return;
    if (!list->isSequence()) {
        ContentErrors::Report(*list, fmt::format("'{}' must be a list", key));
        return;
    }
    for (const ContentNode& item : list->items()) {
        if (item.isMapping())
            read(item);
        else
            ContentErrors::Report(item, fmt::format("An entry of '{}' must be a mapping", key));
    }
}

AnimationCurve ReadKeys(const ContentNode& entry) {
    std::vector<Keyframe> keys;
    // Runs parallel to `keys` and marks those that brought their own tangents. A rejected key is
    // added to neither, so the indices keep matching.
    std::vector<bool> tangents;
    const ContentNode* list = entry.Find("keys");
    if (!list || !list->isSequence()) {
        ContentErrors::Report(entry, "A curve needs 'keys': a list of [time, value] or [time, value, in, out]");
        return AnimationCurve();
    }
    for (const ContentNode& key : list->items()) {
        auto numbers = Read<std::vector<float>>(key);
        if (!numbers || (numbers->size() != 2 && numbers->size() != 4)) {
            ContentErrors::Report(key, "A key is [time, value] or [time, value, in, out]");
            continue;
        }
        const auto& n = *numbers;
        keys.push_back(n.size() == 4 ? Keyframe{n[0], n[1], n[2], n[3]} : Keyframe{n[0], n[1], 0, 0});
        tangents.push_back(n.size() == 4);
    }
    // Keys given without tangents run straight to their neighbours.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (tangents[i]) continue;
        // The slope of the straight line between two keys: [0, 0] and [2, 4] give (4 - 0) / (2 -
        // 0) = 2, used as the first key's out tangent and the second's in tangent.
        auto slope = [&](std::size_t a, std::size_t b) {
            return (keys[b].value - keys[a].value) / (keys[b].time - keys[a].time);
        };
        // The time must strictly increase, or the slope would divide by zero or run backwards;
        // such a tangent stays 0, as do the first key's in tangent and the last key's out tangent.
        if (i + 1 < keys.size() && keys[i + 1].time > keys[i].time) keys[i].outTangent = slope(i, i + 1);
        if (i > 0 && keys[i].time > keys[i - 1].time) keys[i].inTangent = slope(i - 1, i);
    }
    return AnimationCurve(std::move(keys));
}

// Quotes decide the type: an unquoted 5 becomes a float, a quoted "5" stays text. Without a
// parameter, or with a list or mapping there, the result is an empty Value.
Value EventParameter(const ContentNode* node) {
    if (!node || !node->isScalar()) return {};
    if (!node->quoted)
        if (auto number = Read<float>(*node)) return Value(*number);
    return Value(node->text);
}

Value LoadClip(const std::string& path, const std::string&, const Type&) {
    const ContentNode* document = Document(path);
    if (!document) return {};
    // The clip is created in the object store and returned by address, unlike the controller,
    // which is held by a shared pointer.
    AnimationClip& clip = ObjectStore::Instance().New<AnimationClip>();
    // The part after the last slash: "ui/animations/open" gives "open". Without a slash, rfind
    // returns npos, adding 1 wraps to 0 and the whole path is kept. Animation names a clip's state
    // after this when no other name is given.
    clip.SetName(path.substr(path.rfind('/') + 1));
    clip.wrapMode = Get(*document, "wrapMode", WrapMode::Default);
    // The fallback's type also picks the type that is read: 60.0f reads a float, where 60 would
    // read an int.
    clip.frameRate = Get(*document, "frameRate", 60.0f);
    ForEach(*document, "curves", [&](const ContentNode& entry) {
        std::string property = Required(entry, "property");
        clip.SetCurve(Get<std::string>(entry, "path", {}), Get<std::string>(entry, "type", {}), property,
                      ReadKeys(entry));
        // Looks at the curve just set, so it counts on SetCurve putting it last. An unknown
        // channel is only reported; the curve is not taken out again here.
        if (clip.curves().back().channel == CurveBinding::Channel::Unknown)
            ContentErrors::Report(entry, fmt::format("No transform channel '{}'", property));
    });
    ForEach(*document, "events", [&](const ContentNode& entry) {
        clip.AddEvent({Get(entry, "time", 0.0f), Required(entry, "function"), EventParameter(entry.Find("parameter"))});
    });
    return Value(&clip);
}

AnimatorTransition ReadTransition(const ContentNode& entry) {
    AnimatorTransition transition;
    transition.from = Get<std::string>(entry, "from", {});
    transition.to = Required(entry, "to");
    // The struct's own initial value serves as the fallback, so the default duration is kept in
    // one place.
    transition.duration = Get(entry, "duration", transition.duration);
    // The presence of the key is what turns the exit time on. If its value cannot be read, the
    // transition still has an exit time, of 1.
    if (entry.Find("exitTime")) {
        transition.hasExitTime = true;
        transition.exitTime = Get(entry, "exitTime", 1.0f);
    }
    ForEach(entry, "conditions", [&](const ContentNode& item) {
        transition.conditions.push_back(
            {Required(item, "parameter"), Get(item, "mode", AnimatorConditionMode::If), Get(item, "threshold", 0)});
    });
    return transition;
}

Value LoadController(const std::string& path, const std::string&, const Type&) {
    const ContentNode* document = Document(path);
    if (!document) return {};
    auto controller = std::make_shared<AnimatorController>();
    controller->defaultState = Get<std::string>(*document, "defaultState", {});
    ForEach(*document, "parameters", [&](const ContentNode& entry) {
        controller->parameters.push_back(
            {Required(entry, "name"), Get(entry, "type", AnimatorParameterType::Int), Get(entry, "default", 0)});
    });
    ForEach(*document, "states", [&](const ContentNode& entry) {
        AnimatorState state;
        state.name = Required(entry, "name");
        // A state may leave out its clip and then holds an empty handle.
        state.clip = Get(entry, "clip", Handle<AnimationClip>());
        state.speed = Get(entry, "speed", 1.0f);
        state.wrapMode = Get(entry, "wrapMode", WrapMode::Default);
        ForEach(entry, "behaviours", [&](const ContentNode& item) {
            Value read = ContentReader().ReadObject(item, TypeOf<AnimatorStateBehaviour>());
            // Two tests are needed: the Value must convert to a behaviour pointer, and that
            // pointer must not be null. Otherwise the behaviour is left out and the state is kept.
            if (auto behaviour = FromValue<std::shared_ptr<AnimatorStateBehaviour>>(read); behaviour && *behaviour)
                state.behaviours.push_back(*behaviour);
        });
        // Moved only after the behaviours are read, because the lambda above fills this local
        // state by reference.
        controller->states.push_back(std::move(state));
    });
    ForEach(*document, "transitions",
            [&](const ContentNode& entry) { controller->transitions.push_back(ReadTransition(entry)); });
    return Value(controller);
}

}  // namespace

void Install() {
    Assets& assets = Assets::Instance();
    // Both loaders take the same extension, so it is the requested type that tells a clip from a
    // controller.
    assets.AddLoader({TypeOf<AnimationClip>(), {".yaml"}, &LoadClip});
    assets.AddLoader({TypeOf<AnimatorController>(), {".yaml"}, &LoadController});
    // Clips and controllers hold no records: the scenes and templates that use them load them as what they are.
    ContentCheck::Add("animations", [] {}, {"**/animations"});
}

}  // namespace mv8k::engine::AnimationAssets
