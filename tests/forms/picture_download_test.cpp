/*
 * Tests picture downloads against a real HTTP server on the loopback address, which runs on its
 * own thread and counts the requests for each path. The tests take the place of the frame loop:
 * they update the HTTP client by hand, and answers to server requests arrive only then. A request
 * that can be answered from a kept result or refused outright calls back inside RequestTexture.
 * The hit counts show whether a result was downloaded or reused. The last test puts a translator
 * on top, which turns a bound address into a texture.
 */
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "app/components/app_component_registry.h"
#include "app/db/db_text.h"
#include "binding/delegates/property_delegate.h"
#include "engine/core/object_store.h"
#include "engine/net/http_client.h"
#include "engine/render/image_file.h"
#include "engine/render/texture.h"
#include "forms/pictures/data_translator_picture_from_url.h"
#include "forms/pictures/picture_download_app_component.h"
#include "forms/pictures/picture_downloader.h"
#include "forms/print/print_translators.h"
#include "forms_fixture.h"

namespace mv8k::forms::testing_forms {
namespace {

// Goes through a temporary file because SavePng writes to a path. Reading in binary mode keeps the
// bytes from being changed by line-ending translation.
std::string PngBytes(int width, int height) {
    engine::Texture texture(width, height, {0.2f, 0.4f, 0.6f, 1});
    const auto file = std::filesystem::temp_directory_path() / "picture_download_test.png";
    EXPECT_TRUE(engine::ImageFile::SavePng(texture, file));
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    return bytes;
}

class PictureDownloadTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        _png = PngBytes(3, 2);
        // A header that claims a picture far beyond the bound.
        _bomb = _png;
        // In a PNG, bytes 16 to 19 hold the width and 20 to 23 the height, high byte first. Only
        // 17 and 21 leave a remainder of 1 and get the value 1, so each side reads 00 01 00 00,
        // which is 65536.
        for (int i = 16; i < 24; ++i) _bomb[static_cast<std::size_t>(i)] = i % 4 == 1 ? '\x01' : '\0';
        _server.Get(R"(/(\w+)\.png)", [this](const httplib::Request& request, httplib::Response& response) {
            Count(request.path);
            response.set_content(_png, "image/png");
        });
        _server.Get("/missing", [this](const httplib::Request& request, httplib::Response& response) {
            Count(request.path);
            response.status = 404;
        });
        _server.Get("/bomb", [this](const httplib::Request& request, httplib::Response& response) {
            Count(request.path);
            response.set_content(_bomb, "image/png");
        });
        // The system picks a free port. Binding happens before the thread starts, so Url has the
        // right port from here on.
        _port = _server.bind_to_any_port("127.0.0.1");
        // Listening blocks until the server is stopped, so it needs a thread of its own; set-up
        // then waits until the server runs, or the first request could come too early.
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The order matters: the downloader and the client go first, so no request is left in use when
    // the server stops. Stopping ends the listening call, without which join would wait forever,
    // and a thread that is still joinable must not be destroyed.
    void TearDown() override {
        _downloader.reset();
        engine::HttpClient::Reset();
        _server.stop();
        _thread.join();
        FormsTest::TearDown();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }
    void Count(const std::string& path) {
        // Requests are counted on the server's side while the test thread reads, so both go
        // through the mutex.
        std::lock_guard lock(_mutex);
        ++_hits[path];
    }
    int Hits(const std::string& path) {
        std::lock_guard lock(_mutex);
        // A path that was never requested reads as 0, since the map adds a zero entry for it.
        return _hits[path];
    }
    // Polls as the frame loop does until `done` holds.
    void RunUntil(const std::function<bool()>& done) {
        // The cap keeps a request that never ends from hanging the run; the check after the loop
        // then reports it.
        for (int frame = 0; frame < 4000 && !done(); ++frame) {
            engine::HttpClient::Instance().Update();
            engine::HttpClient::Instance().Wait(0.002);
        }
        EXPECT_TRUE(done());
    }

