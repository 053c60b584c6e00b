// The texts that the default error chain shows for failing statuses exist, so a player never reads a text key
// (a full data folder makes the in-process server answer 500).
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/text/text_format.h"

namespace mv8k::server {
namespace {

TEST(ServerErrorTexts, EachFailingStatusHasAText) {
    std::ifstream file("content/texts/English.json");
    const nlohmann::json texts = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(texts.is_object());
    for (const char* key : {"DefaultServerError", "ServerError502", "ServerError503"}) {
        ASSERT_TRUE(texts.contains(key) && texts[key].is_string()) << key;
        const std::string text = engine::text::Format(texts[key].get<std::string>(), 503);
        EXPECT_NE(text.find("503"), std::string::npos) << key << ": " << text;
    }
}

}  // namespace
}  // namespace mv8k::server
