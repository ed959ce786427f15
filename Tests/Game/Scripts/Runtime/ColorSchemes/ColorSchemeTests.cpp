/*
 * Checks that a color scheme writes its stored values into shared materials and into the fog, and
 * that it can read them back from the materials. The fixture loads a small set of assets from JSON
 * that refer to each other by guid. Materials and fog are applied by separate calls, and the
 * material call must leave the fog alone. Results are read from the materials and from
 * RenderSettings, which is global state that scheme and tests share. The last test uses the
 * overrides without a scheme, on a shader built in code.
 */
#include <string>

#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/RenderingSystem.h"
#include "Engine/Rendering/Texture.h"
#include "Game/Scripts/Runtime/ColorSchemes/ColorOverride.h"
#include "Game/Scripts/Runtime/ColorSchemes/ColorScheme.h"
#include "Game/Scripts/Runtime/ColorSchemes/ColorSchemesManager.h"
#include "Game/Scripts/Runtime/ColorSchemes/TextureOverride.h"

namespace {

using namespace Game::Scripts::Runtime::ColorSchemes;
using Engine::Color;

// Two shared materials of one shader, a texture, and a scheme over them as the editor stores it.
class ColorSchemeTest : public ::testing::Test {
protected:
    ColorSchemeTest() {
        // Overrides without a _shaderPropertyPath fall back on _Color for colors and _MainTex for
        // textures, so only the rim color names its path. The entry with a null material stands
        // between two good ones, so the floor only gets its color if skipping that entry does not
        // end the loop.
        nlohmann::json assets = nlohmann::json::parse(R"([
          {"$type": "Engine.Shader", "guid": "lit", "name": "Lit",
           "properties": [{"name": "_Color", "type": "Color"}, {"name": "_MainTex", "type": "Texture"},
                          {"name": "_RimColor", "type": "Color"}]},
          {"$type": "Engine.Material", "guid": "walls", "name": "Walls", "shader": {"$asset": "lit"}},
          {"$type": "Engine.Material", "guid": "floor", "name": "Floor", "shader": {"$asset": "lit"}},
          {"$type": "Engine.Texture", "guid": "stone", "name": "Stone"},
          {"$type": "Game.Scripts.Runtime.ColorSchemes.ColorScheme", "guid": "night", "name": "Night",
           "_materialOverrides": [
             {"_material": {"$asset": "walls"}, "_propertyOverrides": [
               {"$type": "Game.Scripts.Runtime.ColorSchemes.ColorOverride", "_value": [0.1, 0.2, 0.3, 1]},
               {"$type": "Game.Scripts.Runtime.ColorSchemes.ColorOverride", "_shaderPropertyPath": "_RimColor",
                "_value": [0, 0, 1, 1]},
               {"$type": "Game.Scripts.Runtime.ColorSchemes.TextureOverride", "_value": {"$asset": "stone"}}]},
             {"_material": null, "_propertyOverrides": [
               {"$type": "Game.Scripts.Runtime.ColorSchemes.ColorOverride", "_value": [1, 1, 1, 1]}]},
             {"_material": {"$asset": "floor"}, "_propertyOverrides": [
               {"$type": "Game.Scripts.Runtime.ColorSchemes.ColorOverride", "_paletteMaterial": {"$asset": "floor"},
                "_value": [0.5, 0.5, 0.5, 1]}]}],
           "_fogOverride": {"_overrideType": "Enable", "_color": [0, 0, 0.2, 1], "_mode": "Linear",
                            "_start": 10, "_end": 80}}
        ])");
        loaded = runtime.Assets().LoadJson({{"scheme-test", {{"assets", assets}}}});
        scheme = runtime.Assets().Find<ColorScheme>("night");
        walls = runtime.Assets().Find<Engine::Material>("walls");
        floor = runtime.Assets().Find<Engine::Material>("floor");
        stone = runtime.Assets().Find<Engine::Texture>("stone");
        // Folds the load result and all lookups into one flag. Tests assert it first because they
        // dereference these pointers without further checks.
        loaded = loaded && scheme && walls && floor && stone;
    }

