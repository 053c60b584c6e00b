/*
 * Finds country records by code through DBList and loads a country's flag from the assets stored
 * under its record.
 */
#include "app/db/country_info.h"

#include "app/db/db_list.h"
#include "app/db/db_utils.h"
#include "engine/core/type_builder.h"
#include "engine/render/texture.h"

namespace mv8k::app {

engine::Handle<engine::Texture> CountryInfo::GetFlag() const {
    return DBUtils::Load<engine::Texture>(this, "Flag");
}

std::shared_ptr<CountryInfo> CountryInfo::defaultCountry() {
    return DBList::GetItem<CountryInfo>(DEFAULT_COUNTRY_CODE);
}

std::shared_ptr<CountryInfo> CountryInfo::GetCountryOrDefault(std::string_view code) {
    auto country = DBList::GetItem<CountryInfo>(code);
    // A code without a record, say "QQ", gives the record named "XX". If that is missing too the
    // result is null, so callers must check.
    return country ? country : defaultCountry();
}

void CountryInfo::Describe(engine::TypeBuilder<CountryInfo>& type) {
    type.Base<DBItem>().Field("title", &CountryInfo::title).Field("continent", &CountryInfo::continent);
}

}  // namespace mv8k::app
