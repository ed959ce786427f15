/*
 * Spawns static rope meshes at both ends of a connection and checks where they are parented, then
 * checks that haptic presets are passed on unchanged. Whether a mesh spawns depends on the rope's
 * current skin, so the same call succeeds first and fails after a change of skin.
 */
#include "Game/Scripts/Runtime/Extenstions.h"

#include "Engine/Rendering/Renderer.h"
#include "Game/Scripts/Runtime/Rope/Components/StaticRopeMesh.h"
#include "Game/Scripts/Runtime/Rope/RopeTestSupport.h"

namespace RopeTests {
namespace {

using ExtenstionsTest = RopeTest;

TEST_F(ExtenstionsTest, StaticMeshesSpawnUnderTheAnchorOnlyWhenTheSkinAsks) {
    Rope* rope = NewRope();
    SceneObject* wa = Make("wa", {0, 0, 0});
    SceneObject* wb = Make("wb", {0, 0, 5});
    Connection c =
        rope->MakeConnection(ConnectionPoint::Static(&wa->GetTransform(), {0, 0, 0}, {0, 0, 1}),
                             ConnectionPoint::Static(&wb->GetTransform(), {0, 0, 5}, {0, 0, -1}), true);
    const StaticRopeMesh* small = rope->CurrentSkin()->SmallStaticMesh();
    ASSERT_NE(small, nullptr);

    StaticRopeMesh* instance = nullptr;
    ASSERT_TRUE(Extenstions::TrySpawn(small, c.B(), instance));
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->GetTransform().Parent(), &c.B().ConnectedAnchor->GetTransform());
    EXPECT_NEAR(glm::distance(instance->GetTransform().Position(), Vector3(0, 0, 5)), 0, 1e-4f);
    EXPECT_EQ(instance->Renderer()->SharedMaterial(), rope->CurrentSkin()->StaticMeshesMaterial());

    StaticRopeMesh* atPoint = nullptr;
    // This overload takes the rotation from the caller instead of leaving it to the connection
    // point.
    ASSERT_TRUE(Extenstions::TrySpawn(small, c.A(), IdentityRotation(), atPoint));
    EXPECT_EQ(atPoint->GetTransform().Parent(), &c.A().ConnectedAnchor->GetTransform());

    rope->SetCurrentSkin(Skin("rope-skin-line"));
    // Starting from a non-null pointer shows that a refused spawn resets the output to null.
    StaticRopeMesh* none = instance;
    EXPECT_FALSE(Extenstions::TrySpawn(small, c.B(), none));
    EXPECT_EQ(none, nullptr);
}

TEST(HapticsTest, PlayHandsThePresetToThePackage) {
    // The record is static and would otherwise still hold what earlier tests played.
    Sdk::Haptics::Haptics::ClearRecord();
    Extenstions::Play(Sdk::Haptics::HapticPreset::LightImpact);
    Extenstions::Play(Sdk::Haptics::HapticPreset::HeavyImpact);
    EXPECT_EQ(Sdk::Haptics::Haptics::Played(),
              (std::vector<Sdk::Haptics::HapticPreset>{Sdk::Haptics::HapticPreset::LightImpact,
                                                       Sdk::Haptics::HapticPreset::HeavyImpact}));
    // Pins the enumerator's numeric value, which reordering the presets would silently change.
    EXPECT_EQ(static_cast<int>(Sdk::Haptics::HapticPreset::LightImpact), 4);
}

} // namespace
} // namespace RopeTests
