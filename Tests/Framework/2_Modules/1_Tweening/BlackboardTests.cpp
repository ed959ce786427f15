/*
 * Checks how blackboard values find their way into tween modules. A module kind's bindings are
 * resolved by name into usages, a modules cache keeps them for each module of a tween, and
 * creating a tween clones the template modules and fills the clones from the blackboard passed in.
 * Bad bindings are logged and skipped while the rest of the module is still built. The inline
 * tween tests cover the side that supplies the templates: defaults, copying, the enabled flag and
 * reading modules from JSON by their type name.
 */
#include <string>
#include <vector>

#include "Engine/Curves/CatmullRomPath.h"
#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Blackboard/Blackboard.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Blackboard/TweenModulesCache.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Data/InlineTween.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Data/TweenObject.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Data/TweenSequenceObject.h"
#include "RunnerTestSupport.h"

namespace TweeningTests {
namespace {

TEST(BlackboardTest, FieldsKeepTheirIndexesAndDefaults) {
    // The position in this list is the field index that usages report, for example transformTarget
    // at 5 and color at 17. Inserting or moving a field shifts the indexes after it, so this list
    // and the numbers in the usage test must change together.
    const std::vector<std::string> expected = {"anyObject1",      "anyObject2",    "anyObject3",
                                               "anyObject4",      "link",          "transformTarget",
                                               "rigidbodyTarget", "graphicTarget", "canvasGroupTarget",
                                               "rendererTarget",  "path",          "materialIndex",
                                               "propertyPath",    "space",         "scale",
                                               "alpha",           "position",      "color",
                                               "gradient",        "useSlerp",      "eulerAngles",
                                               "positionSource",  "rotationSource"};
    Blackboard::CacheFields();
    const auto& fields = Blackboard::BlackboardFields();
    // A fatal size check comes first, because the loop below indexes both lists up to the expected
    // length.
    ASSERT_EQ(fields.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(fields[i]->name, expected[i]) << "index " << i;
    }

    const Blackboard b;
    EXPECT_FALSE(b.anyObject1.WasAssigned());
    EXPECT_FALSE(b.transformTarget.WasAssigned());
    EXPECT_EQ(b.materialIndex, 0);
    EXPECT_EQ(b.propertyPath, "_Color");
    EXPECT_EQ(b.space, Engine::Space::Self);
    EXPECT_EQ(b.scale, Engine::Vector3(1, 1, 1));
    EXPECT_FLOAT_EQ(b.alpha, 1);
    EXPECT_EQ(b.position, Engine::Vector3(0, 0, 0));
    EXPECT_EQ(b.color, Engine::Color(1, 1, 1, 1));
    EXPECT_FALSE(b.useSlerp);
    EXPECT_EQ(b.eulerAngles, Engine::Vector3(0, 0, 0));
}

TEST(BlackboardTest, UsagesFollowTheKindsDeclarationOrder) {
    const auto usages = Blackboard::GetUsages(Engine::TypeOf<ProbeModule>());
    ASSERT_EQ(usages.size(), 3u);
    // Usages come in the order of the module's own fields, not in blackboard order: the indexes
    // here run 5, 17, 9.
    EXPECT_EQ(usages[0].targetField->name, "_target");
    EXPECT_EQ(usages[0].blackboardField->name, "transformTarget");
    EXPECT_EQ(usages[0].blackboardFieldIndex, 5);
    EXPECT_EQ(usages[0].attribute.DisplayIf, "showTarget");
    EXPECT_EQ(usages[1].targetField->name, "_tint");
    EXPECT_EQ(usages[1].blackboardFieldIndex, 17);
    // A binding without a display condition leaves this string empty, and such a usage stays
    // visible whatever the module's state.
    EXPECT_TRUE(usages[1].attribute.DisplayIf.empty());
    EXPECT_EQ(usages[2].blackboardFieldIndex, 9);
    EXPECT_EQ(usages[2].attribute.ObjectType, "Engine.SkinnedMeshRenderer");

    // A kind without bindings (or an unregistered one, as code-made value modules are) has none.
    EXPECT_TRUE(Blackboard::GetUsages(Engine::TypeOf<ValueModule<float>>()).empty());
    // Passing the same kind twice gives 3 + 3 = 6 usages, so entries are listed per module and
    // duplicates are not merged.
    const Engine::TypeInfo* both[] = {&Engine::TypeOf<ProbeModule>(), &Engine::TypeOf<ProbeModule>()};
    EXPECT_EQ(Blackboard::GetUsages(std::span<const Engine::TypeInfo* const>(both)).size(), 6u);

    BindBlackboardFieldAttribute attribute{"color", "flag", "", "", ""};
    // The tags carry only the parts that are filled in: the three empty strings of the attribute
    // produce none.
    EXPECT_EQ(attribute.Tags(), (std::vector<std::string>{"BindBlackboardField:color", "DisplayIf:flag"}));
}

TEST(BlackboardTest, BrokenBindingsAreLoggedAndLeftOut) {
    // The capture has to exist before the usages are requested, since the errors are logged during
    // that call.
    Engine::LogCapture log;
    const auto usages = Blackboard::GetUsages(Engine::TypeOf<BrokenModule>());
    EXPECT_TRUE(usages.empty());
    const auto errors = log.Texts(Engine::LogType::Error);
    // One error per broken binding, in field order. The messages are compared as text, down to
    // their spelling, so rewording one in the module code breaks this test.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0], "Field _first in type TweeningTests.BrokenModule refrencing non-existing blackboard "
                         "field \"nowhere\"");
    EXPECT_EQ(errors[1], "Field _second in type TweeningTests.BrokenModule refrencing non-existing "
                         "blackboard field \"elsewhere\"");
    // An int field cannot take the float alpha: nothing converts, the field keeps its template value.
    EXPECT_NE(errors[2].find(
                  "Field _count in type TweeningTests.BrokenModule cannot take blackboard field \"alpha\""),
              std::string::npos);
}

TEST(BlackboardTest, EveryFrameworkModuleBindingFindsItsField) {
    Engine::LogCapture log;
    std::size_t bindings = 0;
    for (const Engine::TypeInfo* type :
         Engine::TypeRegistry::Instance().DerivedFrom(Engine::TypeOf<ITweenModule>())) {
        // Probe and broken modules defined for the tests derive from the same interface. The
        // module name filters them out, otherwise the deliberate errors of the broken one would be
        // counted below.
        if (type->Module() == "Tavrin.Tweening.Runtime") {
            bindings += Blackboard::GetUsages(*type).size();
        }
    }
    // A lower bound, so adding modules does not break the test, while a registry that yields
    // nothing cannot pass with zero errors.
    EXPECT_GE(bindings, 16u);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST(BlackboardTest, VisibleUsagesFollowTheModulesConditions) {
    ProbeModule shown;
    ProbeModule hidden;
    // The condition names this flag on the module itself. Switching it off hides only the binding
    // of _target, which leaves _tint first in the list.
    hidden._showTarget = false;
    EXPECT_EQ(Blackboard::GetOnlyVisibleUsages(shown).size(), 3u);
    const auto visible = Blackboard::GetOnlyVisibleUsages(hidden);
    ASSERT_EQ(visible.size(), 2u);
    EXPECT_EQ(visible[0].targetField->name, "_tint");
    const ITweenModule* modules[] = {&shown, &hidden};
    // Each module is judged by its own flag: 3 from the first and 2 from the second.
    EXPECT_EQ(Blackboard::GetOnlyVisibleUsages(std::span<const ITweenModule* const>(modules)).size(), 5u);
}

class BlackboardRuntimeTest : public RunnerTest {};

TEST_F(BlackboardRuntimeTest, UndoObjectsAreTheSetTargetsInOrder) {
    auto* o = Engine::SceneObject::Create("o");
    auto* group = o->AddComponent<Engine::CanvasGroup>();
    Blackboard b;
    EXPECT_TRUE(Blackboard::GetUndoObjects(b).empty());
    b.canvasGroupTarget = group;
    b.transformTarget = &o->GetTransform();
    b.anyObject1 = o;
    // The result follows the order of the blackboard fields, not of the assignments: the transform
    // precedes the group although it was set later. The object in anyObject1 is not reported.
    EXPECT_EQ(Blackboard::GetUndoObjects(b), (std::vector<Engine::Object*>{&o->GetTransform(), group}));
}

TEST_F(BlackboardRuntimeTest, BuildingCopiesTemplatesAndReadsTheBlackboardOfThatMoment) {
    auto* a = Engine::SceneObject::Create("a");
    auto* skinned = a->AddComponent<Engine::SkinnedMeshRenderer>();
    auto* plain = a->AddComponent<Engine::MeshRenderer>();
    auto probe = std::make_unique<ProbeModule>();
    // A value that no binding touches. It must survive the cloning, which is how the test tells a
    // copied template from a freshly made module.
    probe->_offset = {0, 2, 0};
    std::vector<std::unique_ptr<ITweenModule>> modules;
    modules.push_back(std::move(probe));
    BaseTweenData data = BaseTweenData::Default();
    data.duration = 1;
    const InlineTween inlineTween(data, std::move(modules));
    // A borrowed pointer into the inline tween, which keeps ownership. It is used below to show
    // that the built module is a different object.
    const auto* templateModule = static_cast<const ProbeModule*>(inlineTween.Modules()[0].get());

    Blackboard b;
    b.transformTarget = &a->GetTransform();
    b.color = Engine::Color(1, 0, 0, 1);
    b.rendererTarget = skinned;
    const TweenModulesCache cache(inlineTween);
    // The cache has one entry per module, not per binding: one probe module with three bindings
    // still counts as 1.
    ASSERT_EQ(cache.Usages().size(), 1u);

    // The cache supplies the templates and usages, while timing and blackboard are passed with
    // each call. One cache can therefore build many tweens with different values.
    TweenHandle handle = cache.CreateTween(data, b);
    Tween& tween = *handle.GetValue();
    ASSERT_EQ(tween.ModuleCount(), 1);
    auto* built = static_cast<ProbeModule*>(tween.Modules()[0]);
    EXPECT_NE(built, templateModule);
    EXPECT_EQ(built->_target.Get(), &a->GetTransform());
    EXPECT_EQ(built->_tint, Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(built->_skin.Get(), skinned) << "a renderer binding takes a skinned renderer";
    EXPECT_EQ(built->_offset, Engine::Vector3(0, 2, 0));
    EXPECT_FALSE(templateModule->_target.WasAssigned()) << "the template is never written";

    // A renderer of another kind is refused: logged, and the field keeps its template value.
    Engine::LogCapture log;
    // The same cache is used again after the blackboard has changed, so values must be read when
    // the tween is created, not when the cache is.
    b.rendererTarget = plain;
    TweenHandle second = cache.CreateTween(data, b);
    // The field is null because this is a new clone of the template. The renderer given to the
    // first tween does not carry over.
    EXPECT_EQ(static_cast<ProbeModule*>(second.GetValue()->Modules()[0])->_skin.Get(), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

TEST_F(BlackboardRuntimeTest, BrokenBindingsStillBuild) {
    std::vector<std::unique_ptr<ITweenModule>> modules;
    modules.push_back(std::make_unique<BrokenModule>());
    const InlineTween inlineTween(BaseTweenData::Default(), std::move(modules));
    Engine::LogCapture log;
    const TweenModulesCache cache(inlineTween);
    // Constructing the cache resolves the bindings, so the three errors appear here, before a
    // tween is created.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 3u);
    TweenHandle handle = cache.CreateTween(BaseTweenData::Default(), Blackboard{});
    ASSERT_EQ(handle.GetValue()->ModuleCount(), 1);
    // The value 7 is the module's own default, left in place because its binding was dropped.
    EXPECT_FLOAT_EQ(static_cast<BrokenModule*>(handle.GetValue()->Modules()[0])->_first, 7);
}

TEST(InlineTweenTest, DefaultsCopiesAndEnabledOnes) {
    const InlineTween d = InlineTween::Default();
    EXPECT_TRUE(d.EnabledInSequence());
    EXPECT_FLOAT_EQ(d.BaseData().duration, 3);
    EXPECT_TRUE(d.Modules().empty());
    EXPECT_EQ(InlineTween::DefaultArray().size(), 1u);

    const InlineTween fromData(BaseTweenData::Default());
    // Built from timing data alone, an inline tween starts disabled, unlike the one from
    // Default().
    EXPECT_FALSE(fromData.EnabledInSequence());

    std::vector<std::unique_ptr<ITweenModule>> modules;
    modules.push_back(std::make_unique<ProbeModule>());
    const InlineTween source(BaseTweenData::Default(), std::move(modules), false);
    const InlineTween copy(source);
    // Copying does not preserve the enabled flag. Code that copies a disabled tween and needs it
    // to stay disabled must clear the flag again.
    EXPECT_TRUE(copy.EnabledInSequence()) << "a copy is enabled whatever its source";
    ASSERT_EQ(copy.Modules().size(), 1u);
    // Modules are cloned, so the copy and its source never share one and each can be changed or
    // destroyed on its own.
    EXPECT_NE(copy.Modules()[0].get(), source.Modules()[0].get());

    std::vector<InlineTween> list;
    list.push_back(InlineTween::Default());
    // The middle element is built from data and so is disabled, which is what the filter has to
    // drop.
    list.emplace_back(BaseTweenData::Default());
    list.push_back(InlineTween::Default());
    const auto enabled = InlineTween::GetEnabled(list);
    ASSERT_EQ(enabled.size(), 2u);
    // The result points into the list instead of holding copies. Growing or destroying the list
    // would leave these pointers dangling.
    EXPECT_EQ(enabled[1], &list[2]);
}

TEST(InlineTweenTest, ModulesAreReadWithTheirKind) {
    const auto json = nlohmann::json::parse(R"({
        "_enabledInSequence": true,
        "_baseData": {"delay": 0, "duration": 1, "ease": {"_funcPresetIndex": 0, "_easeType": "Presets"},
                      "maxLoopsCount": -1, "loopType": "None", "ignoreTimescale": false},
        "_tweenModules": [{"$type": "TweeningTests.ProbeModule", "_offset": [1, 2, 3]}, null]})");
    InlineTween tween;
    Engine::ReadContext ctx;
    Engine::Serializer<InlineTween>::Read(tween, json, ctx);
    // The null entry keeps its place as an empty slot, so the indexes of modules after it would
    // not shift. Code that walks the modules must expect null pointers.
    ASSERT_EQ(tween.Modules().size(), 2u);
    auto* probe = dynamic_cast<ProbeModule*>(tween.Modules()[0].get());
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->_offset, Engine::Vector3(1, 2, 3));

    // An empty slot is left out of the cache, and said so.
    Engine::LogCapture log;
    const TweenModulesCache cache(tween);
    EXPECT_EQ(cache.Usages().size(), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "TWEENING: Tween module at index 1 is empty"));
}

TEST(InlineTweenTest, OnlyRegisteredModuleKindsAreMade) {
    struct Case {
        const char* module;
        const char* message;
    };
    // Three ways to fail: a name that is not registered, a registered type that is not a module,
    // and an object without a type name. Each must raise an error, so that no module is silently
    // lost.
    const Case cases[] = {
        {R"({"$type": "TweeningTests.NoSuchModule"})", "unknown type \"TweeningTests.NoSuchModule\""},
        {R"({"$type": "Tavrin.Tweening.Runtime.InlineTween"})", "is not a"},
        {R"({"_offset": [1, 2, 3]})", "expected an object with a \"$type\""},
    };
    for (const Case& c : cases) {
        // Only the module list is present. The good part of the document is kept this small so
        // that the failure can come only from the module under test.
        auto json = nlohmann::json::parse(R"({"_tweenModules": []})");
        json["_tweenModules"].push_back(nlohmann::json::parse(c.module));
        InlineTween tween;
        Engine::ReadContext ctx;
        try {
            Engine::Serializer<InlineTween>::Read(tween, json, ctx);
            ADD_FAILURE() << c.module << " was read";
        } catch (const Engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(TweenModulesCacheTest, SequencesGetOneCachePerElement) {
    // A null tween object gives an empty cache instead of a failure.
    EXPECT_TRUE(TweenModulesCache(static_cast<const TweenObject*>(nullptr)).Usages().empty());
    std::vector<InlineTween> tweens;
    tweens.emplace_back(BaseTweenData::Default());
    tweens.push_back(InlineTween::Default());
    // The first element is disabled, yet it gets a cache as well. The result lines up index by
    // index with the input, and filtering is left to the caller.
    EXPECT_EQ(TweenModulesCache::FromSequence(std::span<const InlineTween>(tweens)).size(), 2u);
    std::vector<TweenObject*> objects{nullptr, nullptr, nullptr};
    const auto caches = TweenModulesCache::FromSequence(std::span<TweenObject* const>(objects));
    // Null objects keep their places too: three in, three empty caches out.
    ASSERT_EQ(caches.size(), 3u);
    EXPECT_TRUE(caches[2].Usages().empty());
}

} // namespace
} // namespace TweeningTests
