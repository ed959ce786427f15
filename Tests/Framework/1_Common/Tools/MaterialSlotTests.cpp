/*
 * Checks that a material slot, a renderer paired with a slot index, can override shader properties
 * without touching the shared material. Writes go to overrides kept per slot on the renderer,
 * while the extensions read materials, cache original values and list the slots of a renderer or
 * hierarchy. The cache must be filled before a reset, since a reset puts back the remembered value
 * and not the material's present one. Methods with Try in their name report a miss by their
 * result, where their plain counterparts throw.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Rendering/Texture.h"
#include "Framework/1_Common/Tools/Runtime/MaterialSlot/MaterialSlotExtensions.h"

using namespace Tavrin::Common::Runtime;
using Engine::Color;

namespace {

// House carries red in slot 0 and blue in slot 1, and Shed shares the same red, so a write that
// leaks into the shared material or another renderer can be seen. Red's shader declares a main
// colour and a main texture; blue's declares neither.
class MaterialSlotTest : public ::testing::Test {
protected:
    MaterialSlotTest() : runtime(Engine::RuntimeSettings{}) {
        lit = runtime.Assets().Create<Engine::Shader>("Lit");
        lit->AddProperty({"_Glow", Engine::ShaderPropertyType::Float});
        lit->AddProperty({Engine::Material::MainTexture, Engine::ShaderPropertyType::Texture});
        lit->AddProperty({Engine::Material::MainColor, Engine::ShaderPropertyType::Color});
        plain = runtime.Assets().Create<Engine::Shader>("Plain");
        plain->AddProperty({"_Tint", Engine::ShaderPropertyType::Color});
        red = Engine::Material::Create(lit, "Red");
        red->SetMainColor(Color::Red());
        blue = Engine::Material::Create(plain, "Blue");
        renderer = Engine::SceneObject::Create("House")->AddComponent<Engine::MeshRenderer>();
        renderer->SetSharedMaterials({red, blue});
        other = Engine::SceneObject::Create("Shed")->AddComponent<Engine::MeshRenderer>();
        other->SetSharedMaterials({red});
    }
    // Members are built in this order and destroyed in reverse, so the log spans the whole life of
    // the runtime.
    Engine::LogCapture log;
    Engine::Runtime runtime;
    Engine::Shader* lit = nullptr;
    Engine::Shader* plain = nullptr;
    Engine::Material* red = nullptr;
    Engine::Material* blue = nullptr;
    Engine::MeshRenderer* renderer = nullptr;
    Engine::MeshRenderer* other = nullptr;
    // Initialised after runtime, as it is declared after it, and before the constructor body
    // creates the shaders.
    const int colorId = Engine::Shader::PropertyToId(Engine::Material::MainColor);
};

TEST_F(MaterialSlotTest, SlotsKeepTheirOwnOverridesAndLeaveTheSharedMaterial) {
    MaterialSlot<Engine::MeshRenderer> slot0(renderer, 0), slot1(renderer, 1);
    // Starts at a value other than 0, so the check below proves that a failed read overwrites the
    // output with the default.
    float f = 5;
    EXPECT_FALSE(slot0.TryGetPropertyFloat(7, f));
    EXPECT_EQ(f, 0.0f) << "no override set yet";

    slot1.SetColor(colorId, Color::Green());
    // The ids 7, 8 and 9 are plain numbers that no shader here was asked for; overrides are stored
    // by id whether or not the shader declares such a property.
    slot1.SetFloat(7, 2.5f);
    slot1.SetInt(8, 3);
    slot1.SetVector(9, {1, 2, 3, 4});
    Color c;
    // Slot 1 was given this colour, slot 0 was not: the same renderer and id must still miss.
    EXPECT_FALSE(slot0.TryGetPropertyColor(colorId, c));
    EXPECT_EQ(c, Color::Clear());
    EXPECT_TRUE(slot1.TryGetPropertyColor(colorId, c));
    EXPECT_EQ(c, Color::Green());
    EXPECT_EQ(slot1.GetPropertyFloat(7), 2.5f) << "the earlier property survives the later writes";
    EXPECT_EQ(slot1.GetPropertyInt(8), 3);
    EXPECT_EQ(slot1.GetPropertyVector(9), Engine::Vector4(1, 2, 3, 4));
    EXPECT_EQ(slot0.GetPropertyColor(colorId), Color::Clear()) << "the engine's default for an absent one";
    int i = 0;
    // The id does have a value in this slot, but it was written as a float, so a read by another
    // type counts as absent.
    EXPECT_FALSE(slot1.TryGetPropertyInt(7, i)) << "a float is not an int";
    EXPECT_EQ(red->MainColorValue(), Color::Red());
    EXPECT_FALSE(other->HasPropertyOverrides());
    // This asks about the renderer as a whole, so it is true for slot 0 although each read from
    // slot 0 above missed.
    EXPECT_TRUE(MaterialSlotExtensions::HasPropertyBlock(slot0))
        << "the renderer has a set, for another slot";
    EXPECT_EQ(MaterialSlotExtensions::GetPropertyBlock(slot1).GetFloat(7), 2.5f);
}

TEST_F(MaterialSlotTest, TintAndRestoreTheSharedMaterialsFirstValue) {
    MaterialSlot<> slot(renderer, 0);
    const int mainColor = MaterialSlotExtensions::GetMainColorNameId(slot);
    ASSERT_EQ(mainColor, colorId);
    slot.SetColor(mainColor, Color::Blue()); // before caching: not what is restored
    slot.TryCacheOriginalColor(mainColor);
    // Changing the shared material between the two cache calls shows that the second call does not
    // replace the remembered red with white.
    red->SetMainColor(Color::White());
    slot.TryCacheOriginalColor(mainColor);
    EXPECT_EQ((MaterialSlotExtensions::GetCachedOriginalProperty<Engine::Renderer, Color>(
                  slot, slot.Key(mainColor))),
              Color::Red())
        << "the first remembered colour stays";
    slot.SetColor(mainColor, Color::Green());
    // The override goes from green to the cached red, although the shared material is white by
    // now.
    slot.TryResetColor(mainColor);
    EXPECT_EQ(slot.GetPropertyColor(mainColor), Color::Red());

    Engine::Texture* texture = nullptr;
    // The key is present but holds a colour. Asking for a texture therefore fails in the Try form
    // and gives null in the plain one, unlike the unknown key "nope" below, which throws.
    EXPECT_FALSE((MaterialSlotExtensions::TryGetCachedOriginalProperty<Engine::Renderer, Engine::Texture*>(
        slot, slot.Key(mainColor), texture)));
    EXPECT_EQ((MaterialSlotExtensions::GetCachedOriginalProperty<Engine::Renderer, Engine::Texture*>(
                  slot, slot.Key(mainColor))),
              nullptr);
    slot.ResetTexture(mainColor); // remembered as a colour: the texture put back is none
    EXPECT_EQ(slot.GetPropertyTexture(mainColor), nullptr);
    slot.TryResetTexture(mainColor);
    // Nothing was cached under this id, so the plain reset throws while the Try form on the next
    // line leaves things as they are.
    EXPECT_THROW(slot.ResetColor(12345), Engine::NotFoundError);
    slot.TryResetColor(12345);
    // A second value under a cached key is refused: the plain call throws and the Try call returns
    // false.
    EXPECT_THROW(slot.AddOriginalProperty(slot.Key(mainColor), Color::Black()), Engine::DuplicateKeyError);
    EXPECT_FALSE(slot.TryAddOriginalProperty(slot.Key(mainColor), Color::Black()));
    EXPECT_THROW((MaterialSlotExtensions::GetCachedOriginalProperty<Engine::Renderer, Color>(slot, "nope")),
                 Engine::NotFoundError);
}

TEST_F(MaterialSlotTest, MaterialsAndShaderPropertiesOfASlot) {
    // The renderer has two materials, so index 2 is the first one past the end. Building such a
    // slot is allowed; the miss shows when a material is asked for.
    MaterialSlot<> slot0(renderer, 0), slot1(renderer, 1), past(renderer, 2);
    EXPECT_EQ(MaterialSlotExtensions::GetSharedMaterial(slot1), blue);
    // Starts as a real material, so the null check proves that the failed call cleared it.
    Engine::Material* m = red;
    EXPECT_FALSE(MaterialSlotExtensions::TryGetSharedMaterial(past, m));
    EXPECT_EQ(m, nullptr);
    EXPECT_THROW(MaterialSlotExtensions::GetSharedMaterial(past), Engine::OutOfRangeError);
    EXPECT_EQ(MaterialSlotExtensions::GetMainColorNameId(slot1), -1) << "a shader without a main colour";
    EXPECT_EQ(MaterialSlotExtensions::GetMainTextureNameId(slot0),
              Engine::Shader::PropertyToId(Engine::Material::MainTexture));
    // A slot without a material gives -1, the same answer as a shader without a main colour, and
    // does not throw.
    EXPECT_EQ(MaterialSlotExtensions::GetMainColorNameId(past), -1);
    Engine::Material* own = MaterialSlotExtensions::GetMaterial(slot0);
    EXPECT_NE(own, red) << "the renderer's own instance";
    EXPECT_TRUE(MaterialSlotExtensions::TryGetMaterial(slot0, own));
}

TEST_F(MaterialSlotTest, SlotsOfARendererAndOfAHierarchy) {
    auto slots = MaterialSlotExtensions::GetRendererMaterialSlots(*renderer);
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_EQ(slots[1].Renderer(), renderer);
    EXPECT_EQ(slots[1].SlotIndex(), 1);

    auto* root = Engine::SceneObject::Create("Street");
    renderer->Owner().SetParent(root);
    other->Owner().SetParent(root);
    auto* hidden = Engine::SceneObject::Create("Hidden", root);
    hidden->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials({blue});
    hidden->SetActive(false);
    // House gives two slots and Shed one. Hidden is inactive and skipped until it is switched on,
    // when its single material brings the total from 3 to 4.
    auto children = MaterialSlotExtensions::GetChildMaterialSlots<Engine::MeshRenderer>(root->GetTransform());
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0].Renderer(), renderer);
    EXPECT_EQ(children[2].Renderer(), other);
    hidden->SetActive(true);
    EXPECT_EQ(
        MaterialSlotExtensions::GetChildMaterialSlots<Engine::MeshRenderer>(root->GetTransform()).size(), 4u)
        << "each call walks the hierarchy again";
    // A default slot has no renderer. It can be queried for its fields, but a write needs the
    // renderer and throws.
    MaterialSlot<> empty;
    EXPECT_EQ(empty.Renderer(), nullptr);
    EXPECT_EQ(empty.SlotIndex(), 0);
    EXPECT_THROW(empty.SetColor(colorId, Color::Red()), Engine::NullReferenceError);
}

} // namespace
