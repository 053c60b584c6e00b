/*
 * Checks how character data is completed from records and turned into meshes on a skeleton. The
 * first fixture loads small records of its own and covers the helpers for default styles, hashes
 * and random data, then a CharacterSkin built from parts. The second uses the game's content and
 * dresses a SuitCharacterSkin in its suits and styles. The two skins take new data differently:
 * the part skin shows it after Rebuild, the suit skin after SetData and a step.
 */
#include "vehicles/riders/character_skin.h"

#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/transform.h"
#include "foundation/utils/common_utils.h"
#include "rider_fixture.h"
#include "vehicles/riders/character_utils.h"
#include "vehicles/riders/rider_assets.h"
#include "vehicles/riders/suit_character_skin.h"

namespace mv8k::vehicles {
namespace {

using engine::SceneObject;
using engine::SkinnedMeshRenderer;
using engine::Transform;

// Records: characters Rider and Other; SuitA (Rider) with StyleA1, StyleA2; SuitB (Other) with StyleB1; part
// types Helmet, Gloves, Boots; parts HelmetRed (two meshes), GlovesBlack (one mesh and an empty entry) and Bare
// (no "Mesh" asset), all of Rider.
class RiderRecordsTest : public RiderFixture {
protected:
    // The base SetUp points the content root at "content", so the switch to the fixtures has to
    // come after it. The base TearDown resets the root.
    void SetUp() override {
        RiderFixture::SetUp();
        engine::ContentFiles::SetRoot("tests/vehicles/riders/fixtures");
    }
    // Paths are relative to the content root set above. The tests compare the returned pointers
    // directly, so they count on Assets::Load giving the same object whenever the same path is
    // loaded.
    template <class T>
    static std::shared_ptr<T> Record(const std::string& file) {
        return engine::Assets::Load<T>("riders/records/" + file);
    }
    static std::shared_ptr<CharacterInfo> Character(const char* name) {
        return Record<CharacterInfo>(std::string("1_") + name);
    }
    static std::shared_ptr<CharacterSuitInfo> Suit(const char* name) {
        return Record<CharacterSuitInfo>(std::string("2_") + name);
    }
    static std::shared_ptr<CharacterSuitStyleInfo> Style(const char* name) {
        return Record<CharacterSuitStyleInfo>(std::string("3_") + name);
    }
    static std::shared_ptr<CharacterPartType> Type(const char* name) {
        return Record<CharacterPartType>(std::string("4_") + name);
    }
    static std::shared_ptr<CharacterPartInfo> Part(const char* name) {
        return Record<CharacterPartInfo>(std::string("5_") + name);
    }
    // Leaves partType unset; a null part gives an entry without a part, which a skin has to skip.
    static std::shared_ptr<CharacterPartData> Entry(std::shared_ptr<CharacterPartInfo> part) {
        auto entry = std::make_shared<CharacterPartData>();
        entry->partInfo = std::move(part);
        return entry;
    }

