/*
 * Checks the order and payload rules of model events: typed listeners run first, then the untyped
 * ones, and raising an event without data reaches only the latter unless the event has a preset. A
 * shared journal records the calls as text, so each test compares one ordered list. Events carry
 * no state to save, and presets can be loaded from content.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "MVVMTestSupport.h"

namespace MVVMTests {
namespace {

using ::testing::ElementsAre;

// A concrete class is needed because content names a type to create; the preset logic itself lives
// in the generic base.
struct IntPreset final : DataModelEventPreset<std::int32_t> {};
ENGINE_REFLECT(IntPreset) {
    ::Tavrin::MVVM::Runtime::ReflectGenericBaseOnce<DataModelEventPreset<std::int32_t>>();
    // The JSON in the loading test refers to the type by this name, so the two must stay equal.
    type.Name("MVVMTests.IntPreset").Base<DataModelEventPreset<std::int32_t>>();
}

class EventTest : public ModelTest {
protected:
    // Listens on both sides of the event with the journal's address as key, so a single raise
    // shows which listeners ran and in what order.
    template <typename E>
    void Watch(E& e) {
        e.GenericInvoked().Subscribe(&j, [this](const auto& v) { j.Add(fmt::format("typed {0}", v)); });
        e.Invoked().Subscribe(&j, [this] { j.Add("untyped"); });
    }
    Journal j;
};

TEST_F(EventTest, TypedListenersRunBeforeUntypedOnes) {
    auto* e = Member<IntEvent>(nullptr, "E", "e");
    Watch(*e);
    e->Invoke(5);
    EXPECT_THAT(j.entries, ElementsAre("typed 5", "untyped"));
    j.entries.clear();
    // Without data there is nothing to hand to typed listeners, so they are skipped and no default
    // value is made up.
    e->Invoke();
    EXPECT_THAT(j.entries, ElementsAre("untyped"));
}

TEST_F(EventTest, PresetEventSendsItsPresetOnlyWithoutData) {
    auto* e = Member<IntPreset>(nullptr, "E", "e");
    e->Preset = 11;
    Watch(*e);
    // Raising through the untyped interface is how a caller that does not know the payload type
    // does it, and it must still send the preset 11. An explicit 3 overrides the preset.
    IDataModelEvent<>& plain = *e;
    plain.Invoke();
    e->Invoke(3);
    EXPECT_THAT(j.entries, ElementsAre("typed 11", "untyped", "typed 3", "untyped"));
}

TEST_F(EventTest, EventsAreNeverSaved) {
    auto* v = Member<VoidEvent>(nullptr, "V", "v");
    auto* s = Member<StringEvent>(nullptr, "S", "s");
    // Reading state throws, but writing it is accepted quietly, even with a value of an unrelated
    // type.
    for (DataModelEvent<>* e : {static_cast<DataModelEvent<>*>(v), static_cast<DataModelEvent<>*>(s)}) {
        EXPECT_FALSE(e->SaveState());
        EXPECT_THROW((void)e->State(), Engine::NotSupportedError);
        EXPECT_THROW((void)e->DefaultState(), Engine::NotSupportedError);
        EXPECT_NO_THROW(e->SetState(std::any(1)));
    }
    EXPECT_EQ(v->GetGenericType(), std::type_index(typeid(void)));
    EXPECT_EQ(s->GetGenericType(), std::type_index(typeid(std::string)));
    v->Invoke();
}

TEST_F(EventTest, FailingTypedListenerSkipsTheUntypedOnes) {
    auto* e = Member<BoolEvent>(nullptr, "E", "e");
    // The typed listener throws first and the exception leaves Invoke, so the untyped listener is
    // not reached.
    e->GenericInvoked().Subscribe(&j, [](bool) { throw std::runtime_error("listener"); });
    e->Invoked().Subscribe(&j, [this] { j.Add("untyped"); });
    EXPECT_THROW(e->Invoke(true), std::runtime_error);
    EXPECT_TRUE(j.entries.empty());
}

TEST_F(EventTest, PresetLoadsFromContentUnderItsOldNameToo) {
    // Both spellings, "preset" and "Preset", must fill the same field, so content written either
    // way keeps loading.
    nlohmann::json file = nlohmann::json::parse(R"({"assets": [
        {"$type": "MVVMTests.IntPreset", "guid": "a", "preset": 4},
        {"$type": "MVVMTests.IntPreset", "guid": "b", "Preset": 6}]})");
    ASSERT_TRUE(runtime.Assets().LoadJson({{"presets.json", file}}));
    EXPECT_EQ(runtime.Assets().Find<IntPreset>("a")->Preset, 4);
    EXPECT_EQ(runtime.Assets().Find<IntPreset>("b")->Preset, 6);
}

} // namespace
} // namespace MVVMTests