    Engine::LogCapture log;
    Engine::Runtime runtime;
    bool loaded = false;
    ColorScheme* scheme = nullptr;
    Engine::Material* walls = nullptr;
    Engine::Material* floor = nullptr;
    Engine::Texture* stone = nullptr;
};

TEST_F(ColorSchemeTest, TheMaterialsTakeEveryOverrideAndEveryRendererOfThemSeesIt) {
    ASSERT_TRUE(loaded) << ::testing::PrintToString(log.Texts(Engine::LogType::Error));
    auto* renderer = Engine::SceneObject::Create("wall")->AddComponent<Engine::MeshRenderer>();
    renderer->SetSharedMaterials({walls});
    // This has to be a copy: Get() hands out the live state, and a reference would compare the fog
    // with itself afterwards.
    const Engine::RenderSettingsState fogBefore = Engine::RenderSettings::Get();

    EXPECT_NO_THROW(scheme->ApplySchemeMaterials()) << "the override without a material is skipped";
    EXPECT_EQ(walls->GetColor("_Color"), Color(0.1f, 0.2f, 0.3f, 1));
    EXPECT_EQ(walls->GetColor("_RimColor"), Color(0, 0, 1, 1));
    EXPECT_EQ(walls->GetTexture("_MainTex"), stone);
    EXPECT_EQ(floor->GetColor("_Color"), Color(0.5f, 0.5f, 0.5f, 1));
    // The renderer got its material before the scheme ran and is not touched since, so it can only
    // show the new color by holding the shared material itself.
    EXPECT_EQ(renderer->SharedMaterials().at(0)->GetColor("_Color"), Color(0.1f, 0.2f, 0.3f, 1));
    EXPECT_EQ(Engine::RenderSettings::Get().fog, fogBefore.fog) << "materials only";

    // The editor's reading goes the other way.
    walls->SetColor("_Color", Color(1, 1, 0, 1));
    // Reading overwrites the value stored in the scheme, so the first override now holds the color
    // just set on the walls and no longer the one from the JSON.
    scheme->LoadValues();
    const auto& first = scheme->MaterialOverrides()[0]._propertyOverrides[0];
    EXPECT_EQ(std::any_cast<Color>(first->Value()), Color(1, 1, 0, 1));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

// Every row starts from the same old state, whose color, mode, density and distances all differ
// from the override's, so a field left alone can be told from one that was written.
TEST_F(ColorSchemeTest, TheFogFollowsTheOverrideKind) {
    ASSERT_TRUE(loaded);
    struct Case {
        const char* what;
        FogOverride::OverrideType type;
        Engine::FogMode mode;
        bool fog;
        Color color;
        float density, start, end;
    };
    const Color old(0.5f, 0.5f, 0.5f, 1);
    const Color set(0, 0, 0.2f, 1);
    // Disable only clears the fog flag. Enable writes the color and mode plus the numbers that
    // mode uses: linear takes 10 and 80 and leaves the density at 0.05, exponential takes the
    // density 0.02 and leaves the distances at 1 and 2.
    const Case cases[] = {
        {"not overridden", FogOverride::OverrideType::NotOverride, Engine::FogMode::Linear, true, old, 0.05f,
         1, 2},
        {"off", FogOverride::OverrideType::Disable, Engine::FogMode::Linear, false, old, 0.05f, 1, 2},
        {"linear", FogOverride::OverrideType::Enable, Engine::FogMode::Linear, true, set, 0.05f, 10, 80},
        {"exponential", FogOverride::OverrideType::Enable, Engine::FogMode::Exponential, true, set, 0.02f, 1,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A reference to the live state, so the checks after ApplySchemeFog see what it wrote.
        Engine::RenderSettingsState& fog = Engine::RenderSettings::Get();
        fog.fog = true;
        fog.fogColor = old;
        fog.fogMode = Engine::FogMode::ExponentialSquared;
        fog.fogDensity = 0.05f;
        fog.fogStartDistance = 1;
        fog.fogEndDistance = 2;
        // Only kind, mode and density vary by hand; color, start and end are still those loaded
        // from the JSON.
        scheme->Fog()._overrideType = c.type;
        scheme->Fog()._mode = c.mode;
        scheme->Fog()._density = 0.02f;
        scheme->ApplySchemeFog();
        EXPECT_EQ(fog.fog, c.fog);
        EXPECT_EQ(fog.fogColor, c.color);
        EXPECT_EQ(fog.fogMode,
                  c.type == FogOverride::OverrideType::Enable ? c.mode : Engine::FogMode::ExponentialSquared);
        EXPECT_EQ(fog.fogDensity, c.density);
        EXPECT_EQ(fog.fogStartDistance, c.start);
        EXPECT_EQ(fog.fogEndDistance, c.end);
    }
}

TEST_F(ColorSchemeTest, TheManagerPutsTheMaterialsOnWhenEnabledButLeavesTheFog) {
    ASSERT_TRUE(loaded);
    // The loaded scheme has its fog override on Enable, so if the manager applied the fog too,
    // this flag would turn true.
    Engine::RenderSettings::Get().fog = false;
    auto* object = Engine::SceneObject::Create("schemes");
    // The manager gets its scheme while inactive, and the check before activation shows that
    // setting a scheme changes no material by itself.
    object->SetActive(false);
    object->AddComponent<ColorSchemesManager>()->SetScheme(scheme);
    EXPECT_NE(walls->GetColor("_Color"), Color(0.1f, 0.2f, 0.3f, 1));
    object->SetActive(true);
    EXPECT_EQ(walls->GetColor("_Color"), Color(0.1f, 0.2f, 0.3f, 1));
    EXPECT_FALSE(Engine::RenderSettings::Get().fog);
}

TEST(PropertyOverrideTest, OverridesKnowTheirKindPathAndValueType) {
    // Declared before the overrides, so it is destroyed after them and the palette material they
    // point to does not go first.
    Engine::Runtime runtime;
    auto* shader = runtime.Assets().Create<Engine::Shader>("lit");
    shader->AddProperty({"_Color", Engine::ShaderPropertyType::Color});
    shader->AddProperty({"_MainTex", Engine::ShaderPropertyType::Texture});
    Engine::Material* palette = Engine::Material::Create(shader, "palette");

    ColorOverride color;
    TextureOverride texture;
    EXPECT_EQ(std::any_cast<Color>(color.Value()), Color(1, 0, 0, 1));
    // any_cast throws unless the stored type matches exactly, so an unset texture must still be
    // stored as a null Engine::Texture*, not as an empty any.
    EXPECT_EQ(std::any_cast<Engine::Texture*>(texture.Value()), nullptr);
    EXPECT_TRUE(color.IsMatch("_Color"));
    EXPECT_FALSE(color.IsMatch("_color"));
    EXPECT_TRUE(texture.IsMatch("_MainTex"));
    EXPECT_EQ(color.GetGenericType(), std::type_index(typeid(Color)));

    // The index counts through the properties of the palette material's shader, here 0 for _Color
    // and 1 for _MainTex. An index is valid only if there is a palette, it lies in range and the
    // property has the override's own type.
    EXPECT_FALSE(color.IsValidProperty(0)) << "no palette material";
    color.SetPaletteMaterial(palette);
    texture.SetPaletteMaterial(palette);
    EXPECT_TRUE(color.IsValidProperty(0));
    EXPECT_FALSE(color.IsValidProperty(1));
    EXPECT_TRUE(texture.IsValidProperty(1));
    EXPECT_FALSE(texture.IsValidProperty(2)) << "past the shader's properties";
    EXPECT_FALSE(texture.IsValidProperty(-1));

    // The any holds an int. A wrong type must surface as the engine's own cast error.
    EXPECT_THROW(color.SetValue(std::any(3)), Engine::InvalidCastError);
    color.SetValue(std::any(Color(0, 1, 0, 1)));
    // The one-argument form stores a value in the override; this one writes the given value to a
    // material and GetValue reads it back from there.
    color.SetValue(*palette, color.Value());
    EXPECT_EQ(std::any_cast<Color>(color.GetValue(*palette)), Color(0, 1, 0, 1));
}

} // namespace
