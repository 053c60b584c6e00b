/*
 * Checks a table of addresses against the URL filter; an accepted scheme may be in capitals, but a
 * bare "https:" is refused.
 */
#include "engine/os/system.h"

#include <gtest/gtest.h>

namespace mv8k::engine {
namespace {

TEST(System, OpensOnlyWebMailAndStoreAddresses) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/page", true},
        {"HTTP://example.org", true},
        {"mailto:team@example.org", true},
        {"market://details?id=game", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https:", false},
        {"", false},
        {"ftp://example.org", false},
    };
    // The URL is streamed so that a failure names its row.
    for (const auto& [url, openable] : cases) EXPECT_EQ(System::IsOpenableUrl(url), openable) << url;
}

}  // namespace
}  // namespace mv8k::engine
