#pragma once

#include "Game/Scripts/Runtime/Characters/Base/CharacterModule.h"
#include "Game/Scripts/Runtime/Characters/Feedbacks/DamagableLink.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/Rig/RigConfig.h"
#include "Game/Scripts/Runtime/Rope/Connections/ConnectedPoint.h"

namespace Game::Scripts::Runtime {
class Rope;
}

namespace Game::Scripts::Runtime::Characters {

namespace Ragdoll {
class BoneComponent;
}

// A small knot of rope where a rope is tied to one of the character's bones.
class CharacterRopeFeedbacks : public CharacterModule {
public:
    // The knot's scale per bone, used as configured (the multiplier is not applied).
    class AnchorPointsConfig : public DefaultNamespace::RigConfig<float> {
    public:
        AnchorPointsConfig() { _defaultConfig = 1; }
        AnchorPointsConfig(float defaultScale, std::vector<Override> overrides)
            : RigConfig(defaultScale, std::move(overrides)) {}

        static void Reflect(Engine::TypeBuilder<AnchorPointsConfig>& type);

    protected:
        float ProcessConfig(const float& original, Engine::HumanBone) const override { return original; }
    };

    const AnchorPointsConfig& AnchorScales() const { return _anchorScales; }
    // Authoring from code.
    void SetAnchorScales(AnchorPointsConfig scales) { _anchorScales = std::move(scales); }
    void SetSpawnRopeAnchorPoint(bool spawn) { _spawnRopeAnchorPoint = spawn; }

    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<CharacterRopeFeedbacks>& type);

protected:
    void Init() override;

private:
    void OnRopeConnected(Game::Scripts::Runtime::Rope* rope, Ragdoll::BoneComponent* bone,
                         const Game::Scripts::Runtime::Weapons::ConnectedPoint& point);

    bool _spawnRopeAnchorPoint = true;
    AnchorPointsConfig _anchorScales;

    DamagableLink m_damagable;
};

} // namespace Game::Scripts::Runtime::Characters
