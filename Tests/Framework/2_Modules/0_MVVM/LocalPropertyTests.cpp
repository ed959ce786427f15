/*
 * Checks a property that holds its own value with no model behind it: assignment, notifications,
 * untyped access and use through the shared property interfaces. Watch subscribes to both
 * notifications and writes them to a Journal, so tests can compare their order as well as their
 * content.
 */
#include <gmock/gmock.h>

#include "Framework/2_Modules/0_MVVM/Runtime/LocalProperty.h"
#include "Framework/2_Modules/0_MVVM/Runtime/MVVMExtensions.h"
#include "MVVMTestSupport.h"

namespace MVVMTests {
namespace {

using ::testing::ElementsAre;

template <typename T>
void Watch(IDataModelProperty<T>& p, Journal& j) {
    // Both handlers capture the journal by reference, so it has to exist for as long as the
    // property raises changes.
    p.VoidValueChanged().Subscribe(&j, [&j] { j.Add("void"); });
    p.ValueChanged().Subscribe(
        &j, [&j](const T& o, const T& n) { j.Add(fmt::format("changed {0}->{1}", o, n)); });
}

TEST(LocalPropertyTest, ChangesByTheSameRuleAsModelProperties) {
    LocalProperty<int> p(5);
    Journal j;
    Watch<int>(p, j);
    EXPECT_EQ(static_cast<int>(p), 5);
    p.SetValue(5);
    EXPECT_TRUE(j.entries.empty());
    p = 6;
    EXPECT_THAT(j.entries, ElementsAre("void", "changed 5->6"));
    j.entries.clear();
    // The silent write stores 7 and records nothing. InvokeUpdate then announces the current value
    // as both old and new, hence 7->7.
    p.SetValueWithoutNotify(7);
    p.InvokeUpdate();
    EXPECT_THAT(j.entries, ElementsAre("void", "changed 7->7"));
}

void Record(const int& o, const int& n);
// Record is passed as a template argument and captures nothing, so it can only write to a list at
// namespace scope. The test clears the list before use.
std::vector<std::pair<int, int>> recorded;
void Record(const int& o, const int& n) {
    recorded.emplace_back(o, n);
}

TEST(LocalPropertyTest, CallbackGivenAtConstructionSeesTheFirstChange) {
    recorded.clear();
    LocalProperty<int> p(LocalProperty<int>::ValueChangedCallback::Of<&Record>());
    // Without an initial value the int starts at 0, so this write changes nothing and only 0->3 is
    // recorded.
    p.SetValue(0);
    p.SetValue(3);
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0], std::make_pair(0, 3));
}

TEST(LocalPropertyTest, ObjectValueChecksTheType) {
    LocalProperty<float> f(1.0f);
    Journal j;
    Watch<float>(f, j);
    // An int32 is not converted to float, and an empty any is no value for a type without a null
    // state. Neither attempt may touch the stored 1.
    EXPECT_THROW(f.SetObjectValue(std::any(std::int32_t{2})), Engine::InvalidCastError);
    EXPECT_THROW(f.SetObjectValue(std::any()), Engine::NullReferenceError);
    EXPECT_EQ(f.Value(), 1.0f);
    f.SetObjectValue(std::any(2.0f));
    EXPECT_EQ(std::any_cast<float>(f.ObjectValue()), 2.0f);
    // One accepted write gives two entries, the void one and the typed one. The rejected writes
    // add none.
    EXPECT_EQ(j.entries.size(), 2u);

    LocalProperty<NullableString> s;
    s.SetObjectValue(std::any(std::string("x")));
    EXPECT_EQ(s.Value(), NullableString("x"));
    // NullableString has an empty state, so the empty any that made the float throw clears the
    // value here.
    s.SetObjectValue(std::any());
    EXPECT_FALSE(s.Value().has_value());
}

TEST(LocalPropertyTest, WorksWhereverAModelPropertyIsExpected) {
    LocalProperty<double> d(-2.0);
    MVVMExtensions::Clamp0(d);
    EXPECT_EQ(d.Value(), 0.0);
    IReadOnlyProperty<double>& view = d;
    EXPECT_EQ(view.GetValue(), 0.0);
}

} // namespace
} // namespace MVVMTests
