/*
 * Checks how an element in the scene and the shared property it refers to work together.
 * Activating an element publishes it in the property, and the property's show and hide requests
 * then switch the element's object on and off. Destroying an element takes it out of the property
 * only if it is the one published there.
 */
#include "SharedContentsTestSupport.h"

namespace SharedContentsTests {
namespace {

class ElementTest : public SharedContentTest {
protected:
    // Built suspended, so that its reference is in place before it is created.
    SharedContentElement* Element(bool defaultBehaviour = true) {
        auto* object = Engine::SceneObject::Create("TopBar");
        object->SetActive(false);
        auto* element = object->AddComponent<SharedContentElement>();
        element->SharedContent() = reference;
        element->SetUseDefaultActiveBehaviour(defaultBehaviour);
        // Activation does the publishing: the property already holds the element before any frame
        // is stepped.
        object->SetActive(true);
        return element;
    }
};

TEST_F(ElementTest, PublishesItselfHidesUntilShownAndFollowsTheRequests) {
    // Made before any element exists, so the later count of 0 proves that publishing empties the
    // set.
    property->ShowRequest("stale", true);
    SharedContentElement* element = Element();
    EXPECT_EQ(property->Value().Get(), element);
    EXPECT_EQ(property->ShowRequests(), 0) << "a new element clears the requests";
    Frames(1);
    EXPECT_FALSE(element->Owner().ActiveSelf()) << "hidden on its first frame";
    property->ShowRequest("menu", true);
    EXPECT_TRUE(element->Owner().ActiveSelf());
    // The "menu" show request is still active here, so this shows that one hide request outweighs
    // it.
    property->HideRequest("popup", true);
    EXPECT_FALSE(element->Owner().ActiveSelf());
}

TEST_F(ElementTest, WithoutTheDefaultBehaviourTheObjectIsLeftAlone) {
    SharedContentElement* element = Element(false);
    Frames(1);
    property->ShowRequest("menu", true);
    property->ShowRequest("menu", false);
    EXPECT_TRUE(element->Owner().ActiveSelf());
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

TEST_F(ElementTest, DestroyingTheElementWithdrawsItOnlyWhenItIsStillPublished) {
    SharedContentElement* first = Element();
    Frames(1);
    Engine::DestroyImmediate(&first->Owner());
    EXPECT_EQ(property->Value().Get(), nullptr);
    // A destroyed element no longer listens.
    property->ShowRequest("menu", true);

    SharedContentElement* second = Element();
    // Replaces second in the property while second is still alive, so destroying second afterwards
    // must leave the property alone.
    SharedContentElement* third = Element();
    EXPECT_EQ(property->Value().Get(), third);
    Engine::DestroyImmediate(&second->Owner());
    EXPECT_EQ(property->Value().Get(), third);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
}

} // namespace
} // namespace SharedContentsTests
