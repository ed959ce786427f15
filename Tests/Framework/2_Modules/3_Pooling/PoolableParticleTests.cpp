/*
 * Checks that a pooled particle effect goes back to its pool by itself once its particle system
 * stops. The fixture makes a short effect as the template and steps the runtime in fixed frames
 * until the effect has run out. An element released early must not be returned again when the stop
 * is reported afterwards.
 */
#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Framework/2_Modules/3_Pooling/Runtime/PoolObjects/ConcretePoolTypes/ParticlePoolObject.h"
#include "Framework/2_Modules/3_Pooling/Runtime/PoolableParticle.h"
#include "Framework/2_Modules/3_Pooling/Runtime/Pools/ComponentPool.h"

using namespace Tavrin::Pooling::Runtime;

namespace {

class PoolableParticleTest : public ::testing::Test {
protected:
    PoolableParticleTest() : runtime(Engine::RuntimeSettings{}) {
        auto* object = Engine::SceneObject::Create("Hit");
        auto* system = object->AddComponent<Engine::ParticleSystem>();
        // A looping system would not run out by itself. With 0.1 seconds of emission and 0.1 of
        // lifetime the effect is over after about 0.2 seconds, or ten frames of 0.02, so the 30
        // frames in the tests leave ample room.
        system->looping = false;
        system->duration = 0.1f;
        system->startLifetime = 0.1f;
        object->AddComponent<PoolableParticle>();
        object->SetActive(false);
        templ = object->GetComponent<PoolableParticle>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            runtime.Step(0.02f);
        }
    }
    Engine::LogCapture log;
    Engine::Runtime runtime;
    PoolableParticle* templ = nullptr;
};

TEST_F(PoolableParticleTest, ReturnsItselfWhenTheEffectStops) {
    ComponentPool<PoolableParticle> pool(templ, nullptr);
    PoolableParticle* effect = pool.Get();
    ASSERT_NE(effect->ParticleSystem(), nullptr);
    // The return depends on the system reporting its stop to the component. The fixture does not
    // set this action, so the test checks that it is in place on the pooled element.
    EXPECT_EQ(effect->ParticleSystem()->stopAction, Engine::ParticleStopAction::Callback);
    effect->ParticleSystem()->Play();
    Frames(30);
    EXPECT_EQ(pool.CountInactive(), 1);
    EXPECT_FALSE(effect->Owner().ActiveSelf());
    EXPECT_TRUE(log.Texts(Engine::LogType::Exception).empty());
}

TEST_F(PoolableParticleTest, ReleasedEarlyReturnsOnce) {
    ComponentPool<PoolableParticle> pool(templ, nullptr);
    PoolableParticle* effect = pool.Get();
    effect->ParticleSystem()->Play();
    pool.Release(effect);
    EXPECT_EQ(pool.CountInactive(), 1);
    // Stopping the released effect reports its stop; it must not go back a second time.
    effect->OnParticleSystemStopped(*effect->ParticleSystem());
    Frames(30);
    EXPECT_EQ(pool.CountInactive(), 1);
    EXPECT_TRUE(log.Texts(Engine::LogType::Exception).empty());
}

TEST_F(PoolableParticleTest, ParticleDefinitionsTakeTheEffectType) {
    auto* definition = runtime.Assets().Create<ParticlePoolObject>("Hits");
    // This definition has its target type from the start, unlike the universal one, which needs it
    // set.
    EXPECT_EQ(definition->GetTargetType(), &Engine::TypeOf<PoolableParticle>());
    EXPECT_EQ(Engine::TypeOf<ParticlePoolObject>().FullName(), "Tavrin.Pooling.Runtime.ParticlePoolObject");
}

} // namespace
