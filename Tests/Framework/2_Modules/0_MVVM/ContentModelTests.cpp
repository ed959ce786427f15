/*
 * Round-trips one model through two separate runtimes: content is loaded, members are changed, the
 * state is written as JSON, and a second runtime loads the same content and applies that JSON.
 * Find gathers typed pointers to the model and its members from whichever runtime is current. The
 * JSON string is the only thing carried from the first runtime to the second. The expected numbers
 * come from the content file, so an edit to the sample values there has to be matched here.
 */
#include <gmock/gmock.h>

#include "MVVMTestSupport.h"

namespace MVVMTests {
namespace {

// The sample model shipped in Content/ loads with its members, is changed, saved as JSON and
// restored into a fresh run. Only its own file is loaded: the rest of the content names types of
// areas this test does not link.
Engine::RuntimeSettings ContentSettings() {
    Engine::RuntimeSettings s;
    s.contentRoot = TV_CONTENT_DIR;
    return s;
}
constexpr const char* SampleFile = TV_CONTENT_DIR "/MVVM/SampleModel.json";

// These pointers are looked up in one runtime's assets, so each block of the test fetches its own
// set and drops it together with that runtime.
struct Sample {
    DataModel* model;
    IntProperty* coins;
    StringProperty* nickname;
    BoolProperty* sound;
    FloatProperty* volume;
    IntCollectionProperty* levels;
    IntEvent* coinsCollected;
};

// A lookup can leave a null pointer here; the caller asserts on the fields before it dereferences
// them.
Sample Find(Engine::Runtime& runtime) {
    auto& assets = runtime.Assets();
    Sample s{assets.Find<DataModel>("mvvm-sample-model"),
             assets.Find<IntProperty>("mvvm-sample-coins"),
             assets.Find<StringProperty>("mvvm-sample-nickname"),
             assets.Find<BoolProperty>("mvvm-sample-sound"),
             assets.Find<FloatProperty>("mvvm-sample-volume"),
             assets.Find<IntCollectionProperty>("mvvm-sample-levels"),
             assets.Find<IntEvent>("mvvm-sample-coins-collected")};
    return s;
}

TEST(ContentModelTest, SampleModelLoadsChangesAndRestoresIntoAFreshRun) {
    // Declared outside both blocks so that errors logged by either runtime, including while it is
    // torn down, are counted by the last check.
    Engine::LogCapture log;
    std::string json;
    {
        Engine::Runtime runtime(ContentSettings());
        ASSERT_TRUE(runtime.Assets().LoadFile(SampleFile));
        Sample s = Find(runtime);
        ASSERT_NE(s.model, nullptr);
        ASSERT_TRUE(s.coins && s.nickname && s.sound && s.volume && s.levels && s.coinsCollected);
        EXPECT_EQ(s.model->Members().size(), 6u);
        EXPECT_EQ(s.model->GUID(), "7d0c5b8e-2f44-4c1a-9e61-3b2a0f9d8c11");
        EXPECT_EQ(s.coins->Model(), s.model);
        EXPECT_EQ(s.coins->Value(), 10);
        EXPECT_EQ(s.coins->DefaultValue(), 0);
        EXPECT_FALSE(s.nickname->Value().has_value());
        EXPECT_EQ(s.levels->Value()->Items(), (std::vector<int>{1, 2}));
        EXPECT_TRUE(s.coins->SaveState());
        EXPECT_FALSE(s.volume->SaveState());

        // The assets are found by "mvvm-sample-coins", while the model's index knows the same
        // object by its user-defined identifier "coins".
        IDataModelMember* found = nullptr;
        ASSERT_TRUE(s.model->MembersCache().TryGetMember("coins", found)) << "user-defined identifier";
        EXPECT_EQ(found, s.coins);

        std::vector<int> collected;
        // The listener changes another member while the event is being raised: Invoke(5) turns
        // coins from 10 into 10 + 5 = 15.
        s.coinsCollected->GenericInvoked().Subscribe(&collected, [&](int n) {
            collected.push_back(n);
            s.coins->SetValue(s.coins->Value() + n);
        });
        s.coinsCollected->Invoke(5);
        s.nickname->SetValue(std::string(""));
        s.sound->SetValue(false);
        s.volume->SetValue(0.1f);
        s.levels->Add(3);
        EXPECT_EQ(s.coins->Value(), 15);

        const auto state = s.model->GetState();
        // Four of the six members are saved: coins, nickname, sound and levels. Volume has saving
        // switched off and the event carries no state.
        ASSERT_EQ(state.size(), 4u);
        json = s.model->SerializeAsJSON(true);
    }
    {
        Engine::Runtime runtime(ContentSettings());
        ASSERT_TRUE(runtime.Assets().LoadFile(SampleFile));
        Sample s = Find(runtime);
        ASSERT_NE(s.model, nullptr);
        int notified = 0;
        // Loading the JSON must notify exactly once, straight from the content value 10 to the
        // saved 15, with no step through the default 0.
        s.coins->ValueChanged().Subscribe(&notified, [&](int o, int n) {
            EXPECT_EQ(o, 10);
            EXPECT_EQ(n, 15);
            ++notified;
        });
        s.model->DeserializedAsJSON(json);
        EXPECT_EQ(notified, 1);
        // The listener has to go before SetDefaultState below, since the change from 15 to 0 would
        // fail its checks on the old and new values.
        EXPECT_TRUE(s.coins->ValueChanged().Unsubscribe(&notified));
        EXPECT_EQ(s.coins->Value(), 15);
        // The empty string was saved over a null nickname, so this shows that the JSON keeps empty
        // and null apart.
        EXPECT_EQ(s.nickname->Value(), NullableString(""));
        EXPECT_FALSE(s.sound->Value());
        EXPECT_EQ(s.volume->Value(), 0.8f) << "not saved";
        EXPECT_EQ(s.levels->Value()->Items(), (std::vector<int>{1, 2, 3}));

        // Defaults are separate from the values in the content: coins falls to 0, not 10, and
        // levels becomes empty, not {1, 2}.
        s.model->SetDefaultState();
        EXPECT_EQ(s.coins->Value(), 0);
        EXPECT_TRUE(s.sound->Value());
        EXPECT_EQ(s.levels->Value()->Items(), std::vector<int>{});
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

} // namespace
} // namespace MVVMTests
