/*
 * Pins how single-value properties store, compare, notify and box their values, and how the clamp
 * helpers write through them. A write that differs from the current value is stored first, then
 * raises the void event, then the one with old and new value; an equal write raises nothing. Most
 * tests attach a journal to a fresh member and compare its entries, so both the number and the
 * order of notifications are checked.
 */
#include <cmath>
#include <limits>
#include <stdexcept>

#include <gmock/gmock.h>

#include "Framework/2_Modules/0_MVVM/Runtime/MVVMExtensions.h"
#include "MVVMTestSupport.h"

namespace MVVMTests {
namespace {

using ::testing::ElementsAre;

// Logs both events into one journal, so their relative order can be read from it. One effective
// write therefore adds two entries. T has to be a type that fmt can print.
template <typename T>
void Watch(DataModelProperty<T>& p, Journal& j) {
    p.VoidValueChanged().Subscribe(&j, [&j] { j.Add("void"); });
    p.ValueChanged().Subscribe(
        &j, [&j](const T& o, const T& n) { j.Add(fmt::format("changed {0}->{1}", o, n)); });
}

class ValuePropertyTest : public ModelTest {};

TEST_F(ValuePropertyTest, EqualWriteRaisesNothingOtherWriteRaisesVoidThenChanged) {
    auto* p = Member<IntProperty>(nullptr, "P", "p");
    Journal j;
    Watch(*p, j);
    // A new integer member holds 0, so this write changes nothing.
    p->SetValue(0);
    EXPECT_TRUE(j.entries.empty());
    p->SetValue(4);
    EXPECT_THAT(j.entries, ElementsAre("void", "changed 0->4"));
    EXPECT_EQ(p->Value(), 4);
    EXPECT_EQ(p->GetValue(), 4);
}

TEST_F(ValuePropertyTest, VoidListenerWritingAgainRunsInnerNotificationsFirst) {
    auto* p = Member<IntProperty>(nullptr, "P", "p");
    Journal j;
    p->VoidValueChanged().Subscribe(&j, [&] {
        j.Add("void");
        // The condition ends the recursion: the nested call sees 2 and does not write again.
        if (p->Value() == 1) {
            p->SetValue(2);
        }
    });
    p->ValueChanged().Subscribe(&j, [&](int o, int n) { j.Add(fmt::format("changed {0}->{1}", o, n)); });
    p->SetValue(1);
    // The outer write stores 1 and raises void; the listener writes 2, whose void and "changed
    // 1->2" finish first. The outer call then goes on with the old value it kept, 0, and the value
    // now current, 2.
    EXPECT_THAT(j.entries, ElementsAre("void", "void", "changed 1->2", "changed 0->2"));
}

TEST_F(ValuePropertyTest, FloatEqualityTreatsNaNAndSignedZeroAsEqual) {
    auto* p = Member<FloatProperty>(nullptr, "F", "f");
    // By the usual float comparison NaN differs from itself, so a plain == would raise a change on
    // every write of NaN. A comparison of bits would do the same for 0.0 and -0.0.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    p->SetValueWithoutNotify(nan);
    Journal j;
    Watch(*p, j);
    p->SetValue(nan);
    EXPECT_TRUE(j.entries.empty());
    p->SetValueWithoutNotify(0.0f);
    p->SetValue(-0.0f);
    EXPECT_TRUE(j.entries.empty());
    p->SetValue(1.5f);
    EXPECT_EQ(j.entries.size(), 2u);
}

TEST_F(ValuePropertyTest, SetValueWithoutNotifyThenInvokeUpdateReportsCurrentAsOldAndNew) {
    auto* p = Member<IntProperty>(nullptr, "P", "p");
    Journal j;
    Watch(*p, j);
    p->SetValueWithoutNotify(7);
    p->SetValue(7);
    EXPECT_TRUE(j.entries.empty());
    // Raises both events without a write. There is no earlier value to report, so 7 appears on
    // both sides.
    p->InvokeUpdate();
    EXPECT_THAT(j.entries, ElementsAre("void", "changed 7->7"));
}

TEST_F(ValuePropertyTest, SaveStateNeedsTheFlagAndASaveableType) {
    auto* i = Member<IntProperty>(nullptr, "I", "i");
    auto* s = Member<StringProperty>(nullptr, "S", "s");
    auto* o = Member<ObjectProperty>(nullptr, "O", "o");
    auto* c = Member<AnimationCurveProperty>(nullptr, "C", "c");
    auto* cam = Member<CameraProperty>(nullptr, "Cam", "cam");
    // Before the flag is set even a saveable type reports false; with it set, object, curve and
    // camera members still do.
    EXPECT_FALSE(i->SaveState());
    i->SetSaveStateFlag(true);
    s->SetSaveStateFlag(true);
    o->SetSaveStateFlag(true);
    c->SetSaveStateFlag(true);
    cam->SetSaveStateFlag(true);
    EXPECT_TRUE(i->SaveState());
    EXPECT_TRUE(s->SaveState());
    EXPECT_FALSE(o->SaveState());
    EXPECT_FALSE(c->SaveState());
    EXPECT_FALSE(cam->SaveState());
    EXPECT_EQ(i->GetGenericType(), std::type_index(typeid(std::int32_t)));
}

TEST_F(ValuePropertyTest, StateWritesCheckTheBoxedType) {
    auto* l = Member<LongProperty>(nullptr, "L", "l");
    auto* b = Member<BoolProperty>(nullptr, "B", "b");
    auto* i = Member<IntProperty>(nullptr, "I", "i");
    Journal j;
    Watch(*l, j);
    Watch(*b, j);
    Watch(*i, j);
    // Boxed values are neither widened nor parsed: a 32-bit 3 is refused by a 64-bit member and
    // the text "true" by a bool. An empty box for a number fails with a different error. In each
    // case nothing is stored or raised.
    EXPECT_THROW(l->SetState(std::any(std::int32_t{3})), Engine::InvalidCastError);
    EXPECT_THROW(b->SetObjectValue(std::any(std::string("true"))), Engine::InvalidCastError);
    EXPECT_THROW(i->SetState(std::any()), Engine::NullReferenceError);
    EXPECT_TRUE(j.entries.empty());
    EXPECT_EQ(l->Value(), 0);
    // 2^40 does not fit into 32 bits, so a detour through a narrower type would lose it.
    l->SetState(std::any(std::int64_t{1} << 40));
    EXPECT_EQ(l->Value(), std::int64_t{1} << 40);
    EXPECT_EQ(std::any_cast<std::int64_t>(l->ObjectValue()), std::int64_t{1} << 40);
    i->SetDefaultValue(9);
    EXPECT_EQ(std::any_cast<std::int32_t>(i->DefaultState()), 9);
}

TEST_F(ValuePropertyTest, TextPropertyKeepsNoTextApartFromEmptyText) {
    auto* s = Member<StringProperty>(nullptr, "S", "s");
    Journal j;
    s->VoidValueChanged().Subscribe(&j, [&] { j.Add("void"); });
    EXPECT_FALSE(s->Value().has_value());
    EXPECT_FALSE(s->State().has_value());
    s->SetValue(std::string());
    EXPECT_EQ(j.entries.size(), 1u) << "an empty text differs from no text";
    EXPECT_EQ(std::any_cast<std::string>(s->State()), "");
    // Unlike for a number, an empty box is a valid state here and means no text.
    s->SetState(std::any());
    EXPECT_EQ(j.entries.size(), 2u);
    EXPECT_FALSE(s->Value().has_value());
    s->SetState(std::any(std::string("Abc")));
    // Same text as just restored, so the count stays at three: one each for "", no text and "Abc".
    s->SetValue(std::string("Abc"));
    EXPECT_EQ(j.entries.size(), 3u);
    s->SetValue(std::string("abc"));
    EXPECT_EQ(j.entries.size(), 4u) << "ordinal, case-sensitive";
}

TEST_F(ValuePropertyTest, EngineObjectPropertyComparesByIdentityAndAcceptsNothing) {
    auto* o = Member<ObjectProperty>(nullptr, "O", "o");
    auto* a = Member<IntProperty>(nullptr, "A", "a");
    Journal j;
    o->VoidValueChanged().Subscribe(&j, [&] { j.Add("void"); });
    o->SetValue(Engine::Ref<Engine::Object>(a));
    // A second reference to the same object counts as equal, so only the first write raises.
    o->SetValue(Engine::Ref<Engine::Object>(a));
    EXPECT_EQ(j.entries.size(), 1u);
    o->SetState(std::any());
    EXPECT_EQ(o->Value().Get(), nullptr);
    EXPECT_EQ(j.entries.size(), 2u);

    // Objects box as Ref<Object> and unbox by their runtime type.
    auto* c = Member<ComponentProperty>(nullptr, "C", "c");
    auto* camera = Engine::SceneObject::Create("Holder")->AddComponent<Engine::Camera>();
    // Both boxes have the same static type; what decides is the object inside. An IntProperty is
    // not a component and is refused, while a camera is one and passes.
    EXPECT_THROW(c->SetState(std::any(Engine::Ref<Engine::Object>(a))), Engine::InvalidCastError);
    EXPECT_EQ(c->Value().Get(), nullptr);
    c->SetState(std::any(Engine::Ref<Engine::Object>(camera)));
    EXPECT_EQ(c->Value().Get(), camera);
    o->SetValue(Engine::Ref<Engine::Object>(a));
    auto* other = Member<ObjectProperty>(nullptr, "O2", "o2");
    // The result of State can be handed to SetState as it is, so the two must agree on how objects
    // are boxed.
    other->SetState(o->State());
    EXPECT_EQ(other->Value().Get(), a);
    EXPECT_EQ(std::any_cast<Engine::Ref<Engine::Object>>(o->ObjectValue()).Get(), a);
}

TEST_F(ValuePropertyTest, FailingListenerStopsTheRestAndTheValueStays) {
    auto* p = Member<IntProperty>(nullptr, "P", "p");
    Journal j;
    p->VoidValueChanged().Subscribe(&j, [] { throw std::runtime_error("listener"); });
    p->VoidValueChanged().Subscribe(&j, [&] { j.Add("second"); });
    p->ValueChanged().Subscribe(&j, [&](int, int) { j.Add("changed"); });
    // The first listener's exception leaves SetValue at once, so neither the second void listener
    // nor the changed event runs. The 3 was stored before that and is not rolled back.
    EXPECT_THROW(p->SetValue(3), std::runtime_error);
    EXPECT_TRUE(j.entries.empty());
    EXPECT_EQ(p->Value(), 3);
}

TEST_F(ValuePropertyTest, ClampWritesOnlyOutOfRangeValues) {
    struct Case {
        int start;
        int expected;
        bool raises;
    };
    for (const Case& c : {Case{-5, 0, true}, Case{5, 5, false}, Case{0, 0, false}}) {
        // A new member for each row, so that listeners from earlier rows cannot add entries.
        auto* p = Member<IntProperty>(nullptr, "P", "p");
        p->SetValueWithoutNotify(c.start);
        Journal j;
        Watch(*p, j);
        MVVMExtensions::Clamp0(*p);
        EXPECT_EQ(p->Value(), c.expected) << c.start;
        // Two entries are the void and the changed event of one write. A value already in range,
        // the bound 0 included, causes none.
        EXPECT_EQ(j.entries.size(), c.raises ? 2u : 0u) << c.start;
    }
    auto* f = Member<FloatProperty>(nullptr, "F", "f");
    f->SetValueWithoutNotify(3.5f);
    MVVMExtensions::Clamp01(*f);
    EXPECT_EQ(f->Value(), 1.0f);
    // NaN is neither below 0 nor above 2, so clamping leaves it as it is.
    f->SetValueWithoutNotify(std::numeric_limits<float>::quiet_NaN());
    MVVMExtensions::Clamp(*f, 0, 2);
    EXPECT_TRUE(std::isnan(f->Value()));
    auto* d = Member<DoubleProperty>(nullptr, "D", "d");
    // Without an explicit maximum the upper bound is the largest finite double, so infinity is
    // pulled down to it.
    d->SetValueWithoutNotify(std::numeric_limits<double>::infinity());
    MVVMExtensions::Clamp0(*d);
    EXPECT_EQ(d->Value(), std::numeric_limits<double>::max());
    auto* l = Member<LongProperty>(nullptr, "L", "l");
    l->SetValueWithoutNotify(-1);
    MVVMExtensions::Clamp0(*l, 10);
    EXPECT_EQ(l->Value(), 0);
}

TEST_F(ValuePropertyTest, ClampWithMinAboveMaxFailsAndWritesNothing) {
    auto* p = Member<IntProperty>(nullptr, "P", "p");
    p->SetValueWithoutNotify(7);
    Journal j;
    Watch(*p, j);
    // With 3 as minimum and 1 as maximum no value can satisfy both, so the call throws before it
    // writes, and 7 stays without a notification.
    EXPECT_THROW(MVVMExtensions::Clamp(*p, 3, 1), Engine::ArgumentError);
    EXPECT_EQ(p->Value(), 7);
    EXPECT_TRUE(j.entries.empty());
}

} // namespace
} // namespace MVVMTests
