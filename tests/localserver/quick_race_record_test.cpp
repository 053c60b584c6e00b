/*
 * Checks that a base64 ghost record is summarised when intact and refused when its encoding, size,
 * version or frame values are wrong.
 */
#include "localserver/handlers/quick_race/quick_race_record.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ghost_record_fixture.h"

namespace mv8k::localserver {
namespace {

TEST(GhostRecordCheck, AcceptsWholeRecordsOfFiniteFramesInTimeOrderOnly) {
    const auto summary = CheckGhostRecord(Record(10));
    ASSERT_TRUE(summary);
    // Four frames a second plus the one at time 0: 10 * 4 + 1 = 41.
    EXPECT_EQ(summary->frames, 41);
    EXPECT_FLOAT_EQ(summary->duration, 10);

    std::vector<uint8_t> infinite = RecordBytes(2);
    // Five bytes precede the frames and each frame takes 20, so the fourth starts at 65 and its
    // height is at 67 and 68. The bytes 00 7c are little-endian 0x7c00, infinity in binary16.
    infinite[5 + 20 * 3 + 2] = 0x00;
    infinite[5 + 20 * 3 + 3] = 0x7c;  // the bike's height of the fourth frame: +infinity
    std::vector<uint8_t> otherVersion = RecordBytes(2);
    otherVersion[0] = 1;
    std::vector<uint8_t> cut = RecordBytes(2);
    cut.pop_back();
    std::vector<uint8_t> longer = RecordBytes(2);
    longer.push_back(0);
    const std::string refused[] = {
        "",
        "not base64!",
        Record(10).substr(1),
        Base64(infinite),
        Base64(otherVersion),
        Base64(cut),
        Base64(longer),
        Base64(RecordBytes(0, {0})),           // one frame
        Base64(RecordBytes(0, {0, 2, 1})),     // time goes back
        Base64(RecordBytes(0, {-1, 0, 1})),    // starts before 0
        Base64(RecordBytes(0, {0, 1, 1e9f})),  // beyond binary16: infinity
        std::string(maxGhostRecordText + 4, 'A'),
    };
    for (const std::string& record : refused) EXPECT_FALSE(CheckGhostRecord(record)) << record.substr(0, 40);
}

}  // namespace
}  // namespace mv8k::localserver
