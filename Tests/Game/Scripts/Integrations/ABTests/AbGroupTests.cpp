/*
 * Checks that an AbGroup turns its key property into a set of values on other properties, and that
 * remote configuration can switch it through that key. The fixture loads authored content and
 * records each change of three int properties as "name=value" in writes, while the keys announced
 * by the group go to changed. Comparing those lists checks the order of the writes as well as the
 * end result. The order matters because a variant's own values must come after the defaults it
 * leaves alone.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"
#include "Game/Scripts/Integrations/ABTests/ABTestsManager.h"
#include "Game/Scripts/Integrations/ABTests/Group/AbGroup.h"
#include "Game/Scripts/Integrations/ABTests/Group/AbGroupEntry.h"
#include "Game/Scripts/Integrations/Core/IntegrationManager.h"
#include "Sdk/GameAnalyticsSdk/GameAnalyticsSdk.h"
#include "Sdk/PublisherSdk/PublisherSdk.h"

namespace {

using namespace Game::Scripts::Integrations::NEW;
using Tavrin::MVVM::Runtime::NullableString;
using Tavrin::MVVM::Runtime::Members::IntProperty;
using Tavrin::MVVM::Runtime::Members::StringProperty;
using Strings = std::vector<std::string>;

// The groups and the bootstrap as authored content: a model, a group scene and a start scene.
class AbGroupTest : public ::testing::Test {
protected:
    AbGroupTest() : runtime(Settings()) {
        EXPECT_TRUE(runtime.LoadContent());
        key = runtime.Assets().Find<StringProperty>("ab-theme-key");
        a = runtime.Assets().Find<IntProperty>("ab-a");
        b = runtime.Assets().Find<IntProperty>("ab-b");
        c = runtime.Assets().Find<IntProperty>("ab-c");
        // Subscribes before a scene is loaded, so the writes a group makes while it is being
        // created are recorded too.
        for (auto* p : {a, b, c}) {
            p->ValueChanged().Subscribe(
                this, [this, p](int, int now) { writes.push_back(p->Name() + "=" + std::to_string(now)); });
        }
    }
    // The destructor body runs before the members are destroyed, so the listeners are removed
    // while the properties and writes still exist.
    ~AbGroupTest() override {
        for (auto* p : {a, b, c}) {
            p->ValueChanged().Unsubscribe(this);
        }
    }
    // Static because the constructor calls it in its initializer list, before the runtime member
    // exists.
    static Engine::RuntimeSettings Settings() {
        Engine::RuntimeSettings s;
        s.contentRoot = TV_TEST_DATA_DIR "/Game/Integrations";
        return s;
    }
    AbGroup* LoadGroup() {
        runtime.LoadScene("Scenes/Groups.json");
        auto groups = runtime.FindObjectsOfType<AbGroup>();
        EXPECT_EQ(groups.size(), 1u);
        AbGroup* group = groups.empty() ? nullptr : groups[0];
        if (group) {
            // Subscribed after the scene load, so the group's first application of its key shows
            // in writes but not in changed.
            group->onAbChanged.Subscribe(this, [this](const std::string& k) { changed.push_back(k); });
        }
        return group;
    }

    Engine::LogCapture log;
    Engine::Runtime runtime;
    StringProperty* key = nullptr;
    IntProperty* a = nullptr;
    IntProperty* b = nullptr;
    IntProperty* c = nullptr;
    Strings writes;
    Strings changed;
};

TEST_F(AbGroupTest, TheDefaultKeyAppliesTheDefaultsWhenTheGroupIsCreated) {
    AbGroup* group = LoadGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(writes, (Strings{"value_a=1", "value_b=2", "value_c=3"}));
    EXPECT_EQ(group->AbName(), "theme_group");
    EXPECT_EQ(group->AbValue(), "default");
    EXPECT_EQ(group->GetKeys(), (Strings{"default", "night", "day"}));
}

TEST_F(AbGroupTest, AVariantAppliesTheDefaultsItDoesNotOverrideFirstThenItsOwnValues) {
    AbGroup* group = LoadGroup();
    // Setting everything to 0 makes each value of the variant a real change, since a write that
    // changes nothing leaves no record. The zeros are recorded themselves, hence the clear that
    // follows.
    for (auto* p : {a, b, c}) {
        p->SetValue(0);
    }
    writes.clear();
    group->SetKey("night");
    // night overrides only b: the defaults 1 and 3 go to a and c first, then b gets 20.
    EXPECT_EQ(writes, (Strings{"value_a=1", "value_c=3", "value_b=20"}));
    EXPECT_EQ(changed, (Strings{"night"}));

    writes.clear();
    group->SetKey("night");
    EXPECT_TRUE(writes.empty());
    EXPECT_EQ(changed, (Strings{"night"})) << "the current key changes nothing";

    // Writes the key property directly instead of calling SetKey, and the group must react in the
    // same way. day overrides a and c, so b's default 2 comes first.
    key->SetValue(std::string("day"));
    EXPECT_EQ(writes, (Strings{"value_b=2", "value_a=10", "value_c=30"}));
    EXPECT_EQ(changed, (Strings{"night", "day"}));
}

TEST_F(AbGroupTest, AnUnknownKeyFallsBackToTheDefaultKey) {
    AbGroup* group = LoadGroup();
    group->SetKey("night");
    changed.clear();
    writes.clear();
    group->SetKey("sunset");
    EXPECT_EQ(group->AbValue(), "default");
    // night had left a at 1, b at 20 and c at 3, so going back to the defaults changes b alone.
    EXPECT_EQ(writes, (Strings{"value_b=2"}));
    // Listeners hear the key that was really applied, not the unknown one that was asked for.
    EXPECT_EQ(changed, (Strings{"default"}));
}

TEST_F(AbGroupTest, AFailingListenerOfOneEntryLeavesTheOtherEntriesApplied) {
    LoadGroup();
    for (auto* p : {a, b, c}) {
        p->SetValue(0);
    }
    writes.clear();
    // A consumer that rejects what the variant writes, as a parse of a malformed text would.
    a->ValueChanged().Subscribe(&changed, [](int, int) { throw Engine::FormatError("bad parameters"); });
    EXPECT_NO_THROW(key->SetValue(std::string("night")));
    // The fixture's own listener on a was subscribed first, so value_a=1 is recorded before the
    // throw. The entries for c and b must still follow.
    EXPECT_EQ(writes, (Strings{"value_a=1", "value_c=3", "value_b=20"}));
    EXPECT_EQ(changed, (Strings{"night"}));
    // One error, because night writes a just once, through its default.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "bad parameters"));
    // Subscribed under the address of changed, which the fixture's destructor does not cover, so
    // it is removed by hand.
    a->ValueChanged().Unsubscribe(&changed);
}

TEST_F(AbGroupTest, AnEntryWithoutAPropertyNamesTheFallbackGUID) {
    IntValue unbound;
    EXPECT_EQ(unbound.GUID(), "UNDEFINED_GUID");
    IntValue bound;
    bound.Property.SetReference(a);
    // The GUID of the member, value_a, differs from the asset id ab-a used to look it up.
    EXPECT_EQ(bound.GUID(), "value_a");
}

TEST_F(AbGroupTest, RemoteConfigurationSwitchesAGroupThroughItsKey) {
    runtime.LoadScene("Scenes/Start.json");
    auto* manager = IntegrationManager::ServiceLocator()->Get<ABTestsManager>();
    auto* bootstrap = runtime.FindObjectsOfType<IntegrationManager>().at(0);
    EXPECT_EQ(bootstrap->LevelNumber(), 4);
    EXPECT_EQ(key->Value(), NullableString("night")) << "the default setter ran after the model reset";
    // This scene's night sets a to 20, whereas in the group scene it leaves a at the default 1.
    EXPECT_EQ(a->Value(), 20);

    // theme_group addresses the key property, so one remote string moves the whole group: a goes
    // from 20 to 10.
    Sdk::GameAnalytics::GameAnalyticsSdk::Instance().DeliverRemoteValues({{"theme_group", "day"}});
    EXPECT_EQ(a->Value(), 10);
    EXPECT_TRUE(manager->IsRemoteConfigsReady());
    const auto& reported = Sdk::Publisher::PublisherSdk::Instance().ABPropertiesCalls();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].properties, (Sdk::Publisher::Properties{{"theme_group", std::string("day")}}));
    EXPECT_TRUE(log.Texts(Engine::LogType::Error).empty());
    EXPECT_TRUE(log.Texts(Engine::LogType::Exception).empty());
}

} // namespace
