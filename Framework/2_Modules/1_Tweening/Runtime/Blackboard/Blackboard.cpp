/*
 * Matches the tagged fields of tween modules with blackboard fields by name, and copies blackboard
 * values into modules. The work is split in two: GetUsages resolves names and checks kinds once
 * per module type, and Apply then writes a value using the field descriptions it found. Both rely
 * on a shared list of the blackboard's reflected fields, filled at startup or on first use. The
 * visible-usage and undo queries serve the editor.
 */
#include "Framework/2_Modules/1_Tweening/Runtime/Blackboard/Blackboard.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Startup.h"
#include "Engine/Curves/CatmullRomPath.h"
#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/ITweenModule.h"

namespace Tavrin::Tweening::Runtime {

// The names here are what module tags refer to, so renaming one breaks the bindings that use it.
// The order follows the declaration and gives the blackboard index: transformTarget, for example,
// is sixth and has index 5. Inserting a field shifts the index of those after it.
void Blackboard::Reflect(Engine::TypeBuilder<Blackboard>& type) {
    type.Name("Tavrin.Tweening.Runtime.Blackboard")
        .Module("Tavrin.Tweening.Runtime")
        .Field("anyObject1", &Blackboard::anyObject1)
        .Field("anyObject2", &Blackboard::anyObject2)
        .Field("anyObject3", &Blackboard::anyObject3)
        .Field("anyObject4", &Blackboard::anyObject4)
        .Field("link", &Blackboard::link)
        .Field("transformTarget", &Blackboard::transformTarget)
        .Field("rigidbodyTarget", &Blackboard::rigidbodyTarget)
        .Field("graphicTarget", &Blackboard::graphicTarget)
        .Field("canvasGroupTarget", &Blackboard::canvasGroupTarget)
        .Field("rendererTarget", &Blackboard::rendererTarget)
        .Field("path", &Blackboard::path)
        .Field("materialIndex", &Blackboard::materialIndex)
        .Field("propertyPath", &Blackboard::propertyPath)
        .Field("space", &Blackboard::space)
        .Field("scale", &Blackboard::scale)
        .Field("alpha", &Blackboard::alpha)
        .Field("position", &Blackboard::position)
        .Field("color", &Blackboard::color)
        .Field("gradient", &Blackboard::gradient)
        .Field("useSlerp", &Blackboard::useSlerp)
        .Field("eulerAngles", &Blackboard::eulerAngles)
        .Field("positionSource", &Blackboard::positionSource)
        .Field("rotationSource", &Blackboard::rotationSource);
}
ENGINE_REFLECT_MEMBER(Blackboard);

namespace {
// A function-local static is built on first call, so the list exists however early it is asked
// for.
std::vector<const Engine::FieldInfo*>& Fields() {
    static std::vector<const Engine::FieldInfo*> fields;
    return fields;
}

// Whether the module field can hold what the blackboard field holds: the same kind, or both
// references to engine objects (the object's own kind is checked when it is written).
bool CanTake(const Engine::FieldInfo& target, const Engine::FieldInfo& source) {
    if (target.type == source.type) {
        return true;
    }
    // Only reference kinds pass here. A module's transform reference may thus be bound to
    // anyObject1, although whether the object is a transform is known only when Apply writes it.
    return target.setObject && source.getObject;
}

// Field addresses are computed from the concrete module object, which need not start where its
// ITweenModule part does, so the pointer is converted through the module's own type.
void* ExactModule(ITweenModule& module) {
    return module.Type().FromReflectable(&module);
}
} // namespace

ENGINE_STARTUP(AfterCodeLoaded, "tween blackboard fields") {
    Blackboard::CacheFields();
}

void Blackboard::CacheFields() {
    auto& fields = Fields();
    // Clearing first lets a repeated call rebuild the list instead of doubling it, which would
    // leave duplicate names at higher indices.
    fields.clear();
    for (const Engine::FieldInfo& field : Engine::TypeOf<Blackboard>().Fields()) {
        fields.push_back(&field);
    }
}

const std::vector<const Engine::FieldInfo*>& Blackboard::BlackboardFields() {
    // Covers callers that come before the startup step has run.
    if (Fields().empty()) {
        CacheFields();
    }
    return Fields();
}

std::vector<Blackboard::BlackboardUsage> Blackboard::GetUsages(const Engine::TypeInfo& type) {
    std::vector<BlackboardUsage> usages;
    const auto& blackboardFields = BlackboardFields();
    for (const Engine::FieldInfo& field : type.Fields()) {
        auto attribute = BindBlackboardFieldAttribute::From(field);
        if (!attribute) {
            continue;
        }
        // Stays -1 when no name matches. Otherwise it is the position in the blackboard list and
        // is kept in the usage.
        int index = -1;
        for (std::size_t i = 0; i < blackboardFields.size(); ++i) {
            if (blackboardFields[i]->name == attribute->FieldPath) {
                index = static_cast<int>(i);
                break;
            }
        }
        if (index < 0) {
            Engine::Log::Error(
                fmt::format("Field {0} in type {1} refrencing non-existing blackboard field \"{2}\"",
                            field.name, type.FullName(), attribute->FieldPath));
            continue;
        }
        const Engine::FieldInfo& source = *blackboardFields[static_cast<std::size_t>(index)];
        // Writing a value into a field of another kind would corrupt the module; nothing converts.
        if (!CanTake(field, source)) {
            Engine::Log::Error(
                fmt::format("Field {0} in type {1} cannot take blackboard field \"{2}\" of kind {3}",
                            field.name, type.FullName(), attribute->FieldPath, source.typeName));
            continue;
        }
        // The attribute is moved out last because both error messages above still need its path.
        usages.push_back(BlackboardUsage{std::move(*attribute), &source, &field, index});
    }
    return usages;
}

std::vector<Blackboard::BlackboardUsage>
Blackboard::GetUsages(std::span<const Engine::TypeInfo* const> types) {
    std::vector<BlackboardUsage> usages;
    for (const Engine::TypeInfo* type : types) {
        // Null entries are skipped. Results are joined in input order without removing duplicates,
        // so a type listed twice contributes its usages twice.
        if (type) {
            auto more = GetUsages(*type);
            usages.insert(usages.end(), more.begin(), more.end());
        }
    }
    return usages;
}

std::vector<Blackboard::BlackboardUsage> Blackboard::GetOnlyVisibleUsages(const ITweenModule& from) {
    std::vector<BlackboardUsage> visible;
    for (BlackboardUsage& usage : GetUsages(from.Type())) {
        // An empty DisplayIf shows the binding unconditionally. A condition the module doesn't
        // know hides it, just as one that is false does.
        if (usage.attribute.DisplayIf.empty() ||
            from.FindCondition(usage.attribute.DisplayIf).value_or(false)) {
            visible.push_back(std::move(usage));
        }
    }
    return visible;
}

std::vector<Blackboard::BlackboardUsage>
Blackboard::GetOnlyVisibleUsages(std::span<const ITweenModule* const> from) {
    std::vector<BlackboardUsage> visible;
    for (const ITweenModule* module : from) {
        if (module) {
            auto more = GetOnlyVisibleUsages(*module);
            visible.insert(visible.end(), more.begin(), more.end());
        }
    }
    return visible;
}

std::vector<Engine::Object*> Blackboard::GetUndoObjects(const Blackboard& blackboard) {
    std::vector<Engine::Object*> objects;
    // The link, the path, the anyObject slots and the two source transforms are not collected.
    Engine::Object* candidates[] = {blackboard.transformTarget.Get(), blackboard.rigidbodyTarget.Get(),
                                    blackboard.graphicTarget.Get(), blackboard.canvasGroupTarget.Get(),
                                    blackboard.rendererTarget.Get()};
    for (Engine::Object* object : candidates) {
        if (object) {
            objects.push_back(object);
        }
    }
    return objects;
}

// The usage must come from GetUsages for this module's own type, because the write address is
// worked out from its target field. The blackboard is only read.
void Blackboard::Apply(const BlackboardUsage& usage, ITweenModule& module) const {
    void* exact = ExactModule(module);
    if (!exact || !usage.targetField || !usage.blackboardField) {
        return;
    }
    const Engine::FieldInfo& target = *usage.targetField;
    const Engine::FieldInfo& source = *usage.blackboardField;
    void* to = target.Address(exact);
    const void* from = source.Address(static_cast<const void*>(this));
    // Identical kinds are copied directly, as with an int materialIndex going into an int field.
    // Differing kinds got past CanTake only as object references, so they go through the object
    // pointer below.
    if (target.type == source.type) {
        Engine::CloneContext context;
        target.copy(to, from, context);
        return;
    }
    Engine::Object* object = source.getObject(from);
    // The setter refuses an object of the wrong kind by returning false; the mismatch is then
    // logged rather than thrown.
    if (!target.setObject(to, object)) {
        Engine::Log::Error(
            fmt::format("Blackboard field \"{0}\" holds {1}, which field {2} in type {3} cannot take",
                        source.name, object->ToString(), target.name, module.Type().FullName()));
    }
}

} // namespace Tavrin::Tweening::Runtime
