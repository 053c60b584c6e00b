/*
 * Checks the JSON body that a request builder produces, down to key order and the difference
 * between null, empty and absent values, and also job ids, options, transaction sources, the
 * reload job and the masking of credentials. Most bodies are read from the params of a job that is
 * created but not started, so no traffic is needed. The token is shared state in
 * ServerTokenHolder, so a test sets it before it builds the body that should carry it.
 */
#include <gtest/gtest.h>

#include "engine/core/fault.h"
#include "server/requests/advanced_server_request_job.h"
#include "server/requests/game_server_utils.h"
#include "server/requests/modern_request_builder.h"
#include "server/requests/server_api_utils.h"
#include "server/requests/server_token_holder.h"
#include "server/requests/transaction_utils.h"
#include "server/transport/credential_text.h"
#include "server_fixture.h"

namespace mv8k::server {
namespace {

using EnvelopeTest = ServerFixture;

// Creates a new job on each call, so requestJob() returns a different job afterwards. The id is
// cut off because it differs between requests and would break a comparison with fixed text.
std::string Body(ModernRequestBuilder& builder) {
    builder.CreateRequestJobBool();
    return WithoutRequestId(builder.requestJob()->requestParams.text);
}

TEST_F(EnvelopeTest, BodyKeepsKeyOrderAndTellsAnUnsetTokenFromAnEmptyOne) {
    // Each request has an id of its own, which ends its body.
    const auto first = ModernRequestBuilder::Create(), second = ModernRequestBuilder::Create();
    first->CreateRequestJobBool();
    second->CreateRequestJobBool();
    EXPECT_NE(first->requestJob()->requestParams.text, second->requestJob()->requestParams.text);
    EXPECT_EQ(WithoutRequestId(first->requestJob()->requestParams.text), "{}");

    EXPECT_EQ(Body(ModernRequestBuilder::Create()->AddDefaultInput()), R"({"token":null})");
    ServerTokenHolder::token() = "";
    EXPECT_EQ(Body(ModernRequestBuilder::Create()->AddDefaultInput()), R"({"token":""})");
    ServerTokenHolder::token() = "T1";

    auto builder = ModernRequestBuilder::Create();
    builder->SetCommand("Storyline", "consumeMilestone").SetRequestName("ClaimStorylineMilestone").AddDefaultInput();
    builder->AddInputValue("count", 2).AddInputValue("flag", true).AddInputValue("none", nullptr);
    builder->SetCommand("Storyline2", "other");  // replaced in place
    // Keys stand in the order in which they were first set: item and command precede the token
    // because SetCommand ran before AddDefaultInput, and the second SetCommand changed their
    // values without moving them.
    EXPECT_EQ(Body(*builder),
              R"({"item":"Storyline2","command":"other","token":"T1","count":2,"flag":true,"none":null})");
    EXPECT_EQ(builder->requestJob()->requestParams.url, loopback.host() + "/game-flow");

    // An empty item or command leaves just that key out; an input added after the job is not sent.
    builder->SetCommand("", "cmd");
    const auto job = builder->CreateRequestJobBool();
    builder->AddInputValue("late", 1);
    EXPECT_EQ(WithoutRequestId(builder->requestJob()->requestParams.text),
              R"({"command":"cmd","token":"T1","count":2,"flag":true,"none":null})");
    // The item key was dropped by the empty string above, so setting it again appends it at the
    // end, behind late, instead of at its old place in front. A nullopt command removes the key
    // just as an empty one does.
    builder->SetCommand("item", std::nullopt);
    EXPECT_EQ(Body(*builder), R"({"token":"T1","count":2,"flag":true,"none":null,"late":1,"item":"item"})");
}

TEST_F(EnvelopeTest, BatchEntriesKeepOrderAndNullsAndCarryArgsOnlyWhenGiven) {
    ServerTokenHolder::token() = "T";
    auto input = ServerRequestInput::Create();
    input.json->Set("n", 1);
    auto builder = ModernRequestBuilder::Create();
    // Unlike SetCommand, a batch entry writes a missing item as null and keeps an empty command as
    // an empty string.
    builder->AddDefaultInput().AddBatchCommand("a1", "consume", &input).AddBatchCommand(std::nullopt, "");
    const std::vector<int> none;
    // The list has no elements, so the callback does not run and no x/y entry joins the batch.
    builder->AddBatchCommandList(none, [](int, ModernRequestBuilder& b) { b.AddBatchCommand("x", "y"); });
    EXPECT_EQ(Body(*builder),
              R"({"token":"T","batch":[{"item":"a1","command":"consume","args":{"n":1}},{"item":null,"command":""}]})");

    // A number now sits under batch, so there is no array to append to; the call throws and does
    // not overwrite the value.
    builder->AddInputValue("batch", 5);
    EXPECT_THROW(builder->AddBatchCommand("a", "b"), engine::Fault);
    // Clear leaves the builder without an input, and both setters throw until ResetInput supplies
    // a new one.
    builder->Clear();
    EXPECT_THROW(builder->AddInputValue("k", 1), engine::Fault);
    EXPECT_THROW(builder->SetCommand("i", "c"), engine::Fault);
    // The command stored by the refused call comes back with the fresh input.
    builder->ResetInput().AddInputValue("k", 1);
    // The token is gone because the new input starts empty and AddDefaultInput is not called
    // again.
    EXPECT_EQ(Body(*builder), R"({"item":"i","command":"c","k":1})");
}

TEST_F(EnvelopeTest, IdsAreConsecutiveFromZeroAndOptionsReachTheLastJob) {
    std::vector<int32_t> ids;
    for (int i = 0; i < 3; ++i) {
        auto builder = ModernRequestBuilder::Create();
        builder->CreateRequestJobBool();
        ids.push_back(builder->requestJob()->id());
    }
    // The exact values need a counter that stands at zero when the test begins; a job created
    // earlier in this test or its setup would shift them.
    EXPECT_EQ(ids, (std::vector<int32_t>{0, 1, 2}));

    auto builder = ModernRequestBuilder::Create();
    builder->SetRequestName("Before");
    builder->CreateRequestJobBool();
    // These calls come after the job was created and still show in its options, whereas input
    // values are fixed at creation.
    builder->SetRequestName("After").SetBackground(true);
    EXPECT_EQ(builder->requestJob()->requestOptions().requestName, "After");
    EXPECT_TRUE(builder->requestJob()->requestOptions().isBackgroundRequest);
    EXPECT_EQ(GameServerUtils::GetFullUrl("", "login"), "/login");
}

TEST_F(EnvelopeTest, TransactionSourceAndReloadJob) {
    auto input = ServerRequestInput::Create();
    TransactionUtils::AddTransactionContext(input, {""});
    EXPECT_EQ(input.json->Count(), 0);
    // The number already stored under source is replaced by an array, not kept or extended.
    input.json->Set("source", 1);
    TransactionUtils::AddTransactionContext(input, {"Shop"});
    EXPECT_EQ(input.json->ToString(), R"({"source":["Shop"]})");

    // A plain local class is enough here: ReloadJob needs no base class, just a ReloadFromBucket
    // that accepts the observer.
    struct Api {
        void ReloadFromBucket(const std::shared_ptr<int>& observer) { ++*observer; }
    };
    auto observer = std::make_shared<int>(0);
    auto job = ServerApiUtils::ReloadJob(std::make_shared<Api>(), observer);
    // The job is done when Start returns, with no frames pumped in between, and the loopback
    // receives nothing: the reload is a direct call on the API object.
    job->Start();
    EXPECT_TRUE(job->done());
    EXPECT_TRUE(job->result());
    EXPECT_EQ(*observer, 1);
    EXPECT_TRUE(loopback.bodies().empty());
}

TEST_F(EnvelopeTest, CredentialsAreFoundAndMaskedAlsoInsideOtherText) {
    struct Case {
        std::string text;
        bool contains;
        std::string masked;
    };
    // A key counts whatever its case and also in longer names such as deviceToken, but tokens or
    // the word as a value does not. The whole value is replaced, be it a string with escaped
    // quotes, the number 12 or a nested object. The colon decides for text that is cut short:
    // without it the text is left alone, with it a mask is added even though the value is absent.
    const std::vector<Case> cases = {
        {R"({"token":"abc","a":1})", true, R"({"token":"***","a":1})"},
        {"Error 404\n{\"deviceId\" : \"d-1\", \"facebookToken\":\"fb\\\"x\"}", true,
         "Error 404\n{\"deviceId\" : \"***\", \"facebookToken\":\"***\"}"},
        {R"({"TOKEN":12,"x":[1]})", true, R"({"TOKEN":"***","x":[1]})"},
        {R"({"deviceToken":{"a":"b"}})", true, R"({"deviceToken":"***"})"},
        {R"({"note":"token","tokens":1})", false, R"({"note":"token","tokens":1})"},
        {R"({"token")", false, R"({"token")"},
        {R"({"token":)", true, R"({"token":"***")"},
    };
    for (const auto& c : cases) {
        // Both functions get the same text, and one without a credential has to come back
        // unchanged.
        EXPECT_EQ(CredentialText::Contains(c.text), c.contains) << c.text;
        EXPECT_EQ(CredentialText::Mask(c.text), c.masked) << c.text;
    }
}

}  // namespace
}  // namespace mv8k::server
