/*
 * Holds the settings for how a rope and its anchors look and hands them out through const getters;
 * there are no setters here. A switch and the value it governs are separate fields, and a getter
 * returns its own field without looking at the related switch. Code that uses a skin therefore has
 * to ask the switch first and then read the value. The settings of the line renderers and of the
 * anchor models are grouped in two nested structs, each with its own Reflect.
 */
#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Core/Object.h"
#include "Engine/Curves/AnimationCurve.h"
#include "Engine/Rendering/LineRenderer.h"

namespace Engine {
class Material;
class ParticleSystem;
class SceneObject;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime {

namespace Weapons {
class AnchorPoint;
}
class CustomRopeBehaviour;
class StaticRopeMesh;

// The look of a rope, of the gun that fires it and of the props it is tied to.
class RopeSkin : public Engine::Asset {
public:
    // How the skin's line renderers draw.
    struct LineRendererData {
        Engine::Material* Material = nullptr;
        // Starts at 0, while the width multipliers of RopeSkin start at 1, so new settings carry
        // no width until one is set.
        float Width = 0;
        bool AlingWithRopeZ = false;
        /// Degrees.
        float ZRotationOffset = 0;
        bool UseOnlyEndpoints = false;
        Engine::LineTextureMode TexureMode = Engine::LineTextureMode::Stretch;

        static void Reflect(Engine::TypeBuilder<LineRendererData>& type);
    };

    // The anchor template and the models the gun shows on its own anchor.
    struct AnchorPointStagesData {
        Engine::Ref<Weapons::AnchorPoint> BasePrefab;
        Engine::Ref<Engine::SceneObject> PreviewPrefab;
        Engine::Ref<Engine::SceneObject> NotFiniteConnectionPrefab;

        // Stage 0 the preview model, stage 1 the not-finite-connection model: a new clone with no
        // parent, or null when that template is unset. Any other stage throws.
        Engine::SceneObject* GetStageInstance(int stageIndex) const;

        static void Reflect(Engine::TypeBuilder<AnchorPointStagesData>& type);
    };

    RopeSkin();

    bool UseConstantWidth() const { return _useConstantWidth; }
    float ConstantWidthMultiplier() const { return _constantWidthMultiplier; }
    float WidthMultiplier() const { return _widthMultiplier; }
    // A reference into this asset, not a copy, so it must not outlive the skin. The same holds for
    // the two settings structs returned below.
    const Engine::AnimationCurve& ConstantWidthCurve() const { return _constantWidthCurve; }
    Engine::Material* RopeMaterial() const { return _ropeMaterial; }
    float TargetRendererYLocalRotation() const { return _targetRendererYLocalRotation; }
    const LineRendererData& LineRendererSettings() const { return _lineRendererSettings; }
    bool UseCrossSectionedLineRenderer() const { return _useCrossSectionedLineRenderer; }
    const AnchorPointStagesData& AnchorPointStagesSettings() const { return _anchorPointStagesSettings; }
    bool AlwaysShowAnchorPoint() const { return _alwaysShowAnchorPoint; }
    bool DontUseConnectionsDepth() const { return _dontUseConnectionsDepth; }
    bool RotateAnchorPoints() const { return _rotateAnchorPoints; }
    bool RandomAnchorLocalZRotation() const { return _randomAnchorLocalZRotation; }
    float AnchorPointNormalOffset() const { return _anchorPointNormalOffset; }
    bool SpawnStaticMeshes() const { return _spawnStaticMeshes; }
    Engine::Material* StaticMeshesMaterial() const { return _staticMeshesMaterial; }
    // Hands out the raw pointer behind the reference; check it for null, since the mesh may be
    // unset.
    StaticRopeMesh* SmallStaticMesh() const { return _smallStaticMesh.Get(); }
    bool OverrideSawStaticMesh() const { return _overrideSawStaticMesh; }
    // Returned even while OverrideSawStaticMesh is false, so test that switch first.
    StaticRopeMesh* SawStaticMesh() const { return _sawStaticMesh.Get(); }
    Engine::ParticleSystem* ShootFX() const { return _shootFX.Get(); }
    Engine::ParticleSystem* RopeConnectionFX() const { return _ropeConnectionFX.Get(); }
    bool UseCustomBehaviour() const { return _useCustomBehaviour; }
    // Does not depend on UseCustomBehaviour: a behaviour can be assigned here while the switch is
    // off.
    CustomRopeBehaviour* CustomBehaviour() const { return _customBehaviour.Get(); }
    // The stored flag says disabled and the getter says active, hence the inversion: the default
    // false reads as true here.
    bool MeshRendererActive() const { return !_disable3DRenderer; }
    // Independent of MeshRendererActive, so a skin can report both, either one or neither. With
    // the defaults the mesh is on and the line is off.
    bool LineRenderActive() const { return _useLineRenderer; }

    static void Reflect(Engine::TypeBuilder<RopeSkin>& type);

private:
    bool _useConstantWidth = false;
    // A factor of 1 leaves the width it multiplies unchanged; the same goes for _widthMultiplier.
    float _constantWidthMultiplier = 1;
    float _widthMultiplier = 1;
    Engine::AnimationCurve _constantWidthCurve;
    bool _disable3DRenderer = false;
    Engine::Material* _ropeMaterial = nullptr;
    /// Degrees.
    float _targetRendererYLocalRotation = 0;
    bool _useLineRenderer = false;
    LineRendererData _lineRendererSettings;
    bool _useCrossSectionedLineRenderer = false;
    AnchorPointStagesData _anchorPointStagesSettings;
    bool _alwaysShowAnchorPoint = false;
    bool _dontUseConnectionsDepth = false;
    bool _rotateAnchorPoints = false;
    // On by default, like _spawnStaticMeshes, while the other switches of this class start off.
    bool _randomAnchorLocalZRotation = true;
    /// Metres the gun's hit points are pushed out of the surface.
    float _anchorPointNormalOffset = 0;
    bool _spawnStaticMeshes = true;
    Engine::Material* _staticMeshesMaterial = nullptr;
    Engine::Ref<StaticRopeMesh> _smallStaticMesh;
    bool _overrideSawStaticMesh = false;
    Engine::Ref<StaticRopeMesh> _sawStaticMesh;
    Engine::Ref<Engine::ParticleSystem> _shootFX;
    Engine::Ref<Engine::ParticleSystem> _ropeConnectionFX;
    bool _useCustomBehaviour = false;
    Engine::Ref<CustomRopeBehaviour> _customBehaviour;
};

} // namespace Game::Scripts::Runtime