    std::shared_ptr<PictureDownloader> _downloader = std::make_shared<PictureDownloader>();
    std::vector<std::string> order;

private:
    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    std::string _png;
    std::string _bomb;
    std::mutex _mutex;
    std::map<std::string, int> _hits;
};

TEST_F(PictureDownloadTest, OneDownloadServesEveryCallerOfAnAddressInTheOrderAsked) {
    std::vector<PictureDownloadResult> results;
    auto record = [&](const PictureDownloadResult& result) { results.push_back(result); };
    EXPECT_TRUE(_downloader->RequestTexture(Url("/a.png"), record));
    EXPECT_TRUE(_downloader->RequestTexture(Url("/a.png"), [&](const PictureDownloadResult& result) {
        results.push_back(result);
        order.push_back("second");
    }));
    // Both calls have returned without an answer: a new download calls back only while the client
    // is being updated.
    EXPECT_TRUE(results.empty());
    RunUntil([&] { return results.size() == 2; });
    EXPECT_EQ(order, std::vector<std::string>{"second"});
    ASSERT_TRUE(results[0].success);
    EXPECT_EQ(results[0].texture.TryGet(), results[1].texture.TryGet());
    EXPECT_EQ(results[0].texture->width(), 3);
    EXPECT_EQ(results[0].texture->name(), Url("/a.png"));

    // Finished: answered at once, also for the same address in other letter case.
    _downloader->RequestTexture(Url("/A.PNG"), record);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[2].texture.TryGet(), results[0].texture.TryGet());
    // Three callers were served by a single request to the server.
    EXPECT_EQ(Hits("/a.png"), 1);
    EXPECT_EQ(Hits("/A.PNG"), 0);
}

TEST_F(PictureDownloadTest, DifferentAddressesAreDifferentRequests) {
    int answered = 0;
    PictureDownloadResult first, second;
    _downloader->RequestTexture(Url("/first.png"), [&](const auto& result) { first = result, ++answered; });
    _downloader->RequestTexture(Url("/second.png"), [&](const auto& result) { second = result, ++answered; });
    RunUntil([&] { return answered == 2; });
    // The server sends the same bytes for both paths, so only the address can make these two
    // textures.
    EXPECT_NE(first.texture.TryGet(), second.texture.TryGet());
    EXPECT_EQ(Hits("/first.png"), 1);
    EXPECT_EQ(Hits("/second.png"), 1);
}

TEST_F(PictureDownloadTest, AtMostTenRunAndTheEleventhStartsWhenOneEnds) {
    int answered = 0;
    for (int i = 0; i < 11; ++i)
        _downloader->RequestTexture(Url("/p" + std::to_string(i) + ".png"), [&](const auto&) { ++answered; });
    // Indexes 0 to 9 fill the ten places, and p10, the eleventh, has to wait.
    EXPECT_EQ(_downloader->activeCount(), 10u);
    EXPECT_EQ(Hits("/p10.png"), 0);
    RunUntil([&] { return answered == 11; });
    EXPECT_EQ(Hits("/p10.png"), 1);
    EXPECT_EQ(_downloader->activeCount(), 0u);
}

