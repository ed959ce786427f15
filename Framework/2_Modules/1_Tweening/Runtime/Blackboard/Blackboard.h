#pragma once

#include <span>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Curves/Gradient.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Space.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Blackboard/BindBlackboardFieldAttribute.h"

namespace Engine {
class SceneObject;
class Transform;
class Rigidbody;
class Graphic;
class CanvasGroup;
class Renderer;
class CatmullRomPath;
} // namespace Engine

namespace Tavrin::Tweening::Runtime {

class ITweenModule;

// The scene side of authored tweens: targets and values that module templates cannot hold, filled
// into the bound module fields whenever a runner builds a tween. A field's place in the declaration
// is its blackboard index.
class Blackboard {
public:
    // One bound module field and the blackboard field that fills it.
    struct BlackboardUsage {
        BindBlackboardFieldAttribute attribute;
        const Engine::FieldInfo* blackboardField = nullptr;
        const Engine::FieldInfo* targetField = nullptr;
        int blackboardFieldIndex = -1;
    };

    Engine::Ref<Engine::Object> anyObject1;
    Engine::Ref<Engine::Object> anyObject2;
    Engine::Ref<Engine::Object> anyObject3;
    Engine::Ref<Engine::Object> anyObject4;
    Engine::Ref<Engine::SceneObject> link;
    Engine::Ref<Engine::Transform> transformTarget;
    Engine::Ref<Engine::Rigidbody> rigidbodyTarget;
    Engine::Ref<Engine::Graphic> graphicTarget;
    Engine::Ref<Engine::CanvasGroup> canvasGroupTarget;
    Engine::Ref<Engine::Renderer> rendererTarget;
    Engine::Ref<Engine::CatmullRomPath> path;
    int materialIndex = 0;
    std::string propertyPath = "_Color";
    Engine::Space space = Engine::Space::Self;
    Engine::Vector3 scale{1, 1, 1};
    float alpha = 1;
    Engine::Vector3 position{0, 0, 0};
    Engine::Color color{1, 1, 1, 1};
    Engine::Gradient gradient;
    bool useSlerp = false;
    Engine::Vector3 eulerAngles{0, 0, 0};
    Engine::Ref<Engine::Transform> positionSource;
    Engine::Ref<Engine::Transform> rotationSource;

    // The blackboard's fields in index order; filled after the code is loaded.
    static void CacheFields();
    static const std::vector<const Engine::FieldInfo*>& BlackboardFields();

    // The bound fields of a module kind, in declaration order. A binding to a field the blackboard
    // lacks, or whose kind it cannot take, is logged and left out.
    static std::vector<BlackboardUsage> GetUsages(const Engine::TypeInfo& type);
    static std::vector<BlackboardUsage> GetUsages(std::span<const Engine::TypeInfo* const> types);
    // Editor use: the bindings the editor shows for the module as it is now.
    static std::vector<BlackboardUsage> GetOnlyVisibleUsages(const ITweenModule& from);
    static std::vector<BlackboardUsage> GetOnlyVisibleUsages(std::span<const ITweenModule* const> from);
    // Editor use: the set targets among the transform, rigid body, graphic, canvas group and renderer.
    static std::vector<Engine::Object*> GetUndoObjects(const Blackboard& blackboard);

    // Writes the blackboard's current value into the module's bound field.
    void Apply(const BlackboardUsage& usage, ITweenModule& module) const;

    static void Reflect(Engine::TypeBuilder<Blackboard>& type);
};

} // namespace Tavrin::Tweening::Runtime
