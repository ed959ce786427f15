/*
 * Checks what the tween modules do to their targets: blend shapes, colours, paths, positions,
 * rotations, scales and timelines. Most tests take a module from its pool, add it to an unpushed
 * tween and step that tween by hand, so progress is exact and no engine frame is involved. Adding
 * the module is the moment it captures its start, so the target's state has to be set up before
 * the add, and changes made afterwards show whether the start was really captured. Tweens mostly
 * last one second, which makes the step in seconds equal to the progress. Modules that no tween
 * takes over are disposed by hand so that they return to their pool.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "Engine/Curves/CatmullRomPath.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Reflection/Serializer.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Easing/Easing.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/BlendShapeModule.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/ColorModule.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/PathModule.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/PositionModule.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/RotationModule.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/ScaleModule.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/TimelineModule.h"
#include "TweeningTestSupport.h"

namespace TweeningTests {
namespace {

using Engine::Color;
using Engine::Space;
using Engine::Vector3;

// Compares by distance, so the error over the three coordinates together must stay below 0.001.
MATCHER_P(Near3, expected, "") {
    return glm::length(arg - expected) < 1e-3f;
}
// Compares channel by channel, alpha included, so a fade that gets only the colour right does not
// match.
MATCHER_P(NearColor, expected, "") {
    return std::abs(arg.r - expected.r) < 1e-3f && std::abs(arg.g - expected.g) < 1e-3f &&
           std::abs(arg.b - expected.b) < 1e-3f && std::abs(arg.a - expected.a) < 1e-3f;
}
// Same rotation (either sign of the quaternion).
MATCHER_P(SameRotation, expected, "") {
    // For unit quaternions the dot product is the cosine of half the angle between them, so 1 or
    // -1 means the same rotation. The tolerance lets through roughly 1.6 degrees.
    return std::abs(std::abs(glm::dot(arg, expected)) - 1.0f) < 1e-4f;
}

// Builds targets and steps tweens directly. The returned handle has to stay in scope while
// stepping, because its own hold is what keeps an unpushed tween alive.
class ModuleKindTest : public TweenTest {
protected:
    Engine::Transform& Object(const char* name, Vector3 position = Vector3(0)) {
        auto* o = Engine::SceneObject::Create(name);
        o->GetTransform().SetPosition(position);
        return o->GetTransform();
    }
    // A tween of one second with the module added (so activated) but not pushed.
    static TweenHandle With(ITweenModule* module, float duration = 1) {
        TweenHandle handle = Tween::Create(duration);
        handle.AddModule(module);
        return handle;
    }
    // Passes the same time for both arguments of Update. Value is null once the tween is gone, so
    // this is for live handles only.
    static void Step(TweenHandle& handle, float dt) { handle.Value()->Update(dt, dt); }
};

// Released modules of every kind rest in the state of a new one, and a second release is refused.
template <typename T>
void ExpectPooling(T* configured) {
    // Compares the registered fields, written out as JSON, with the type's defaults, so a newly
    // registered field is covered without a change here.
    const Engine::TypeInfo& type = Engine::TypeOf<T>();
    Engine::WriteContext ctx;
    nlohmann::json before = nlohmann::json::object();
    Engine::Detail::WriteFieldsOf(type, configured, before, ctx);
    // If the module already matched the defaults, the comparison after the release would prove
    // nothing.
    EXPECT_NE(before, type.Defaults()) << type.Name() << ": the case should configure something";
    const int inactive = T::Pool().CountInactive();
    // The pool keeps the released object, which is why the pointer can still be read below.
    configured->Dispose();
    EXPECT_EQ(T::Pool().CountInactive(), inactive + 1);
    nlohmann::json after = nlohmann::json::object();
    Engine::Detail::WriteFieldsOf(type, configured, after, ctx);
    EXPECT_EQ(after, type.Defaults()) << type.Name();
    // The refused release must also leave the count alone; an instance listed twice could be
    // handed to two owners.
    EXPECT_THROW(T::ReleaseInstance(configured), Engine::InvalidOperationError) << type.Name();
    EXPECT_EQ(T::Pool().CountInactive(), inactive + 1);
    // The next request has to return this very instance. It is released again so the pool ends up
    // as it was after the first release.
    EXPECT_EQ(T::GetInstance(), configured) << type.Name() << ": reused";
    T::ReleaseInstance(configured);
}

// Runs the pooling check on the seven module kinds, with arguments that differ from the defaults
// as the check demands. One object carries the body, the path and the canvas group; the skinned
// renderer sits on another.
TEST_F(ModuleKindTest, EveryKindIsResetOnReleaseAndRefusesADoubleRelease) {
    Engine::Transform& t = Object("t");
    auto* body = t.Owner().AddComponent<Engine::Rigidbody>();
    auto* path = t.Owner().AddComponent<Engine::CatmullRomPath>();
    auto* skinned = Object("s").Owner().AddComponent<Engine::SkinnedMeshRenderer>();
    auto* group = t.Owner().AddComponent<Engine::CanvasGroup>();
    ExpectPooling(BlendShapeModule::Get(skinned, 2, 40));
    ExpectPooling(ColorModule::Get(*group, 0.5f));
    ExpectPooling(PathModule::Get(path, true));
    ExpectPooling(PositionModule::Get(*body, Vector3(1, 2, 3), Space::Self, true, true));
    ExpectPooling(RotationModule::Get(t, Vector3(0, 90, 0), Space::Self, false, true));
    ExpectPooling(ScaleModule::Get(t, 2.0f, true, Axis::X));
    ExpectPooling(TimelineModule::Get({{0.5f, [] {}}}));
}

// --- Blend shapes

TEST_F(ModuleKindTest, BlendShapeTargetsAreClampedToTheWeightRange) {
    struct Case {
        float asked, stored;
    };
    for (const Case c : {Case{150, 100}, Case{-5, 0}, Case{42, 42}}) {
        // Clamping happens while the module is built, so no renderer is needed: 150 is stored as
        // 100, -5 as 0, and 42 is kept.
        BlendShapeModule* m = BlendShapeModule::Get(nullptr, 0, c.asked);
        EXPECT_FLOAT_EQ(m->TargetValue(), c.stored) << c.asked;
        m->Dispose();
    }
}

TEST_F(ModuleKindTest, BlendShapeStartsWhereTheWeightWasWhenAddedAndClampsProgress) {
    auto* mesh = runtime.Assets().Create<Engine::Mesh>("face");
    mesh->AddBlendShape("smile");
    mesh->AddBlendShape("blink");
    auto* renderer = Object("head").Owner().AddComponent<Engine::SkinnedMeshRenderer>();
    renderer->SetSharedMesh(mesh);
    // Only the second shape gets a weight, so writing to the wrong index would show up in the
    // check of index 0.
    renderer->SetBlendShapeWeight(1, 20);
    TweenHandle handle = With(BlendShapeModule::Get(renderer, 1, 150));
    renderer->SetBlendShapeWeight(1, 70); // after the add: not the start
    Step(handle, 0.5f);
    EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(1), 60); // 20 + 0.5 * (100 - 20)
    EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(0), 0);
    handle.Value()->Stop();
    // An overshooting ease still ends at the target.
    auto* module = BlendShapeModule::Get(renderer, 1, 50);
    TweenHandle overshoot = With(module);
    // Calls the module directly with a progress above 1. The weight is 60 when this module is
    // added, so without the clamp it would reach 60 + 1.4 * (50 - 60) = 46.
    module->OnUpdate(1.4f);
    EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(1), 50);
}

// --- Colours

class ColorModuleTest : public ModuleKindTest {
protected:
    // Sets known starting colours: the main colour is blue and the tint green, both opaque. Both
    // renderer slots share one material, so a test can tell a change to a single slot from a
    // change to the shared material.
    ColorModuleTest() {
        shader = runtime.Assets().Create<Engine::Shader>("Lit");
        shader->AddProperty({Engine::Material::MainColor, Engine::ShaderPropertyType::Color});
        shader->AddProperty({"_Tint", Engine::ShaderPropertyType::Color});
        material = Engine::Material::Create(shader, "Paint");
        material->SetMainColor(Color(0, 0, 1, 1));
        material->SetColor("_Tint", Color(0, 1, 0, 1));
        renderer = Object("box").Owner().AddComponent<Engine::MeshRenderer>();
        renderer->SetSharedMaterials({material, material});
        graphic = Object("image").Owner().AddComponent<Engine::Image>();
        graphic->SetColor(Color(0, 0, 1, 1));
        group = Object("panel").Owner().AddComponent<Engine::CanvasGroup>();
        group->SetAlpha(1);
    }
    Engine::Shader* shader = nullptr;
    Engine::Material* material = nullptr;
    Engine::MeshRenderer* renderer = nullptr;
    Engine::Image* graphic = nullptr;
    Engine::CanvasGroup* group = nullptr;
};

TEST_F(ColorModuleTest, EachTargetTypeFadesFromItsColourWhenAdded) {
    // The target has alpha 0, so the fade covers alpha as well as colour. Halfway from opaque blue
    // that gives (0.5, 0, 0.5, 0.5).
    const Color red(1, 0, 0, 0);
    const Color half(0.5f, 0, 0.5f, 0.5f);
    struct Case {
        const char* name;
        // Making and reading are deferred, so the module is built only after the loop has restored
        // the starting colours, and the result is read after the step.
        std::function<ColorModule*()> make;
        std::function<Color()> read;
        Color expected;
    };
    // The named block fades the green tint, so its halfway colour is (0.5, 0.5, 0, 0.5). The
    // alpha-only case keeps the blue and brings just alpha down to 0.5.
    const std::vector<Case> cases = {
        {"Graphic", [&] { return ColorModule::Get(*graphic, red); }, [&] { return graphic->GetColor(); },
         half},
        {"Material", [&] { return ColorModule::Get(*material, red); },
         [&] { return material->MainColorValue(); }, half},
        {"Renderer", [&] { return ColorModule::Get(*renderer, red); },
         [&] { return renderer->GetMaterial()->MainColorValue(); }, half},
        {"PropertyBlock", [&] { return ColorModule::Get(*renderer, red, "", 1); },
         [&] { return renderer->EffectiveColor(1, "_Color"); }, half},
        {"PropertyBlockNamed", [&] { return ColorModule::Get(*renderer, red, "_Tint", 1); },
         [&] { return renderer->EffectiveColor(1, "_Tint"); }, Color(0.5f, 0.5f, 0, 0.5f)},
        {"AlphaOnly", [&] { return ColorModule::Get(*graphic, red, true); },
         [&] { return graphic->GetColor(); }, Color(0, 0, 1, 0.5f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        graphic->SetColor(Color(0, 0, 1, 1));
        material->SetMainColor(Color(0, 0, 1, 1));
        // Once the Renderer case has run, the renderer shows a material of its own, which has to
        // be put back to blue as well as the shared one.
        if (renderer->GetMaterial()) {
            renderer->GetMaterial()->SetMainColor(Color(0, 0, 1, 1));
        }
        // Clears the block left in slot 1. Otherwise the next block case would start from the
        // previous result instead of the material's colour.
        renderer->SetPropertyOverrides({}, 1);
        TweenHandle handle = With(c.make());
        Step(handle, 0.5f);
        EXPECT_THAT(c.read(), NearColor(c.expected));
    }
    // The renderer's own material changed, the shared one did not.
    EXPECT_NE(renderer->GetMaterial(), material);
}

TEST_F(ColorModuleTest, CanvasGroupsChangeOnlyTheirAlphaWhateverTheFlag) {
    // The alpha-only flag is passed as false here, yet the module must report true, since a canvas
    // group has no colour to change.
    ColorModule* module = ColorModule::Get(Color(1, 1, 1, 0), nullptr, ColorModule::TargetType::CanvasGroup,
                                           false, group, nullptr, nullptr, nullptr, 0, {});
    TweenHandle handle = With(module);
    EXPECT_TRUE(module->ModifyOnlyAlpha());
    // Only alpha is taken from the group; the other channels of the start stay 0.
    EXPECT_THAT(module->From(), NearColor(Color(0, 0, 0, 1)));
    Step(handle, 0.25f);
    // Alpha goes from 1 towards 0, so a quarter of the way is 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(group->Alpha(), 0.75f);
}

TEST_F(ColorModuleTest, GradientsAndOverridesDecideTheColour) {
    const Engine::Gradient gradient = Engine::Gradient::Between(Color(1, 0, 0, 1), Color(0, 1, 0, 1));
    // With a gradient the colour is the gradient's value at the current progress, so the blue the
    // graphic had before plays no part.
    TweenHandle byGradient = With(ColorModule::Get(*graphic, gradient));
    Step(byGradient, 0.5f);
    EXPECT_THAT(graphic->GetColor(), NearColor(gradient.Evaluate(0.5f)));

    // An override colour replaces the module's own when the module is activated.
    ColorModule* overridden = ColorModule::Get(*graphic, Color(1, 0, 0, 1));
    // The flag only turns the override on; the colour itself is filled in below through the
    // registered field.
    overridden->SetOverrideColor(true);
    nlohmann::json fields = {{"_colorOverride", {1, 1, 0, 1}}};
    Engine::ReadContext ctx;
    Engine::Detail::ReadFieldsOf(Engine::TypeOf<ColorModule>(), overridden, fields, ctx);
    graphic->SetColor(Color(0, 0, 0, 1));
    TweenHandle handle = With(overridden);
    // The target was built as red and is yellow once the module has been added, so the swap
    // happens on activation and not on the first update.
    EXPECT_THAT(overridden->To(), NearColor(Color(1, 1, 0, 1)));
    Step(handle, 1);
    EXPECT_THAT(graphic->GetColor(), NearColor(Color(1, 1, 0, 1)));
}

TEST_F(ColorModuleTest, PropertyBlocksKeepTheSlotsOtherValuesAndReadTheBlockFirst) {
    Engine::PropertyOverrides slot;
    // An unrelated value in the same slot: a module that replaced the block instead of editing it
    // would lose this.
    slot.SetFloat("_Glow", 3);
    slot.SetColor("_Color", Color(1, 1, 1, 1));
    renderer->SetPropertyOverrides(slot, 0);
    // No slot is named, so the module works on slot 0, the one just filled.
    ColorModule* module = ColorModule::Get(*renderer, Color(0, 0, 0, 1), "_Color");
    TweenHandle handle = With(module);
    EXPECT_THAT(module->From(), NearColor(Color(1, 1, 1, 1))); // the slot's block, not the material's blue
    Step(handle, 0.5f);
    Engine::PropertyOverrides now;
    ASSERT_TRUE(renderer->GetPropertyOverrides(now, 0));
    EXPECT_FLOAT_EQ(now.GetFloat("_Glow"), 3);
    // Halfway from white to black, with alpha 1 at both ends.
    EXPECT_THAT(now.GetColor("_Color"), NearColor(Color(0.5f, 0.5f, 0.5f, 1)));
    // Slot 1 has no block: the start is the shared material's colour.
    ColorModule* second = ColorModule::Get(*renderer, Color(0, 0, 0, 1), "_Color", 1);
    TweenHandle other = With(second);
    EXPECT_THAT(second->From(), NearColor(Color(0, 0, 1, 1)));
    // Released, the module's block is empty again.
    handle.Value()->Dispose();
    EXPECT_TRUE(module->PropertyBlock().IsEmpty());
}

TEST_F(ColorModuleTest, MissingTargetsAreLeftAlone) {
    // Asks for a property block with no renderer to hold it, and for slot 3.
    ColorModule* module = ColorModule::Get(Color(1, 0, 0, 1), nullptr, ColorModule::TargetType::PropertyBlock,
                                           false, nullptr, nullptr, nullptr, nullptr, 3, {});
    TweenHandle handle = With(module);
    EXPECT_NO_THROW(Step(handle, 0.5f));
    // The property id still settles on the main colour although there is no renderer to ask.
    EXPECT_EQ(module->ColorPropertyId(), Engine::Shader::PropertyToId("_Color"));
}

// --- Paths

TEST_F(ModuleKindTest, PathModuleMovesItsTargetAlongThePathInWorldSpace) {
    // The holder is moved along z so that path points, which are local to it, differ from world
    // positions.
    Engine::Transform& holder = Object("path", Vector3(0, 0, 10));
    auto* path = holder.Owner().AddComponent<Engine::CatmullRomPath>();
    path->SetPoints({Vector3(0, 0, 0), Vector3(4, 0, 0), Vector3(8, 0, 0)});
    Engine::Transform& mover = Object("mover");
    PathModule* module = PathModule::Get(path, true);
    module->SetTarget(&mover);
    TweenHandle handle = With(module);
    Step(handle, 0.5f);
    // Halfway is the middle point (4, 0, 0), plus the holder's offset of 10 along z.
    EXPECT_THAT(mover.Position(), Near3(Vector3(4, 0, 10)));
    // The path runs along x, and the module was built with its flag set to true, so the mover
    // faces that way.
    EXPECT_THAT(mover.Forward(), Near3(Vector3(1, 0, 0)));
    Step(handle, 0.5f);
    EXPECT_THAT(mover.Position(), Near3(Vector3(8, 0, 10)));
}

TEST_F(ModuleKindTest, PathModuleWithoutTargetDoesNothingAndPooledOnesForgetTheirTarget) {
    auto* path = Object("path").Owner().AddComponent<Engine::CatmullRomPath>();
    path->SetPoints({Vector3(0), Vector3(1, 0, 0)});
    Engine::Transform& mover = Object("mover", Vector3(5, 5, 5));
    PathModule* module = PathModule::Get(path, false);
    module->SetTarget(&mover);
    module->Dispose();
    PathModule* again = PathModule::Get(path, false);
    // Has to be the same instance; a fresh one would have no target anyway and the next check
    // would prove nothing.
    ASSERT_EQ(again, module);
    EXPECT_EQ(again->Target(), nullptr);
    TweenHandle handle = With(again);
    Step(handle, 1);
    // The whole tween runs, yet the object the module used to drive stays where it was.
    EXPECT_THAT(mover.Position(), Near3(Vector3(5, 5, 5)));
}

// --- Transforms: the start is where the target was when the module was added.

TEST_F(ModuleKindTest, TransformModulesStartWhereTheTargetWasWhenAdded) {
    // The values set here are the starts that count; the far-off ones set after the adds must be
    // ignored.
    Engine::Transform& t = Object("t", Vector3(2, 0, 0));
    t.SetLocalScale(Vector3(2));
    TweenHandle handle = Tween::Create(1);
    handle.AddModule(PositionModule::Get(t, Vector3(4, 0, 0)));
    handle.AddModule(RotationModule::Get(t, Vector3(0, 90, 0)));
    handle.AddModule(ScaleModule::Get(t, 4.0f));
    t.SetPosition(Vector3(100, 0, 0));
    t.SetEulerAngles(Vector3(0, -90, 0));
    t.SetLocalScale(Vector3(100));
    Step(handle, 0.5f);
    // Halfway from 2 to 4. Starting from the later 100 would give 52.
    EXPECT_THAT(t.Position(), Near3(Vector3(3, 0, 0)));
    // Halfway from 0 to 90 degrees. Starting from the later -90 would give 0.
    EXPECT_THAT(t.Rotation(), SameRotation(Engine::EulerDegrees(Vector3(0, 45, 0))));
    EXPECT_THAT(t.LocalScale(), Near3(Vector3(3)));
}

// --- Positions

TEST_F(ModuleKindTest, RelativePositionsAccumulateOverRepeatLoops) {
    Engine::Transform& t = Object("t", Vector3(1, 0, 0));
    TweenHandle handle = Tween::Create(1);
    handle.SetLoopType(LoopType::Repeat).SetMaxLoopCount(3);
    // The last flag makes the vector an offset from the start instead of a destination.
    handle.AddModule(PositionModule::Get(t, Vector3(0, 1, 0), Space::World, false, true));
    for (int i = 0; i < 3; ++i) {
        Step(handle, 1);
    }
    EXPECT_TRUE(handle.Value()->Stopped());
    // Three loops add 1 to y each time, giving 3. If every loop restarted from the first position,
    // y would end at 1.
    EXPECT_THAT(t.Position(), Near3(Vector3(1, 3, 0)));
}

TEST_F(ModuleKindTest, AxisConstraintsKeepTheFlaggedCoordinates) {
    struct Case {
        Axis constraints;
        Vector3 expected;
    };
    // A flagged axis is frozen, not moved: with X and Z flagged, going from (1, 2, 3) to (5, 6, 7)
    // changes only y and ends at (1, 6, 3).
    for (const Case c : {Case{Axis::X | Axis::Z, Vector3(1, 6, 3)}, Case{Axis::None, Vector3(5, 6, 7)},
                         Case{Axis::Y, Vector3(5, 2, 7)}}) {
        // A new object for each case, so that no case starts where the last one ended.
        Engine::Transform& t = Object("t", Vector3(1, 2, 3));
        TweenHandle handle =
            With(PositionModule::Get(t, Vector3(5, 6, 7), Space::World, false, false, c.constraints));
        Step(handle, 1);
        EXPECT_THAT(t.Position(), Near3(c.expected)) << static_cast<int>(c.constraints);
    }
}

TEST_F(ModuleKindTest, PositionSpacesAndSources) {
    Engine::Transform& parent = Object("parent", Vector3(10, 0, 0));
    Engine::Transform& child = Object("child");
    child.SetParent(&parent, false);
    child.SetLocalPosition(Vector3(1, 0, 0));
    // Self space moves the local position.
    TweenHandle local = With(PositionModule::Get(child, Vector3(3, 0, 0), Space::Self));
    Step(local, 1);
    EXPECT_THAT(child.LocalPosition(), Near3(Vector3(3, 0, 0)));
    // The parent's offset of 10 plus the local 3.
    EXPECT_THAT(child.Position(), Near3(Vector3(13, 0, 0)));

    // A source is followed while it moves.
    Engine::Transform& mover = Object("mover");
    Engine::Transform& goal = Object("goal", Vector3(0, 4, 0));
    // The goal is read again on each update while the start stays fixed. Halfway to y = 4 is 2;
    // after the goal moves to 8, full progress lands on 8.
    TweenHandle follow = With(PositionModule::Get(mover, PositionAggregator::FromTransform(goal)));
    Step(follow, 0.5f);
    EXPECT_THAT(mover.Position(), Near3(Vector3(0, 2, 0)));
    goal.SetPosition(Vector3(0, 8, 0));
    Step(follow, 0.5f);
    EXPECT_THAT(mover.Position(), Near3(Vector3(0, 8, 0)));
}

TEST_F(ModuleKindTest, PositionSlerpSwingsRoundTheOrigin) {
    Engine::Transform& t = Object("t", Vector3(2, 0, 0));
    // The two positions are a quarter turn apart as seen from the origin. Halfway the direction
    // has turned 45 degrees and the length is 3, so x and z are both about 2.12. A straight line
    // would pass through (1, 0, 2).
    TweenHandle handle = With(PositionModule::Get(t, Vector3(0, 0, 4), Space::World, true));
    Step(handle, 0.5f);
    const float r = 3; // length halfway between 2 and 4
    EXPECT_THAT(t.Position(), Near3(Vector3(r * std::sqrt(0.5f), 0, r * std::sqrt(0.5f))));
}

// Built in code with a position, then copied: the copy goes where the original goes, not to the
// origin that its own (unset) vector names.
TEST_F(ModuleKindTest, CopiesOfCodeBuiltPositionAndRotationModulesKeepTheirSource) {
    Engine::Transform& a = Object("a");
    Engine::Transform& goal = Object("goal", Vector3(0, 0, 7));
    PositionModule* original = PositionModule::Get(a, Vector3(5, 0, 0));
    // The copy goes to the tween, while the original is never added and has to be disposed at the
    // end.
    TweenHandle byCopy = With(original->CopyPooled());
    Step(byCopy, 1);
    EXPECT_THAT(a.Position(), Near3(Vector3(5, 0, 0)));

    Engine::Transform& b = Object("b");
    PositionModule* following = PositionModule::Get(b, goal);
    // A free copy belongs to its unique_ptr and not to the pool, so it is not disposed below.
    // Making a pooled copy from it checks that the source survives two copies in a row.
    std::unique_ptr<ITweenModule> freeCopy = following->Copy();
    TweenHandle byFreeCopy = With(freeCopy->CopyPooled());
    Step(byFreeCopy, 1);
    EXPECT_THAT(b.Position(), Near3(Vector3(0, 0, 7)));

    Engine::Transform& c = Object("c");
    RotationModule* turning = RotationModule::Get(c, Vector3(0, 90, 0));
    TweenHandle turnCopy = With(turning->CopyPooled());
    Step(turnCopy, 1);
    EXPECT_THAT(c.Rotation(), SameRotation(Engine::EulerDegrees(Vector3(0, 90, 0))));

    // Templates without an aggregator still use their own vector.
    PositionModule* blank = PositionModule::GetInstance();
    auto* fromTemplate = static_cast<PositionModule*>(blank->CopyPooled());
    EXPECT_FALSE(fromTemplate->AggregatorDefined());
    blank->Dispose();
    fromTemplate->Dispose();
    // No tween ever took these three, so they are returned to the pool by hand.
    original->Dispose();
    following->Dispose();
    turning->Dispose();
}

TEST_F(ModuleKindTest, RigidBodyTargetsMoveKinematicallyInTheParentsSpace) {
    Engine::Transform& parent = Object("parent", Vector3(0, 10, 0));
    Engine::Transform& t = Object("body");
    t.SetParent(&parent, false);
    auto* body = t.Owner().AddComponent<Engine::Rigidbody>();
    // A kinematic body without gravity is moved by the tween alone, so nothing else disturbs the
    // final position.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    TweenHandle handle = Tween::Create(1);
    handle.AddModule(PositionModule::Get(*body, Vector3(2, 0, 0), Space::Self));
    // Goes through the engine instead of Step. Sixty frames of 0.02 make 1.2 seconds, enough to
    // finish the one-second tween.
    handle.Push(UpdateType::Update);
    Frames(60, 0.02f);
    // The local target (2, 0, 0) seen under a parent raised by 10.
    EXPECT_THAT(t.Position(), Near3(Vector3(2, 10, 0)));
}

// --- Rotations

TEST_F(ModuleKindTest, RotationModes) {
    struct Case {
        const char* name;
        bool slerp, relative;
        Vector3 start, angles;
        Vector3 halfway; // Euler angles at 0.5
    };
    // In the relative case the start of 10 plus 150 gives 160. Taking the short way to the same
    // end rotation would turn by -60 and be at -20 halfway.
    const std::vector<Case> cases = {
        {"AbsoluteSlerp", true, false, Vector3(0), Vector3(0, 90, 0), Vector3(0, 45, 0)},
        {"AbsoluteLerp", false, false, Vector3(0), Vector3(0, 90, 0), Vector3(0, 45, 0)},
        // Relative angles may turn past half a circle: 300 degrees, halfway at 150.
        {"RelativeLerp", false, true, Vector3(0, 10, 0), Vector3(0, 300, 0), Vector3(0, 160, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Transform& t = Object("t");
        t.SetEulerAngles(c.start);
        TweenHandle handle = With(RotationModule::Get(t, c.angles, Space::World, c.slerp, c.relative));
        Step(handle, 0.5f);
        EXPECT_THAT(t.Rotation(), SameRotation(Engine::EulerDegrees(c.halfway)));
    }
}

TEST_F(ModuleKindTest, RotationInSelfSpaceAndFromASource) {
    Engine::Transform& parent = Object("parent");
    parent.SetEulerAngles(Vector3(0, 90, 0));
    Engine::Transform& child = Object("child");
    child.SetParent(&parent, false);
    TweenHandle local = With(RotationModule::Get(child, Vector3(90, 0, 0), Space::Self));
    Step(local, 1);
    // Compares the local rotation, so the parent's quarter turn must not show up in it.
    EXPECT_THAT(child.LocalRotation(), SameRotation(Engine::EulerDegrees(Vector3(90, 0, 0))));

    Engine::Transform& source = Object("source");
    source.SetEulerAngles(Vector3(0, 0, 60));
    Engine::Transform& t = Object("t");
    RotationModule* module = RotationModule::GetInstance();
    // The module's own angles are zero, so a result of 60 degrees can come only from the source.
    nlohmann::json fields = {{"_eulerAngles", {0, 0, 0}}};
    Engine::ReadContext ctx;
    Engine::Detail::ReadFieldsOf(Engine::TypeOf<RotationModule>(), module, fields, ctx);
    // Bindings are filled the way a blackboard fills them: through the registered fields.
    const Engine::TypeInfo& type = Engine::TypeOf<RotationModule>();
    // Fields are found by their registered names, so the strings have to match those exactly, the
    // odd spelling of the target's name included.
    type.FindField("_rotationSource")->As<Engine::Ref<Engine::Transform>>(module)->Reset(&source);
    type.FindField("_transfromTarget")->As<Engine::Ref<Engine::Transform>>(module)->Reset(&t);
    TweenHandle handle = With(module);
    // Adding the module has already read the source's angles.
    EXPECT_THAT(module->EulerAngles(), Near3(Vector3(0, 0, 60)));
    Step(handle, 1);
    EXPECT_THAT(t.Rotation(), SameRotation(source.Rotation()));
}

// --- Scale

TEST_F(ModuleKindTest, ScaleModes) {
    struct Case {
        const char* name;
        bool relative;
        Axis constraints;
        Vector3 expected;
    };
    // From a scale of 1, the absolute case ends at 3 and the relative one at 1 + 3 = 4. With Z
    // flagged, z keeps its 1.
    const std::vector<Case> cases = {
        {"Absolute", false, Axis::None, Vector3(3, 3, 3)},
        {"Relative", true, Axis::None, Vector3(4, 4, 4)},
        {"ConstrainedZ", false, Axis::Z, Vector3(3, 3, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Transform& t = Object("t");
        t.SetLocalScale(Vector3(1));
        TweenHandle handle = With(ScaleModule::Get(t.Owner(), 3.0f, c.relative, c.constraints));
        Step(handle, 1);
        EXPECT_THAT(t.LocalScale(), Near3(c.expected));
    }
}

// --- Timeline

TEST_F(ModuleKindTest, TimelineFiresLaterEventsFirstAndEachOnce) {
    // Declared before the handle, so it outlives the tween whose callbacks write to it.
    std::vector<std::string> fired;
    TweenHandle handle = Tween::Create(1);
    handle.SetLoopType(LoopType::Repeat).SetMaxLoopCount(2);
    handle.AddModule(TimelineModule::Get(
        {{0.2f, [&] { fired.push_back("0.2"); }}, {0.5f, [&] { fired.push_back("0.5"); }}}));
    // One step passes both times at once, which is what makes the firing order visible.
    Step(handle, 0.6f);
    EXPECT_EQ(fired, (std::vector<std::string>{"0.5", "0.2"}));
    Step(handle, 0.6f); // into the second loop
    Step(handle, 0.6f);
    // The last step takes the second loop past both times again, yet nothing fires twice: the
    // events are not rearmed by a new loop.
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(ModuleKindTest, TimelineResetFiresWhatTheRawProgressHasReached) {
    std::vector<float> fired;
    TweenHandle handle = Tween::Create(1);
    handle.SetEase(&Easing::Quadratic::In);
    TimelineModule* module =
        TimelineModule::Get({{0.0f, [&] { fired.push_back(0); }}, {0.5f, [&] { fired.push_back(0.5f); }}});
    handle.AddModule(module);
    // Progress is still 0, so the event at 0 fires and the one at 0.5 stays pending.
    handle.Value()->ResetValues();
    EXPECT_EQ(fired, std::vector<float>{0});
    // Raw progress, not eased: at a raw 0.5 the quadratic ease gives 0.25, the event still fires.
    Step(handle, 0.5f);
    EXPECT_EQ(fired, (std::vector<float>{0, 0.5f}));
    // Fired events leave the pending list, so it is empty once both have run.
    EXPECT_EQ(module->PendingCount(), 0u);
}

TEST_F(ModuleKindTest, TimelineResponseMayStopItsTween) {
    int fired = 0;
    TweenHandle handle = Tween::Create(1);
    // A plain pointer for the callback to use; it stays valid because the handle holds the
    // unpushed tween until the test ends.
    auto* tween = static_cast<Tween*>(handle.Value());
    handle.AddModule(TimelineModule::Get({{0.1f,
                                           [&] {
                                               ++fired;
                                               // Stops the tween while the module is still working
                                               // through its due events.
                                               tween->Stop();
                                           }},
                                          {0.1f, [&] { ++fired; }}}));
    Step(handle, 0.5f);
    // Both events are due at 0.1, so the stop must not cut off the one still waiting in the same
    // update.
    EXPECT_EQ(fired, 2);
    EXPECT_TRUE(tween->Stopped());
}

} // namespace
} // namespace TweeningTests
