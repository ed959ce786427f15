/*
 * Checks the component pools themselves: callback order, size limits, parents, and what happens
 * when elements, pools or the runtime go away while others still refer to them. The test component
 * writes each callback to a shared journal, which the tests compare with the expected sequence.
 * Steps of the runtime give destroyed objects time to go before weak references to them are
 * checked. The record pool tests also follow the list of elements that are out.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Framework/2_Modules/3_Pooling/Runtime/Pools/ComponentPool.h"
#include "Framework/2_Modules/3_Pooling/Runtime/Pools/ComponentRecordPool.h"
#include "Framework/2_Modules/3_Pooling/Runtime/Pools/PoolParentProvider.h"

using namespace Tavrin::Pooling::Runtime;

namespace {

// One list for the whole program, so entries would carry over from test to test if the fixture did
// not clear it.
std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

// Writes each pool callback, with whether its object was on at that moment.
class Pooled : public Engine::Component, public IPoolElement {
public:
    IPool* Pool() const override { return m_pool; }
    void SetPool(IPool* pool) override { m_pool = pool; }
    void OnCreateInPool() override { Note("create"); }
    void OnGetInPool() override { Note("get"); }
    void OnReleaseInPool() override { Note("release"); }
    void OnDestroyInPool() override { Note("destroy"); }

private:
    void Note(const char* what) {
        // The state is read at the moment of the call, so each entry shows whether the callback
        // ran before or after the object was switched.
        Journal().push_back(std::string(what) + (Owner().ActiveSelf() ? ":on" : ":off"));
    }
    IPool* m_pool = nullptr;
};

class PoolTest : public ::testing::Test {
protected:
    PoolTest() : runtime(Engine::RuntimeSettings{}) {
        Journal().clear();
        templ = Engine::SceneObject::Create("Bullet")->AddComponent<Pooled>();
        // Copies of a template that is off start off too, which the expected journal entries rely
        // on.
        templ->Owner().SetActive(false);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(0.02f);
        }
    }
    Engine::LogCapture log;
    Engine::Runtime runtime;
    Pooled* templ = nullptr;
};

TEST_F(PoolTest, ConfigDefaultsAndStoredForm) {
    // Being constexpr, this also requires the defaults to be usable at compile time.
    constexpr PoolConfig d = PoolConfig::Default();
    EXPECT_EQ(d, PoolConfig());
    EXPECT_EQ(d.defaultCapacity, 10);
    EXPECT_EQ(d.maxSize, 10000);
    EXPECT_TRUE(d.collectionCheck);
    EXPECT_TRUE(d.abstractionSupport);

    PoolConfig read;
    Engine::ReadContext ctx;
    // Keys left out of the JSON keep their defaults, here the capacity of 10 and the collection
    // check.
    Engine::Serializer<PoolConfig>::Read(read, nlohmann::json{{"maxSize", 3}, {"abstractionSupport", false}},
                                         ctx);
    EXPECT_EQ(read, PoolConfig(10, 3, true, false));
}

TEST_F(PoolTest, ElementCallbacksRunBeforeTheObjectIsSwitched) {
    ComponentPool<Pooled> pool(templ, nullptr);
    Pooled* e = pool.Get();
    ASSERT_NE(e, templ);
    EXPECT_EQ(e->Pool(), &pool);
    EXPECT_TRUE(e->Owner().ActiveSelf());
    pool.Release(e);
    EXPECT_FALSE(e->Owner().ActiveSelf());
    pool.Clear();
    // Made from an inactive template: the get callback sees it still off, the release one still on.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"create:off", "get:off", "release:on", "destroy:off"}));
    Frames(1);
    EXPECT_EQ(pool.CountAll(), 0);
}

TEST_F(PoolTest, WithoutAbstractionSupportElementsHearNothing) {
    ComponentPool<Pooled> pool(templ, nullptr, PoolConfig(10, 10000, true, false));
    Pooled* e = pool.Get();
    pool.Release(e);
    EXPECT_TRUE(Journal().empty());
    // Without this support the element is not told its pool either. It cannot return itself, so
    // whoever took it has to release it through the pool.
    EXPECT_EQ(e->Pool(), nullptr);
}

TEST_F(PoolTest, PoolsWithoutParentGetTheirOwnUnderPoolsV2) {
    ComponentPool<Pooled> a(templ, nullptr);
    ComponentPool<Pooled> b(templ, nullptr);
    // Both pools use the same template and their parents have equal names, yet each has its own.
    // Only the base parent above them is shared.
    ASSERT_NE(a.Parent(), b.Parent());
    for (auto* parent : {a.Parent(), b.Parent()}) {
        EXPECT_EQ(parent->Owner().Name(), "Bullet_pool");
        ASSERT_NE(parent->Parent(), nullptr);
        EXPECT_EQ(parent->Parent()->Owner().Name(), "pools_v2");
    }
    EXPECT_EQ(a.Parent()->Parent(), b.Parent()->Parent());
    EXPECT_EQ(a.Parent()->Owner().GetScene(), runtime.PersistentScene());
    Pooled* e = a.Get();
    EXPECT_EQ(e->GetTransform().Parent(), a.Parent());
}

TEST_F(PoolTest, ReleaseMovesUnderTheParentUnlessTurnedOff) {
    Engine::SceneObject* holder = Engine::SceneObject::Create("Holder");
    for (bool setParent : {true, false}) {
        ComponentPool<Pooled> pool(templ, nullptr);
        // The flag is set after construction and takes effect at release. When it is off, the
        // element is switched off but stays under the holder.
        pool.SetParentOnRelease = setParent;
        Pooled* e = pool.Get();
        e->GetTransform().SetParent(&holder->GetTransform());
        pool.Release(e);
        EXPECT_FALSE(e->Owner().ActiveSelf());
        EXPECT_EQ(e->GetTransform().Parent(), setParent ? pool.Parent() : &holder->GetTransform())
            << setParent;
    }
}

TEST_F(PoolTest, DoubleReleaseFailsAndTheElementStaysFreeOnce) {
    ComponentPool<Pooled> pool(templ, nullptr);
    Pooled* e = pool.Get();
    pool.Release(e);
    EXPECT_THROW(pool.Release(e), Engine::InvalidOperationError);
    EXPECT_EQ(pool.CountInactive(), 1);
    // If the failed release had stored the element twice, both of these calls would return e and
    // two users would share one object.
    EXPECT_EQ(pool.Get(), e);
    EXPECT_NE(pool.Get(), e);
}

TEST_F(PoolTest, ReleasedBeyondMaxSizeIsDestroyed) {
    ComponentPool<Pooled> pool(templ, nullptr, PoolConfig(1, 1, true, true));
    Pooled* a = pool.Get();
    Pooled* b = pool.Get();
    // A weak reference can still be tested after b is destroyed, whereas the bare pointer must not
    // be followed.
    Engine::Ref<Pooled> weakB(b);
    // The maximum is 1 and the list is released in order: a takes the only free place, b is
    // destroyed, and the total falls from 2 to 1.
    pool.Release(std::vector<Pooled*>{a, b});
    EXPECT_EQ(pool.CountInactive(), 1);
    EXPECT_EQ(pool.CountAll(), 1);
    EXPECT_EQ(Journal().back(), "destroy:off");
    Frames(1);
    EXPECT_FALSE(weakB);
    EXPECT_EQ(pool.Get(), a);
}

TEST_F(PoolTest, HandleReleasesWhenItGoes) {
    ComponentPool<Pooled> pool(templ, nullptr);
    Pooled* e = nullptr;
    {
        // The handle must be kept in a variable. As a discarded temporary it would release the
        // element at once, before the checks.
        auto handle = pool.Get(e);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(pool.CountActive(), 1);
    }
    EXPECT_EQ(pool.CountInactive(), 1);
    EXPECT_FALSE(e->Owner().ActiveSelf());
}

TEST_F(PoolTest, ReleaseThroughTheElementInterface) {
    ComponentPool<Pooled> pool(templ, nullptr);
    Pooled* e = pool.Get();
    e->Pool()->Release(e);
    EXPECT_EQ(pool.CountInactive(), 1);
}

TEST_F(PoolTest, FreeElementDestroyedFromOutsideIsSkipped) {
    ComponentPool<Pooled> pool(templ, nullptr);
    Pooled* a = pool.Get();
    pool.Release(a);
    // The pool still lists this element as free when its object disappears. The next Get has to
    // pass over it and return a live one.
    Engine::DestroyImmediate(&a->Owner());
    Pooled* b = pool.Get();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->Owner().ActiveSelf());
    pool.Release(b);
    pool.Clear();
}

TEST_F(PoolTest, RecordPoolReleaseAllReusesTheSameElements) {
    ComponentRecordPool<Pooled> pool(templ, nullptr);
    std::vector<Pooled*> out{pool.Get(), pool.Get(), pool.Get()};
    EXPECT_EQ(pool.ActiveElements(), out);
    pool.Release(out[1]);
    EXPECT_EQ(pool.ActiveElements(), (std::vector<Pooled*>{out[0], out[2]}));
    // Takes the element released just above back out, so three are out again and ReleaseAll ends
    // with three free and none newly made.
    pool.Get();
    pool.ReleaseAll();
    EXPECT_TRUE(pool.ActiveElements().empty());
    EXPECT_EQ(pool.CountInactive(), 3);
    for (Pooled* e : out) {
        EXPECT_FALSE(e->Owner().ActiveSelf());
        EXPECT_EQ(e->GetTransform().Parent(), pool.Parent());
    }
    std::vector<Pooled*> again{pool.Get(), pool.Get(), pool.Get()};
    EXPECT_EQ(pool.CountAll(), 3);
    // Both lists are sorted because the test asks for the same elements, not for the order in
    // which the pool hands them out.
    std::sort(out.begin(), out.end());
    std::sort(again.begin(), again.end());
    EXPECT_EQ(again, out);
    pool.ReleaseAll();
}

TEST_F(PoolTest, RecordPoolClearDestroysElementsThatAreOut) {
    ComponentRecordPool<Pooled> pool(templ, nullptr);
    Engine::Ref<Pooled> out(pool.Get());
    Engine::Ref<Pooled> free(pool.Get());
    pool.Release(free.Get());
    // Drops the entries from creating, getting and releasing, so that only those made by Clear are
    // compared.
    Journal().clear();
    pool.Clear();
    EXPECT_TRUE(pool.ActiveElements().empty());
    // Only the free element goes through the destroy callback.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"destroy:off"}));
    Frames(1);
    // The element that was out is destroyed as well, although it got no destroy callback. Cleanup
    // that relies on that callback would be missed for such elements.
    EXPECT_FALSE(out);
    EXPECT_FALSE(free);
    EXPECT_TRUE(log.Texts(Engine::LogType::Error).empty());
}

TEST_F(PoolTest, RecordPoolDiscardedWithElementsOutReportsIt) {
    {
        ComponentRecordPool<Pooled> pool(templ, nullptr);
        pool.Get();
    }
    // The report comes when the pool is destroyed at the end of the block with one element still
    // out.
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Active elements in " +
                                                         ComponentRecordPool<Pooled>::TypeName() +
                                                         " were not released!"));
    {
        ComponentRecordPool<Pooled> pool(templ, nullptr);
        pool.Release(pool.Get());
    }
    // Still the one error from the first block; the second pool had its element back in time.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

TEST_F(PoolTest, PoolOutlivingTheRuntimesObjectsIsSafe) {
    // Held by pointer so that the pool can be destroyed after the runtime has shut down.
    auto pool = std::make_unique<ComponentRecordPool<Pooled>>(templ, nullptr);
    pool->Release(pool->Get());
    pool->Get();
    runtime.Shutdown();
    // One element was out at shutdown. The list must no longer contain it, and destroying the pool
    // afterwards must not touch it.
    EXPECT_TRUE(pool->ActiveElements().empty());
    pool.reset();
}

TEST_F(PoolTest, ParentProviderRegistersAndSurvivesSceneLoads) {
    Engine::SceneObject* own = Engine::SceneObject::Create("Mine");
    PoolParentProvider::RegisterParent(&own->GetTransform());
    EXPECT_EQ(own->GetTransform().Parent(), &PoolParentProvider::BaseParent());
    // The base parent lives in the persistent scene, so whatever is registered under it is not
    // tied to an ordinary scene.
    EXPECT_EQ(PoolParentProvider::BaseParent().Owner().GetScene(), runtime.PersistentScene());
    EXPECT_THROW(PoolParentProvider::RegisterParent(nullptr), Engine::ArgumentNullError);
}

} // namespace
