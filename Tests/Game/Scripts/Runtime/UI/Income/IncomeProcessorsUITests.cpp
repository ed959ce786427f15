/*
 * Runs the income popup list in a small scene parsed from JSON and checks which popups are visible
 * as frames pass. The fixture builds that scene, adds it to the runtime's active scene and keeps
 * the list component and the parent of its entries. The tests queue popups, step the runtime in
 * 0.1 s frames and read back the texts of the active entries. The queue is reached through the
 * class rather than through a list object, so its content outlives a fixture and is cleared before
 * and after a test.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Content/ContentLoader.h"
#include "Engine/Engine.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Engines/TweenEngines.h"
#include "Game/Scripts/Runtime/UI/Income/IncomeProcessorsUI.h"

namespace {

using Game::Scripts::Runtime::UI::IncomeEntryUI;
using Game::Scripts::Runtime::UI::IncomeProcessorsUI;

// A popup list under "entries" with one entry already placed there; each entry's tween lasts 0.5 s.
constexpr const char* Scene = R"([
    {"name": "template", "active": false, "components": [
        {"$type": "Engine.RectTransform"},
        {"$type": "Engine.Text", "id": "template-text"},
        {"$type": "Tavrin.Tweening.Runtime.TweenRunner", "id": "template-tween", "_tweenSource": "InlineTween",
         "_inlineTween": {"_baseData": {"duration": 0.5, "ignoreTimescale": true}, "_tweenModules": []}},
        {"$type": "Game.Scripts.Runtime.UI.IncomeEntryUI", "_text": "template-text", "_tweenSource": "template-tween"}]},
    {"name": "popups", "components": [
        {"$type": "Engine.RectTransform"},
        {"$type": "Game.Scripts.Runtime.UI.IncomeProcessorsUI", "_entryPrefab": "template-entry",
         "_entriesParent": "entries", "_maxActiveElements": 4}],
     "children": [
        {"name": "entries", "components": [{"$type": "Engine.RectTransform", "id": "entries"}],
         "children": [
            {"name": "placed", "components": [
                {"$type": "Engine.RectTransform"},
                {"$type": "Engine.Text", "id": "placed-text"},
                {"$type": "Tavrin.Tweening.Runtime.TweenRunner", "id": "placed-tween", "_tweenSource": "InlineTween",
                 "_inlineTween": {"_baseData": {"duration": 0.5, "ignoreTimescale": true}, "_tweenModules": []}},
                {"$type": "Game.Scripts.Runtime.UI.IncomeEntryUI", "_text": "placed-text",
                 "_tweenSource": "placed-tween"}]}]}]}])";

class IncomeUITest : public ::testing::Test {
protected:
    IncomeUITest() {
        // Members are constructed before this body runs, so the runtime already exists, and the
        // tween engines are ready before an entry with a tween is built.
        Tavrin::Tweening::Runtime::TweenEngines::InitRuntimeEngines();
        IncomeProcessorsUI::Queue().clear();
        std::string json = Scene;
        // The template entry is referenced by its component id.
        const std::string marker =
            R"({"$type": "Game.Scripts.Runtime.UI.IncomeEntryUI", "_text": "template-text")";
        // The marker contains the template's text id, so the entry already placed in the list does
        // not match it. If the scene text and the marker drift apart, find returns npos and
        // replace throws std::out_of_range.
        json.replace(
            json.find(marker), marker.size(),
            R"({"$type": "Game.Scripts.Runtime.UI.IncomeEntryUI", "id": "template-entry", "_text": "template-text")");
        Engine::ReadContext ctx;
        ctx.resolveAsset = [this](const std::string& guid) { return runtime.Assets().Find(guid); };
        Engine::SceneData* data = runtime.FindSceneData(runtime.ActiveScene().Handle());
        roots = Engine::ContentLoader::BuildObjects(nlohmann::json::parse(json), data, ctx);
        // The roots keep the order of the JSON array: index 0 is the template and index 1 the
        // popup list, which the lookups below rely on.
        data->roots.insert(data->roots.end(), roots.begin(), roots.end());
        runtime.Release(roots);
        ui = roots[1]->GetComponent<IncomeProcessorsUI>();
        entries = roots[1]->GetTransform().GetChild(0);
    }
    ~IncomeUITest() override { IncomeProcessorsUI::Queue().clear(); }

    // Returns the texts of active entries in sibling order. Inactive ones are skipped, so the
    // parent can have more children than this has texts.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (int i = 0; i < entries->ChildCount(); ++i) {
            Engine::SceneObject& child = entries->GetChild(i)->Owner();
            if (child.ActiveSelf()) {
                out.push_back(child.GetComponent<IncomeEntryUI>()->Text()->GetText());
            }
        }
        return out;
    }
    // Seven frames make 0.7 s, which outlasts an entry's 0.5 s tween.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(0.1f);
        }
    }

    // Declared before the runtime, so it is constructed first and destroyed last.
    Engine::LogCapture log;
    Engine::Runtime runtime;
    std::vector<Engine::SceneObject*> roots;
    IncomeProcessorsUI* ui = nullptr;
    Engine::Transform* entries = nullptr;
};

TEST_F(IncomeUITest, AtMostTheCapIsShownAndTheRestWaitsUntilEntriesFinish) {
    // The placed entry went to the pool: nothing shows before a popup.
    Frames(1);
    EXPECT_TRUE(Shown().empty());
    for (int i = 1; i <= 6; ++i) {
        IncomeProcessorsUI::EnqueuePopup({"Kill +", i});
    }
    Frames(1);
    // Six popups against a cap of four leave two in the queue. Sibling order is left out here
    // because the check on the last child covers it.
    EXPECT_THAT(Shown(), testing::UnorderedElementsAre("Kill +1", "Kill +2", "Kill +3", "Kill +4"));
    EXPECT_EQ(IncomeProcessorsUI::Queue().size(), 2u);
    // The newest popup sits last among its siblings.
    Engine::SceneObject& last = entries->GetChild(entries->ChildCount() - 1)->Owner();
    EXPECT_EQ(last.GetComponent<IncomeEntryUI>()->Text()->GetText(), "Kill +4");
    // Only the placed entry and three copies exist: the placed one served first.
    EXPECT_EQ(entries->ChildCount(), 4);

    // The first four finish at about 0.5 s and free their places, so the two waiting popups are on
    // show at 0.7 s. Another 0.7 s ends those as well.
    Frames(7);
    EXPECT_THAT(Shown(), testing::UnorderedElementsAre("Kill +5", "Kill +6"));
    EXPECT_TRUE(IncomeProcessorsUI::Queue().empty());
    Frames(7);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(IncomeUITest, DisablingReleasesEveryShownEntryAndTheQueueOutlivesIt) {
    IncomeProcessorsUI::EnqueuePopup({"Hostage +", 20});
    Frames(1);
    EXPECT_THAT(Shown(), testing::ElementsAre("Hostage +20"));
    // The check follows with no frame between, so the entries must be released by the disable
    // itself and not by a later update.
    ui->SetEnabled(false);
    EXPECT_TRUE(Shown().empty());
    IncomeProcessorsUI::EnqueuePopup({"Kill +", 10});
    Frames(2);
    EXPECT_TRUE(Shown().empty());
    // The popup queued while the list was disabled is taken on the first frame after enabling. The
    // released "Hostage +20" does not come back.
    ui->SetEnabled(true);
    Frames(1);
    EXPECT_THAT(Shown(), testing::ElementsAre("Kill +10"));
}

} // namespace
