/*
 * Checks how a selector shows or hides its visual from a text of three values: start level, level
 * step and a flag that turns the visual off for the special group. Make writes the text to the raw
 * property and builds a selector wired to it and to the game events. The tests then compare the
 * visual's active state and the number of logged errors, also after later writes to raw.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Engine.h"
#include "Framework/2_Modules/0_MVVM/Runtime/DataModel/DataModel.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"
#include "Game/Scripts/Runtime/Characters/Enemies/LevelObjectAbSelector.h"

using Game::Scripts::Runtime::Characters::LevelObjectAbSelector;

namespace {

// The shipped remote-config string and game events, and a selector over one visual.
class LevelObjectAbSelectorTest : public ::testing::Test {
protected:
    LevelObjectAbSelectorTest() {
        loaded = runtime.Assets().LoadFile(TV_CONTENT_DIR "/ABTests/RemoteConfigModel.json") &&
                 runtime.Assets().LoadFile(TV_CONTENT_DIR "/Models/GameEvents.json");
        raw = runtime.Assets().Find<Tavrin::MVVM::Runtime::Members::StringProperty>(
            "abtests-level-object-params");
        events = runtime.Assets().Find<Tavrin::MVVM::Runtime::DataModel>("gameevents-model");
    }
    LevelObjectAbSelector* Make(const std::string& params, bool special = false) {
        // Set before the selector exists, so this is the text it reads on its first activation.
        raw->SetValue(params);
        auto* o = Engine::SceneObject::Create("selector");
        // Kept inactive while the references are set, so the selector isn't enabled before raw,
        // events and visual are in place.
        o->SetActive(false);
        // Replaced on each call, so a check after Make looks at the newest selector; earlier ones
        // stay in the scene.
        visual = Engine::SceneObject::Create("visual", o);
        auto* selector = o->AddComponent<LevelObjectAbSelector>();
        selector->RawParams().SetReference(raw);
        selector->GameEvents().SetModel(events);
        selector->SetIsSpecialGroup(special);
        selector->SetVisualPoint(visual);
        o->SetActive(true);
        return selector;
    }
    std::size_t Errors() const {
        return log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Exception);
    }

    Engine::LogCapture log;
    Engine::Runtime runtime;
    bool loaded = false;
    Tavrin::MVVM::Runtime::Members::StringProperty* raw = nullptr;
    Tavrin::MVVM::Runtime::DataModel* events = nullptr;
    Engine::SceneObject* visual = nullptr;
};

TEST_F(LevelObjectAbSelectorTest, TheParametersShowOrHideTheVisualByLevelAndGroup) {
    ASSERT_TRUE(loaded && raw && events);
    // A start level of 0 shows the visual, while 1 or -1 hides it. The flag matters only to the
    // special group: "0,1,true" hides the visual there and shows it elsewhere. The two rows with a
    // step of 0 follow the same rule.
    struct Case {
        const char* params;
        bool special;
        bool shown;
    };
    // No level completed yet.
    for (const Case& c :
         {Case{"0,1,false", false, true}, Case{"1,1,false", false, false}, Case{"-1,1,false", false, false},
          Case{"0,1,true", true, false}, Case{"0,1,true", false, true}, Case{"0,0,false", true, true},
          Case{"-1,0,false", true, false}}) {
        Make(c.params, c.special);
        EXPECT_EQ(visual->ActiveSelf(), c.shown) << c.params << (c.special ? " special" : "");
    }
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(LevelObjectAbSelectorTest, AChangeBeforeTheLevelStartsCountsOneAfterItDoesNot) {
    ASSERT_TRUE(loaded);
    Make("0,1,false");
    EXPECT_TRUE(visual->ActiveSelf());
    // Each write takes effect at once: no frame is stepped between the change and the check.
    raw->SetValue("-1,1,false");
    EXPECT_FALSE(visual->ActiveSelf());
    raw->SetValue("0,1,false");
    EXPECT_TRUE(visual->ActiveSelf());
    Tavrin::MVVM::Runtime::GameEventsInterface(events).InvokeLevelStart();
    raw->SetValue("-1,1,false");
    EXPECT_TRUE(visual->ActiveSelf()) << "the choice is fixed for the rest of the level";
}

TEST_F(LevelObjectAbSelectorTest, AMalformedStringKeepsTheDefaultsAndLogsOnce) {
    ASSERT_TRUE(loaded);
    // The first field is no number and the third is absent, so the parameters stay at 0, 1 and
    // false, and a start level of 0 shows the visual.
    LevelObjectAbSelector* selector = Make("zero,1");
    EXPECT_EQ(selector->Params().StartLevel(), 0);
    EXPECT_EQ(selector->Params().LevelStep(), 1);
    EXPECT_FALSE(selector->Params().IsDisableSpecialGroup());
    EXPECT_TRUE(visual->ActiveSelf());
    EXPECT_EQ(Errors(), 1u);
    selector->SetEnabled(false);
    selector->SetEnabled(true);
    EXPECT_EQ(Errors(), 1u) << "the same text read again is not logged again";

    raw->SetValue("-1,1,false");
    EXPECT_FALSE(visual->ActiveSelf());
    // The step is no number, so the whole text is refused. Falling back to the defaults would give
    // a start level of 0 and show the visual; -1 proves that the previous values were kept. The
    // text differs from the first bad one, so it is logged as a second error.
    raw->SetValue("-1,true,false");
    EXPECT_FALSE(visual->ActiveSelf()) << "a later malformed text keeps the last good values";
    EXPECT_EQ(selector->Params().StartLevel(), -1);
    EXPECT_EQ(Errors(), 2u);
}

} // namespace
