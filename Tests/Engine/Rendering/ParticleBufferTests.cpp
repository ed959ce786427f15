/*
 * Copies particles and collision events between a particle system and fixed buffers that are
 * smaller or larger than what is there, and checks the counts returned and which entries were
 * touched.
 */
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/TestSupport.h"

using namespace Engine;

namespace {

class ParticleBufferTest : public EngineTests::RuntimeTest {};

// Fixed buffers read and write a window of the live particles and never step past either end.
TEST_F(ParticleBufferTest, FixedBuffersReadAndWriteAWindowOfTheLiveParticles) {
    auto* ps = SceneObject::Create("Fx")->AddComponent<ParticleSystem>();
    ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    ps->startLifetime = 100;
    ps->Emit(6);
    std::vector<Particle> buffer(4);
    struct Row {
        int offset;
        int copied;
    };
    // Six live particles and room for four: offset 2 still fills the buffer, 4 leaves two, and 6
    // or 9 leave none. A negative offset must not read before the start, and still gives four.
    for (const Row row : {Row{0, 4}, Row{2, 4}, Row{4, 2}, Row{6, 0}, Row{9, 0}, Row{-3, 4}}) {
        SCOPED_TRACE(row.offset);
        EXPECT_EQ(ps->GetParticles(std::span(buffer), row.offset), row.copied);
    }

    for (Particle& p : buffer) {
        p.rotation3D = Vector3(0, 0, 1);
    }
    // Four entries offered from index 4 on, but just 4 and 5 exist, so two are written and the
    // rest dropped.
    ps->SetParticles(std::span<const Particle>(buffer), 4);
    ASSERT_EQ(ps->ParticleCount(), 6) << "none added or lost";
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(ps->Particles()[static_cast<std::size_t>(i)].rotation3D.z, i >= 4 ? 1 : 0) << i;
    }

    SceneObject& other = *SceneObject::Create("Floor");
    ParticleCollisionEvent e;
    for (int i = 0; i < 5; ++i) {
        e.normal = Vector3(0, static_cast<float>(i), 0);
        ps->ReportCollision(other, e);
    }
    std::vector<ParticleCollisionEvent> events(3);
    // The normals number the events 0 to 4; a full buffer keeps the earliest three.
    EXPECT_EQ(ps->GetCollisionEvents(other, std::span(events)), 3);
    EXPECT_EQ(events[2].normal.y, 2);
    std::vector<ParticleCollisionEvent> roomy(8);
    EXPECT_EQ(ps->GetCollisionEvents(other, std::span(roomy)), 5);
}

} // namespace
