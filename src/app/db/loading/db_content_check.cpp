/*
 * Registers a "database" content check that walks the files of the record folder. Template files
 * are built; other files must have the shape of a record or sub-asset and are then loaded, and for
 * a language its text table is parsed as well. A problem is reported and the walk goes on with the
 * next file.
 */
#include "app/db/loading/db_content_check.h"

#include <string>

#include "app/db/language_info.h"
#include "app/db/loading/db_resources.h"
#include "app/db/text_asset.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_check.h"
#include "engine/assets/content_errors.h"
#include "engine/assets/content_file.h"
#include "foundation/json/hash.h"

namespace mv8k::app::DBContentCheck {

namespace ContentErrors = engine::ContentErrors;
namespace ContentFiles = engine::ContentFiles;

namespace {

constexpr const char* templateKey = "@Template";

void CheckTexts(const std::string& path, const engine::Value& record) {
    // Values that are not a LanguageInfo have no text table to check.
    if (!record.AsObject<LanguageInfo>()) return;
    const std::string textPath = path + "@Text";
    // Used only in the reports, to name the file; the load below takes the path without folder or
    // extension handling.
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
        // Comes before the shape test, since a template is built as a scene object and needs no
        // 'type' or 'use'.
        if (path.ends_with(templateKey)) {
            engine::ContentCheck::BuildTemplate(path);
            continue;
        }
        // The mapping test goes first, so keys are looked up only in a mapping.
        if (!file->root.isMapping() || !(file->root.Find("type") || file->root.Find("use"))) {
            ContentErrors::Report(file->root,
                                  "a record or sub-asset was expected: a mapping whose 'type:' names a "
                                  "data type, or a template named RECORD@Template");
            continue;
        }
        // Each file that gets this far is loaded, whatever its type; CheckTexts then acts only on
        // languages.
        CheckTexts(path, engine::Assets::Instance().LoadValue(nullptr, path));
    }
}

}  // namespace

void Install() {
    // Run lists only the record folder and reaches text tables through their language records.
    engine::ContentCheck::Add("database", Run, {DBResources::recordFolder, DBResources::textFolder});
}

}  // namespace mv8k::app::DBContentCheck
