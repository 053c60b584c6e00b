#pragma once

#include <string>
#include <vector>

#include "engine/core/value.h"
#include "engine/scene/scene_behaviour.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::binding {

// Shapes what a player types into an input field: each typed character, and each whole text.
class IInputFieldFilter {
public:
    virtual ~IInputFieldFilter() = default;
    // The character to insert for `addedChar` at `charIndex` (16-bit units) of `text`.
    virtual char16_t ValidateInput(const std::string& text, int charIndex, char16_t addedChar) = 0;
    virtual std::string ValidateText(const std::string& text, bool isEditing) = 0;

    static void Describe(engine::TypeBuilder<IInputFieldFilter>& type);
};

// The filter held by a setting: an engine object or a data asset that implements the interface; null
// for anything else.
IInputFieldFilter* AsInputFieldFilter(const engine::Value& value);

// Forces upper or lower case (invariant), or leaves the text as it is. A data asset.
class CaseInputFieldFilter : public IInputFieldFilter {
public:
    enum class CaseMode { Default = 0, Upper = 1, Lower = 2 };

    char16_t ValidateInput(const std::string& text, int charIndex, char16_t addedChar) override;
    std::string ValidateText(const std::string& text, bool isEditing) override;

    static void Describe(engine::TypeBuilder<CaseInputFieldFilter>& type);

private:
    CaseMode _caseMode = CaseMode::Default;
};

// Passes the character or text through each usable filter of its list in order; entries that are missing,
// destroyed, itself or no filter are skipped.
class CompositeInputFieldFilter : public engine::SceneBehaviour, public IInputFieldFilter {
public:
    char16_t ValidateInput(const std::string& text, int charIndex, char16_t addedChar) override;
    std::string ValidateText(const std::string& text, bool isEditing) override;

    static void Describe(engine::TypeBuilder<CompositeInputFieldFilter>& type);

private:
    IInputFieldFilter* Usable(const engine::Value& entry);

    std::vector<engine::Value> _filters;
};

}  // namespace mv8k::binding
