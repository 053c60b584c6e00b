/*
 * Checks that each marker named by a tutorial step can be found in the content. It first gathers
 * the marker texts of all readable files in the screen folders into one set, then walks the steps
 * of each tutorial against it. A marker missing from the set may still be the name of a database
 * record; only one that is neither is reported, at its own node.
 */
#include "meta/tutorial/tutorial_data_check.h"

#include <set>
#include <string>

#include "app/db/db_list.h"
#include "engine/assets/content_check.h"
#include "engine/assets/content_errors.h"
#include "engine/assets/content_file.h"

namespace mv8k::meta {
namespace {

constexpr const char* tutorialFile = "server/tutorial";
// Where the screens' templates and scenes live.
const char* const screenFolders[] = {"db", "entry", "scenes"};

// The texts of the UIElementMarker components under the node, written on the component or as an override
// ("Path/UIElementMarker.marker").
void CollectMarkers(const engine::ContentNode& node, std::set<std::string>& markers) {
    // Keys and items run in parallel, so key i names item i. A key
    // "Menu/Play/UIElementMarker.marker" with the value "play" adds "play", just as a component of
    // that type with that marker does.
    if (node.isMapping()) {
        const engine::ContentNode* type = node.Find("type");
        const engine::ContentNode* marker = node.Find("marker");
        if (type && type->text == "UIElementMarker" && marker && marker->isScalar()) markers.emplace(marker->text);
        for (std::size_t i = 0; i < node.keys().size() && i < node.items().size(); ++i)
            if (node.keys()[i].text.ends_with("UIElementMarker.marker") && node.items()[i].isScalar())
                markers.emplace(node.items()[i].text);
    }
    // Goes down through mappings and sequences alike, so a marker is found at whatever depth it is
    // nested.
    for (const auto& child : node.items()) CollectMarkers(child, markers);
}

void CheckSteps(const engine::ContentNode& tutorial, const std::set<std::string>& markers) {
    const engine::ContentNode* steps = tutorial.Find("steps");
    if (!steps || !steps->isSequence()) return;
    // A step without a "markers" list, such as a message, has nothing to check and is passed over.
    for (const auto& step : steps->items()) {
        const engine::ContentNode* list = step.Find("markers");
        if (!list || !list->isSequence()) continue;
        for (const auto& marker : list->items())
            if (const std::string name(marker.text);
                !markers.contains(name) && !app::DBList::GetItem<app::IDBItem>(name))
                engine::ContentErrors::Report(marker, "no screen carries the marker \"" + name + "\"");
    }
}

void CheckTutorial() {
    auto file = engine::ContentFiles::Get(tutorialFile);
    if (!file->ok()) return;  // the server's own load reports a file it cannot read
    std::set<std::string> markers;
    for (const char* folder : screenFolders)
        for (const std::string& path : engine::ContentFiles::List(folder)) {
            // A screen file that cannot be read adds no markers, so markers that only it carries
            // are reported below.
            auto screen = engine::ContentFiles::Get(path);
            if (screen->ok()) CollectMarkers(screen->root, markers);
        }
    for (const auto& tutorial : file->root.items()) CheckSteps(tutorial, markers);
}

}  // namespace

void AddTutorialDataCheck() {
    engine::ContentCheck::Add("tutorial server data", CheckTutorial, {"server"});
}

}  // namespace mv8k::meta
