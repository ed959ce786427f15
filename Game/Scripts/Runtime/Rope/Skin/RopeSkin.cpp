/*
 * Registers a rope skin and its two nested settings groups with reflection, gives the width curve
 * its starting shape, and creates anchor point models by stage number. The skin itself is data:
 * the only work done at run time here is choosing a prefab and instantiating it through the
 * current engine runtime.
 */
#include "Game/Scripts/Runtime/Rope/Skin/RopeSkin.h"

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Scripts/Runtime/Rope/Components/AnchorPoint.h"
#include "Game/Scripts/Runtime/Rope/Components/CustomRopeBehaviour.h"
#include "Game/Scripts/Runtime/Rope/Components/StaticRopeMesh.h"

namespace Game::Scripts::Runtime {

void RopeSkin::LineRendererData::Reflect(Engine::TypeBuilder<LineRendererData>& type) {
    // The plus sign joins the outer and the nested type name, as .NET does for nested types. The
    // field strings repeat the members' own spelling, including AlingWithRopeZ and TexureMode, so
    // renaming a member does not by itself change its registered name.
    type.Name("Game.Scripts.Runtime.RopeSkin+LineRendererData")
        .Module("Game")
        .Field("Material", &LineRendererData::Material)
        .Field("Width", &LineRendererData::Width)
        .Field("AlingWithRopeZ", &LineRendererData::AlingWithRopeZ)
        .Field("ZRotationOffset", &LineRendererData::ZRotationOffset)
        .Field("UseOnlyEndpoints", &LineRendererData::UseOnlyEndpoints)
        .Field("TexureMode", &LineRendererData::TexureMode);
}
ENGINE_REFLECT_MEMBER(RopeSkin::LineRendererData);

void RopeSkin::AnchorPointStagesData::Reflect(Engine::TypeBuilder<AnchorPointStagesData>& type) {
    // All three prefabs are registered, though GetStageInstance chooses only between the preview
    // and the not finite one; BasePrefab has no stage number there.
    type.Name("Game.Scripts.Runtime.RopeSkin+AnchorPointStagesData")
        .Module("Game")
        .Field("BasePrefab", &AnchorPointStagesData::BasePrefab)
        .Field("PreviewPrefab", &AnchorPointStagesData::PreviewPrefab)
        .Field("NotFiniteConnectionPrefab", &AnchorPointStagesData::NotFiniteConnectionPrefab);
}
ENGINE_REFLECT_MEMBER(RopeSkin::AnchorPointStagesData);

void RopeSkin::Reflect(Engine::TypeBuilder<RopeSkin>& type) {
    // Each Alias call comes directly after the field it gives a second name to: _constantWidth
    // belongs to _constantWidthMultiplier, and _useLineRender to _useLineRenderer. Keep each pair
    // together when adding or reordering fields, or the alias would land on another field.
    type.Name("Game.Scripts.Runtime.RopeSkin")
        .Module("Game")
        .Base<Engine::Asset>()
        .Field("_useConstantWidth", &RopeSkin::_useConstantWidth)
        .Field("_constantWidthMultiplier", &RopeSkin::_constantWidthMultiplier)
        .Alias("_constantWidth")
        .Field("_widthMultiplier", &RopeSkin::_widthMultiplier)
        .Field("_constantWidthCurve", &RopeSkin::_constantWidthCurve)
        .Field("_disable3DRenderer", &RopeSkin::_disable3DRenderer)
        .Field("_ropeMaterial", &RopeSkin::_ropeMaterial)
        .Field("_targetRendererYLocalRotation", &RopeSkin::_targetRendererYLocalRotation)
        .Field("_useLineRenderer", &RopeSkin::_useLineRenderer)
        .Alias("_useLineRender")
        .Field("_lineRendererSettings", &RopeSkin::_lineRendererSettings)
        .Field("_useCrossSectionedLineRenderer", &RopeSkin::_useCrossSectionedLineRenderer)
        .Field("_anchorPointStagesSettings", &RopeSkin::_anchorPointStagesSettings)
        .Field("_alwaysShowAnchorPoint", &RopeSkin::_alwaysShowAnchorPoint)
        .Field("_dontUseConnectionsDepth", &RopeSkin::_dontUseConnectionsDepth)
        .Field("_rotateAnchorPoints", &RopeSkin::_rotateAnchorPoints)
        .Field("_randomAnchorLocalZRotation", &RopeSkin::_randomAnchorLocalZRotation)
        .Field("_anchorPointNormalOffset", &RopeSkin::_anchorPointNormalOffset)
        .Field("_spawnStaticMeshes", &RopeSkin::_spawnStaticMeshes)
        .Field("_staticMeshesMaterial", &RopeSkin::_staticMeshesMaterial)
        .Field("_smallStaticMesh", &RopeSkin::_smallStaticMesh)
        .Field("_overrideSawStaticMesh", &RopeSkin::_overrideSawStaticMesh)
        .Field("_sawStaticMesh", &RopeSkin::_sawStaticMesh)
        .Field("_shootFX", &RopeSkin::_shootFX)
        .Field("_ropeConnectionFX", &RopeSkin::_ropeConnectionFX)
        .Field("_useCustomBehaviour", &RopeSkin::_useCustomBehaviour)
        .Field("_customBehaviour", &RopeSkin::_customBehaviour);
}
ENGINE_REFLECT_MEMBER(RopeSkin);

// The default curve has the value 1 at both ends and 0.5 at the midpoint, so a rope that takes its
// width from it is thinnest halfway along.
RopeSkin::RopeSkin() : _constantWidthCurve(std::vector<Engine::Keyframe>{{0, 1}, {0.5f, 0.5f}, {1, 1}}) {}

// Each call with a set prefab makes a new instance, and nothing here keeps track of it, so looking
// after the object is up to the caller.
Engine::SceneObject* RopeSkin::AnchorPointStagesData::GetStageInstance(int stageIndex) const {
    // Pointing at the chosen reference avoids copying it. Both valid cases set the pointer and the
    // default case throws, so it is never null when it is read after the switch.
    const Engine::Ref<Engine::SceneObject>* chosen = nullptr;
    switch (stageIndex) {
    case 0:
        chosen = &PreviewPrefab;
        break;
    case 1:
        chosen = &NotFiniteConnectionPrefab;
        break;
    default:
        // Any other number, such as -1 or 2, is treated as a caller's mistake and throws, unlike a
        // valid stage whose prefab is unset.
        throw Engine::OutOfRangeError(
            fmt::format("There is no anchor point stage {0}; stages are 0 and 1", stageIndex));
    }
    Engine::SceneObject* prefab = chosen->Get();
    // A stage without a prefab, or whose prefab is gone, gives null rather than an error, so
    // callers have to check the result before using it.
    return prefab ? Engine::Runtime::Current().Instantiate(*prefab) : nullptr;
}

} // namespace Game::Scripts::Runtime
