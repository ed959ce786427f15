#pragma once

#include "Engine/Animation/HumanBone.h"
#include "Engine/Core/Object.h"
#include "Engine/Scene/Component.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}
namespace Game::Scripts::Runtime::Characters {
class Enemy;
class RigController;
} // namespace Game::Scripts::Runtime::Characters

namespace Game::Scripts::Runtime::Tutorials {

class DynamicAimTutorial;

// A stage whose marker follows a bone of the active section's first enemy. With no section, no
// enemy, or the enemy gone, the marker hides.
class EnemyAimTutorialStage : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<EnemyAimTutorialStage>& type);

    void OnEnable() override;
    void OnUpdate() override;

    Characters::Enemy* Target() const { return m_target.Get(); }

    // Authoring from code.
    void Set(DynamicAimTutorial* aim, Engine::HumanBone bone);

private:
    Engine::Ref<DynamicAimTutorial> _dynamicAim;
    Engine::HumanBone _targetBone = Engine::HumanBone::Chest;

    Engine::Ref<Characters::Enemy> m_target;
    Engine::Ref<Characters::RigController> m_rig;
};

} // namespace Game::Scripts::Runtime::Tutorials
