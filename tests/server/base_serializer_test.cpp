#include "server/data/serializers/base_serializer.h"

#include "server/data/commands/price_data.h"
#include "server/data/serializers/json_serializer_utils.h"
#include "server/data_fixture.h"

namespace mv8k::server {
namespace {

// A source over a fixed table, as the database's type records would give.
class TableSource final : public IJsonSerializerSource<IPriceData> {
public:
    std::optional<JsonSerializerDescription<IPriceData>> GetSerializerDescription(std::string_view key) override {
        if (CommonMetaUtils::FoldKey(key) != "FREE") return std::nullopt;
        return Free();
    }
    std::optional<JsonSerializerDescription<IPriceData>> GetSerializerDescription(std::type_index type) override {
        if (type != typeid(FreePriceData)) return std::nullopt;
        return Free();
    }
    static JsonSerializerDescription<IPriceData> Free() {
        return {"free", typeid(FreePriceData), [] { return FreePriceData::instance(); },
                std::make_shared<ProxyJsonSerializer<IPriceData, FreePriceData>>(
                    std::make_shared<FreePriceDataSerializer>())};
    }
};

TEST_F(DataFixture, BaseSerializerWritesAndReadsTypedPrices) {
    BaseSerializer<IPriceData> serializer({std::make_shared<TableSource>()});
    serializer.SetSerializer<AdsPriceData>("ads", std::make_shared<AdsPriceDataSerializer>());

    auto ads = std::make_shared<AdsPriceData>();
    ads->placementId = "reward_1";
    auto json = Json("{}");
    serializer.SerializeList({ads, FreePriceData::instance()}, "prices", json);
    EXPECT_EQ(json->ToString(), R"({"prices":[{"type":"ads","placementId":"reward_1"},{"type":"free"}]})");

    std::vector<std::shared_ptr<IPriceData>> prices;
    serializer.DeserializeList(prices, "prices", Json(R"({"prices":[{"type":"ADS","placementId":"x"},3,
                                                                     {"type":"FREE"},{"type":"gold"},{"type":" "}]})"));
    ASSERT_EQ(prices.size(), 5u);
    EXPECT_EQ(dynamic_cast<AdsPriceData&>(*prices[0]).placementId, "x");
    EXPECT_EQ(prices[1], nullptr);
    EXPECT_EQ(prices[2], FreePriceData::instance());
    EXPECT_EQ(prices[3], nullptr);
    EXPECT_EQ(prices[4], nullptr);
    EXPECT_EQ(errors, (std::vector<std::string>{"No serializer for key \"gold\""}));  // blank keys say nothing

    auto empty = Json(R"({"type":"old"})");
    EXPECT_TRUE(serializer.Serialize(nullptr, empty));
    EXPECT_FALSE(empty->ContainsKey("type"));
    serializer.SerializeList({}, "prices", json);
    EXPECT_FALSE(json->ContainsKey("prices"));

    std::vector<std::shared_ptr<AdsPriceData>> list;
    AdsPriceDataSerializer plain;
    JsonSerializerUtils::DeserializeList(Json(R"({"l":[{"placementId":"p"},1]})"), "l", list, plain);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->placementId, "p");
    EXPECT_EQ(list[1], nullptr);
}

}  // namespace
}  // namespace mv8k::server
