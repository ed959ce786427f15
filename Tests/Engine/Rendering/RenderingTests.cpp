/*
 * Checks the data side of rendering without drawing: material values and their overrides, mesh
 * building and bounds, lines and trails, the life of particles, and fog. The fixture supplies a
 * seeded random generator and one shader with a colour and a float default, which the material
 * tests read back. Time passes through runtime.Step or Frames, and trails, particle ages,
 * collision events and stop actions are checked after such steps. StopSpy counts the callbacks a
 * particle system sends to its own object and to one it hits.
 */
#include "Engine/Physics/Colliders/Collider.h"
#include "Engine/Rendering/Light.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/TestSupport.h"

using namespace Engine;

namespace {

class RenderingTest : public EngineTests::RuntimeTest {
protected:
    RenderingTest() {
        // A fixed seed makes random draws repeat from run to run.
        Random::InitState(7);
        shader = runtime.Assets().Create<Shader>("Lit");
        shader->AddProperty({"_Color", ShaderPropertyType::Color, Color(0.5f, 0.5f, 0.5f, 1)});
        ShaderProperty gloss;
        gloss.name = "_Gloss";
        gloss.defaultFloat = 0.25f;
        shader->AddProperty(gloss);
    }
    Shader* shader;
};

TEST_F(RenderingTest, MaterialsReadShaderDefaultsAndCopyIndependently) {
    Material* m = Material::Create(shader, "Body");
    EXPECT_EQ(m->GetColor("_Color"), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_FLOAT_EQ(m->GetFloat("_Gloss"), 0.25f);
    EXPECT_TRUE(m->HasProperty("_Gloss"));
    EXPECT_FALSE(m->HasProperty("_Missing"));
    m->SetColor("_Color", Color::Red());
    // Set by id and read back by name from the copy below, so both ways must reach the same value.
    m->SetFloat(Shader::PropertyToId("_Gloss"), 0.9f);
    m->EnableKeyword("_EMISSION");
    Material* copy = Material::CreateCopy(*m);
    // Changed after the copy was made: the original must stay red, while the gloss and keyword set
    // earlier came along.
    copy->SetColor("_Color", Color::Blue());
    EXPECT_EQ(m->GetColor("_Color"), Color::Red());
    EXPECT_FLOAT_EQ(copy->GetFloat("_Gloss"), 0.9f);
    EXPECT_TRUE(copy->IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(Shader::PropertyToId("_Color"), Shader::PropertyToId("_Color"));
    EXPECT_NE(Shader::PropertyToId("_Color"), Shader::PropertyToId("_Gloss"));
}

TEST_F(RenderingTest, SlotOverridesChangeWhatASlotShowsWithoutTouchingTheMaterial) {
    Material* a = Material::Create(shader, "A");
    Material* b = Material::Create(shader, "B");
    auto* r = SceneObject::Create("Box")->AddComponent<MeshRenderer>();
    r->SetSharedMaterials({a, b});
    // A value is looked up in the slot's overrides first, then in those for the whole renderer,
    // then in the material. Slot 1 shows yellow over green, and its gloss, which neither override
    // sets, comes from the shader default 0.25.
    PropertyOverrides all;
    all.SetColor("_Color", Color::Green());
    r->SetPropertyOverrides(all);
    PropertyOverrides second;
    second.SetColor("_Color", Color::Yellow());
    r->SetPropertyOverrides(second, 1);
    EXPECT_EQ(r->EffectiveColor(0, "_Color"), Color::Green());
    EXPECT_EQ(r->EffectiveColor(1, "_Color"), Color::Yellow());
    EXPECT_FLOAT_EQ(r->EffectiveFloat(1, "_Gloss"), 0.25f);
    EXPECT_EQ(a->GetColor("_Color"), Color(0.5f, 0.5f, 0.5f, 1));
    PropertyOverrides read;
    EXPECT_TRUE(r->GetPropertyOverrides(read, 1));
    EXPECT_EQ(read, second);
    // Setting empty overrides removes the slot's own, so slot 1 falls back to the green of the
    // whole renderer.
    r->SetPropertyOverrides(PropertyOverrides(), 1);
    EXPECT_FALSE(r->GetPropertyOverrides(read, 1));
    EXPECT_EQ(r->EffectiveColor(1, "_Color"), Color::Green());
    // Instance materials are copies made once.
    Material* own = r->GetMaterial();
    EXPECT_NE(own, a);
    // A second call must return the same copy; otherwise each access would make another material
    // and lose earlier changes.
    EXPECT_EQ(r->GetMaterial(), own);
    own->SetColor("_Color", Color::Black());
    EXPECT_NE(a->GetColor("_Color"), Color::Black());
    // They go with the renderer.
    const std::string guid = own->Guid();
    // The guid was copied out beforehand because own must not be used once its renderer is gone.
    DestroyImmediate(&r->Owner());
    EXPECT_EQ(runtime.Assets().Find(guid), nullptr);
}

TEST_F(RenderingTest, MeshesCombineThroughMatricesAndBoundsFollow) {
    auto* quad = runtime.Assets().Create<Mesh>("Quad");
    quad->SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    ASSERT_TRUE(quad->SetTriangles({0, 1, 2, 0, 2, 3}, 0));
    // Refused because index 9 points past the four vertices; the next call is refused because two
    // indices make no triangle.
    EXPECT_FALSE(quad->SetTriangles({0, 1, 9}, 1));
    EXPECT_FALSE(quad->SetTriangles({0, 1}, 1));
    quad->RecalculateBounds();
    auto* combined = runtime.Assets().Create<Mesh>("Two");
    // With false each source keeps its own submesh. The second quad's vertices follow the first
    // four, so its indices are shifted by 4, and its move by 5 takes the far edge from 1 to 6.
    combined->CombineMeshes({{quad, 0, Matrix4(1)}, {quad, 0, glm::translate(Matrix4(1), Vector3(5, 0, 0))}},
                            false);
    EXPECT_EQ(combined->VertexCount(), 8);
    EXPECT_EQ(combined->SubMeshCount(), 2);
    EXPECT_EQ(combined->GetTriangles(1)[0], 4);
    EXPECT_EQ(combined->GetBounds().max(), Vector3(6, 1, 0));
    // With true both quads share one submesh: 2 * 6 = 12 indices.
    combined->CombineMeshes({{quad, 0, Matrix4(1)}, {quad, 0, Matrix4(1)}}, true);
    EXPECT_EQ(combined->SubMeshCount(), 1);
    EXPECT_EQ(combined->GetTriangles(0).size(), 12u);
    // Renderer bounds in world space.
    auto* o = SceneObject::Create("M");
    o->AddComponent<MeshFilter>()->SetSharedMesh(quad);
    auto* r = o->AddComponent<MeshRenderer>();
    o->GetTransform().SetPosition({10, 0, 0});
    o->GetTransform().SetLocalScale({2, 2, 2});
    // Scale applies before position: the quad's 0 to 1 becomes 0 to 2, then 10 to 12 along x.
    EXPECT_EQ(r->WorldBounds().min(), Vector3(10, 0, 0));
    EXPECT_EQ(r->WorldBounds().max(), Vector3(12, 2, 0));
}

TEST_F(RenderingTest, BlendShapeWeightsAreRangeChecked) {
    auto* face = runtime.Assets().Create<Mesh>("Face");
    face->AddBlendShape("Angry");
    face->AddBlendShape("Hurt");
    auto* r = SceneObject::Create("Head")->AddComponent<SkinnedMeshRenderer>();
    r->SetSharedMesh(face);
    r->SetBlendShapeWeight(face->GetBlendShapeIndex("Hurt"), 100);
    EXPECT_FLOAT_EQ(r->GetBlendShapeWeight(1), 100);
    EXPECT_FLOAT_EQ(r->GetBlendShapeWeight(0), 0);
    // The mesh has two shapes, so index 5 is logged and ignored, and reading it gives 0 instead of
    // failing.
    r->SetBlendShapeWeight(5, 1);
    EXPECT_TRUE(log.Contains(LogType::Error, "blend shape index 5"));
    EXPECT_FLOAT_EQ(r->GetBlendShapeWeight(5), 0);
}

TEST_F(RenderingTest, LineWidthsColoursAndLocalPoints) {
    auto* o = SceneObject::Create("Rope");
    auto* line = o->AddComponent<LineRenderer>();
    line->SetPositionCount(3);
    line->SetPosition(1, {0, 1, 0});
    // Three positions end at index 2; writing past them is an error and does not lengthen the
    // line.
    line->SetPosition(3, {0, 9, 0});
    EXPECT_TRUE(log.Contains(LogType::Error, "index 3"));
    // The width is the curve times the multiplier: 0.5 * 0.2 = 0.1 in the middle and 1 * 0.2 at
    // the start.
    line->SetWidthCurve(AnimationCurve({Keyframe(0, 1), Keyframe(0.5f, 0.5f), Keyframe(1, 1)}));
    line->SetWidthMultiplier(0.2f);
    EXPECT_FLOAT_EQ(line->WidthAt(0.5f), 0.1f);
    EXPECT_FLOAT_EQ(line->StartWidth(), 0.2f);
    line->SetColors(Color::Red(), Color::Blue());
    EXPECT_NEAR(line->ColorAt(0.5f).b, 0.5f, 1e-5f);
    line->SetUseWorldSpace(false);
    o->GetTransform().SetPosition({0, 0, 3});
    // Points now count as local, so the object's move to z = 3 shifts them although they were not
    // set again.
    EXPECT_EQ(line->WorldPositions()[1], Vector3(0, 1, 3));
}

TEST_F(RenderingTest, TrailsRecordMovementAndForgetOldPoints) {
    auto* o = SceneObject::Create("Bullet");
    auto* trail = o->AddComponent<TrailRenderer>();
    // At 0.04 s a step the first point is 0.08 s old after the third step and still kept; the
    // fourth makes it 0.12 s and drops it.
    trail->SetTime(0.1f);
    for (int i = 0; i < 3; ++i) {
        o->GetTransform().SetPosition({static_cast<float>(i), 0, 0});
        runtime.Step(0.04f);
    }
    EXPECT_EQ(trail->PositionCount(), 3);
    runtime.Step(0.04f); // not moved: no new point; the first ages past 0.1 s
    EXPECT_EQ(trail->PositionCount(), 2);
    EXPECT_EQ(trail->Positions().front(), Vector3(1, 0, 0));
    trail->Clear();
    EXPECT_EQ(trail->PositionCount(), 0);
}

// Listens for both kinds of callback, so the same type can sit on the particle system's object and
// on the object being hit.
class StopSpy : public Component, public IParticleStopListener, public IParticleCollisionListener {
public:
    int stops = 0;
    int hits = 0;
    void OnParticleSystemStopped(ParticleSystem&) override { ++stops; }
    void OnParticleCollision(ParticleSystem&, SceneObject&) override { ++hits; }
};
ENGINE_REFLECT(StopSpy) {
    type.Name("Tests.StopSpy").Base<Component>();
}

TEST_F(RenderingTest, ParticlesEmitAgeAndReportTheirStop) {
    auto* o = SceneObject::Create("Sparks");
    auto* spy = o->AddComponent<StopSpy>();
    auto* ps = o->AddComponent<ParticleSystem>();
    EXPECT_TRUE(ps->IsPlaying()); // plays on creation
    // Playing started on creation, so the system is emptied before its settings change and no
    // early particles enter the counts.
    ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    ps->looping = false;
    ps->duration = 0.5f;
    ps->startLifetime = 0.3f;
    ps->rateOverTime = 0;
    ps->bursts = {{0, 4}, {0.2f, 2}};
    ps->stopAction = ParticleStopAction::Callback;
    runtime.Step(0.1f);
    // The stop above may have been reported in the step just taken; counting starts again so that
    // the single stop checked below belongs to this Play.
    spy->stops = 0;
    ps->Play();
    runtime.Step(0.1f);
    EXPECT_EQ(ps->ParticleCount(), 4);
    // The clock reaches 0.225 s, past the second burst at 0.2, which adds two to the first four.
    // Those have aged by this step alone: 0.3 - 0.125 = 0.175.
    runtime.Step(0.125f);
    EXPECT_EQ(ps->ParticleCount(), 6);
    std::vector<Particle> parts;
    EXPECT_EQ(ps->GetParticles(parts), 6);
    EXPECT_NEAR(parts[0].remainingLifetime, 0.175f, 1e-4f); // not aged in the frame it was born
    // Local space: particles move with the object.
    o->GetTransform().SetPosition({0, 10, 0});
    EXPECT_NEAR(ps->WorldPosition(parts[0]).y, 10 + parts[0].position.y, 1e-4f);
    // Another 0.75 s takes the system past its duration of 0.5 and its last particles past their
    // 0.3 s of life, so it stops by itself, and reports it once.
    Frames(6, 0.125f);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_EQ(spy->stops, 1);
    EXPECT_EQ(ps->ParticleCount(), 0);
    // Emit works whatever the state; collisions reach both objects' listeners.
    ps->Emit(3);
    EXPECT_EQ(ps->ParticleCount(), 3);
    auto* wall = SceneObject::Create("Wall");
    auto* wallSpy = wall->AddComponent<StopSpy>();
    ps->ReportCollision(*wall, {{1, 2, 3}, {0, 1, 0}, {0, -1, 0}});
    std::vector<ParticleCollisionEvent> events;
    EXPECT_EQ(ps->GetCollisionEvents(*wall, events), 1);
    EXPECT_EQ(events[0].intersection, Vector3(1, 2, 3));
    EXPECT_EQ(spy->hits, 1);
    EXPECT_EQ(wallSpy->hits, 1);
    runtime.Step(0.02f);
    // Collision events last until the next step; a listener that wants them has to read them
    // before then.
    EXPECT_EQ(ps->GetCollisionEvents(*wall, events), 0);
}

// Colliding particles fall onto a floor of their mask and stop there, telling both objects; a floor
// of another layer lets them through.
TEST_F(RenderingTest, CollidingParticlesStopOnTheFloorsOfTheirMaskAndReportWhereTheyHit) {
    struct Row {
        int floorLayer;
        bool hits;
    };
    // The mask below holds layers 0 and 10, so layer 3 is the floor the drops must ignore.
    for (const Row row : {Row{0, true}, Row{10, true}, Row{3, false}}) {
        SCOPED_TRACE(row.floorLayer);
        auto* floor = SceneObject::Create("Floor");
        floor->SetLayer(row.floorLayer);
        // This puts the floor's top at y = 0, the height at which the hits are expected.
        floor->GetTransform().SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->SetSize({10, 1, 10});
        auto* floorSpy = floor->AddComponent<StopSpy>();
        auto* drops = SceneObject::Create("Drops");
        drops->GetTransform().SetPosition({0, 1, 0});
        auto* spy = drops->AddComponent<StopSpy>();
        auto* ps = drops->AddComponent<ParticleSystem>();
        ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
        ps->simulationSpace = SimulationSpace::World;
        ps->startSpeed = 0;
        // Much longer than the one second simulated, so a particle that disappears was ended by
        // its hit and not by age.
        ps->startLifetime = 5;
        ps->gravityModifier = 1;
        ps->collision = true;
        ps->collisionMask = (1u << 0) | (1u << 10);
        ps->Emit(2);
        int reported = 0;
        // Events are gathered after each step because the next one replaces them. The loop ends
        // once no particle is left, after the last hits have been counted.
        for (int i = 0; i < 60 && ps->ParticleCount() > 0; ++i) {
            runtime.Step(1.0f / 60.0f);
            std::vector<ParticleCollisionEvent> events;
            if (ps->GetCollisionEvents(*floor, events) > 0) {
                reported += static_cast<int>(events.size());
                EXPECT_NEAR(events[0].intersection.y, 0, 1e-3f);
                EXPECT_EQ(events[0].normal, Vector3(0, 1, 0));
                EXPECT_LT(events[0].velocity.y, 0) << "falling when it hit";
            }
        }
        EXPECT_EQ(reported, row.hits ? 2 : 0);
        EXPECT_EQ(spy->hits, row.hits ? 2 : 0);
        EXPECT_EQ(floorSpy->hits, row.hits ? 2 : 0);
        EXPECT_EQ(ps->ParticleCount(), row.hits ? 0 : 2) << "the hits die, the others fall on";
        // Both objects go, and a step passes, before the next row; a floor left behind could stop
        // the drops that are meant to fall through.
        Destroy(floor);
        Destroy(drops);
        runtime.Step(0.02f);
    }
}

TEST_F(RenderingTest, StopActionsDisableOrDestroyAndChildrenFollow) {
    auto* parent = SceneObject::Create("Fx");
    auto* ps = parent->AddComponent<ParticleSystem>();
    auto* child = SceneObject::Create("Smoke", parent)->AddComponent<ParticleSystem>();
    // Stop and Play without arguments reach the child systems too; passing false, as further down,
    // leaves the child playing.
    ps->Stop();
    EXPECT_FALSE(child->IsPlaying());
    ps->Play();
    EXPECT_TRUE(child->IsPlaying());
    ps->stopAction = ParticleStopAction::Disable;
    ps->Stop(false, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(child->IsPlaying());
    // The stop action is checked after a step, not right after Stop: the object is switched off
    // here, and destroyed in the later case.
    runtime.Step(0.02f);
    EXPECT_FALSE(parent->ActiveSelf());
    parent->SetActive(true);
    ps->stopAction = ParticleStopAction::Destroy;
    ps->Play();
    ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    // A Ref turns empty when its object is destroyed, which the raw pointer could not show.
    Ref<SceneObject> ref(parent);
    runtime.Step(0.02f);
    EXPECT_FALSE(ref);
}

TEST_F(RenderingTest, FogVisibilityByMode) {
    auto& s = RenderSettings::Get();
    // With fog off everything is fully visible, whatever the distance.
    EXPECT_FLOAT_EQ(RenderSettings::FogVisibility(100), 1);
    s.fog = true;
    s.fogMode = FogMode::Linear;
    s.fogStartDistance = 10;
    s.fogEndDistance = 30;
    // Linear fog gives (30 - 20) / (30 - 10) = 0.5. At 50 the same formula would give -1, which is
    // held at 0.
    EXPECT_FLOAT_EQ(RenderSettings::FogVisibility(20), 0.5f);
    EXPECT_FLOAT_EQ(RenderSettings::FogVisibility(50), 0);
    s.fogMode = FogMode::Exponential;
    s.fogDensity = 0.1f;
    // Density times distance is 0.1 * 10 = 1, hence exp(-1), about 0.37.
    EXPECT_NEAR(RenderSettings::FogVisibility(10), std::exp(-1.0f), 1e-6f);
}

} // namespace
