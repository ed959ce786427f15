/*
 * Checks a rope skin that brings its own behaviour, a beam that plays a row of textures along the
 * rope's line. The content is written as JSON in memory, loaded into the runtime and applied to a
 * new rope, which then creates the beam from the skin's prefab. The tests advance time in fixed
 * steps and compare the beam's frame index with the texture that is really set on the line.
 */
#include "Game/Scripts/Runtime/Items/Weapons/Custom/MagnetBehaviour.h"

#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Rendering/Texture.h"
#include "Game/Scripts/Runtime/Rope/RopeTestSupport.h"

namespace RopeTests {
namespace {

using Game::Scripts::Runtime::Items::Weapons::Custom::MagnetBehaviour;

// A magnet skin: the shipped line skin's look with the beam as its custom behaviour.
std::string MagnetContent(int frames) {
    // The number of frames sets both the textures created and the references in the beam's
    // animation list. With 0 the list is present but empty, which the last test relies on.
    nlohmann::json assets = nlohmann::json::array();
    nlohmann::json textures = nlohmann::json::array();
    for (int i = 0; i < frames; ++i) {
        const std::string guid = "magnet-frame-" + std::to_string(i);
        assets.push_back({{"$type", "Engine.Texture2D"}, {"guid", guid}, {"name", guid}});
        textures.push_back({{"$asset", guid}});
    }
    // The behaviour refers to its child by the local id "sparks", while the textures are separate
    // assets and are referred to by GUID.
    assets.push_back({{"$type", "Engine.Prefab"},
                      {"guid", "magnet-beam"},
                      {"name", "MagnetBeam"},
                      {"root",
                       {{"name", "MagnetBeam"},
                        {"components",
                         {{{"$type", "Game.Scripts.Runtime.Items.Weapons.Custom.MagnetBehaviour"},
                           {"_shapeTargets", {"sparks"}},
                           {"_animation", textures},
                           {"_frameDuration", 0.02},
                           {"_texName", "_MainTex"}}}},
                        {"children",
                         {{{"name", "Sparks"},
                           {"id", "sparks"},
                           {"components", {{{"$type", "Engine.ParticleSystem"}}}}}}}}}});
    // Both the flag and the prefab reference are set for the custom behaviour, and the line
    // renderer is switched on because the beam draws its frames there.
    assets.push_back(
        {{"$type", "Game.Scripts.Runtime.RopeSkin"},
         {"guid", "magnet-skin"},
         {"name", "Magnet"},
         {"_useLineRenderer", true},
         {"_useCustomBehaviour", true},
         {"_customBehaviour", {{"$asset", "magnet-beam"}}},
         {"_anchorPointStagesSettings", {{"BasePrefab", {{"$asset", "rope-anchor-template"}}}}}});
    return nlohmann::json{{"assets", assets}}.dump();
}

// Holds the rope that Beam creates, so a test can switch its skin later. Until Beam has been
// called the pointer is null.
class MagnetTest : public RopeTest {
protected:
    // Loads the content, then creates the rope, then applies the skin, since the skin can be
    // looked up only once it is loaded. The result is null if the rope has no custom behaviour or
    // one of another type, so callers assert it first.
    MagnetBehaviour* Beam(int frames) {
        std::vector<std::pair<std::string, nlohmann::json>> files{
            {"magnet", nlohmann::json::parse(MagnetContent(frames))}};
        // An ASSERT macro returns without a value and so cannot be used in a function that returns
        // a pointer.
        EXPECT_TRUE(runtime.Assets().LoadJson(files));
        rope = NewRope();
        rope->SetCurrentSkin(Skin("magnet-skin"));
        return dynamic_cast<MagnetBehaviour*>(rope->CustomBehaviourInstance());
    }
    // Reads the texture back from the overrides on the line renderer, under the same property name
    // that the content gives the beam. It shows what is drawn and not just what the beam has
    // counted.
    Texture* Shown(const MagnetBehaviour& beam) {
        PropertyOverrides block;
        beam.Line()->GetPropertyOverrides(block);
        return block.GetTexture(Shader::PropertyToId("_MainTex"));
    }
    Rope* rope = nullptr;
};

TEST_F(MagnetTest, FramesCycleAlongTheRopeLine) {
    MagnetBehaviour* beam = Beam(4);
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->GetRope(), rope);
    ASSERT_NE(beam->Line(), nullptr);
    auto* sparks = beam->GetComponentInChildren<ParticleSystem>(true);
    // The sparks were named as a shape target in the content, so they must take their shape from
    // the rope's own renderer.
    EXPECT_EQ(sparks->shapeType, ParticleShapeType::MeshRenderer);
    EXPECT_EQ(sparks->shapeMeshRenderer.Get(), rope->Renderer());
    // Starts with the index before any time has passed, so five steps give six values.
    std::vector<int> seen{beam->FrameIndex()};
    for (int i = 0; i < 5; ++i) {
        // One step of 0.02 seconds equals the frame duration in the content, so each step moves on
        // by one texture. With four textures the fourth step wraps from 3 to 0 and the fifth gives
        // 1.
        Frames(1, 0.02f);
        seen.push_back(beam->FrameIndex());
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 0, 1}));
    EXPECT_EQ(Shown(*beam), runtime.Assets().Find<Texture>("magnet-frame-1"));

    // A new skin replaces the beam; the line loses its frames.
    rope->SetCurrentSkin(Skin("rope-skin-line"));
    // One frame is run after the switch before the result is checked.
    Frames(1);
    EXPECT_EQ(rope->CustomBehaviourInstance(), nullptr);
    // The beam's texture was an override on the line. If it stayed behind, the new skin would
    // still show the last magnet frame.
    EXPECT_FALSE(rope->GetComponentInChildren<LineRenderer>(true)->HasPropertyOverrides());
}

TEST_F(MagnetTest, AnEmptyAnimationShowsNothingAndNeverDividesByZero) {
    MagnetBehaviour* beam = Beam(0);
    ASSERT_NE(beam, nullptr);
    // Enough time passes for five changes of frame, so the empty list is really met: the index
    // stays 0 and no texture is set on the line.
    Frames(5, 0.02f);
    EXPECT_EQ(beam->FrameIndex(), 0);
    EXPECT_EQ(Shown(*beam), nullptr);
}

} // namespace
} // namespace RopeTests
