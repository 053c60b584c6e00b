#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/db/db_item.h"
#include "engine/core/handle.h"

namespace mv8k::engine {
template <class T>
class TypeBuilder;
class Texture;
}  // namespace mv8k::engine

namespace mv8k::app {

// A country: its record name is the country code the player's data carries. Sub-asset "Flag": its flag.
class CountryInfo : public DBItem {
public:
    static constexpr const char* DEFAULT_COUNTRY_CODE = "XX";

    std::string title;
    std::string continent;

    engine::Handle<engine::Texture> GetFlag() const;
    // The record named "XX", or null.
    static std::shared_ptr<CountryInfo> defaultCountry();
    // The record of the code, else the default country.
    static std::shared_ptr<CountryInfo> GetCountryOrDefault(std::string_view code);

    static void Describe(engine::TypeBuilder<CountryInfo>& type);
};

}  // namespace mv8k::app
