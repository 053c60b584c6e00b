#pragma once

#include <memory>
#include <string>

#include "binding/core/data_translator.h"
#include "binding/core/item_model.h"
#include "binding/delegates/property_delegate.h"
#include "forms/binding/item_model_subscriber.h"
#include "meta/currencies/currency_entry.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

class CurrenciesManager;
class CurrencyInfo;
class CurrencyMap;

// The entry of the currency record that a bound property yields.
class DataTranslatorCurrencyInfoToEntry : public binding::DataTranslator {
public:
    binding::PropertyDelegate _currencyInfoProperty;

    std::shared_ptr<server::ICurrencyInfo> currencyInfo() const { return _currencyInfo; }
    std::shared_ptr<CurrencyEntry> currencyEntry() const { return _currencyEntry; }

    static void Describe(engine::TypeBuilder<DataTranslatorCurrencyInfoToEntry>& type);

protected:
    bool Init() override;
    void GetDataSources(binding::IDataSourceApplier& applier) override;
    void PrepareData(bool& changed) override;

private:
    std::shared_ptr<server::ICurrencyInfo> _currencyInfo;
    std::shared_ptr<CurrencyEntry> _currencyEntry;
};

class CurrencyEntryModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<CurrencyEntry> entry() const { return GetItem<CurrencyEntry>(); }
    std::shared_ptr<server::ICurrencyInfo> currencyInfo() const;
    std::shared_ptr<ICurrencyData> currencyData() const;
    int32_t currentValue() const;
    int32_t maxValue() const;
    bool emptyValue() const;
    std::string formattedValue() const;
    bool isContextCurrency() const;
    bool isUnlimited() const;

    static void Describe(engine::TypeBuilder<CurrencyEntryModel>& type);
};

class FillableCurrencyEntryModel : public forms::ItemModelIChangeable {
public:
    std::shared_ptr<CurrencyEntry> entry() const { return GetItem<CurrencyEntry>(); }
    std::shared_ptr<server::ICurrencyInfo> currencyInfo() const;
    std::shared_ptr<ICurrencyData> currencyData() const;
    float nextValueTimeLeft() const;
    // Whether the balance grows toward its maximum now: a refilling currency below it that fills at all; the
    // currency bar shows the time to the next unit only then.
    bool isRefilling() const;

    static void Describe(engine::TypeBuilder<FillableCurrencyEntryModel>& type);
};

// Over the currencies manager: the entries of the currencies that the currency map names, for the currency
// bar; none without a map. An entry lives as long as its manager.
class CurrenciesManagerModel : public binding::ItemModel {
public:
    std::shared_ptr<CurrenciesManager> manager() const;
    std::shared_ptr<CurrencyEntry> softCurrencyEntry() const;
    std::shared_ptr<CurrencyEntry> hardCurrencyEntry() const;
    std::shared_ptr<CurrencyEntry> energyCurrencyEntry() const;
    // The balance that upgrades spend and recycling gives, shown where those happen.
    std::shared_ptr<CurrencyEntry> scrapCurrencyEntry() const;

    static void Describe(engine::TypeBuilder<CurrenciesManagerModel>& type);

private:
    std::shared_ptr<CurrencyEntry> MapEntry(std::shared_ptr<CurrencyInfo> (CurrencyMap::*get)() const) const;
};

class CurrencyInfoModel : public binding::ItemModel {
public:
    std::shared_ptr<server::ICurrencyInfo> currency() const { return GetItem<server::ICurrencyInfo>(); }
    std::shared_ptr<CurrencyEntry> entry() const;

    static void Describe(engine::TypeBuilder<CurrencyInfoModel>& type);
};

}  // namespace mv8k::meta
