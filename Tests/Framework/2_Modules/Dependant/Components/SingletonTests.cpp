/*
 * Exercises two ways to keep a single live component: one through a static instance per class, the
 * other through a property asset that holds the current owner. Both helpers build the object
 * inactive, configure it and then activate it, because activation is when the component claims its
 * place. A later claimant loses: its object is destroyed within the next frame, and the place
 * stays with the first until that one is destroyed.
 */
#include "ComponentsTestSupport.h"

#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"
#include "Framework/2_Modules/Dependant/Components/Runtime/Singletons/ModularSingleton.h"
#include "Framework/2_Modules/Dependant/Components/Runtime/Singletons/MonoSingleton.h"

namespace ComponentsTests {

class Director : public Tavrin::Components::Runtime::MonoSingleton<Director> {
public:
    static void Reflect(Engine::TypeBuilder<Director>& type) {
        type.Name("Tests.Director").Base<MonoSingleton<Director>>();
    }
};
// The base is a template instance and Director names it as its reflected base, so this instance
// gets a registration and a type name of its own.
ENGINE_REFLECT(Tavrin::Components::Runtime::MonoSingleton<Director>) {
    Tavrin::Components::Runtime::MonoSingleton<Director>::Reflect(
        type, "Tavrin.Components.Runtime.MonoSingleton<Director>");
}
ENGINE_REFLECT_MEMBER(Director);

namespace {

using Tavrin::Components::Runtime::ModularSingleton;

class SingletonTest : public RuntimeTest {
protected:
    // Directors are removed here because the instance is static and would otherwise carry over
    // into the next test. A derived destructor body runs before the base is torn down, so the
    // runtime is still usable.
    ~SingletonTest() override {
        for (auto* d : runtime.FindObjectsOfType<Director>(true)) {
            Engine::DestroyImmediate(&d->Owner());
        }
    }
    Director* MakeDirector(const std::string& name, bool persistent = false) {
        auto* object = Engine::SceneObject::Create(name);
        object->SetActive(false);
        auto* d = object->AddComponent<Director>();
        // Must come before activation, which is when the persistent flag decides the object's
        // scene.
        d->SetPersistent(persistent);
        object->SetActive(true);
        return d;
    }
    ModularSingleton* MakeModular(const std::string& name,
                                  Tavrin::MVVM::Runtime::Members::ComponentProperty* holder,
                                  int* initialized) {
        auto* object = Engine::SceneObject::Create(name);
        object->SetActive(false);
        auto* s = object->AddComponent<ModularSingleton>();
        s->Identifier().SetReference(holder);
        // Subscribing while the object is inactive matters: initialisation is raised during
        // activation, and a later handler would miss it.
        s->OnInitialize().Subscribe(this, [initialized] { ++*initialized; });
        object->SetActive(true);
        return s;
    }
};

TEST_F(SingletonTest, ALaterMonoSingletonDestroysItsOwnObject) {
    EXPECT_FALSE(Director::IsOnScene());
    Director* first = MakeDirector("First", true);
    EXPECT_EQ(Director::instance(), first);
    EXPECT_EQ(first->Owner().GetScene(), runtime.PersistentScene()) << "persistent";
    Director* second = MakeDirector("Second");
    // The duplicate still exists at this point, so a reference can be taken. It tests false once
    // the object is gone, whereas the raw pointer would dangle.
    Engine::Ref<Engine::SceneObject> secondObject(&second->Owner());
    Frames(1);
    EXPECT_FALSE(secondObject) << "the duplicate's object is gone";
    EXPECT_EQ(Director::instance(), first) << "and the instance stays";
    Engine::DestroyImmediate(&first->Owner());
    EXPECT_FALSE(Director::IsOnScene());
    // Once the first is gone a new one takes the place.
    Director* third = MakeDirector("Third");
    EXPECT_EQ(Director::instance(), third);
}

// The count goes 1, 1, 2: the first owner initialises, the duplicate does not, and a third does
// after the first has emptied the holder.
TEST_F(SingletonTest, AModularSingletonHoldsItsPlaceInTheModelProperty) {
    auto* holder =
        runtime.Assets().Create<Tavrin::MVVM::Runtime::Members::ComponentProperty>("AudioSingleton");
    int initialized = 0;
    ModularSingleton* first = MakeModular("First", holder, &initialized);
    EXPECT_EQ(holder->Value().Get(), first);
    EXPECT_EQ(initialized, 1);

    ModularSingleton* second = MakeModular("Second", holder, &initialized);
    Engine::Ref<Engine::SceneObject> secondObject(&second->Owner());
    Frames(1);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(initialized, 1) << "the duplicate does not initialise";
    EXPECT_EQ(holder->Value().Get(), first) << "and does not clear the holder when it goes";

    Engine::DestroyImmediate(&first->Owner());
    EXPECT_EQ(holder->Value().Get(), nullptr);
    MakeModular("Third", holder, &initialized);
    EXPECT_EQ(initialized, 2);
}

} // namespace
} // namespace ComponentsTests
