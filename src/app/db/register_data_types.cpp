#include "app/db/register_data_types.h"

#include "app/db/country_info.h"
#include "app/db/db_item.h"
#include "app/db/db_item_reference.h"
#include "app/db/db_loader.h"
#include "app/db/db_list.h"
#include "app/db/db_resource.h"
#include "app/db/db_text.h"
#include "app/db/language_info.h"
#include "app/db/text_asset.h"
#include "engine/core/type_builder.h"

namespace mv8k::app {

namespace {

constexpr const char* dbModule = "Velmora.DB";

void RegisterDBTypes() {
    auto& types = engine::Types();
    types.Add<IDBItem>("Velmora.DB.IDBItem", dbModule);
    types.Add<DBItem>("Velmora.DB.DBItem", dbModule).Base<IDBItem>();
    types.Add<DBItemReference>("Velmora.DB.DBItemReference", dbModule);
    types.Add<DBResource>("Velmora.DB.DBResource", dbModule);
    types.Add<TextAsset>("Velmora.DB.TextAsset", dbModule);
    types.Add<DBLoader>("Velmora.DB.DBLoader", dbModule);
    types.Add<DBLoaderResources>("Velmora.DB.DBLoaderResources", dbModule);
    types.Add<DBLoaderResourcesData>("Velmora.DB.DBLoaderResourcesData", dbModule);
    types.Add<DBItemResourceDescription>("Velmora.DB.DBItemResourceDescription", dbModule);
    types.Add<LanguageInfo>("Velmora.DB.LanguageInfo", dbModule);
    types.Add<CountryInfo>("Velmora.DB.CountryInfo", dbModule);
}

}  // namespace

void RegisterDataTypes() {
    RegisterDBTypes();
}

void ResetDataState() {
    DBText::Reset();
    DBList::Reset();
}

}  // namespace mv8k::app
