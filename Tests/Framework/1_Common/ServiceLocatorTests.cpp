/*
 * Tests a registry that maps a type to one service object, a variant that also reports changes,
 * and the scopes that fill such a registry. A service is found only under the exact type it was
 * registered with, and a refused registration leaves the registry as it was. Scopes obtain a
 * locator first, then register their services in Configure, and only then do further set-up. The
 * locators are given pointers to services which the tests or scopes themselves hold.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommonTestSupport.h"
#include "Framework/1_Common/Runtime/ServiceLocatorPattern/Locator/DynamicServiceLocator.h"
#include "Framework/1_Common/Runtime/ServiceLocatorPattern/Locator/ServiceLocator.h"
#include "Framework/1_Common/Runtime/ServiceLocatorPattern/Scope/RuntimeServiceScopeBase.h"
#include "Framework/1_Common/Runtime/ServiceLocatorPattern/Scope/ServiceScopeBase.h"

using namespace Tavrin::Core::Runtime::ServiceLocatorPattern;
using Engine::TypeOf;

namespace {

class IAudio {
public:
    virtual ~IAudio() = default;
};
class ServiceBase : public Engine::Object {};
// Has two unrelated polymorphic bases, so the pointer to its interface part can differ in address
// from the pointer to the object. A lookup by interface has to return the adjusted pointer.
class AudioService : public ServiceBase, public IAudio {};
class OtherService : public ServiceBase {};

ENGINE_REFLECT(IAudio) {
    type.Name("Tests.IAudio").Interface();
}
ENGINE_REFLECT(ServiceBase) {
    type.Name("Tests.ServiceBase").Base<Engine::Object>();
}
// The links to base and interface make this type fit for registration under either. The name given
// here is the one that appears in error messages.
ENGINE_REFLECT(AudioService) {
    type.Name("Tests.AudioService").Base<ServiceBase>().Implements<IAudio>();
}
ENGINE_REFLECT(OtherService) {
    type.Name("Tests.OtherService").Base<ServiceBase>();
}

// Returns the text of an exception of type E, or a marker if nothing is thrown. An exception of
// another type passes through and fails the test.
template <typename E, typename F>
std::string MessageOf(F&& f) {
    try {
        f();
    } catch (const E& e) {
        return e.what();
    }
    return "<no error>";
}

TEST(ServiceLocatorTest, RegistersUnderBaseTypesAndInterfacesButNotTheRunTimeType) {
    ServiceLocator locator;
    AudioService audio;
    locator.Register<ServiceBase>(&audio);
    locator.Register(&TypeOf<IAudio>(), &audio);
    EXPECT_EQ(locator.Get<ServiceBase>(), &audio);
    EXPECT_EQ(locator.Get<IAudio>(), static_cast<IAudio*>(&audio));
    EXPECT_TRUE(locator.IsRegistered<IAudio>());
    EXPECT_FALSE(locator.IsRegistered<AudioService>());
    EXPECT_EQ(MessageOf<Engine::NotFoundError>([&] { locator.Get<AudioService>(); }),
              "Service of type Tests.AudioService is not registered");
    // Starts out non-null, so the null afterwards proves that a failed TryGet clears its output.
    AudioService* typed = &audio;
    EXPECT_FALSE(locator.TryGet(typed));
    EXPECT_EQ(typed, nullptr);
}

TEST(ServiceLocatorTest, RegisterChecksInOrderAndLeavesTheLocatorUnchangedOnFailure) {
    ServiceLocator locator;
    AudioService audio, second;
    OtherService other;
    // Occupies ServiceBase, so the later attempts under that type get as far as the duplicate
    // check.
    locator.Register(&TypeOf<ServiceBase>(), &audio);

    // Null service first, even with a null type.
    try {
        locator.Register(nullptr, nullptr);
        ADD_FAILURE();
    } catch (const Engine::ArgumentNullError& e) {
        EXPECT_EQ(e.ParamName(), "service");
    }
    try {
        locator.Register(nullptr, &other);
        ADD_FAILURE();
    } catch (const Engine::ArgumentNullError& e) {
        EXPECT_EQ(e.ParamName(), "type");
    }
    // Wrong type before the duplicate check.
    EXPECT_EQ(MessageOf<Engine::ArgumentError>([&] { locator.Register(&TypeOf<AudioService>(), &other); }),
              "The given service is not assignable from the given type Tests.AudioService");
    EXPECT_EQ(MessageOf<Engine::ArgumentError>([&] { locator.Register(&TypeOf<ServiceBase>(), &second); }),
              "Service of type Tests.ServiceBase is already registered");
    // Even the same object under the same type is refused; registering again is not treated as
    // harmless repetition.
    EXPECT_EQ(MessageOf<Engine::ArgumentError>([&] { locator.Register<ServiceBase>(&audio); }),
              "Service of type Tests.ServiceBase is already registered");
    EXPECT_EQ(locator.Get<ServiceBase>(), &audio);
    EXPECT_EQ(locator.Services(), (std::vector<Service*>{&audio}));
    EXPECT_FALSE(locator.IsRegistered<AudioService>());
}

TEST(ServiceLocatorTest, NullTypesFailNamingTypeExceptInTryGet) {
    ServiceLocator locator;
    // A made-up address that is never dereferenced. It only shows that TryGet overwrites the
    // output even for a null type.
    Service* found = reinterpret_cast<Service*>(0x1);
    EXPECT_FALSE(locator.TryGet(nullptr, found));
    EXPECT_EQ(found, nullptr);
    // The plus sign turns each lambda into a plain function pointer. Without it the two would have
    // different types and could not share one list.
    for (auto call :
         {+[](ServiceLocator& l) { l.Get(nullptr); }, +[](ServiceLocator& l) { l.IsRegistered(nullptr); }}) {
        try {
            call(locator);
            ADD_FAILURE();
        } catch (const Engine::ArgumentNullError& e) {
            EXPECT_EQ(e.ParamName(), "type");
        }
    }
}

TEST(ServiceLocatorTest, ServicesIsASnapshot) {
    ServiceLocator locator;
    AudioService audio;
    OtherService other;
    locator.Register<IAudio>(&audio);
    auto snapshot = locator.Services();
    locator.Register<OtherService>(&other);
    EXPECT_EQ(snapshot.size(), 1u);
    auto all = locator.Services();
    // Both lists are sorted by address, so the test does not depend on the order in which services
    // are returned.
    std::sort(all.begin(), all.end());
    std::vector<Service*> expected{&audio, &other};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(all, expected);
}

TEST(DynamicServiceLocatorTest, NotifiesRegistrationsAndRemovals) {
    DynamicServiceLocator locator;
    std::vector<std::string> j;
    // Only the address of this variable matters: it identifies the subscriber for both events.
    int key = 0;
    locator.onRegistered.Subscribe(&key,
                                   [&](const ServiceType& t, Service*) { j.push_back("+" + t.FullName()); });
    locator.OnUnregisteredEvent().Subscribe(
        &key, [&](const ServiceType& t, Service*) { j.push_back("-" + t.FullName()); });
    OtherService first, second;
    locator.Register<OtherService>(&first);
    // OtherService derives from ServiceBase, yet removal by the base type finds nothing, as it too
    // goes by the exact registered type.
    EXPECT_FALSE(locator.Unregister<ServiceBase>()) << "nothing registered under it";
    EXPECT_TRUE(locator.Unregister<OtherService>());
    EXPECT_FALSE(locator.Unregister<OtherService>());
    // Removal frees the type, so another object can take its place without a duplicate error.
    locator.Register<OtherService>(&second);
    EXPECT_EQ(locator.Get<OtherService>(), &second);
    EXPECT_EQ(
        j, (std::vector<std::string>{"+Tests.OtherService", "-Tests.OtherService", "+Tests.OtherService"}));
    // A failed registration raises nothing.
    EXPECT_THROW(locator.Register<OtherService>(&first), Engine::ArgumentError);
    // Still the three entries from before, so listeners hear only of registrations that took
    // effect.
    EXPECT_EQ(j.size(), 3u);
    EXPECT_THROW(locator.Unregister(nullptr), Engine::ArgumentNullError);
}

// A scope whose set-up after Configure depends on what Configure registered.
class TestScope : public ServiceScopeBase {
public:
    explicit TestScope(std::vector<std::string>* journal) : m_journal(journal) {}
    OtherService service;

protected:
    void Configure(IServiceLocator& locator) override {
        // Asks before registering, so "false" shows that no earlier Configure has filled this
        // locator.
        m_journal->push_back(fmt::format("configure registered={0}", locator.IsRegistered<OtherService>()));
        locator.Register<OtherService>(&service);
    }
    void OnConfigured() override {
        // Reads through Locator() instead of a parameter, which shows that the scope already holds
        // the filled locator at this point.
        m_journal->push_back(fmt::format("setup sees={0}", Locator()->IsRegistered<OtherService>()));
    }

private:
    // Not owned: the vector has to outlive the scope's calls to it.
    std::vector<std::string>* m_journal;
};

TEST(ServiceScopeTest, ConfigureRunsOnAFreshLocatorBeforeTheDerivedSetUp) {
    std::vector<std::string> j;
    // With a null locator the scope gets one of its own, and the remaining arguments go to the
    // constructor. Configure is virtual and a base constructor cannot reach the derived override,
    // so scopes are made through Create.
    auto scope = ServiceScopeBase::Create<TestScope>(nullptr, &j);
    EXPECT_EQ(j, (std::vector<std::string>{"configure registered=false", "setup sees=true"}));
    EXPECT_NE(dynamic_cast<ServiceLocator*>(scope->Locator()), nullptr);

    // A locator passed in is used as it is, so several scopes can fill the same one. It returns
    // the address of a member of the scope, which is valid only while that scope lives.
    auto shared = std::make_shared<DynamicServiceLocator>();
    auto second = ServiceScopeBase::Create<TestScope>(shared, &j);
    EXPECT_EQ(second->Locator(), shared.get());
    EXPECT_EQ(shared->Get<OtherService>(), &second->service);
}

class SceneScope : public RuntimeServiceScopeBase {
public:
    // Counts the calls, so a second Configure in a later frame would be noticed.
    int configured = 0;
    OtherService service;

protected:
    std::shared_ptr<IServiceLocator> CreateLocator() override { return std::make_shared<ServiceLocator>(); }
    void Configure(IServiceLocator& locator) override {
        ++configured;
        // The locator is already stored when Configure runs, so the parameter and Locator() can be
        // used interchangeably there.
        EXPECT_EQ(&locator, Locator());
        locator.Register<OtherService>(&service);
    }
};
ENGINE_REFLECT(SceneScope) {
    type.Name("Tests.SceneScope").Base<RuntimeServiceScopeBase>();
}

class RuntimeServiceScopeTest : public CommonTests::RuntimeTest {};

TEST_F(RuntimeServiceScopeTest, FillsItsLocatorWhenCreatedAndRunsBeforeOrdinaryComponents) {
    auto* object = Engine::SceneObject::Create("scope");
    auto* scope = object->AddComponent<SceneScope>();
    // No frame has passed yet: adding the component is enough to fill the locator, so services are
    // available as soon as AddComponent returns.
    EXPECT_EQ(scope->configured, 1);
    ASSERT_NE(scope->Locator(), nullptr);
    EXPECT_EQ(scope->Locator()->Get<OtherService>(), &scope->service);
    // The description of SceneScope sets no execution order itself, so the -1 comes from elsewhere
    // than this type.
    EXPECT_EQ(TypeOf<SceneScope>().ExecutionOrder(), -1);
    Frames(2);
    EXPECT_EQ(scope->configured, 1);
}

} // namespace
