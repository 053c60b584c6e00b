/*
 * Registers the currencies' records, entries, manager, controllers and binding models, each under
 * a text name that starts with "Currencies.".
 */
#include "meta/currencies/currencies_manager.h"
#include "meta/currencies/currency_controllers.h"
#include "meta/currencies/currency_entry.h"
#include "meta/currencies/currency_kinds.h"
#include "meta/currencies/currency_models.h"
#include "meta/currencies/currency_records.h"
#include "meta/register_feature_types.h"

namespace mv8k::meta {

// The text name is given apart from the C++ type, so renaming a class leaves its registered name
// as it was. A new currency type that has to be found by name needs its own line here.
void RegisterCurrenciesTypes() {
    using namespace registration;
    Add<CurrencyInfo>("Currencies.CurrencyInfo");
    Add<CurrencyMap>("Currencies.CurrencyMap");
    Add<RootCurrencyController>("Currencies.RootCurrencyController");
    Add<CurrencyEntry>("Currencies.CurrencyEntry");
    Add<CurrenciesManager>("Currencies.CurrenciesManager");
    Add<CurrenciesPricesInitializer>("Currencies.CurrenciesPricesInitializer");
    Add<CurrenciesFeature>("Currencies.CurrenciesFeature");
    Add<DataTranslatorCurrencyInfoToEntry>("Currencies.DataTranslatorCurrencyInfoToEntry");
    Add<CurrencyEntryModel>("Currencies.CurrencyEntryModel");
    Add<FillableCurrencyEntryModel>("Currencies.FillableCurrencyEntryModel");
    Add<CurrencyInfoModel>("Currencies.CurrencyInfoModel");
    Add<CurrenciesManagerModel>("Currencies.CurrenciesManagerModel");
}

}  // namespace mv8k::meta
