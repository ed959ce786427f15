/*
 * Checks small components that tie scene objects to values held in data model properties. One
 * clears a component property when its object is destroyed, another copies the world position of a
 * referenced transform, and a third is expected to carry no registered fields. Each test builds
 * its objects in a fresh runtime, and the effects of the first two are read after a frame has been
 * stepped.
 */
#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"
#include "Game/Scripts/Runtime/Binding/ComponentReferenceLinkCleaner.h"
#include "Game/Scripts/Runtime/Binding/MVVMRefTransformFollower.h"
#include "Game/Scripts/Runtime/Binding/StaticContainerSaveSinker.h"

using namespace Game::Scripts::Runtime;
using Tavrin::MVVM::Runtime::ComponentRefrenceType;
using Tavrin::MVVM::Runtime::Members::ComponentProperty;

namespace {

class GlueTest : public ::testing::Test {
protected:
    GlueTest() : runtime(Engine::RuntimeSettings{}) {}
    // Declared before the runtime, so it is constructed first and destroyed last, and spans the
    // runtime's whole life.
    Engine::LogCapture log;
    Engine::Runtime runtime;
};

TEST_F(GlueTest, DestroyingALinkCleanerClearsItsPropertyWhateverItNames) {
    auto* property = runtime.Assets().Create<ComponentProperty>("Point");
    auto* elsewhere = Engine::SceneObject::Create("elsewhere");
    // The property names a transform on an object other than the cleaner's own, so the clearing
    // can't depend on the two being related.
    property->SetValue(Engine::Ref<Engine::Component>(&elsewhere->GetTransform()));
    auto* object = Engine::SceneObject::Create("cleaned");
    auto* cleaner = object->AddComponent<ComponentReferenceLinkCleaner>();
    cleaner->Source().SetReference(property);
    int changes = 0;
    // Subscribing after the initial value is set leaves the count at zero, so the one change
    // expected below is the clearing.
    property->ValueChanged().Subscribe(&changes, [&](auto, auto) { ++changes; });
    Engine::Destroy(object);
    EXPECT_NE(property->Value().Get(), nullptr) << "destroying waits for the end of the frame";
    runtime.Step(0.02f);
    EXPECT_EQ(property->Value().Get(), nullptr);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Engine::TypeOf<ComponentReferenceLinkCleaner>().ExecutionOrder(), 9999);
}

TEST_F(GlueTest, AFollowerTakesItsTargetsWorldPositionLateInTheFrame) {
    auto* parent = Engine::SceneObject::Create("parent");
    parent->GetTransform().SetPosition({0, 10, 0});
    auto* target = Engine::SceneObject::Create("target", parent);
    target->GetTransform().SetLocalPosition({1, 2, 3});
    auto* object = Engine::SceneObject::Create("follower");
    const Engine::Quaternion turned = Engine::EulerDegrees({0, 90, 0});
    object->GetTransform().SetRotation(turned);
    // The rotation is read back because the later comparison is exact and the transform may not
    // return precisely what it was given.
    const Engine::Quaternion rotation = object->GetTransform().Rotation();
    object->GetTransform().SetLocalScale({2, 2, 2});
    auto* follower = object->AddComponent<MVVMRefTransformFollower>();

    runtime.Step(0.02f);
    EXPECT_EQ(object->GetTransform().Position(), Engine::Vector3(0, 0, 0))
        << "an unset reference moves nothing";

    // Named through a model property, as a scene names a component another scene filled in.
    auto* property = runtime.Assets().Create<ComponentProperty>("Target");
    property->SetValue(Engine::Ref<Engine::Component>(&target->GetTransform()));
    follower->Target()._refrenceType = ComponentRefrenceType::MVVMComponentReference;
    follower->Target()._mvvmComponentProperty.SetReference(property);
    runtime.Step(0.02f);
    // The parent at (0, 10, 0) plus the local (1, 2, 3) gives (1, 12, 3). Copying the local
    // position would give a y of 2.
    EXPECT_EQ(object->GetTransform().Position(), Engine::Vector3(1, 12, 3));
    EXPECT_EQ(object->GetTransform().LocalScale(), Engine::Vector3(2, 2, 2));
    EXPECT_EQ(object->GetTransform().Rotation(), rotation);

    property->SetValue(Engine::Ref<Engine::Component>());
    // Moving the target makes the check meaningful: a follower still holding the old transform
    // would go to (5, 15, 5).
    target->GetTransform().SetLocalPosition({5, 5, 5});
    runtime.Step(0.02f);
    EXPECT_EQ(object->GetTransform().Position(), Engine::Vector3(1, 12, 3))
        << "a reference to none stays put";
}

TEST_F(GlueTest, TheSaveSinkerIsAPlainComponent) {
    auto* object = Engine::SceneObject::Create("sinker");
    EXPECT_NE(object->AddComponent<StaticContainerSaveSinker>(), nullptr);
    EXPECT_TRUE(Engine::TypeOf<StaticContainerSaveSinker>().Fields().empty());
}

} // namespace
