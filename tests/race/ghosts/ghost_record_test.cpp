// The binary ghost record: exact bytes, half precision, reading records from outside, writing and sampling.
#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "race/ghosts/binary_io_utils.h"
#include "race/ghosts/ghost_frame.h"
#include "race/ghosts/ghost_reader_classic.h"
#include "race/ghosts/ghost_utils.h"
#include "race/ghosts/ghost_writer_classic.h"
#include "race/ghosts/half_utils.h"

namespace mv8k::race {
namespace {

// The pitch is in degrees. Fork and body poses keep the frame's defaults, so a test sets only the
// ones it checks.
std::shared_ptr<GhostFrameClassic> Frame(float time, float bikeY, float bikeZ, float pitch) {
    auto frame = std::make_shared<GhostFrameClassic>();
    frame->SetTime(time);
    frame->SetBikePosition({0, bikeY, bikeZ});
    frame->SetBikeRotation(GhostFrameMath::PitchRotation(pitch));
    return frame;
}

// Pushes the frames straight into the writer's list, so their own times reach the bytes; SetFrame
// would stamp its time over them and start the first at 0.
Bytes Record(const std::vector<std::shared_ptr<GhostFrameClassic>>& frames) {
    GhostWriterClassic writer;
    for (const auto& frame : frames) writer.frames()->push_back(frame);
    return writer.ToBytes();
}

float PitchOf(glm::quat rotation) {
    return GhostFrameMath::BikePitch(rotation);
}

// The header alone is one version byte, 2, and a four-byte frame count. Five bytes leave one short
// of a full base64 group, hence the single padding sign.
TEST(GhostRecord, EmptyRecordIsFiveBytes) {
    const Bytes bytes = GhostWriterClassic().ToBytes();
    EXPECT_EQ(bytes, (Bytes{2, 0, 0, 0, 0}));
    EXPECT_EQ(GhostUtils::BytesToString(bytes), "AgAAAAA=");
}

// Values are little-endian. Time 1.5 is the half 0x3E00 and height 2 is 0x4000; z takes four bytes
// as a single, 100 being 0x42C80000; pitch 120 is the half 0x5780. The two zero halves after it
// belong to the forks, then come body height 1 (0x3C00), body z 0.5 (0x3800) and body pitch 0.
// That makes eight halves and one single, 20 bytes.
TEST(GhostRecord, FrameHasItsTwentyBytes) {
    auto frame = Frame(1.5f, 2, 100, 120);
    frame->SetRearForkRotation({1, 0, 0, 0});
    frame->SetBodyPosition({0, 1, 0.5f});
    frame->SetBodyRotation({1, 0, 0, 0});
    BinaryWriter writer;
    frame->Write(writer);
    EXPECT_EQ(writer.bytes(), (Bytes{0x00, 0x3E, 0x00, 0x40, 0x00, 0x00, 0xC8, 0x42, 0x80, 0x57,
                                     0x00, 0x00, 0x00, 0x00, 0x00, 0x3C, 0x00, 0x38, 0x00, 0x00}));
}

// Pitch comes back in degrees from 0 up to 360, so -30 reads as 330. An angle taken through an
// arcsine alone would fold 120 back to 60, and a bike in a flip would replay wrongly.
TEST(GhostRecord, BikePitchKeepsTurnsBeyondAQuarter) {
    for (auto [pitch, written] : {std::pair{120.0f, 120.0f}, {-30.0f, 330.0f}, {0.0f, 0.0f}, {200.0f, 200.0f}})
        EXPECT_NEAR(PitchOf(GhostFrameMath::PitchRotation(pitch)), written, 0.01f) << pitch;
}

// Pack drops the low bits instead of rounding to nearest. Halves between 2048 and 4096 lie 2
// apart, so 2051 becomes 2050 (0x6801), where rounding ties to even would give 2052. Likewise
// 65520 stays the largest finite half, and only 65536 turns into infinity. The sign survives even
// when the value shrinks to zero, and a NaN whose only set bits are cut off comes out as infinity.
TEST(HalfUtils, PackTruncatesAsStoredRecordsExpect) {
    const struct {
        float value;
        uint16_t half;
    } cases[] = {
        {65520, 0x7BFF},
        {65536, 0x7C00},
        {-0.0f, 0x8000},
        {1, 0x3C00},
        {2051, 0x6801},
        {-2, 0xC000},
        {5.96046448e-8f, 0x0001},
        {1e-9f, 0x0000},
        {-1e-40f, 0x8000},
        {std::numeric_limits<float>::infinity(), 0x7C00},
        {std::bit_cast<float>(0x7FC00000u), 0x7E00},
        {std::bit_cast<float>(0x7F800001u), 0x7C00},
    };
    for (const auto& c : cases) EXPECT_EQ(HalfUtils::Pack(c.value), c.half) << c.value;
    EXPECT_EQ(HalfUtils::Unpack(HalfUtils::Pack(2051)), 2050);
    // Between 256 and 512 halves lie 0.25 apart, so 359.9 drops to 359.75 and never rounds up to a
    // full turn.
    EXPECT_EQ(HalfUtils::Unpack(HalfUtils::Pack(359.9f)), 359.75f);
}

TEST(HalfUtils, UnpackIsExactForEveryHalf) {
    // The counter is wider than 16 bits because a uint16_t would wrap at 0xFFFF and the loop would
    // not end.
    for (uint32_t h = 0; h < 0x10000; ++h) {
        const float value = HalfUtils::Unpack(static_cast<uint16_t>(h));
        // All exponent bits set with a nonzero mantissa is a NaN. Infinities have a zero mantissa
        // and go through the exact round trip below, as do both zeros.
        const bool nan = (h & 0x7C00) == 0x7C00 && (h & 0x3FF) != 0;
        if (nan)
            ASSERT_TRUE(std::isnan(value)) << h;
        else
            ASSERT_EQ(HalfUtils::Pack(value), h) << h;
    }
    // The smallest subnormal half is 2^-24, which a single holds as a normal number.
    EXPECT_EQ(HalfUtils::Unpack(0x0001), std::ldexp(1.0f, -24));
    EXPECT_EQ(std::bit_cast<uint32_t>(HalfUtils::Unpack(0x7E00)), 0x7FC00000u);
}

TEST(GhostRecord, ReadsBackThePlaneOfWhatWasWritten) {
    auto frame = Frame(0.25f, 1.7f, 123.456f, 30);
    // The x of 4 is there to be lost: a record keeps only the plane of the track, and x reads back
    // as 0.
    frame->SetBikePosition({4, 1.7f, 123.456f});
    frame->SetFrontForkPosition({0.1f, -0.05f, 0.2f});
    frame->SetRearForkRotation(GhostFrameMath::PitchRotation(12));
    frame->SetBodyPosition({0.3f, 0.42f, 0.02f});
    frame->SetBodyRotation(GhostFrameMath::PitchRotation(-8));
    Bytes bytes = Record({Frame(0, 0, 0, 0), frame});
    bytes[0] = 7;           // any version reads
    bytes.push_back(0xAB);  // and what follows the last frame is ignored

    GhostReaderClassic reader;
    ASSERT_TRUE(reader.FromBytes(bytes));
    EXPECT_EQ(reader.version(), 7);
    ASSERT_EQ(reader.framesCount(), 2);
    const IGhostFrame& read = *(*reader.frames())[1];
    EXPECT_EQ(read.time(), 0.25f);
    // Height passes through a half and so is compared with the same round trip, while z is stored
    // as a single and must match exactly.
    EXPECT_EQ(read.bikePosition(), glm::vec3(0, HalfUtils::Unpack(HalfUtils::Pack(1.7f)), 123.456f));
    EXPECT_NEAR(PitchOf(read.bikeRotation()), 30, 0.05f);
    // Of the front fork's offset only y is stored; the x of 0.1 and the z of 0.2 come back as 0.
    EXPECT_EQ(read.frontForkPosition(), glm::vec3(0, HalfUtils::Unpack(HalfUtils::Pack(-0.05f)), 0));
    EXPECT_NEAR(PitchOf(read.rearForkRotation()), 12, 0.05f);
    EXPECT_NEAR(read.bodyPosition().y, 0.42f, 1e-3f);
    EXPECT_NEAR(read.bodyPosition().z, 0.02f, 1e-4f);
    EXPECT_EQ(read.bodyPosition().x, 0);
    // -8 is stored as 352, where halves are 0.25 apart, so the tolerance is wider than for the
    // pitches of 30 and 12.
    EXPECT_NEAR(PitchOf(read.bodyRotation()), 352, 0.3f);

    // The text form must carry the bytes unchanged, including the odd version and the extra byte
    // at the end.
    const auto again = GhostUtils::StringToBytes(GhostUtils::BytesToString(bytes));
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(*again, bytes);
}

// Opponents' records come from outside: none of these may be read, nor reserve what the count claims.
TEST(GhostRecord, RefusesDamagedRecords) {
    // Two frames make 45 bytes: the header, then frames starting at bytes 5 and 25. The damage
    // below goes into the second frame, so a reader that kept the good first one would fail the
    // count of 0.
    const Bytes whole = Record({Frame(0, 0, 0, 0), Frame(0.25f, 1, 2, 3)});
    Bytes cut = whole;
    cut.pop_back();
    // Claims 0x7FFFFFFF frames with no frame bytes behind the count.
    Bytes huge = {2, 0xFF, 0xFF, 0xFF, 0x7F};
    Bytes nanZ = whole;
    // Skips the header, the first frame, and the second frame's time and height, two bytes each,
    // to overwrite its z at bytes 29 to 32.
    for (int i = 0; i < 4; ++i) nanZ[5 + 20 + 4 + i] = std::bit_cast<std::array<uint8_t, 4>>(std::nanf(""))[i];
    Bytes infHalf = whole;
    infHalf[5 + 20 + 2] = 0x00, infHalf[5 + 20 + 3] = 0x7C;  // bike height +infinity
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty text", ""},
        {"not base64", "AgAA*AA="},
        {"base64 cut short", "AgAAAAA"},
        {"data after padding", "AgA=AAAA"},
        {"record cut", GhostUtils::BytesToString(cut)},
        {"count beyond the bytes", GhostUtils::BytesToString(huge)},
        {"count cut", GhostUtils::BytesToString(Bytes{2, 1, 0})},
        {"single not finite", GhostUtils::BytesToString(nanZ)},
        {"half not finite", GhostUtils::BytesToString(infHalf)},
    };
    for (const auto& c : cases) {
        const auto bytes = GhostUtils::StringToBytes(c.text);
        GhostReaderClassic reader;
        // A text may be refused by the decoder or by the reader, and either counts. The order of
        // the conditions matters: the optional must be known to hold bytes before it is
        // dereferenced.
        const bool read = bytes && !bytes->empty() && reader.FromBytes(*bytes);
        EXPECT_FALSE(read) << c.name;
        EXPECT_EQ(reader.framesCount(), 0) << c.name;
        // Reserving from the claimed count would ask for two thousand million entries in the huge
        // case, so the capacity must stay small even though reading fails.
        EXPECT_LT(reader.frames()->capacity(), 1000u) << c.name;
    }
    GhostReaderClassic reader;
    // Four 0xFF bytes are the count -1, which is accepted as an empty record and not reported as
    // damage.
    EXPECT_TRUE(reader.FromBytes(Bytes{2, 0xFF, 0xFF, 0xFF, 0xFF})) << "a negative count reads no frame";
    EXPECT_EQ(reader.framesCount(), 0);
}

TEST(GhostWriter, StartsAtZeroAndCutsWhatCameAfter) {
    GhostWriterClassic writer;
    // The first frame is stamped 0 whatever time is passed, so a record begins at its own start.
    writer.SetFrame(12.3f, Frame(0, 0, 0, 0));
    EXPECT_EQ(writer.frames()->front()->time(), 0);

    const struct {
        float cut;
        int kept;
    } cases[] = {{0.6f, 3}, {0.5f, 3}, {0.49f, 2}, {2, 5}, {-1, 0}};
    // Frames up to and including the cut time stay: 0.5 keeps the frame at 0.5, 0.49 drops it, and
    // a negative time empties the list.
    for (const auto& c : cases) {
        GhostWriterClassic w;
        for (float t : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) w.frames()->push_back(Frame(t, 0, 0, 0));
        w.CutAtTime(c.cut);
        EXPECT_EQ(w.framesCount(), c.kept) << c.cut;
    }

    GhostWriterClassic resumed;
    for (float t : {0.0f, 0.25f, 0.5f}) resumed.frames()->push_back(Frame(t, 0, 0, 0));
    // Setting a frame earlier than the last one first cuts what came later: 0.5 goes, 0 and 0.25
    // stay, and the new frame makes three. The time passed in replaces the frame's own 9.
    resumed.SetFrame(0.3f, Frame(9, 0, 0, 0));
    ASSERT_EQ(resumed.framesCount(), 3);
    EXPECT_EQ(resumed.frames()->back()->time(), 0.3f);
    GhostFrames copy;
    resumed.CloneFramesTo(copy);
    EXPECT_EQ(copy, *resumed.frames());
}

TEST(GhostReader, SamplesBetweenFramesAndRewinds) {
    GhostReaderClassic reader;
    GhostData data;
    *data.frames = {Frame(0, 0, 0, 0), Frame(1, 2, 10, 0), Frame(2, 4, 30, 0)};
    reader.FromGhostData(data);
    // The reader takes over the very list it is given, so a later change to the data's frames is
    // seen by the reader too.
    EXPECT_EQ(reader.frames(), data.frames);
    auto frame = reader.CreateFrame();
    // Times outside the record hold the first or last frame. At 1.5 the z is halfway from 10 to
    // 30, so 20. The steps back from 1.5 to 0.5 and from 3 to 1 check that the reader can search
    // backwards after moving on.
    const struct { float time, z; } samples[] = {{-1, 0}, {0.5f, 5}, {1.5f, 20}, {0.5f, 5}, {3, 30}, {1, 10}};
    for (const auto& s : samples) {
        ASSERT_TRUE(reader.GetFrame(s.time, *frame));
        EXPECT_FLOAT_EQ(frame->bikePosition().z, s.z) << s.time;
    }
    // The record is finished only strictly after its last frame's time; without frames it is
    // finished at any time.
    EXPECT_FALSE(reader.IsFinished(2));
    EXPECT_TRUE(reader.IsFinished(2.01f));
    EXPECT_TRUE(GhostReaderClassic().IsFinished(-5));

    GhostReaderClassic single;
    GhostData one;
    one.frames->push_back(Frame(0, 1, 1, 0));
    single.FromGhostData(one);
    auto untouched = single.CreateFrame();
    // One frame gives no pair to interpolate between, so filling fails and must leave the target
    // as it was.
    EXPECT_FALSE(single.FillFrame(0, *untouched));
    EXPECT_EQ(untouched->bikePosition(), glm::vec3(0));
}

TEST(GhostFrame, RotationsTakeTheShorterArc) {
    GhostFrameClassic mixed;
    // Halfway from 350 to 10 is 0 by the short way and 180 by the long one. The remainder brings a
    // result just under 360 close to 0, so both sides of the wrap pass.
    mixed.Lerp(*Frame(0, 0, 0, 350), *Frame(1, 0, 0, 10), 0.5f);
    EXPECT_NEAR(std::abs(std::remainder(PitchOf(mixed.bikeRotation()), 360.0f)), 0, 0.01f);
    mixed.Lerp(*Frame(0, 0, 0, 0), *Frame(1, 0, 0, 0), 7);
    EXPECT_EQ(mixed.time(), 1) << "t is clamped";
}

}  // namespace
}  // namespace mv8k::race
