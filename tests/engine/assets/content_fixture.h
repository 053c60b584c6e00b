/*
 * Gives the content tests a small world of their own: plain records, an asset, two components and
 * a fixture that registers them all and points the content root at the fixture files. Each
 * Describe ties the names used in YAML to members, so adding a field here changes what content may
 * write and what the error messages list. SetUp and TearDown form a pair around engine-wide state,
 * and mistakes reported in between land in a collector that tests read through Errors.
 */
#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/assets/content_check.h"
#include "engine/assets/content_errors.h"
#include "engine/assets/content_file.h"
#include "engine/core/log.h"
#include "engine/core/object_store.h"
#include "engine/core/type_builder.h"
#include "engine/reset.h"
#include "engine/scene/engine_loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scene_object.h"

namespace mv8k::engine::testing_content {

enum class Align { Left, Center, Right };

// A field that content leaves out keeps the default given here.
struct Style {
    std::string font = "regular";
    float size = 10;

    static void Describe(TypeBuilder<Style>& type) { type.Field("font", &Style::font).Field("size", &Style::size); }
};

struct Bike {
    std::string name;
    float power = 0;
    int gears = 0;
    Color paint;
    glm::vec3 wheelBase{0};
    std::vector<std::string> parts;

    static void Describe(TypeBuilder<Bike>& type) {
        type.Field("name", &Bike::name)
            .Field("power", &Bike::power)
            .Field("gears", &Bike::gears)
            .Field("paint", &Bike::paint)
            .Field("wheelBase", &Bike::wheelBase)
            .Field("parts", &Bike::parts);
    }
};

struct Sample {
    DateTime when;
    TimeSpan length;
    Rect area;
    Value plain, quoted, mixed;

    static void Describe(TypeBuilder<Sample>& type) {
        type.Field("when", &Sample::when)
            .Field("length", &Sample::length)
            .Field("area", &Sample::area)
            .Field("plain", &Sample::plain)
            .Field("quoted", &Sample::quoted)
            .Field("mixed", &Sample::mixed);
    }
};

// An engine-owned asset read from a text file.
struct Picture : EngineObject {
    std::string text;
};

struct Image : Component {
    Color color;
    Handle<Picture> sprite;

    static void Describe(TypeBuilder<Image>& type) {
        type.Base<Component>().Field("color", &Image::color).Field("sprite", &Image::sprite);
    }
};

// A behaviour with a field of many kinds: scalars, an enum, handles to an object and to a
// component, a shared record and lists. What the hook writes, seenOnCreate and created, is left
// out of Describe, so content can't set it.
struct Label : SceneBehaviour {
    std::string text;
    float size = 0;
    Align align = Align::Left;
    Handle<SceneObject> target;
    Handle<Image> icon;
    std::shared_ptr<Style> style;
    std::vector<std::string> tags;
    std::vector<Handle<SceneObject>> links;
    std::string seenOnCreate;  // the text when the created hook ran
    // Shared by all labels of the process, so SetUp has to set it back to 0 for each test.
    static inline int created = 0;

    void OnCreated() override {
        // Keeps the text as it was at this moment. A hook that ran before the fields were set
        // would leave this empty even though text is right later.
        seenOnCreate = text;
        ++created;
    }

    static void Describe(TypeBuilder<Label>& type) {
        type.Base<Component>()
            .Field("text", &Label::text)
            .Field("size", &Label::size)
            .Field("align", &Label::align)
            .Field("target", &Label::target)
            .Field("icon", &Label::icon)
            .Field("style", &Label::style)
            .Field("tags", &Label::tags)
            .Field("links", &Label::links);
    }
};

class ContentTest : public ::testing::Test {
protected:
    // A relative path, so the tests must be started from the folder that holds tests/.
    static constexpr const char* fixtures = "tests/engine/assets/fixtures";

    void SetUp() override {
        Types().Add<Component>("Test.Component", "Test");
        Types().AddEnum<Align>("Test.Align", "Test")("Left", Align::Left)("Center", Align::Center)("Right",
                                                                                                   Align::Right);
        Types().Add<Style>("Test.Style", "Test");
        Types().Add<Bike>("Test.Bike", "Test");
        Types().Add<Sample>("Test.Sample", "Test");
        Types().Add<Picture>("Test.Picture", "Test");
        Types().Add<Image>("Test.Image", "Test");
        Types().Add<Label>("Test.Label", "Test");
        ContentFiles::SetRoot(fixtures);
        Assets::Instance().AddLoader({TypeOf<Picture>(), {".txt"}, [](auto&, const std::string& fileName, auto&) {
                                          std::ifstream in(fileName);
                                          auto& picture = ObjectStore::Instance().New<Picture>();
                                          // Only the first line becomes the text; a file that
                                          // can't be opened leaves it empty.
                                          std::getline(in, picture.text);
                                          return Value(&picture);
                                      }});
        _errors = std::make_unique<ContentErrors::Collector>();
        Label::created = 0;
    }

    void TearDown() override {
        // The collector goes first, before the state it reports on is reset.
        _errors.reset();
        ResetEngine();
        Assets::Reset();
        ContentFiles::Reset();
        ContentCheck::Reset();
        ContentErrors::Reset();
        // A test's sink may write to a local of its body, which is gone by now, so it must not
        // stay for the next test.
        Log::SetSink({});
        Log::Reset();
    }

    // Copies the texts in the order they were reported. The collector must exist, so this can't be
    // called while a test has reset it.
    std::vector<std::string> Errors() const {
        std::vector<std::string> texts;
        for (const auto& error : _errors->errors) texts.push_back(error.text());
        return texts;
    }
    void ClearErrors() { _errors->errors.clear(); }

    std::unique_ptr<ContentErrors::Collector> _errors;
};

}  // namespace mv8k::engine::testing_content
