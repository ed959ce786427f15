/*
 * Drives remote values from the GameAnalyticsSdk singleton through ABTestsManager into the members
 * of a DataModel, and checks what reaches the PublisherSdk as an event. The fixture constructor
 * builds the model, and each test then chooses when to call Boot and when to deliver values. A
 * delivery is judged by the property values, the captured log, the readiness flag and the recorded
 * publisher calls. Members a test adds itself must exist before Boot, because activating the
 * bootstrap resets the model and applies the default entries.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Framework/2_Modules/0_MVVM/Runtime/DataModel/DataModel.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/CollectionProperties/CollectionProperties.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"
#include "Game/Scripts/Integrations/ABTests/ABTestsManager.h"
#include "Game/Scripts/Integrations/ABTests/AdsGlobalParams.h"
#include "Game/Scripts/Integrations/ABTests/Group/AbGroupEntry.h"
#include "Game/Scripts/Integrations/Analytics/AnalyticsManager.h"
#include "Game/Scripts/Integrations/Core/IntegrationManager.h"
#include "Sdk/GameAnalyticsSdk/GameAnalyticsSdk.h"
#include "Sdk/PublisherSdk/PublisherSdk.h"

namespace {

using namespace Game::Scripts::Integrations::NEW;
using namespace Tavrin::MVVM::Runtime;
using namespace Tavrin::MVVM::Runtime::Members;
using Engine::LogType;
using Sdk::GameAnalytics::GameAnalyticsSdk;
using Sdk::Publisher::PublisherSdk;

// Counts log entries, not occurrences: a text that holds the fragment twice still adds one.
// Comparing the result with 1 therefore catches both a missing message and a repeated one.
std::size_t CountContaining(const Engine::LogCapture& log, LogType type, const std::string& fragment) {
    std::size_t n = 0;
    for (const auto& text : log.Texts(type)) {
        n += text.find(fragment) != std::string::npos ? 1 : 0;
    }
    return n;
}

// A remote-configurable model built in code, a bootstrap over it and the SDK stand-ins driven here.
class ABTestsManagerTest : public ::testing::Test {
protected:
    ABTestsManagerTest() {
        model = runtime.Assets().Create<DataModel>("Remote");
        adsGlobal = Member<StringProperty>("ads_global", true);
        adsGlobal->SetDefaultValue(std::string("1,60,*"));
        // One member answers to two keys, split at the bar, so a delivery may name it as coins or
        // as coins_v2.
        coins = Member<IntProperty>("coins|coins_v2", true);
        flag = Member<BoolProperty>("flag", true);
        speed = Member<FloatProperty>("speed", true);
        speed->SetDefaultValue(1.0f);
        // The one member here created without the save flag, so that tests can show remote values
        // passing it by.
        local = Member<IntProperty>("local_only", false);
        // Runs after the members and their defaults are in place, so speed starts at 1 and
        // ads_global at "1,60,*".
        model->SetDefaultState();
    }

    // The returned pointer refers to an asset created through the runtime's asset store, and the
    // fixture never deletes it. The remote argument ends up in the save-state flag, which decides
    // whether a delivered value is accepted.
    template <typename M>
    M* Member(const std::string& guid, bool remote) {
        M* m = runtime.Assets().Create<M>(guid);
        m->SetGUIDValue(Tavrin::Core::Runtime::GUIDField(guid, "NO_ID", false));
        m->SetSaveStateFlag(remote);
        model->AddMember(m);
        return m;
    }

    // Assembles the tree under an inactive root, so the manager has its model, white list and
    // default entries before activation starts it. Activating earlier would start it with nothing
    // to work on. With withAnalytics false, the analytics pointer stays null and must not be used.
    ABTestsManager* Boot(bool withAnalytics = true, std::vector<DefaultValueEntry> defaults = {}) {
        root = Engine::SceneObject::Create("Integrations");
        root->SetActive(false);
        root->AddComponent<IntegrationManager>();
        if (withAnalytics) {
            analytics = Engine::SceneObject::Create("Analytics", root)->AddComponent<AnalyticsManager>();
        }
        auto* manager = Engine::SceneObject::Create("ABTests", root)->AddComponent<ABTestsManager>();
        manager->SetModel(model);
        // speed and ads_global are left out on purpose: they take remote values but must not show
        // up in the reported event.
        manager->AnalyticsWhiteList() = {{"coins", {}}, {"coins_v2", {}}, {"flag", {}}};
        manager->DefaultValuesSetter() = std::move(defaults);
        root->SetActive(true);
        return manager;
    }

    const std::vector<PublisherSdk::ABPropertiesCall>& Reported() {
        return PublisherSdk::Instance().ABPropertiesCalls();
    }

    // Declared before the runtime, so it is constructed first and destroyed last and is there for
    // the runtime's whole life.
    Engine::LogCapture log;
    Engine::Runtime runtime;
    DataModel* model = nullptr;
    StringProperty* adsGlobal = nullptr;
    IntProperty* coins = nullptr;
    BoolProperty* flag = nullptr;
    FloatProperty* speed = nullptr;
    IntProperty* local = nullptr;
    Engine::SceneObject* root = nullptr;
    AnalyticsManager* analytics = nullptr;
};

TEST_F(ABTestsManagerTest, RemoteValuesReachThePropertiesAndOnlyWhiteListedKeysAreReported) {
    auto* manager = Boot();
    // Keeps each change rather than the final value alone, which is how the test sees 5 and then 8
    // arrive at the same property.
    std::vector<int> coinWrites;
    coins->ValueChanged().Subscribe(this, [&](int, int now) { coinWrites.push_back(now); });
    EXPECT_FALSE(manager->IsRemoteConfigsReady());

    GameAnalyticsSdk::Instance().DeliverRemoteValues({{"coins", "5"},
                                                      {"coins_v2", "8"},
                                                      {"flag", "true"},
                                                      {"speed", "2.5"},
                                                      {"ads_global", "2,30,*"},
                                                      {"local_only", "9"}});

    EXPECT_EQ(coinWrites, (std::vector<int>{5, 8})) << "both keys apply in order, the last one stays";
    EXPECT_TRUE(flag->Value());
    EXPECT_FLOAT_EQ(speed->Value(), 2.5f);
    EXPECT_EQ(adsGlobal->Value(), NullableString("2,30,*"));
    EXPECT_EQ(local->Value(), 0) << "only members that are saved take remote values";
    EXPECT_TRUE(manager->IsRemoteConfigsReady());

    // The whole delivery makes a single event, not one per key.
    ASSERT_EQ(Reported().size(), 1u);
    EXPECT_EQ(Reported()[0].eventName, AnalyticsManager::ABPropertiesEventName);
    // Both coins keys appear with their own values although they share a member. Integers are
    // expected as 64-bit values and the flag as a bool.
    const Sdk::Publisher::Properties expected{
        {"coins", std::int64_t{5}}, {"coins_v2", std::int64_t{8}}, {"flag", true}};
    EXPECT_EQ(Reported()[0].properties, expected);
    // The listener holds a reference to the local coinWrites, so it must be gone before the test
    // body ends.
    coins->ValueChanged().Unsubscribe(this);
}

TEST_F(ABTestsManagerTest, AnUpdateWithoutValuesChangesAndReportsNothing) {
    auto* manager = Boot();
    // Neither pair gives a member a new value, so the configuration is not marked ready and no
    // event goes out.
    GameAnalyticsSdk::Instance().DeliverRemoteValues({{"unknown", "1"}, {"coins", ""}});
    EXPECT_FALSE(manager->IsRemoteConfigsReady());
    EXPECT_EQ(coins->Value(), 0);
    EXPECT_TRUE(Reported().empty());
    EXPECT_TRUE(log.Contains(LogType::Log, "no remote value for coins, keeping 0"));
}

TEST_F(ABTestsManagerTest, ValuesThatArrivedBeforeTheBootstrapStillApply) {
    // No manager exists yet to hear this delivery. It must pick up what the SDK already holds when
    // it starts, not just wait for later updates.
    GameAnalyticsSdk::Instance().DeliverRemoteValues({{"coins", "5"}});
    auto* manager = Boot();
    EXPECT_EQ(coins->Value(), 5);
    EXPECT_TRUE(manager->IsRemoteConfigsReady());
    EXPECT_EQ(Reported().size(), 1u);
}

TEST_F(ABTestsManagerTest, InitResetsTheModelToDefaultsAndAppliesTheDefaultEntries) {
    // Set before Boot so that the later 0 proves the reset took place. The entries must be applied
    // after that reset, or flag would be back to false and speed back to 1.
    coins->SetValue(42);
    auto entry = std::make_shared<BoolValue>();
    entry->Property.SetReference(flag);
    entry->Value = true;
    auto broken = std::make_shared<IntValue>(); // unbound: logged, the rest still apply
    auto second = std::make_shared<FloatValue>();
    second->Property.SetReference(speed);
    second->Value = 3.0f;
    // The unbound entry sits in the middle, so speed reaching 3 shows that the loop carries on
    // past a failure.
    Boot(true, {{entry, false, {}}, {broken, false, {}}, {second, false, {}}});
    EXPECT_EQ(coins->Value(), 0);
    EXPECT_TRUE(flag->Value());
    EXPECT_FLOAT_EQ(speed->Value(), 3.0f);
    EXPECT_EQ(CountContaining(log, LogType::Error, "UNDEFINED_GUID"), 1u);
}

TEST_F(ABTestsManagerTest, AMalformedValueIsLoggedAndTheOthersStillApply) {
    auto* manager = Boot();
    // A consumer of the parameter text, as the game's features hold one.
    AdsGlobalParams params(adsGlobal->Value().value_or(""));
    // The string property accepts whatever text it is given; only the consumer's parse can reject
    // it, and TryParse does so without letting an exception out.
    adsGlobal->ValueChanged().Subscribe(
        this, [&](const NullableString&, const NullableString& now) { params.TryParse(now.value_or("")); });

    EXPECT_NO_THROW(GameAnalyticsSdk::Instance().DeliverRemoteValues(
        {{"ads_global", "2,soon,*"}, {"coins", "lots"}, {"flag", "true"}, {"speed", "nan"}}));

    // 1 and 60 come from the default text "1,60,*" that params was built from; the failed parse of
    // "2,soon,*" must not leave the 2 behind.
    EXPECT_EQ(params.MinInterLevel(), 1) << "the consumer keeps its defaults";
    EXPECT_FLOAT_EQ(params.InterCooldown(), 60.0f);
    EXPECT_EQ(CountContaining(log, LogType::Error, "AdsGlobalParams"), 1u);
    EXPECT_EQ(coins->Value(), 0);
    EXPECT_EQ(CountContaining(log, LogType::Error, "cannot convert \"lots\" to int"), 1u);
    EXPECT_TRUE(flag->Value());
    // "nan" counts as a convertible float and is applied. NaN compares unequal even to itself,
    // hence isnan instead of an equality check.
    EXPECT_TRUE(std::isnan(speed->Value()));
    EXPECT_TRUE(manager->IsRemoteConfigsReady());
    ASSERT_EQ(Reported().size(), 1u);
    // coins is white-listed, but "lots" did not convert, so its key is left out of the event
    // instead of being sent with the old value.
    EXPECT_EQ(Reported()[0].properties, (Sdk::Publisher::Properties{{"flag", true}}));
    adsGlobal->ValueChanged().Unsubscribe(this);
}

TEST_F(ABTestsManagerTest, AListenerThatThrowsDoesNotStopTheUpdate) {
    auto* manager = Boot();
    AdsGlobalParams strict;
    adsGlobal->ValueChanged().Subscribe(this, [&](const NullableString&, const NullableString& now) {
        strict.Parse(now.value_or("")); // a consumer that does not guard its parse
    });
    EXPECT_NO_THROW(
        GameAnalyticsSdk::Instance().DeliverRemoteValues({{"ads_global", "x"}, {"flag", "true"}}));
    // The property keeps the new text even though its listener threw; the exception ends up in the
    // log under the member's name, and flag is still applied.
    EXPECT_EQ(adsGlobal->Value(), NullableString("x"));
    EXPECT_EQ(CountContaining(log, LogType::Error, "a listener of ads_global failed"), 1u);
    EXPECT_TRUE(flag->Value());
    EXPECT_TRUE(manager->IsRemoteConfigsReady());
    adsGlobal->ValueChanged().Unsubscribe(this);
}

TEST_F(ABTestsManagerTest, WithoutAnAnalyticsManagerTheValuesStillApplyAndMarkTheConfigurationReady) {
    auto* manager = Boot(false);
    // Reporting has nowhere to go here, which costs one logged error but must neither block the
    // values nor hold back readiness.
    EXPECT_NO_THROW(GameAnalyticsSdk::Instance().DeliverRemoteValues({{"coins", "5"}}));
    EXPECT_EQ(coins->Value(), 5);
    EXPECT_TRUE(manager->IsRemoteConfigsReady());
    EXPECT_EQ(CountContaining(log, LogType::Error, "no AnalyticsManager is registered"), 1u);
    EXPECT_TRUE(Reported().empty());
}

TEST_F(ABTestsManagerTest, AnalyticsWaitsForThePublisherAndSendsNothingWithoutItsService) {
    auto* manager = Boot();
    EXPECT_FALSE(analytics->IsPublisherReady());
    PublisherSdk::Instance().ReportInitialized();
    EXPECT_TRUE(analytics->IsPublisherReady());

    // Taken away after initialization, so this checks the service lookup at the time of sending
    // and not the publisher's readiness.
    PublisherSdk::Instance().SetAnalyticsServiceAvailable(false);
    GameAnalyticsSdk::Instance().DeliverRemoteValues({{"coins", "5"}});
    EXPECT_TRUE(Reported().empty());
    EXPECT_TRUE(manager->IsRemoteConfigsReady());
    // The last recorded call shows that the lookup was tried and came back with nothing, so the
    // event was not merely skipped earlier.
    EXPECT_EQ(PublisherSdk::Instance().Calls().back(), "ResolveAnalyticsService -> none");
}

TEST_F(ABTestsManagerTest, UnsupportedAndCollectionMembersAreSkipped) {
    // Added after the constructor's five members, which brings the model to seven with levels.
    // Both have to be in the model before Boot.
    auto* ratio = Member<DoubleProperty>("ratio", true);
    auto* levels = Member<IntCollectionProperty>("levels", true);
    const auto valid = ABTestsManager::EnumerateValidModelProperties(*model, false);
    // Two of the seven members are dropped. Called with false, the enumeration logs no error,
    // while the run through Boot below expects one.
    EXPECT_EQ(valid.size(), 5u);
    EXPECT_TRUE(log.Texts(LogType::Error).empty());

    Boot();
    GameAnalyticsSdk::Instance().DeliverRemoteValues({{"ratio", "0.5"}, {"levels", "1"}, {"coins", "2"}});
    EXPECT_EQ(ratio->Value(), 0.0);
    EXPECT_EQ(levels->Count(), 0);
    EXPECT_EQ(coins->Value(), 2);
    EXPECT_EQ(CountContaining(log, LogType::Error, "supported types are int,bool,float,string"), 1u);
}

TEST_F(ABTestsManagerTest, ADestroyedManagerNoLongerListens) {
    Boot();
    // Destroying the root takes the manager below it along. The SDK singleton lives on, so a
    // subscription left behind would still be called by the next delivery.
    Engine::DestroyImmediate(root);
    EXPECT_EQ(IntegrationManager::ServiceLocator(), nullptr);
    GameAnalyticsSdk::Instance().DeliverRemoteValues({{"coins", "5"}});
    EXPECT_EQ(coins->Value(), 0);
}

TEST_F(ABTestsManagerTest, SettingsValidationMarksEntriesAndFiltersThatReachNoRemoteMember) {
    auto* manager = Boot();
    auto onFlag = std::make_shared<BoolValue>();
    onFlag->Property.SetReference(flag);
    auto onLocal = std::make_shared<IntValue>();
    onLocal->Property.SetReference(local);
    // Replaces the lists after Boot, so these entries are only validated and never applied.
    manager->DefaultValuesSetter() = {{onFlag, true, {}}, {onLocal, false, {}}};
    // coins_v2 is just the second key of "coins|coins_v2", so a filter is valid when it matches
    // one key of a member.
    manager->AnalyticsWhiteList() = {{"coins_v2", {}}, {"nope", {}}};
    // Writes its verdict into the entries themselves, so it has to run after both lists are
    // replaced. The entry on local_only is marked because that member is not saved.
    manager->ValidateSettings();
    EXPECT_FALSE(manager->DefaultValuesSetter()[0].IsNotValid);
    EXPECT_TRUE(manager->DefaultValuesSetter()[1].IsNotValid);
    EXPECT_TRUE(manager->AnalyticsWhiteList()[0].IsValid());
    EXPECT_FALSE(manager->AnalyticsWhiteList()[1].IsValid());
}

TEST(ABTestsManagerStaticsTest, SplitsKeysAndNamesTheSupportedTypes) {
    // Cutting at each bar gives a, an empty piece, b and another empty piece; the empty ones are
    // dropped and the order is kept.
    EXPECT_EQ(ABTestsManager::SplitGuids("a||b|"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(ABTestsManager::SplitGuids("").empty());
    EXPECT_EQ(ABTestsManager::SupportedTypesString(), "int,bool,float,string");
    EXPECT_TRUE(ABTestsManager::SupportedTypesSet().contains(typeid(float)));
}

} // namespace
