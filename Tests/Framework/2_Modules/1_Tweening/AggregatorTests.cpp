/*
 * Checks that the four aggregators turn either a fixed value or a live source into one readable
 * value. A position or rotation built from a transform is read again on access, so a later move
 * shows up, while one built from a plain vector stays as given. Scales accept a single number or a
 * vector, and a colour aggregator holds a colour, a gradient or both, with its mode deciding which
 * one counts.
 */
#include "Framework/2_Modules/1_Tweening/Runtime/Aggregators/ColorAggregator.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Aggregators/PositionAggregator.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Aggregators/RotationAggregator.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Aggregators/ScaleAggregator.h"
#include "TweeningTestSupport.h"

namespace TweeningTests {
namespace {

class AggregatorTest : public TweenTest {};

// Compares component by component with a tolerance of 0.001, because angles that pass through a
// quaternion come back with rounding error.
void ExpectVec(Engine::Vector3 actual, Engine::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(AggregatorTest, PositionsFollowTheirTransformOrStayFixed) {
    auto* object = Engine::SceneObject::Create("target");
    Engine::Transform& t = object->GetTransform();
    t.SetPosition({1, 2, 3});
    PositionAggregator live = t;
    PositionAggregator fixed = Engine::Vector3{4, 5, 6};
    // The object is given no parent, so its local and world positions are the same and one
    // expected value serves both.
    PositionAggregator local = PositionAggregator::FromTransformLocal(t);
    t.SetPosition({7, 8, 9});
    ExpectVec(live.Value(), {7, 8, 9});
    ExpectVec(local, {7, 8, 9});
    ExpectVec(fixed, {4, 5, 6});
    EXPECT_TRUE(live.IsDynamic());
    EXPECT_FALSE(fixed.IsDynamic());
    PositionAggregator getter(PositionAggregator::PositionGetter([] { return Engine::Vector3{0, 1, 0}; }));
    ExpectVec(getter, {0, 1, 0});
    // Once the transform is gone the last position read holds.
    Engine::DestroyImmediate(object);
    ExpectVec(live.Value(), {7, 8, 9});
}

TEST_F(AggregatorTest, MissingGetterFails) {
    try {
        PositionAggregator p{PositionAggregator::PositionGetter{}};
        ADD_FAILURE();
    } catch (const Engine::NullReferenceError& e) {
        EXPECT_STREQ(e.what(), "Dynamic value getter can't be null");
    }
    EXPECT_THROW(RotationAggregator{RotationAggregator::RotationGetter{}}, Engine::NullReferenceError);
}

TEST_F(AggregatorTest, RotationsReportPositiveEulerAngles) {
    RotationAggregator fromRotation = Engine::EulerDegrees({0, -90, 0});
    // The angle -90 comes back as 270, its equivalent after adding a full turn of 360.
    ExpectVec(fromRotation.VectorValue(), {0, 270, 0});
    const Engine::Quaternion q = fromRotation;
    // The sign is checked by effect as well: a turn of -90 about y takes forward to -x, where +90
    // would give +x.
    const Engine::Vector3 turned = q * Engine::Vectors::Forward;
    ExpectVec(turned, {-1, 0, 0});

    auto* object = Engine::SceneObject::Create("spinner");
    RotationAggregator live = RotationAggregator::FromTransform(object->GetTransform());
    object->GetTransform().SetEulerAngles({0, 45, 0});
    ExpectVec(live, {0, 45, 0});
    RotationAggregator angles = Engine::Vector3{10, 20, 30};
    ExpectVec(angles.VectorValue(), {10, 20, 30});
}

TEST_F(AggregatorTest, ScalesAndColours) {
    ScaleAggregator uniform = 2.0f;
    ExpectVec(uniform, {2, 2, 2});
    ScaleAggregator vec = Engine::Vector3{1, 2, 3};
    ExpectVec(vec.Value(), {1, 2, 3});

    const Engine::Gradient gradient = Engine::Gradient::Between(Engine::Color::Red(), Engine::Color::Blue());
    ColorAggregator colour = Engine::Color::Green();
    EXPECT_EQ(colour.Mode(), ColorAggregator::ColorMode::Color);
    EXPECT_EQ(colour.Color(), Engine::Color::Green());
    EXPECT_EQ(colour.GetGradientIfPossible(), nullptr);
    ColorAggregator both(Engine::Color::White(), gradient, ColorAggregator::ColorMode::Color);
    EXPECT_EQ(both.GetGradientIfPossible(), nullptr); // stored, but not in gradient mode
    ColorAggregator graded = gradient;
    EXPECT_EQ(graded.Mode(), ColorAggregator::ColorMode::Gradient);
    // An aggregator built from a gradient alone reports transparent black as its colour, so the
    // mode has to be checked before that colour is used.
    EXPECT_EQ(graded.Color(), Engine::Color(0, 0, 0, 0));
    ASSERT_NE(graded.GetGradientIfPossible(), nullptr);
    EXPECT_EQ(graded.GetGradientIfPossible()->Evaluate(0), Engine::Color::Red());
}

} // namespace
} // namespace TweeningTests
