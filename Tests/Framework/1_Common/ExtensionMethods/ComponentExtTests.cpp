/*
 * Tests component lookup with caching, copying of settings between components, the world matrix of
 * a transform, and ancestry checks on reflected types. The small component types below exist for
 * this and are registered by hand, because both the copy and the ancestry checks work from the
 * type registry and not from the C++ declarations. What a registration names as base and fields
 * therefore decides what the tests can expect.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Framework/1_Common/ExtensionMethods/Runtime/ComponentExt.h"
#include "Framework/1_Common/ExtensionMethods/Runtime/TypeExt.h"

using namespace Tavrin::Core::Runtime;

namespace Tests {
// The starting values matter: a later copy from an untouched Gun is recognised by ammo going back
// to 6.
struct Gun : Engine::Component {
    int ammo = 6;
    float spread = 0.1f;
    std::vector<std::string> modes{"single"};
    Engine::Ref<Engine::SceneObject> muzzle;
    int shotsFired = 0; // run-time state, not a setting
};
struct Shotgun : Gun {
    int pellets = 8;
};
struct Lamp : Engine::Component {};
// Stands in for an open generic type; only the int instantiation is registered.
template <typename T>
struct Holder : Engine::Component {};
struct IntHolder : Holder<int> {};
} // namespace Tests

// shotsFired is left out on purpose of the field list, which is why a settings copy does not carry
// it over. A new setting must be added here to be copied.
ENGINE_REFLECT(Tests::Gun) {
    type.Name("Tests.Gun")
        .Base<Engine::Component>()
        .Field("ammo", &Tests::Gun::ammo)
        .Field("spread", &Tests::Gun::spread)
        .Field("modes", &Tests::Gun::modes)
        .Field("muzzle", &Tests::Gun::muzzle);
}
// Lists only its own field; ammo, spread, modes and muzzle are reached through the base link.
ENGINE_REFLECT(Tests::Shotgun) {
    type.Name("Tests.Shotgun").Base<Tests::Gun>().Field("pellets", &Tests::Shotgun::pellets);
}
ENGINE_REFLECT(Tests::Lamp) {
    type.Name("Tests.Lamp").Base<Engine::Component>();
}
ENGINE_REFLECT(Tests::Holder<int>) {
    type.Name("Tests.Holder<System.Int32>").Base<Engine::Component>();
}
ENGINE_REFLECT(Tests::IntHolder) {
    type.Name("Tests.IntHolder").Base<Tests::Holder<int>>();
}

namespace {

using namespace Tests;

class ComponentExtTest : public ::testing::Test {
protected:
    ComponentExtTest() : runtime(Engine::RuntimeSettings{}) {}
    Engine::LogCapture log;
    Engine::Runtime runtime;
};

TEST_F(ComponentExtTest, CachingFillsOnlyEmptyFields) {
    auto* root = Engine::SceneObject::Create("Root");
    auto* off = Engine::SceneObject::Create("Off", root);
    auto* on = Engine::SceneObject::Create("On", root);
    Lamp* hidden = off->AddComponent<Lamp>();
    Lamp* shown = on->AddComponent<Lamp>();
    // Switched off after its Lamp is added, so the first child holds a component that the
    // single-field search must pass over in favour of the second child's.
    off->SetActive(false);

    Lamp* field = nullptr;
    ComponentExt::Cache(field, *root);
    EXPECT_EQ(field, nullptr) << "nothing on the object itself";
    ComponentExt::CacheInChildrens(field, *root);
    EXPECT_EQ(field, shown) << "inactive descendants are skipped";
    // The search would find shown, so keeping hidden proves that a filled field is not searched
    // again, even when it points to an inactive object's component.
    Lamp* kept = hidden;
    ComponentExt::CacheInChildrens(kept, *root);
    EXPECT_EQ(kept, hidden) << "a filled field stays";

    std::vector<Lamp*> all;
    ComponentExt::CacheInChildrens(all, *root);
    EXPECT_EQ(all, (std::vector<Lamp*>{hidden, shown})) << "the list form includes inactive ones";
    // A list counts as filled once it has one entry: a fresh search would have given two.
    std::vector<Lamp*> preset{shown};
    ComponentExt::CacheInChildrens(preset, *root);
    EXPECT_EQ(preset.size(), 1u);

    // The cache field may be a weak reference as well as a raw pointer.
    Engine::Ref<Lamp> weak;
    EXPECT_EQ(ComponentExt::GetOrCache(weak, *shown), shown) << "a component's own object";
    Lamp* viaChildren = nullptr;
    // Passing a component instead of an object starts the search at that component's owner, here
    // Root.
    EXPECT_EQ(ComponentExt::GetOrCacheInChildrens(viaChildren, *root->GetComponent<Engine::Transform>()),
              shown);
}

TEST_F(ComponentExtTest, CopySettingsGoesThroughTheRegistry) {
    auto* muzzle = Engine::SceneObject::Create("Muzzle");
    auto* source = Engine::SceneObject::Create("A")->AddComponent<Shotgun>();
    // Every value differs from its default, so a field that was not copied shows up in the checks
    // below.
    source->ammo = 2;
    source->spread = 0.7f;
    source->modes = {"burst", "auto"};
    source->muzzle.Reset(muzzle);
    source->pellets = 12;
    source->shotsFired = 5;
    auto* target = Engine::SceneObject::Create("B")->AddComponent<Shotgun>();
    ComponentExt::CopyComponentSettings(*source, *target);
    EXPECT_EQ(target->ammo, 2);
    EXPECT_FLOAT_EQ(target->spread, 0.7f);
    EXPECT_EQ(target->modes, (std::vector<std::string>{"burst", "auto"}));
    // The reference itself is copied: both components point to the same muzzle object, and no
    // second one is made.
    EXPECT_EQ(target->muzzle.Get(), muzzle);
    EXPECT_EQ(target->pellets, 12);
    // The source had 5; the unregistered field keeps the target's own value.
    EXPECT_EQ(target->shotsFired, 0);
    EXPECT_EQ(target->Owner().Name(), "B");

    auto* plain = Engine::SceneObject::Create("C")->AddComponent<Gun>();
    // The target must be of the source's type or derive from it. A plain Gun has no pellets to
    // receive, so the copy is refused.
    EXPECT_THROW(ComponentExt::CopyComponentSettings(*source, *plain), Engine::ArgumentError);
    // In the allowed direction only the base's fields are written: ammo goes from 2 back to 6,
    // while pellets keeps the 12 from the first copy.
    ComponentExt::CopyComponentSettings(*plain, *target);
    EXPECT_EQ(target->ammo, 6) << "a base's settings onto a derived component";
    EXPECT_EQ(target->pellets, 12);
}

TEST_F(ComponentExtTest, TrsMatrixIsTheWorldPose) {
    auto* parent = Engine::SceneObject::Create("P");
    // With the parent scaled by 2, the child's local (1, 0, 0) lies at world (2, 0, 0). A matrix
    // built from local values alone would miss this.
    parent->GetTransform().SetLocalScale(Engine::Vector3(2));
    auto* child = Engine::SceneObject::Create("C", parent);
    child->GetTransform().SetLocalPosition(Engine::Vector3(1, 0, 0));
    child->GetTransform().SetLocalEulerAngles(Engine::Vector3(0, 90, 0));
    const Engine::Matrix4 m = ComponentExt::GetTRSMatrix(child->GetTransform());
    // The fourth component is 1 so that the translation applies; with 0 the vector would only be
    // turned and scaled.
    const Engine::Vector3 p = m * Engine::Vector4(0, 0, 1, 1);
    const Engine::Vector3 expected = child->GetTransform().TransformPoint(Engine::Vector3(0, 0, 1));
    EXPECT_NEAR(p.x, expected.x, 1e-5f);
    EXPECT_NEAR(p.y, expected.y, 1e-5f);
    EXPECT_NEAR(p.z, expected.z, 1e-5f);
}

TEST(TypeExtTest, RawGenericAncestry) {
    const auto& intHolder = Engine::TypeOf<IntHolder>();
    const auto& holderOfInt = Engine::TypeOf<Holder<int>>();
    const auto& component = Engine::TypeOf<Engine::Component>();
    const auto& lamp = Engine::TypeOf<Lamp>();
    // Starts on an unrelated type, so the later null result shows that a failed search clears the
    // output and does not merely leave it alone.
    const Engine::TypeInfo* found = &lamp;

    // The open definition is named by the instantiation's name up to "<".
    auto* openHolder = Engine::TypeRegistry::Instance().FindByName("Tests.Holder<System.Int32>");
    ASSERT_NE(openHolder, nullptr);
    EXPECT_TRUE(TypeExt::IsSubclassOfRawGeneric(intHolder, holderOfInt, &found));
    EXPECT_EQ(found, &holderOfInt);
    // The walk continues past the direct base: IntHolder, then Holder<int>, then Component, and it
    // reports the ancestor that matched.
    EXPECT_TRUE(TypeExt::IsSubclassOfRawGeneric(intHolder, component, &found));
    EXPECT_EQ(found, &component);
    EXPECT_FALSE(TypeExt::IsSubclassOfRawGeneric(intHolder, lamp, &found));
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(TypeExt::IsSubclassOfRawGeneric(intHolder, Engine::TypeOf<Engine::Object>()))
        << "the root object type is not walked";
}

} // namespace
