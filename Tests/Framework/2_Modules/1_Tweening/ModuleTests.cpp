/*
 * Tests how modules are pooled, copied and bound to tweens. Probe keeps a configured value apart
 * from one taken at run time: CopyValuesTo carries setting, while Activate fills captured when the
 * module joins a tween. The pool is shared by the tests that use Probe, so each returns the
 * instances it takes, and several compare counts with an earlier reading instead of a fixed
 * number.
 */
#include "TweeningTestSupport.h"

namespace TweeningTests {
namespace {

// A module kind with a configured value and a run-time one.
class Probe final : public TweenModule<Probe> {
public:
    // The instance may be a reused one, so setting is written on each call.
    static Probe* Get(int setting) {
        Probe* p = GetInstance();
        p->setting = setting;
        return p;
    }
    bool RelativeValues() const override { return false; }
    void OnUpdate(float) override {}
    int setting = 7;
    int captured = 0;

protected:
    void Activate() override { captured = setting; }
    // Leaves out captured, which belongs to one run and is taken anew by Activate.
    void CopyValuesTo(Probe& to) const override { to.setting = setting; }
};

TEST(ModulePoolTest, ReleasedModulesRestInTheDefaultState) {
    auto& pool = Probe::Pool();
    Probe* p = Probe::Get(42);
    // The exact counts here need a pool that holds no other Probe.
    EXPECT_EQ(pool.CountActive(), 1);
    p->Dispose();
    // Reading p after Dispose works because the pool keeps the object instead of deleting it.
    EXPECT_EQ(p->setting, 7); // reset from the pool's default instance
    EXPECT_EQ(pool.CountInactive(), 1);
    Probe* again = Probe::Get(1);
    EXPECT_EQ(again, p); // reused
    EXPECT_EQ(pool.CountAll(), 1);
    Probe::ReleaseInstance(again);
}

TEST(ModulePoolTest, DoubleReleaseIsRefused) {
    Probe* p = Probe::Get(1);
    Probe::ReleaseInstance(p);
    // Read after the first release, so a second entry for p would show. With two entries the pool
    // could hand one object to two users.
    const int inactive = Probe::Pool().CountInactive();
    EXPECT_THROW(Probe::ReleaseInstance(p), Engine::InvalidOperationError);
    EXPECT_EQ(Probe::Pool().CountInactive(), inactive);
}

TEST(ModulePoolTest, CopiesKeepTheConfiguration) {
    Probe* original = Probe::Get(5);
    // CopyPooled gives a raw pointer that goes back through Dispose; Copy gives a unique_ptr that
    // the caller owns.
    auto* pooled = static_cast<Probe*>(original->CopyPooled());
    EXPECT_NE(pooled, original);
    EXPECT_EQ(pooled->setting, 5);
    std::unique_ptr<ITweenModule> free = original->Copy();
    EXPECT_EQ(static_cast<Probe&>(*free).setting, 5);
    const int all = Probe::Pool().CountAll();
    free.reset(); // not the pool's: freed by its owner
    EXPECT_EQ(Probe::Pool().CountAll(), all);
    pooled->Dispose();
    original->Dispose();
}

class ModuleTweenTest : public TweenTest {};

TEST_F(ModuleTweenTest, ModulesBindToTheirTweenUntilReleased) {
    Probe* p = Probe::Get(3);
    TweenHandle handle = Tween::Create(0.1f);
    handle.AddModule(p);
    EXPECT_EQ(p->GetTween(), handle.Value());
    EXPECT_EQ(p->captured, 3); // start values are taken when added
    const int active = Probe::Pool().CountActive();
    handle.Push();
    // One frame of 0.1 s covers the whole duration.
    Frames(1, 0.1f); // finished and released by the engine
    EXPECT_EQ(Probe::Pool().CountActive(), active - 1);
    EXPECT_EQ(p->GetTween(), nullptr);
}

TEST_F(ModuleTweenTest, ValueModuleInterpolatesThroughItsDelegates) {
    struct Point {
        float x = 0, y = 0;
    };
    Point point{1, 1};
    auto* module = ValueModule<Point>::Get([&] { return point; }, [&](const Point& p) { point = p; },
                                           [](const Point& a, const Point& b, float t) {
                                               return Point{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
                                           },
                                           Point{3, 5});
    TweenHandle handle = Tween::Create(1);
    handle.AddModule(module).Push();
    // Two frames of 0.25 s are half of the one second: x = 1 + (3 - 1) * 0.5 = 2 and y = 1 + (5 -
    // 1) * 0.5 = 3.
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(point.x, 2);
    EXPECT_FLOAT_EQ(point.y, 3);
    // Get itself throws, before any tween is involved.
    EXPECT_THROW(ValueModule<float>::Get(
                     nullptr, [](const float&) {}, nullptr, 1),
                 Engine::ArgumentNullError);
}

} // namespace
} // namespace TweeningTests
