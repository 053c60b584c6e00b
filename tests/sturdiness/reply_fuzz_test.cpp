// The player's data as the server sends it, damaged: the meta features read what they can, skip the rest, and
// no programming fault comes of it; a sound reply afterwards is read whole again.
#include <gtest/gtest.h>

#include "meta/meta_fixture.h"
#include "sturdiness/fuzz.h"

namespace mv8k::meta {
namespace {

using sturdiness::Mutator;

class ReplyFuzz : public MetaFixture {
protected:
    // Applies a login reply as the game does; false when the reload did not end.
    bool Apply(const std::string& text) {
        auto hash = foundation::Hash::FromString(text);
        if (!hash) return true;
        server::ServerRuntimeMetaUtils::LoadBuckets(hash);
        auto job = server::DataObserverUtils::CreateReloadObserversJob(hash, true);
        foundation::AsyncJobUtils::Start(job, nullptr);
        const bool ended = Pump([&] { return job->done(); }, 200);
        job->Dispose();
        app::GameEventsRegistry::Invoke(LoginGameEventData{});
        return ended;
    }
    int Faults() const {
        int faults = 0;
        for (const auto& line : logs) faults += line.starts_with("Fault in ");
        return faults;
    }
};

TEST_F(ReplyFuzz, DamagedPlayerDataIsReadWithoutFaults) {
    Boot();
    const nlohmann::json reply = Login();
    ASSERT_TRUE(reply.contains("meta"));
    Mutator mutator(sturdiness::Seed());
    for (int round = 0, rounds = sturdiness::Rounds(300); round < rounds; ++round) {
        const std::string text = mutator.OneIn(4) ? mutator.Bytes(reply.dump()) : sturdiness::Dump(mutator.Tree(reply));
        EXPECT_TRUE(Apply(text)) << "round " << round;
        ASSERT_EQ(Faults(), 0) << "round " << round << ": " << logs.back() << "\n" << text.substr(0, 400);
    }
    logs.clear();
    EXPECT_TRUE(Apply(reply.dump()));
    EXPECT_TRUE(logs.empty()) << logs.front();
}

}  // namespace
}  // namespace mv8k::meta
