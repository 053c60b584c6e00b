#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/content_errors.h"

namespace mv8k::engine {

// Loads all content under the root and reports every mistake with file and line. The engine's own checks
// come first: every file parses; every record (any file outside the folders that a check owns) loads with
// its type and fields; every template and every scene builds, with each type, field, reference and used
// template resolved. Later layers add theirs (bindings, text keys) with Add.
namespace ContentCheck {

struct NamedCheck {
    std::string name;
    std::function<void()> run;  // reports through ContentErrors
    // Folders that only this check reads ("texts"): not records. "**/meshes" owns every folder of that name.
    std::vector<std::string> owns;
};

// Adds a check after the others; a check of the same name is replaced.
void Add(std::string name, std::function<void()> run, std::vector<std::string> owns = {});
std::span<const NamedCheck> checks();
// Folders that no check reads as records: those that checks own, and "server" (the stand-in server's).
bool IsOwned(std::string_view path);

// Builds the template `path` under an inactive holder in a scene of its own, so that no behaviour's hook runs,
// then drops the scene: what is wrong in it is reported on the way.
void BuildTemplate(const std::string& path);
// Each template under `folder` that parses, built as BuildTemplate does.
void BuildTemplatesIn(std::string_view folder);

// Runs every check over the content root and gives each mistake once, in the order found.
std::vector<ContentError> Run();
// Takes the added checks away, leaving the engine's own.
void Reset();

}  // namespace ContentCheck

}  // namespace mv8k::engine
