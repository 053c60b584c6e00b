#include "app/db/loading/db_content_check.h"

#include <string>

#include "app/db/language_info.h"
#include "app/db/loading/db_resources.h"
#include "app/db/text_asset.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_check.h"
#include "engine/assets/content_errors.h"
#include "engine/assets/content_file.h"
#include "engine/assets/scene_content.h"
#include "engine/core/object_store.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "foundation/json/hash.h"

namespace mv8k::app::DBContentCheck {

namespace ContentErrors = engine::ContentErrors;
namespace ContentFiles = engine::ContentFiles;

namespace {

constexpr const char* templateKey = "@Template";

// Built under an inactive holder in a scene of its own, so that no hook runs, then dropped.
void BuildTemplate(const std::string& path) {
    auto& scenes = engine::SceneManager::Instance();
    engine::Scene& scene = scenes.CreateScene("DBContentCheck");
    engine::Scene* previous = &scenes.activeScene();
    scenes.SetActiveScene(scene);
    engine::SceneObject& holder = engine::SceneObject::Create("DBContentCheck");
    holder.SetActive(false);
    scenes.SetActiveScene(*previous);
    engine::SceneContent::Instantiate(path, &holder.transform());
    scenes.UnloadScene(scene);
    engine::ObjectStore::Instance().Collect();
}

void CheckTexts(const std::string& path, const engine::Value& record) {
    if (!record.AsObject<LanguageInfo>()) return;
    const std::string textPath = path + "@Text";
    const std::string fileName = ContentFiles::FullName(DBResources::FilePath(textPath) + ".json");
    auto text = DBResources::Load(engine::TypeOf<TextAsset>(), textPath).AsShared<TextAsset>();
    if (!text)
        ContentErrors::Report(fileName, 0, "the language's texts were expected here");
    else if (!foundation::Hash::FromString(text->text))
        ContentErrors::Report(fileName, 0, "one JSON object from text key to text was expected");
}

void Run() {
    for (const auto& path : ContentFiles::List(DBResources::recordFolder)) {
        auto file = ContentFiles::Get(path);
        if (!file->ok()) continue;  // reported by the engine's check of files
        if (path.ends_with(templateKey)) {
            BuildTemplate(path);
            continue;
        }
        if (!file->root.isMapping() || !(file->root.Find("type") || file->root.Find("use"))) {
            ContentErrors::Report(file->root,
                                  "a record or sub-asset was expected: a mapping whose 'type:' names a "
                                  "data type, or a template named RECORD@Template");
            continue;
        }
        CheckTexts(path, engine::Assets::Instance().LoadValue(nullptr, path));
    }
}

}  // namespace

void Install() {
    engine::ContentCheck::Add("database", Run, {DBResources::recordFolder, DBResources::textFolder});
}

}  // namespace mv8k::app::DBContentCheck
