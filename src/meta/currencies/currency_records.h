/*
 * Declares two database records: one describes a single currency, the other names the currencies
 * that play the soft, hard, energy, scrap and key parts. The map holds references instead of the
 * currencies themselves, and its single-currency getters resolve them on each call through one
 * shared helper. Code that needs a special currency therefore asks the map and compares or passes
 * on the record it gets.
 */
#pragma once

#include <memory>
#include <vector>

#include "app/db/db_item.h"
#include "app/db/db_item_reference.h"
#include "server/data/commands/price_data.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
}  // namespace mv8k::engine

namespace mv8k::meta {

// One currency; its record name is the currency's id in server data.
class CurrencyInfo : public app::DBItem, public server::ICurrencyInfo {
public:
    bool _isContextCurrency = false;
    bool _isCostly = false;  // prices in it count as costly

    bool isContextCurrency() const { return _isContextCurrency; }
    bool isCostly() const { return _isCostly; }

    static void Describe(engine::TypeBuilder<CurrencyInfo>& type);
};

// The currencies that code treats specially.
class CurrencyMap : public app::DBItem {
public:
    app::DBItemReference _softCurrencyReference;
    app::DBItemReference _hardCurrencyReference;
    app::DBItemReference _energyCurrencyReference;
    app::DBItemReference _scrapCurrencyReference;
    std::vector<app::DBItemReference> _keyCurrencyReferences;

    // Nothing is cached here: this getter and the three below look their record up anew each time.
    std::shared_ptr<CurrencyInfo> softCurrencyInfo() const { return Resolve(_softCurrencyReference); }
    std::shared_ptr<CurrencyInfo> hardCurrencyInfo() const { return Resolve(_hardCurrencyReference); }
    std::shared_ptr<CurrencyInfo> energyCurrencyInfo() const { return Resolve(_energyCurrencyReference); }
    std::shared_ptr<CurrencyInfo> scrapCurrencyInfo() const { return Resolve(_scrapCurrencyReference); }
    std::vector<std::shared_ptr<CurrencyInfo>> keyCurrencies() const;

    static void Describe(engine::TypeBuilder<CurrencyMap>& type);

private:
    // Fixes the record type in one place, so the four getters above can't ask for different ones.
    static std::shared_ptr<CurrencyInfo> Resolve(const app::DBItemReference& reference) {
        return app::DBItemReferenceUtils::Get<CurrencyInfo>(&reference);
    }
};

}  // namespace mv8k::meta
