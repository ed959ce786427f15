/*
 * Loads the shipped binding demo into a runtime and follows one score from the data model to the
 * screen. The test writes the score on the binder's clone, steps a frame and then reads the bar's
 * fill and the label's text. It also writes to the definition asset, to prove that the two models
 * are separate.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Content/ContentLoader.h"
#include "Engine/Engine.h"
#include "Engine/UI/Graphic.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/Applicators/ProgressBar/ProgressBarApplicator.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/Applicators/Text/TextApplicator.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/DataModelBinder.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"

using namespace Tavrin::MVVM::Runtime;
using Tavrin::MVVM::Runtime::Applicators::TextApplicator;
using Tavrin::MVVM::Runtime::Members::FloatProperty;

namespace {

// The shipped binding demo: a binder clones its model and a progress bar and a text show the
// clone's score. Only the demo's own files are loaded: the rest of the content names types of
// areas this test does not link.
constexpr const char* DemoScene = "Scenes/BindingDemo.json";

// The build list is read from the shipped project file, so the test notices if the demo scene is
// dropped from it.
Engine::RuntimeSettings DemoSettings() {
    Engine::RuntimeSettings s;
    s.contentRoot = TV_CONTENT_DIR;
    const auto project = Engine::ContentLoader::ReadJsonFile(TV_CONTENT_DIR "/Project.json");
    for (const auto& path : project.at("buildScenes")) {
        s.buildScenes.push_back(path.get<std::string>());
    }
    return s;
}

template <typename T>
T* FindIn(Engine::Scene scene) {
    // Goes through the roots in order and returns the first match, or null, so it suits a scene
    // with one component of the type.
    for (Engine::SceneObject* root : scene.RootObjects()) {
        if (T* found = root->GetComponentInChildren<T>(true)) {
            return found;
        }
    }
    return nullptr;
}

TEST(BindingDemoTest, AWrittenScoreShowsOnTheBarAndTheTextNextFrame) {
    // Comes before the runtime so that start-up messages are covered by the error count at the
    // end.
    Engine::LogCapture log;
    Engine::Runtime runtime(DemoSettings());
    const auto& build = runtime.BuildList();
    ASSERT_NE(std::find(build.begin(), build.end(), DemoScene), build.end())
        << "the demo is in the build list";
    // The model asset is loaded before the scene, so the binder has a definition to clone when the
    // scene comes up.
    ASSERT_TRUE(runtime.Assets().LoadFile(TV_CONTENT_DIR "/MVVM/BindingDemo.json"));
    Engine::Scene scene = runtime.LoadScene(DemoScene);
    ASSERT_TRUE(scene.IsValid());
    // One frame passes before anything is read, so the bindings have had a chance to show the
    // initial score.
    runtime.Step(1.0f / 60);

    auto* binder = FindIn<DataModelBinder>(scene);
    auto* bar = FindIn<ProgressBarApplicator>(scene);
    auto* label = FindIn<TextApplicator>(scene);
    auto* fill = FindIn<Engine::Image>(scene);
    ASSERT_TRUE(binder && bar && label && fill);
    DataModel* definition = runtime.Assets().Find<DataModel>("mvvm-demo-model");
    DataModel* clone = binder->CurrentModel();
    ASSERT_NE(clone, nullptr);
    ASSERT_NE(clone, definition) << "the binder works on its own copy";
    // The score starts at 25 of 100, so the fill is 25 / 100 = 0.25.
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.25f);
    EXPECT_EQ(label->Text(), "Score: 25 / 100");

    IDataModelMember* member = nullptr;
    // Looks the score up in the clone; the asset database would return the definition's property
    // instead.
    ASSERT_TRUE(clone->MembersCache().TryGetMember("score", member));
    auto* score = dynamic_cast<FloatProperty*>(member);
    ASSERT_NE(score, nullptr);
    // The write alone is not checked; the bar and the text are read after the next step.
    score->SetValue(40);
    runtime.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.4f);
    EXPECT_FLOAT_EQ(bar->Progress(), 0.4f);
    EXPECT_EQ(label->Text(), "Score: 40 / 100");

    // Writes 90 to the definition's own property. The label must keep the clone's 40 even after
    // another frame.
    runtime.Assets().Find<FloatProperty>("mvvm-demo-score")->SetValue(90);
    runtime.Step(1.0f / 60);
    EXPECT_EQ(label->Text(), "Score: 40 / 100") << "the shared definition is not what the demo shows";
    EXPECT_EQ(log.Count(Engine::LogType::Error) + log.Count(Engine::LogType::Exception), 0u);
}

} // namespace