TEST_F(PictureDownloadTest, FailuresAreAnsweredAndKeptWithoutAnotherDownload) {
    struct Case {
        std::string url;
        std::string path;  // counted on the server, or empty
        // Whether the first answer comes inside RequestTexture, as for an address that is not
        // HTTP, or only after the server has replied.
        bool atOnce;
    };
    const std::vector<Case> cases = {
        {Url("/missing"), "/missing", false},
        {Url("/bomb"), "/bomb", false},
        {"file:///etc/passwd", "", true},
        {"ftp://127.0.0.1/a.png", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        int answered = 0;
        // Starts as a success, so the check below passes only if the callback really delivered a
        // failure.
        PictureDownloadResult result{true, {}};
        // Returns true although the download will fail; the outcome is told only through the
        // callback.
        EXPECT_TRUE(_downloader->RequestTexture(c.url, [&](const auto& r) { result = r, ++answered; }));
        EXPECT_EQ(answered, c.atOnce ? 1 : 0);
        RunUntil([&] { return answered == 1; });
        EXPECT_FALSE(result.success);
        EXPECT_FALSE(result.texture.isAlive());
        _downloader->RequestTexture(c.url, [&](const auto& r) { result = r, ++answered; });
        // The second request is answered inside the call from the kept failure, and the hit count
        // stays at 1.
        EXPECT_EQ(answered, 2);
        if (!c.path.empty()) {
            EXPECT_EQ(Hits(c.path), 1);
        }
    }
}

TEST_F(PictureDownloadTest, AnEmptyAddressFailsAtOnceAndClearDropsTheWaitingCallers) {
    int answered = 0;
    // Unlike the other failures, an empty address also makes the call itself return false, yet the
    // callback still runs.
    EXPECT_FALSE(_downloader->RequestTexture("", [&](const PictureDownloadResult& result) {
        EXPECT_FALSE(result.success);
        ++answered;
    }));
    EXPECT_EQ(answered, 1);
    EXPECT_THAT(logs, ::testing::Contains(::testing::HasSubstr("Can't download from empty url")));

    _downloader->RequestTexture(Url("/late.png"), [&](const auto&) { ++answered; });
    _downloader->Clear();
    // Gives the dropped request time to finish, so that a late answer would be noticed.
    for (int frame = 0; frame < 50; ++frame) {
        engine::HttpClient::Instance().Update();
        engine::HttpClient::Instance().Wait(0.002);
    }
    EXPECT_EQ(answered, 1);
}

TEST_F(PictureDownloadTest, ACallbackMayDropTheDownloader) {
    int answered = 0;
    // With one place, the second address is still queued when the first callback runs.
    _downloader->SetMaxParallelDownloads(1);
    // The callback destroys the downloader while that downloader is calling it, so delivery must
    // not touch the downloader's own state after a callback unless it has made sure that it still
    // exists.
    _downloader->RequestTexture(Url("/one.png"), [&](const auto&) {
        ++answered;
        _downloader.reset();  // as when its owner is deconstructed in a callback
    });
    _downloader->RequestTexture(Url("/two.png"), [&](const auto&) { ++answered; });
    RunUntil([&] { return answered == 1 && !_downloader; });
    for (int frame = 0; frame < 50; ++frame) {
        engine::HttpClient::Instance().Update();
        engine::HttpClient::Instance().Wait(0.002);
    }
    // Only the first caller was answered; the queued one went away with the downloader.
    EXPECT_EQ(answered, 1);
}

TEST_F(PictureDownloadTest, ATranslatorPublishesOnlyThePictureOfItsLatestAddress) {
    auto component = std::make_shared<PictureDownloadAppComponent>();
    app::AppComponentRegistry::AddComponent(component);
    app::DBText::SetText("DEFAULT@first", Url("/first.png"));
    app::DBText::SetText("DEFAULT@second", Url("/second.png"));
    app::DBText::SetText("DEFAULT@none", "");
    auto& object = engine::SceneObject::Create("Banner");
    auto& source = object.AddComponent<UILocalizedTextDataSource>();  // a bound text: the address
    source.key = "first";
    auto& translator = object.AddComponent<DataTranslatorPictureFromUrl>();
    const engine::Type* type = engine::Types().Find("Velmora.Forms.PictureDownload.DataTranslatorPictureFromUrl");
    const engine::Member* property = type->FindMember("_sourceProperty");
    // The field is written through its registered name. The dynamic_cast to void* gives the
    // address of the complete object, and CastTo then moves it to the class that declares the
    // field, which may start at another offset.
    EXPECT_TRUE(property->set(
        type->CastTo(dynamic_cast<void*>(&translator), *property->declaringType),
        engine::ToValue(binding::PropertyDelegate(engine::Handle<engine::EngineObject>(&source), "localizedText"))));
    translator.ForceInit();
    EXPECT_FALSE(translator.isReady());
    // The address changes before the client has been updated again, so the first picture is still
    // on its way when the second is asked for.
    source.key = "second";
    source.MarkAsChanged();
    RunUntil([&] { return translator.isReady(); });
    ASSERT_TRUE(translator.hasTexture());
    EXPECT_EQ(translator.texture()->name(), Url("/second.png"));
    // Keeps the client running so that the first picture, too, has time to arrive and be refused.
    for (int frame = 0; frame < 50; ++frame) {
        engine::HttpClient::Instance().Update();
        engine::HttpClient::Instance().Wait(0.002);
    }
    EXPECT_EQ(translator.texture()->name(), Url("/second.png"));  // the first picture came later: dropped

    source.key = "none";
    // An empty address takes the old picture away within this call, with no client update in
    // between.
    source.MarkAsChanged();
    EXPECT_FALSE(translator.isReady());
    EXPECT_FALSE(translator.hasTexture());
    // The registry is shared by the whole process, so the component has to be taken out or later
    // tests would find it.
    app::AppComponentRegistry::RemoveComponent(component.get());
}

}  // namespace
}  // namespace mv8k::forms::testing_forms
