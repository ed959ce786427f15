/*
 * Checks how keys collected in a level pass into the player's lasting total, how a label shows
 * them and how an offer button adds more. The shipped player model is loaded from the content
 * folder, and observer, label and button all work on its two counts. The observer's two calls are
 * made by hand: completion moves the level count into the total, and a level load clears it. The
 * label tests add a small icon hierarchy and let frames pass to watch it fade.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Engine/UI/Canvas.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"
#include "Game/Scripts/Integrations/Ads/UI/RewardAdButton.h"
#include "Game/Scripts/Runtime/Chests/AddKeysButton.h"
#include "Game/Scripts/Runtime/Chests/KeysLabel.h"
#include "Game/Scripts/Runtime/Chests/KeysObserver.h"

namespace {

using namespace Game::Scripts::Runtime::Chests;
using Tavrin::MVVM::Runtime::DataModel;

// The shipped player data: the observer and the button bind to it by its members' GUIDs.
class KeysTest : public ::testing::Test {
protected:
    // Settings() runs in the initialiser list, before the model and observer members are
    // initialised, so it is static and touches no member.
    KeysTest() : runtime(Settings()) {
        // Fatal assertions cannot be used in a constructor, so a failed load is recorded and the
        // set-up goes on.
        EXPECT_TRUE(runtime.Assets().LoadFile(TV_CONTENT_DIR "/Models/PlayerPersistentData.json"));
        model = runtime.Assets().Find<DataModel>("playerdata-model");
        auto* object = Engine::SceneObject::Create("keys");
        observer = object->AddComponent<KeysObserver>();
        observer->PlayerData().SetModel(model);
    }
    static Engine::RuntimeSettings Settings() {
        Engine::RuntimeSettings s;
        s.contentRoot = TV_CONTENT_DIR;
        return s;
    }
    // Both accessors go through the observer's own bindings, so the tests read the very properties
    // the observer writes.
    Tavrin::MVVM::Runtime::Property<int>& Level() { return observer->PlayerData().LevelKeys(); }
    Tavrin::MVVM::Runtime::Property<int>& All() { return observer->PlayerData().AllKeys(); }

    Engine::LogCapture log;
    Engine::Runtime runtime;
    DataModel* model = nullptr;
    KeysObserver* observer = nullptr;
};

// The total is held between 0 and 3: 2 + 4 ends at 3, and -2 + 1 ends at 0. In the last row the
// plain sum would pass the largest int, and the result must still be 3.
TEST_F(KeysTest, CompletionAddsTheLevelKeysAndHoldsThePlayerAtThree) {
    struct Case {
        int held;
        int level;
        int all;
    };
    const Case cases[] = {
        {0, 0, 0}, {0, 2, 2}, {2, 1, 3}, {2, 4, 3}, {3, 3, 3}, {-2, 1, 0}, {0x7ffffffe, 5, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.held) + " + " + std::to_string(c.level));
        All().SetValue(c.held);
        Level().SetValue(c.level);
        observer->OnBeforeLevelCompletion();
        EXPECT_EQ(All().Value(), c.all);
        EXPECT_EQ(Level().Value(), 0);
        // The message holds the level count from before it is cleared and the total after the
        // limit, so 2 + 4 logs "level 4, all 3". Each row has a different pair, so an earlier
        // row's message cannot satisfy a later one.
        EXPECT_TRUE(
            log.Contains(Engine::LogType::Log, fmt::format("Keys: level {0}, all {1}", c.level, c.all)));
    }
}

TEST_F(KeysTest, AFailedLevelsKeysAreGoneWithTheNextLoad) {
    All().SetValue(1);
    Level().SetValue(2);
    observer->OnBeforeLevelLoad();
    EXPECT_EQ(Level().Value(), 0);
    EXPECT_EQ(All().Value(), 1);
}

// A label of three key icons (filled / empty images each) on a canvas group.
class KeysLabelTest : public KeysTest {
protected:
    KeysLabelTest() {
        auto* root = Engine::SceneObject::Create("label");
        // The label stays inactive while it is assembled, so its references and icons are all in
        // place when it is activated at the end.
        root->SetActive(false);
        group = root->AddComponent<Engine::CanvasGroup>();
        label = root->AddComponent<KeysLabel>();
        label->AllKeys().SetReference(All().Member());
        label->LevelKeys().SetReference(Level().Member());
        for (int i = 0; i < 3; ++i) {
            auto* key = Engine::SceneObject::Create("key" + std::to_string(i), root);
            auto* element = key->AddComponent<KeyLabelElement>();
            auto* empty = Engine::SceneObject::Create("empty", key)->AddComponent<Engine::Image>();
            auto* full = Engine::SceneObject::Create("full", key)->AddComponent<Engine::Image>();
            element->SetImages(empty, full);
            elements.push_back(element);
            images.emplace_back(empty, full);
        }
        root->SetActive(true);
    }
    // Gives one character per icon in creation order: '-' for an inactive icon, 'K' for a filled
    // one, 'o' for an empty one. The image check covers hidden icons too, so even those must have
    // exactly one image enabled.
    std::string Row() const {
        std::string out;
        for (const KeyLabelElement* e : elements) {
            out += !e->Owner().ActiveSelf() ? '-' : (e->Filled() ? 'K' : 'o');
        }
        for (const auto& [empty, full] : images) {
            EXPECT_NE(empty->Enabled(), full->Enabled()) << "one image of a key shows";
        }
        return out;
    }
    void Frames(int n, float step = 0.1f) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(step);
        }
    }

    Engine::CanvasGroup* group = nullptr;
    KeysLabel* label = nullptr;
    std::vector<KeyLabelElement*> elements;
    std::vector<std::pair<Engine::Image*, Engine::Image*>> images;
};

// The rows share one label, so going from "---" to "KKK" also shows that hidden icons come back. A
// count of 5 fills the three icons and stops there.
TEST_F(KeysLabelTest, TheCountFillsTheFirstIconsAndKeepShowsTheRestEmpty) {
    struct Case {
        int count;
        bool keep;
        const char* row;
    };
    for (const Case& c : {Case{0, true, "ooo"}, Case{2, true, "KKo"}, Case{2, false, "KK-"},
                          Case{0, false, "---"}, Case{5, false, "KKK"}}) {
        label->SetKeysCount(c.count, c.keep);
        EXPECT_EQ(Row(), c.row) << c.count << " keep " << c.keep;
    }
}

TEST_F(KeysLabelTest, AfterBindingItFollowsBothCountsShowsAChangeAndFadesOut) {
    All().SetValue(1);
    label->AfterModelBinded();
    EXPECT_EQ(Row(), "Koo");
    EXPECT_EQ(group->Alpha(), 0) << "hidden at start";
    Level().SetValue(1);
    // The label shows the sum of both counts: 1 held and 1 from the level fill two icons.
    EXPECT_EQ(Row(), "KKo");
    Frames(10);
    EXPECT_GT(group->Alpha(), 0.9f) << "shown after a change";
    // With the first ten frames this makes 4 s since the change. The 6 s run further down is
    // longer, so a label that could still fade would have done so.
    Frames(30);
    EXPECT_LT(group->Alpha(), 0.1f) << "faded out after its alive time";

    label->SetAlwaysVisible(true);
    Level().SetValue(2);
    Frames(60);
    EXPECT_GT(group->Alpha(), 0.9f) << "an always-visible label never fades";
}

TEST_F(KeysTest, TheAddKeysOfferPlacesByCountAndAddsItsKeysAfterItsCallback) {
    auto* object = Engine::SceneObject::Create("add-keys");
    object->SetActive(false);
    auto* reward = object->AddComponent<Game::Scripts::Integrations::NEW::RewardAdButton>();
    auto* button = object->AddComponent<AddKeysButton>();
    button->PlayerData().SetModel(model);
    // The model is set before activation, because the reward button's placement is expected to be
    // set up as soon as the object becomes active.
    object->SetActive(true);
    EXPECT_EQ(reward->Placement(), AddKeysButton::DefaultPlacement) << "set up when created";
    EXPECT_EQ(button->Placement(), AddKeysButton::DefaultPlacement);
    All().SetValue(0);
    std::vector<int> seen;
    button->Init([&] { seen.push_back(All().Value()); }, 3);
    EXPECT_EQ(button->Placement(), "add_keys_3");
    EXPECT_EQ(reward->Placement(), "add_keys_3") << "the reward button moves to the offer's placement";
    button->OnRewardGranted();
    // The callback saw 0 while the total ends at 3, so it must run before the keys are added.
    EXPECT_EQ(seen, std::vector<int>{0});
    EXPECT_EQ(All().Value(), 3);
}

} // namespace
