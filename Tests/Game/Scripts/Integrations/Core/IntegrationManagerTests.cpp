/*
 * Checks how the integration bootstrap finds services below its root, registers them in a locator
 * and initialises them one after another. Test services write a line to a shared journal from
 * their Init, naming the services registered at that moment, so one comparison covers both order
 * and registration. Each test builds an inactive hierarchy, activates the root to run the
 * bootstrap, then reads the journal, the static locator and the log. The journal outlives a single
 * test, so the fixture empties it first.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Framework/2_Modules/0_MVVM/Runtime/DataModel/DataModel.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"
#include "Game/Scripts/Integrations/Core/IntegrationManager.h"
#include "Game/Scripts/Integrations/Core/IntegrationService.h"

namespace {

using namespace Game::Scripts::Integrations::NEW;

// A function-local static, created on first use and shared by all services and tests. It is
// returned by reference so that Init can append to it and the fixture can clear it.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Records its Init and which of the test services are registered at that moment.
class RecordingService : public IntegrationService {
public:
    // Appends the service's short name and the initials of the registered test services. The
    // initials follow the fixed order of the loop, not the order of registration: when Second,
    // Third and First are registered in that order, the last entry reads "First:FST". The lookup
    // needs the full reflected name, such as "Tests.First".
    void Init(IntegrationManager& manager) override {
        std::string seen;
        auto* locator = IntegrationManager::ServiceLocator();
        for (const char* name : {"First", "Second", "Third"}) {
            const Engine::TypeInfo* type =
                Engine::TypeRegistry::Instance().FindByName(std::string("Tests.") + name);
            if (locator && type && locator->IsRegistered(type)) {
                seen += name[0];
            }
        }
        Journal().push_back(Type().Name() + ":" + seen);
        initialisedWith = &manager;
    }
    // Stays null until Init runs, which is how the tests recognise a service that the bootstrap
    // skipped or did not reach.
    IntegrationManager* initialisedWith = nullptr;
};
// Three empty types are needed because the locator keys services by their run-time type; two
// instances of one type would collide.
class First : public RecordingService {};
class Second : public RecordingService {};
class Third : public RecordingService {};

ENGINE_REFLECT(RecordingService) {
    type.Name("Tests.RecordingService").Base<IntegrationService>();
}
ENGINE_REFLECT(First) {
    type.Name("Tests.First").Base<RecordingService>();
}
ENGINE_REFLECT(Second) {
    type.Name("Tests.Second").Base<RecordingService>();
}
ENGINE_REFLECT(Third) {
    type.Name("Tests.Third").Base<RecordingService>();
}

class IntegrationManagerTest : public ::testing::Test {
protected:
    // Without this, entries from an earlier test in the same process would break the exact journal
    // comparisons.
    IntegrationManagerTest() { Journal().clear(); }

    // A bootstrap root, inactive until Start, so that its children exist when it is created.
    Engine::SceneObject* Root() {
        auto* root = Engine::SceneObject::Create("Integrations");
        root->SetActive(false);
        return root;
    }
    // Adds a new object under parent with one component of type S. Call it before the root is
    // activated, since the bootstrap runs on activation.
    template <typename S>
    S* Child(Engine::SceneObject* parent, const std::string& name) {
        return Engine::SceneObject::Create(name, parent)->AddComponent<S>();
    }

    Engine::LogCapture log;
    Engine::Runtime runtime;
};

TEST_F(IntegrationManagerTest, RegistersEachServiceBeforeItsInitInHierarchyOrder) {
    EXPECT_EQ(IntegrationManager::ServiceLocator(), nullptr) << "no locator before the first bootstrap";
    auto* root = Root();
    auto* manager = root->AddComponent<IntegrationManager>();
    // Depth first: Second, its child Third, then First.
    auto* second = Child<Second>(root, "Second");
    auto* third = Child<Third>(&second->Owner(), "Third");
    auto* first = Child<First>(root, "First");
    root->SetActive(true);

    // Each service sees itself and those before it, but none that come later. Registering all of
    // them up front would make the first entry "Second:FST" instead of "Second:S".
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Second:S", "Third:ST", "First:FST"}));
    auto* locator = IntegrationManager::ServiceLocator();
    ASSERT_NE(locator, nullptr);
    EXPECT_EQ(locator->Get<First>(), first);
    EXPECT_EQ(locator->Get<Second>(), second);
    EXPECT_EQ(locator->Get<Third>(), third);
    EXPECT_FALSE(locator->IsRegistered<RecordingService>()) << "registered under the run-time type only";
    EXPECT_EQ(first->initialisedWith, manager);
    EXPECT_EQ(manager->Services().size(), 3u);
}

TEST_F(IntegrationManagerTest, AServiceOnAnInactiveChildIsNeitherRegisteredNorInitialised) {
    auto* root = Root();
    root->AddComponent<IntegrationManager>();
    Child<First>(root, "First");
    auto* hidden = Child<Second>(root, "Second");
    // Only the child is switched off; the root above it is activated as usual.
    hidden->Owner().SetActive(false);
    root->SetActive(true);

    EXPECT_EQ(Journal(), (std::vector<std::string>{"First:F"}));
    EXPECT_FALSE(IntegrationManager::ServiceLocator()->IsRegistered<Second>());
    EXPECT_EQ(hidden->initialisedWith, nullptr);
}

TEST_F(IntegrationManagerTest, ASecondServiceOfOneTypeEndsTheBootstrapThere) {
    auto* root = Root();
    root->AddComponent<IntegrationManager>();
    Child<First>(root, "A");
    auto* duplicate = Child<First>(root, "B");
    auto* later = Child<Second>(root, "C");
    root->SetActive(true);

    // A is registered and initialised. B has the same type, so its registration raises the
    // exception found in the log, and C is not reached although its own type is free. What was
    // done before the failure stays in place.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"First:F"}));
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Exception, "Service of type Tests.First is already registered"));
    EXPECT_EQ(duplicate->initialisedWith, nullptr);
    EXPECT_EQ(later->initialisedWith, nullptr);
    EXPECT_FALSE(IntegrationManager::ServiceLocator()->IsRegistered<Second>());
}

TEST_F(IntegrationManagerTest, TheLastBootstrapOwnsTheLocatorUntilItIsDestroyed) {
    auto* a = Root();
    a->AddComponent<IntegrationManager>();
    Child<First>(a, "First");
    a->SetActive(true);
    auto* firstLocator = IntegrationManager::ServiceLocator();

    auto* b = Root();
    b->AddComponent<IntegrationManager>();
    Child<Second>(b, "Second");
    b->SetActive(true);
    auto* secondLocator = IntegrationManager::ServiceLocator();
    EXPECT_NE(firstLocator, secondLocator);
    EXPECT_FALSE(secondLocator->IsRegistered<First>());

    // The older bootstrap going away leaves the newer one's locator in place.
    Engine::DestroyImmediate(a);
    EXPECT_EQ(IntegrationManager::ServiceLocator(), secondLocator);
    // Destroyed services are never handed out.
    Engine::DestroyImmediate(b);
    EXPECT_EQ(IntegrationManager::ServiceLocator(), nullptr);
}

TEST_F(IntegrationManagerTest, LevelNumberReadsTheBoundModelPropertyAndLogWritesAnInfoLine) {
    auto* model = runtime.Assets().Create<Tavrin::MVVM::Runtime::DataModel>("Progress");
    auto* level = runtime.Assets().Create<Tavrin::MVVM::Runtime::Members::IntProperty>("Level", "level-guid");
    model->AddMember(level);
    level->SetValue(7);
    auto* root = Root();
    auto* manager = root->AddComponent<IntegrationManager>();
    // The field is filled the way serialized data would fill it: the JSON holds the property's
    // guid, and the resolver below turns that into the asset created above. This happens before
    // activation, so the binding is in place when the bootstrap runs.
    nlohmann::json fields = {{"_levelNumber", "level-guid"}};
    Engine::ReadContext ctx;
    ctx.resolveAsset = [&](const std::string& guid) { return runtime.Assets().Find(guid); };
    Engine::Detail::ReadFieldsOf(manager->Type(), manager, fields, ctx);
    root->SetActive(true);
    EXPECT_EQ(manager->LevelNumber(), 7);

    IntegrationManager::Log("level 7 started");
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "level 7 started"));
}

} // namespace
