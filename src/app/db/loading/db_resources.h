#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"

namespace mv8k::engine {
class Type;
}

namespace mv8k::app {

// The database's view of the content folder. Paths are content paths without extension. Two assets are
// derived from the files instead of being written: "DBLoader" (present when content/db/ holds records) and
// "DBLoader@Data", the description of every record file under content/db/ in path order. A record's "Text"
// sub-asset ("db/languages/English@Text") is the JSON file of its name under content/texts/.
namespace DBResources {

constexpr const char* recordFolder = "db";
constexpr const char* textFolder = "texts";

// Whether an asset file exists for the path (after the rules above).
bool Exists(std::string_view path);
// The asset of `type` (nullptr: any) at the path; none when there is no such file or it is of another type.
engine::Value Load(const engine::Type* type, std::string_view path);
// Every asset stored at the path, in the store's order.
std::vector<engine::Value> LoadAll(std::string_view path);
// A new copy of the data asset at the path, read from its file again; none when absent.
engine::Value LoadCopy(const engine::Type* type, std::string_view path);
// The content path that a resource path reads.
std::string FilePath(std::string_view path);

}  // namespace DBResources

}  // namespace mv8k::app
