/*
 * Offers currencies to the data binding: it turns currency records into live entries, wraps
 * entries and the manager for views, and describes the classes by name. A lookup goes from a
 * record through CurrenciesManager to its CurrencyEntry, and the entry models then read through
 * that entry on each call, keeping no copy of its values. When the item, record or manager is
 * absent, the results are null, 0, false or empty text, except that emptyValue is then true.
 * CurrencyInfo and CurrencyMap get their descriptions here too.
 */
#include "meta/currencies/currency_models.h"

#include "app/components/app_component_registry.h"
#include "app/db/db_list.h"
#include "app/db/db_reference_fields.h"
#include "engine/core/type_builder.h"
#include "meta/currencies/currencies_manager.h"
#include "meta/currencies/currency_data.h"
#include "meta/currencies/currency_records.h"

namespace mv8k::meta {
namespace {

// The manager is fetched from the registry on each call, so nothing here keeps it alive, and a
// call made while none is registered gives null.
std::shared_ptr<CurrencyEntry> EntryOf(const server::ICurrencyInfo* info) {
    auto manager = app::AppComponentRegistry::Get<CurrenciesManager>();
    return manager && info ? manager->FindCurrencyEntry(info) : nullptr;
}

}  // namespace

bool DataTranslatorCurrencyInfoToEntry::Init() {
    return _currencyInfoProperty.Initialize<std::shared_ptr<CurrencyInfo>>(true);
}

void DataTranslatorCurrencyInfoToEntry::GetDataSources(binding::IDataSourceApplier& applier) {
    // The property's target is the only source reported; the entry is not, so its own changes are
    // not announced through this method.
    applier.ApplyDataSource(_currencyInfoProperty.GetTarget());
}

void DataTranslatorCurrencyInfoToEntry::PrepareData(bool& changed) {
    std::shared_ptr<server::ICurrencyInfo> info = _currencyInfoProperty.GetValue<std::shared_ptr<CurrencyInfo>>();
    // The entry is looked up only when the record differs from the last one. Otherwise changed is
    // left untouched rather than set to false, so that a true set earlier by the caller survives.
    if (info == _currencyInfo) return;
    _currencyInfo = info;
    _currencyEntry = EntryOf(info.get());
    changed = true;
}

std::shared_ptr<server::ICurrencyInfo> CurrencyEntryModel::currencyInfo() const {
    // The item is fetched and checked on each call, since a model can be without an entry; the
    // methods below do the same.
    auto item = GetItem<CurrencyEntry>();
    return item ? item->info : nullptr;
}
std::shared_ptr<ICurrencyData> CurrencyEntryModel::currencyData() const {
    auto item = GetItem<CurrencyEntry>();
    return item ? item->currencyData : nullptr;
}
int32_t CurrencyEntryModel::currentValue() const {
    auto item = GetItem<CurrencyEntry>();
    return item ? item->currentValue() : 0;
}
int32_t CurrencyEntryModel::maxValue() const {
    auto item = GetItem<CurrencyEntry>();
    return item ? item->maxValue() : 0;
}
bool CurrencyEntryModel::emptyValue() const {
    auto item = GetItem<CurrencyEntry>();
    // Without an item the balance counts as empty, in line with currentValue, which gives 0 then.
    return !item || item->emptyValue();
}
std::string CurrencyEntryModel::formattedValue() const {
    auto item = GetItem<CurrencyEntry>();
    return item ? item->formattedValue() : std::string();
}
bool CurrencyEntryModel::isContextCurrency() const {
    auto item = GetItem<CurrencyEntry>();
    return item && item->isContextCurrency;
}
bool CurrencyEntryModel::isUnlimited() const {
    auto item = GetItem<CurrencyEntry>();
    return item && item->isUnlimited();
}

std::shared_ptr<server::ICurrencyInfo> FillableCurrencyEntryModel::currencyInfo() const {
    auto item = GetItem<CurrencyEntry>();
    return item ? item->info : nullptr;
}
std::shared_ptr<ICurrencyData> FillableCurrencyEntryModel::currencyData() const {
    auto item = GetItem<CurrencyEntry>();
    return item ? item->currencyData : nullptr;
}
float FillableCurrencyEntryModel::nextValueTimeLeft() const {
    auto item = GetItem<CurrencyEntry>();
    // The result depends on the clock, so a countdown has to read it again and again.
    return item ? item->GetNextTickRemain() : 0;
}
bool FillableCurrencyEntryModel::isRefilling() const {
    auto item = GetItem<CurrencyEntry>();
    // The cast gives null for a plain balance and for an entry without data. With no item data is
    // null as well, so the one check of data below also guards the use of item.
    auto data = item ? std::dynamic_pointer_cast<FillableCurrencyData>(item->currencyData) : nullptr;
    // The balance is compared in whole units: 4.9 of 5 has the current value 4 and is still
    // refilling, while 7 of 5 is not. The test of the rate matches GetValue, which adds nothing at
    // a rate of 0 or less.
    return data && !data->isUnlimited && data->fillRate > 0 && item->currentValue() < item->maxValue();
}

std::shared_ptr<CurrencyEntry> CurrencyInfoModel::entry() const {
    // Looked up on each access, so another record in the model shows at the next read. A model
    // without a record gives null.
    return EntryOf(currency().get());
}

void DataTranslatorCurrencyInfoToEntry::Describe(engine::TypeBuilder<DataTranslatorCurrencyInfoToEntry>& type) {
    using T = DataTranslatorCurrencyInfoToEntry;
    // The field is the input that PrepareData reads; the two properties are there for reading the
    // record and its entry.
    type.Base<binding::DataTranslator>()
        .Field("_currencyInfoProperty", &T::_currencyInfoProperty)
        .Property("currencyInfo", &T::currencyInfo)
        .Property("currencyEntry", &T::currencyEntry);
}

void CurrencyEntryModel::Describe(engine::TypeBuilder<CurrencyEntryModel>& type) {
    using T = CurrencyEntryModel;
    type.Base<binding::ItemModel>()
        .Property("entry", &T::entry)
        .Property("currencyInfo", &T::currencyInfo)
        .Property("currencyData", &T::currencyData)
        .Property("currentValue", &T::currentValue)
        .Property("maxValue", &T::maxValue)
        .Property("emptyValue", &T::emptyValue)
        .Property("formattedValue", &T::formattedValue)
        .Property("isContextCurrency", &T::isContextCurrency)
        .Property("isUnlimited", &T::isUnlimited);
}

void FillableCurrencyEntryModel::Describe(engine::TypeBuilder<FillableCurrencyEntryModel>& type) {
    using T = FillableCurrencyEntryModel;
    // The balance itself is not among these properties; CurrencyEntryModel offers it, and both
    // models wrap the same entry class.
    type.Base<binding::ItemModel>()
        .Property("entry", &T::entry)
        .Property("currencyInfo", &T::currencyInfo)
        .Property("currencyData", &T::currencyData)
        .Property("nextValueTimeLeft", &T::nextValueTimeLeft)
        .Property("isRefilling", &T::isRefilling);
}

void CurrencyInfoModel::Describe(engine::TypeBuilder<CurrencyInfoModel>& type) {
    type.Base<binding::ItemModel>()
        .Property("currency", &CurrencyInfoModel::currency)
        .Property("entry", &CurrencyInfoModel::entry);
}

void CurrencyInfo::Describe(engine::TypeBuilder<CurrencyInfo>& type) {
    // The underscored names address the stored members, the plain names the getters.
    type.Base<app::DBItem>()
        .Field("_isContextCurrency", &CurrencyInfo::_isContextCurrency)
        .Field("_isCostly", &CurrencyInfo::_isCostly)
        .Property("isContextCurrency", &CurrencyInfo::isContextCurrency)
        .Property("isCostly", &CurrencyInfo::isCostly);
}

// The shared path of the four entry getters below, which differ only in the CurrencyMap getter
// they pass as a member function pointer. A missing manager, map or record gives null.
std::shared_ptr<CurrencyEntry> CurrenciesManagerModel::MapEntry(std::shared_ptr<CurrencyInfo> (CurrencyMap::*get)()
                                                                    const) const {
    auto currencies = manager();
    // The map is fetched by its class alone, unlike the target of a command, which is fetched by
    // name.
    auto map = app::DBList::GetItem<CurrencyMap>();
    if (!currencies || !map) return nullptr;
    // The map is dereferenced first because shared_ptr has no ->* operator, and the inner
    // parentheses are needed because a call binds tighter than .* does.
    auto info = ((*map).*get)();
    return info ? currencies->FindCurrencyEntry(info.get()) : nullptr;
}

std::shared_ptr<CurrenciesManager> CurrenciesManagerModel::manager() const {
    return GetItem<CurrenciesManager>();
}

std::shared_ptr<CurrencyEntry> CurrenciesManagerModel::softCurrencyEntry() const {
    return MapEntry(&CurrencyMap::softCurrencyInfo);
}

std::shared_ptr<CurrencyEntry> CurrenciesManagerModel::hardCurrencyEntry() const {
    return MapEntry(&CurrencyMap::hardCurrencyInfo);
}

std::shared_ptr<CurrencyEntry> CurrenciesManagerModel::energyCurrencyEntry() const {
    return MapEntry(&CurrencyMap::energyCurrencyInfo);
}

std::shared_ptr<CurrencyEntry> CurrenciesManagerModel::scrapCurrencyEntry() const {
    return MapEntry(&CurrencyMap::scrapCurrencyInfo);
}

void CurrenciesManagerModel::Describe(engine::TypeBuilder<CurrenciesManagerModel>& type) {
    using T = CurrenciesManagerModel;
    // Each read of an entry property repeats the lookup in the map and the manager, so an entry
    // that has been replaced in the manager is picked up without any step here.
    type.Base<binding::ItemModel>()
        .Property("manager", &T::manager)
        .Property("softCurrencyEntry", &T::softCurrencyEntry)
        .Property("hardCurrencyEntry", &T::hardCurrencyEntry)
        .Property("energyCurrencyEntry", &T::energyCurrencyEntry)
        .Property("scrapCurrencyEntry", &T::scrapCurrencyEntry);
}

std::vector<std::shared_ptr<CurrencyInfo>> CurrencyMap::keyCurrencies() const {
    std::vector<std::shared_ptr<CurrencyInfo>> list;
    // The list has one element per reference, in the stored order. What Resolve returns is added
    // without a filter, so a null result would keep its place, and callers that need a record have
    // to check each element.
    for (const auto& reference : _keyCurrencyReferences) list.push_back(Resolve(reference));
    return list;
}

void CurrencyMap::Describe(engine::TypeBuilder<CurrencyMap>& type) {
    using T = CurrencyMap;
    type.Base<app::DBItem>();
    // The reference helpers take type as an argument, so the call chain stops here and resumes at
    // the first Property. The fields hold references, while the properties give the records that
    // these resolve to.
    app::ReferenceField(type, "_softCurrencyReference", &T::_softCurrencyReference);
    app::ReferenceField(type, "_hardCurrencyReference", &T::_hardCurrencyReference);
    app::ReferenceField(type, "_energyCurrencyReference", &T::_energyCurrencyReference);
    app::ReferenceField(type, "_scrapCurrencyReference", &T::_scrapCurrencyReference);
    app::ReferenceListField(type, "_keyCurrencyReferences", &T::_keyCurrencyReferences);
    type.Property("softCurrencyInfo", &T::softCurrencyInfo)
        .Property("hardCurrencyInfo", &T::hardCurrencyInfo)
        .Property("energyCurrencyInfo", &T::energyCurrencyInfo)
        .Property("scrapCurrencyInfo", &T::scrapCurrencyInfo)
        .Property("keyCurrencies", &T::keyCurrencies);
}

}  // namespace mv8k::meta
