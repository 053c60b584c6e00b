// Ghost records from outside: damaged bytes or text are refused whole, and any record taken samples to finite
// values at any time.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "localserver/handlers/quick_race/quick_race_record.h"
#include "race/ghosts/binary_io_utils.h"
#include "race/ghosts/ghost_frame.h"
#include "race/ghosts/ghost_reader_classic.h"
#include "race/ghosts/ghost_utils.h"
#include "race/ghosts/ghost_writer_classic.h"
#include "sturdiness/fuzz.h"

namespace mv8k::race {
namespace {

using sturdiness::Mutator;

std::string RecordText(Mutator& mutator) {
    GhostWriterClassic writer;
    float time = 0;
    for (int i = 0, n = mutator.Pick(40); i < n; ++i) {
        auto frame = std::make_shared<GhostFrameClassic>();
        time += 0.05f * static_cast<float>(mutator.Pick(10));
        frame->SetTime(time);
        frame->SetBikePosition({0, static_cast<float>(mutator.Pick(200)) - 100, static_cast<float>(i)});
        frame->SetBikeRotation(GhostFrameMath::PitchRotation(static_cast<float>(mutator.Pick(360))));
        frame->SetBodyPosition({0, 1, 0.5f});
        writer.frames()->push_back(frame);
    }
    const Bytes bytes = writer.ToBytes();
    return std::string(bytes.begin(), bytes.end());
}

bool Finite(glm::vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool Finite(glm::quat q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

void ExpectSamplesFinite(GhostReaderClassic& reader, Mutator& mutator) {
    const float times[] = {
        -1, 0, 0.5f, 3, 1e9f, std::numeric_limits<float>::infinity(), static_cast<float>(mutator.Pick(100)) / 10};
    for (const float time : times) {
        GhostFrameClassic frame;
        if (!reader.GetFrame(time, frame)) continue;
        EXPECT_TRUE(std::isfinite(frame.time()) && Finite(frame.bikePosition()) && Finite(frame.bikeRotation()) &&
                    Finite(frame.frontForkPosition()) && Finite(frame.rearForkRotation()) &&
                    Finite(frame.bodyPosition()) && Finite(frame.bodyRotation()))
            << "at " << time;
        (void)reader.IsFinished(time);
    }
}

TEST(GhostFuzz, DamagedRecordsAreRefusedWholeOrSampleFinitely) {
    Mutator mutator(sturdiness::Seed());
    for (int round = 0, rounds = sturdiness::Rounds(3000); round < rounds; ++round) {
        const std::string bytes = mutator.Bytes(RecordText(mutator));
        GhostReaderClassic reader;
        const std::span data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        if (reader.FromBytes(data)) {
            EXPECT_LE(static_cast<std::size_t>(reader.framesCount()) * GhostFrameClassic::byteSize + 5, bytes.size());
            ExpectSamplesFinite(reader, mutator);
        } else {
            EXPECT_EQ(reader.framesCount(), 0);
        }
        if (testing::Test::HasFailure()) FAIL() << "round " << round;
    }
}

TEST(GhostFuzz, RecordTextIsStrictBase64) {
    Mutator mutator(sturdiness::Seed());
    for (int round = 0, rounds = sturdiness::Rounds(3000); round < rounds; ++round) {
        const std::string record = RecordText(mutator);
        const std::string text = mutator.Bytes(GhostUtils::BytesToString(Bytes(record.begin(), record.end())));
        const auto bytes = GhostUtils::StringToBytes(text);
        // Only text that is the record's own form decodes; it writes back the same.
        if (bytes) {
            EXPECT_EQ(GhostUtils::BytesToString(*bytes), text) << "round " << round;
        }
    }
}

// Found by the case above at 100,000 rounds: a last group whose bits beside the padding are not zero decoded to
// the same bytes as the record's own text. The game and the server both refuse it.
TEST(GhostFuzz, BitsBesideThePaddingAreRefused) {
    static constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (const int frames : {1, 2, 3}) {  // two, one and no padding characters
        GhostWriterClassic writer;
        for (int i = 0; i < frames; ++i) {
            auto frame = std::make_shared<GhostFrameClassic>();
            frame->SetTime(0.25f * static_cast<float>(i));
            writer.frames()->push_back(frame);
        }
        const std::string text = GhostUtils::BytesToString(writer.ToBytes());
        ASSERT_TRUE(GhostUtils::StringToBytes(text)) << text;
        const std::size_t last = text.find_last_not_of('=');
        if (last + 1 == text.size()) continue;
        std::string damaged = text;
        damaged[last] = alphabet[alphabet.find(text[last]) + 1];  // the lowest bit, which the padding leaves out
        EXPECT_FALSE(GhostUtils::StringToBytes(damaged)) << damaged;
        if (frames > 1) {
            EXPECT_TRUE(localserver::CheckGhostRecord(text)) << text;
            EXPECT_FALSE(localserver::CheckGhostRecord(damaged)) << damaged;
        }
    }
}

}  // namespace
}  // namespace mv8k::race