    // A skeleton Root/Head, Root/LeftHand under a skin object on layer 8.
    CharacterSkin& PartSkin() {
        engine::SceneGraph::Batch batch;  // the skin wakes up with its skeleton in place
        auto& object = SceneObject::Create("Rider");
        object.SetLayer(8);
        auto& root = SceneObject::Create("Root", &object.transform());
        SceneObject::Create("Head", &root.transform());
        SceneObject::Create("LeftHand", &root.transform());
        auto& skin = object.AddComponent<CharacterSkin>();
        // Sets the skeleton root by its registered name through the type registry, as loaded
        // content would name it. The batch is still open here, so the skin finds _root filled in
        // when it wakes up.
        engine::Types()
            .Find("MV8K.Vehicles.CharacterSkin")
            ->FindMember("_root")
            ->set(&skin, engine::Value(&root.transform()));
        return skin;
    }
};

TEST_F(RiderRecordsTest, AStyleOfAnotherSuitBecomesTheFirstStyleOfItsOwn) {
    CharacterData data;
    data.suitInfo = Suit("SuitA");
    // StyleB1 belongs to SuitB, so together with SuitA it is a mismatch that CheckDefaultStyle has
    // to replace. StyleA2 further down already fits and must not be reset to the first style.
    data.styleInfo = Style("StyleB1");
    CharacterUtils::CheckDefaultStyle(data);
    EXPECT_EQ(data.styleInfo, Style("StyleA1"));
    data.styleInfo = Style("StyleA2");
    CharacterUtils::CheckDefaultStyle(data);
    EXPECT_EQ(data.styleInfo, Style("StyleA2"));
    // Without a suit there is nothing to take a style from, so the style stays null.
    data.styleInfo = nullptr;
    data.suitInfo = nullptr;
    CharacterUtils::CheckDefaultStyle(data);
    EXPECT_EQ(data.styleInfo, nullptr);
}

TEST_F(RiderRecordsTest, TheHashTakesCharacterSuitAndStyleButNotParts) {
    CharacterData data;
    EXPECT_EQ(CharacterUtils::GetHash(nullptr), 0u);
    data.info = Character("Rider");
    const uint32_t characterOnly = CharacterUtils::GetHash(&data);
    // One merge, starting from 0, is the whole hash of a character alone: a missing suit and style
    // add nothing to it.
    EXPECT_EQ(characterOnly, foundation::CommonUtils::MergeHashcode(0u, RecordHash(data.info.get())));
    data.suitInfo = Suit("SuitA");
    const uint32_t withSuit = CharacterUtils::GetHash(&data);
    EXPECT_NE(withSuit, characterOnly);
    data.parts.push_back(Entry(Part("HelmetRed")));
    // Data that differ in their parts alone share one hash, so the hash can't tell a change of
    // parts.
    EXPECT_EQ(CharacterUtils::GetHash(&data), withSuit);
    // The style after the dash is printed as nothing when it is null.
    EXPECT_EQ(CharacterUtils::PrintCharacterData(data), "(Rider, SuitA-)");
}

TEST_F(RiderRecordsTest, DefaultAndRandomDataComeFromTheRecords) {
    // Given a suit, the character comes from the suit's own record and the style is the suit's
    // first.
    auto fromSuit = CharacterUtils::CreateDefaultCharacterData(Suit("SuitB"));
    EXPECT_EQ(fromSuit->info, Character("Other"));
    EXPECT_EQ(fromSuit->styleInfo, Style("StyleB1"));
    // Given a character, both get SuitA, the first suit record, even Other, whose own suit is
    // SuitB.
    for (const char* name : {"Rider", "Other"}) {
        auto data = CharacterUtils::CreateDefaultCharacterData(*Character(name));
        EXPECT_EQ(data->suitInfo, Suit("SuitA"));
        EXPECT_EQ(data->styleInfo, Style("StyleA1"));
        EXPECT_TRUE(data->parts.empty());
    }
    // The choice is random, so the rules are checked over twenty draws; the character and style
    // must fit whichever suit was drawn.
    for (int i = 0; i < 20; ++i) {
        auto data = CharacterUtils::CreateRandomCharacterData(Character("Rider"));
        ASSERT_EQ(data->parts.size(), 3u);  // one entry per part type, in record order: Boots, Gloves, Helmet
        EXPECT_EQ(data->parts[0]->partType, Type("Boots"));
        // No part record has the type Boots, so its entry keeps the type and has a null part.
        // HelmetRed is the one helmet, which fixes entry 2 in spite of the random choice.
        EXPECT_EQ(data->parts[0]->partInfo, nullptr);
        EXPECT_EQ(data->parts[2]->partInfo, Part("HelmetRed"));
        EXPECT_EQ(data->info, data->suitInfo->characterInfo);
        EXPECT_EQ(data->styleInfo->suit, data->suitInfo);
    }
}

TEST_F(RiderRecordsTest, APartSkinAddsOneMeshPerRenderItemAndSkipsEmptyEntries) {
    CharacterSkin& skin = PartSkin();
    auto data = std::make_shared<CharacterData>();
    // Two meshes from HelmetRed, none from the null entry, the entry without a part and Bare, and
    // one from GlovesBlack make the three expected below.
    data->parts = {Entry(Part("HelmetRed")), nullptr, Entry(nullptr), Entry(Part("Bare")), Entry(Part("GlovesBlack"))};
    skin.SetData(data);
    Step();
    ASSERT_EQ(skin.meshes().size(), 3u);
    Transform* head = skin.root()->Find("Head");
    for (const auto& mesh : skin.meshes()) {
        EXPECT_EQ(mesh->sceneObject().layer(), 8);
        EXPECT_FALSE(mesh->receiveShadows);
        EXPECT_EQ(mesh->transform().parent(), &skin.transform());
        ASSERT_EQ(mesh->bones.size(), 2u);
        // The empty slot is kept, not dropped, because a mesh refers to its bones by index and a
        // shorter list would shift the ones after it.
        EXPECT_EQ(mesh->bones[1].TryGet(), nullptr) << "a bone the skeleton lacks stays empty";
    }
    EXPECT_EQ(skin.meshes()[0]->bones[0].TryGet(), head);
    // Meshes follow the order of the parts: 0 and 1 are the helmet's, 2 is the gloves'.
    EXPECT_EQ(skin.meshes()[2]->bones[0].TryGet(), skin.root()->Find("LeftHand"));

    // New data shows only after Rebuild.
    auto other = std::make_shared<CharacterData>();
    other->parts = {Entry(Part("GlovesBlack"))};
    skin.SetData(other);
    EXPECT_EQ(skin.meshes().size(), 3u);
    skin.Rebuild();
    EXPECT_EQ(skin.meshes().size(), 1u);
    // meshes() lists the new set right after Rebuild, but the renderers in the scene are counted
    // after a step, when the replaced objects have had a frame to go.
    Step();
    std::vector<SkinnedMeshRenderer*> left;
    skin.sceneObject().GetComponentsInChildren(left);
    EXPECT_EQ(left.size(), 1u);
    // The part without a "Mesh" asset is reported and skipped.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no asset 'riders/assets/Bare/Mesh'"), std::string::npos) << errors[0];
}

// The game's own riders: suits and styles of content/riders.
class SuitSkinTest : public RiderFixture {
protected:
    // A null suit or style leaves that field unset, which is how the tests ask for a character
    // without one.
    std::shared_ptr<CharacterData> Data(const char* suit, const char* style) {
        auto data = std::make_shared<CharacterData>();
        data->info = engine::Assets::Load<CharacterInfo>("riders/records/1_characters/Rider");
        if (suit)
            data->suitInfo = engine::Assets::Load<CharacterSuitInfo>(std::string("riders/records/2_suits/") + suit);
        if (style)
            data->styleInfo =
                engine::Assets::Load<CharacterSuitStyleInfo>(std::string("riders/records/3_styles/") + style);
        return data;
    }
};

TEST_F(SuitSkinTest, EachSuitAndStyleDressesTheSkeletonWithOneMesh) {
    // Each row holds a suit, then its two styles, so the style loop below runs over the indices 1
    // and 2.
    const char* suits[][3] = {{"0_MotocrossSuit", "00_MotocrossRed", "01_MotocrossBlue"},
                              {"1_EnduroSuit", "10_EnduroOrange", "11_EnduroGreen"},
                              {"2_TrialSuit", "20_TrialWhite", "21_TrialYellow"}};
    // CreateCharacterSkin returns a more general type; the cast also checks that this character
    // gets a suit skin.
    auto* skin = dynamic_cast<SuitCharacterSkin*>(CharacterUtils::CreateCharacterSkin(Data(suits[0][0], suits[0][1])));
    ASSERT_NE(skin, nullptr);
    for (const auto& suit : suits) {
        for (int style = 1; style <= 2; ++style) {
            // The same skin is dressed again and again, so a count of one mesh also shows that the
            // previous suit was removed.
            skin->SetData(Data(suit[0], suit[style]));
            Step();
            std::vector<SkinnedMeshRenderer*> meshes;
            skin->sceneObject().GetComponentsInChildren(meshes);
            ASSERT_EQ(meshes.size(), 1u) << suit[style];
            // Adding 3 skips the number and underscore in front: "00_MotocrossRed" becomes
            // "MotocrossRed", giving "riders/assets/MotocrossRed/Material".
            EXPECT_EQ(meshes[0]->sharedMaterial()->name(),
                      std::string("riders/assets/") + (suit[style] + 3) + "/Material");
            // Unlike the part meshes, a suit has to find its whole skeleton: 17 bones, none empty,
            // with the hips first.
            ASSERT_EQ(meshes[0]->bones.size(), 17u);
            for (const auto& bone : meshes[0]->bones) EXPECT_NE(bone.TryGet(), nullptr);
            EXPECT_EQ(meshes[0]->bones[0].TryGet(), skin->GetBone("Hips"));
        }
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SuitSkinTest, NoSuitShowsNoMeshAndNoStyleKeepsTheSuitsOwnMaterial) {
    auto* skin = dynamic_cast<SuitCharacterSkin*>(CharacterUtils::CreateCharacterSkin(Data(nullptr, nullptr)));
    ASSERT_NE(skin, nullptr);
    Step();
    EXPECT_TRUE(skin->skins().empty());
    skin->SetData(Data("1_EnduroSuit", nullptr));
    Step();
    ASSERT_EQ(skin->skins().size(), 1u);
    // The suit's mesh is there but no shared material is set on its renderer, since that comes
    // from a style.
    EXPECT_EQ(skin->skins()[0]->sharedMaterial().TryGet(), nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace mv8k::vehicles
