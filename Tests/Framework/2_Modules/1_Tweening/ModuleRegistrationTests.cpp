/*
 * Checks the framework's module kinds through the reflection system. One test walks a table of
 * kinds, looks each up by name, creates it and compares its tags, flattened to strings by
 * Bindings(), with the expected list. Another sends modules through the JSON serializer behind an
 * ITweenModule pointer, so the type name in the data has to select the class. The last evaluates
 * property contexts, gathered from a type, against an instance of it.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Reflection/Serializer.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/ColorModule.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/PositionModule.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/TimelineModule.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/TweenModuleAttributes.h"
#include "TweeningTestSupport.h"

namespace TweeningTests {
namespace {

// "field=blackboardField[/displayIf][/objectType]" for each bound field, in declaration order.
std::vector<std::string> Bindings(const Engine::TypeInfo& type) {
    std::vector<std::string> out;
    for (const Engine::FieldInfo& f : type.Fields()) {
        auto bound = TweenModuleTags::Find(f, TweenModuleTags::BindBlackboardField);
        // An unbound field adds no entry, so the empty list expected of TimelineModule says that
        // none of its fields is bound, not that it has no fields.
        if (!bound) {
            continue;
        }
        std::string s = f.name + "=" + std::string(*bound);
        // DisplayIf goes before ObjectType, and both use the same separator. A lone suffix
        // therefore does not show which tag it came from:
        // "_target=rendererTarget/Engine.SkinnedMeshRenderer" has just one of them.
        if (auto displayIf = TweenModuleTags::Find(f, TweenModuleTags::DisplayIf)) {
            s += "/" + std::string(*displayIf);
        }
        if (auto kind = TweenModuleTags::Find(f, TweenModuleTags::ObjectType)) {
            s += "/" + std::string(*kind);
        }
        out.push_back(s);
    }
    return out;
}

// The name is the short one; the lookup adds the namespace prefix. Bindings are compared as
// vectors, so reordering the fields of a kind fails the test even if the tags stay the same.
struct KindCase {
    const char* name;
    std::vector<std::string> bindings;
};

TEST(ModuleRegistrationTest, EveryKindIsACreatableModuleWithItsBindings) {
    const std::vector<KindCase> cases = {
        {"BlendShapeModule", {"_target=rendererTarget/Engine.SkinnedMeshRenderer"}},
        {"ColorModule",
         {"_canvasGroupTarget=canvasGroupTarget/canvas_group_validator",
          "_graphicTarget=graphicTarget/graphic_validator",
          "_rendererTarget=rendererTarget/renderer_validator",
          "_materialIndex=materialIndex/material_index_validator",
          "_colorPropertyPath=propertyPath/property_block_validator",
          "_colorOverride=color/color_override_validator",
          "_gradientOverride=gradient/gradient_override_validator"}},
        {"PathModule", {"_target=transformTarget", "_path=path"}},
        {"PositionModule",
         {"_positionSource=positionSource", "_transfromTarget=transformTarget/transfrom_validator",
          "_rigidbodyTarget=rigidbodyTarget/rigidbody_validator"}},
        {"RotationModule",
         {"_rotationSource=rotationSource", "_transfromTarget=transformTarget/transfrom_validator",
          "_rigidbodyTarget=rigidbodyTarget/rigidbody_validator"}},
        {"ScaleModule", {"_target=transformTarget"}},
        {"TimelineModule", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Engine::TypeInfo* type =
            Engine::TypeRegistry::Instance().FindByName(std::string("Tavrin.Tweening.Runtime.") + c.name);
        // A failed ASSERT leaves the whole test, not just this round of the loop, so the kinds
        // after a missing one go unchecked. It has to stop here because type is dereferenced next.
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->Module(), "Tavrin.Tweening.Runtime");
        EXPECT_TRUE(type->IsAssignableTo<ITweenModule>());
        ASSERT_TRUE(type->CanCreate());
        std::unique_ptr<Engine::Reflectable> made = type->Create();
        // IsAssignableTo asks the registered base, while this cast asks the C++ object itself. The
        // two can disagree if a registration names the wrong base.
        EXPECT_NE(dynamic_cast<ITweenModule*>(made.get()), nullptr);
        EXPECT_EQ(Bindings(*type), c.bindings);
        // Every condition a binding or field names is a property of the kind.
        auto* module = dynamic_cast<ITweenModule*>(made.get());
        // Walks the fields themselves instead of the result of Bindings(), since a
        // TweenModuleProperty tag may also sit on a field without a binding.
        for (const Engine::FieldInfo& f : type->Fields()) {
            for (auto prefix : {TweenModuleTags::DisplayIf, TweenModuleTags::TweenModuleProperty}) {
                if (auto condition = TweenModuleTags::Find(f, prefix)) {
                    // A leading '!' negates the condition and is not part of its name, so "!x" is
                    // looked up as "x". The optional is tested for presence, not for its value: a
                    // condition that is false right now still passes, and an unknown name does
                    // not.
                    std::string name(condition->starts_with('!') ? condition->substr(1) : *condition);
                    EXPECT_TRUE(module->FindCondition(name).has_value()) << f.name << " " << name;
                }
            }
        }
    }
}

TEST(ModuleRegistrationTest, TemplatesReadFromJsonKeepTheirKindAndFields) {
    const nlohmann::json in = {
        {"$type", "Tavrin.Tweening.Runtime.PositionModule"},
        {"_relativeValues", true},
        {"_targetType", "Rigidbody"},
        {"_axisConstraints", 5},
        {"_spaceMode", "Self"},
        {"_vector", {1, 2, 3}},
    };
    Engine::ReadContext ctx;
    std::unique_ptr<ITweenModule> module;
    Engine::Serializer<std::unique_ptr<ITweenModule>>::Read(module, in, ctx);
    // The cast succeeds only if "$type" picked the concrete class, as the static type is just the
    // interface.
    auto* position = dynamic_cast<PositionModule*>(module.get());
    ASSERT_NE(position, nullptr);
    EXPECT_TRUE(position->RelativeValues());
    // True because "_targetType" was read by its enumerator name, "Rigidbody".
    EXPECT_TRUE(position->rigidbody_validator());
    EXPECT_EQ(position->Vector(), Engine::Vector3(1, 2, 3));

    Engine::WriteContext wctx;
    nlohmann::json out;
    Engine::Serializer<std::unique_ptr<ITweenModule>>::Write(module, out, wctx);
    EXPECT_EQ(out["$type"], "Tavrin.Tweening.Runtime.PositionModule");
    // These two fields are checked in the written JSON, which covers reading and writing together:
    // a value lost on either way would not come back as 5 or "Self".
    EXPECT_EQ(out["_axisConstraints"], 5);
    EXPECT_EQ(out["_spaceMode"], "Self");

    const nlohmann::json timeline = {{"$type", "Tavrin.Tweening.Runtime.TimelineModule"},
                                     {"_timeline", {{"_events", {{{"time", 0.25}}, {{"time", 0.75}}}}}}};
    // Reads into a pointer that still holds the PositionModule. The new kind replaces it, so
    // position must not be used from here on.
    Engine::Serializer<std::unique_ptr<ITweenModule>>::Read(module, timeline, ctx);
    auto* t = dynamic_cast<TimelineModule*>(module.get());
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->GetTimeline().size(), 2u);
    EXPECT_FLOAT_EQ(t->GetTimeline().Events()[1].time, 0.75f);

    // Only module kinds are accepted where a module is stored.
    const nlohmann::json wrong = {{"$type", "Engine.Transform"}};
    EXPECT_ANY_THROW(Engine::Serializer<std::unique_ptr<ITweenModule>>::Read(module, wrong, ctx));
}

TEST(ModuleRegistrationTest, PropertyContextsFollowTheConditions) {
    // Contexts are gathered from the type alone and take the instance later, in IsActive, so one
    // list can serve different modules.
    const auto contexts = TweenModulePropertyAttribute::GetherContexts(Engine::TypeOf<ColorModule>());
    std::vector<std::string> names;
    for (const auto& c : contexts) {
        names.push_back(c.FieldInfo->name);
    }
    // This order also fixes the indices used below: contexts[1] is _materialTarget and contexts[3]
    // is _gradient.
    EXPECT_EQ(names,
              (std::vector<std::string>{"_modifyOnlyAlpha", "_materialTarget", "_color", "_gradient"}));
    ColorModule defaults;                         // canvas-group type, colour without gradient
    EXPECT_FALSE(contexts[0].IsActive(defaults)); // alpha-only flag hidden for canvas groups
    EXPECT_FALSE(contexts[1].IsActive(defaults));
    EXPECT_TRUE(contexts[2].IsActive(defaults));
    EXPECT_FALSE(contexts[3].IsActive(defaults));
}

} // namespace
} // namespace TweeningTests
