/*
 * Keeps an aim marker on one bone of an enemy while the stage is enabled. Enabling picks the enemy
 * and its rig once; each update then reads the bone from that rig and passes its position to the
 * aim component, or hides the marker. The target is not chosen again until the next enable, even
 * if this enemy goes away.
 */
#include "Game/Scripts/Runtime/Tutorials/EnemyAimTutorialStage.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Scripts/Runtime/Characters/Base/Character.h"
#include "Game/Scripts/Runtime/Characters/Enemies/Enemy.h"
#include "Game/Scripts/Runtime/Characters/Ragdoll/Rig/RigController.h"
#include "Game/Scripts/Runtime/Level/LevelSection.h"
#include "Game/Scripts/Runtime/Tutorials/DynamicAimTutorial.h"

namespace Game::Scripts::Runtime::Tutorials {

void EnemyAimTutorialStage::Reflect(Engine::TypeBuilder<EnemyAimTutorialStage>& type) {
    type.Name("Game.Scripts.Runtime.Tutorials.EnemyAimTutorialStage")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_dynamicAim", &EnemyAimTutorialStage::_dynamicAim)
        .Field("_targetBone", &EnemyAimTutorialStage::_targetBone);
}
ENGINE_REFLECT_MEMBER(EnemyAimTutorialStage);

void EnemyAimTutorialStage::Set(DynamicAimTutorial* aim, Engine::HumanBone bone) {
    _dynamicAim.Reset(aim);
    _targetBone = bone;
}

void EnemyAimTutorialStage::OnEnable() {
    // Cleared first, so that enabling again without a section or enemy does not keep the target of
    // the last run.
    m_target.Reset();
    m_rig.Reset();
    Level::LevelSection* section = Level::LevelSection::ActiveSection();
    if (section && !section->Enemies().empty()) {
        // Only the front entry is tried: if it is null, the target stays empty even when others
        // follow.
        if (Characters::Enemy* enemy = section->Enemies().front()) {
            m_target.Reset(enemy);
            // The rig is looked up once: each frame only reads it.
            m_rig.Reset(enemy->GetSceneObject().GetComponentInChildren<Characters::RigController>());
            // The rig may sit under the character that owns the enemy instead of under the enemy's
            // own object, so that is searched second.
            if (!m_rig) {
                if (::Character* character = enemy->Owner()) {
                    // The qualified call takes the component's Owner, which is the scene object to
                    // search from, unlike the enemy's Owner, which is a character.
                    m_rig.Reset(character->Engine::Component::Owner()
                                    .GetComponentInChildren<Characters::RigController>());
                }
            }
        }
    }
    // Places or hides the marker at once, without waiting for the next update.
    OnUpdate();
}

void EnemyAimTutorialStage::OnUpdate() {
    DynamicAimTutorial* aim = _dynamicAim.Get();
    if (!aim) {
        return;
    }
    Characters::Enemy* enemy = m_target.Get();
    Characters::RigController* rig = m_rig.Get();
    // The bone is read in place: a copy would allocate every frame.
    const Characters::Bone* bone =
        rig && enemy && enemy->GetSceneObject().ActiveInHierarchy() ? rig->FindBone(_targetBone) : nullptr;
    // Null covers each failed case: no rig, no enemy, an enemy inactive in the hierarchy, or a rig
    // without the target bone.
    if (!bone) {
        aim->Hide();
        return;
    }
    aim->Aim(bone->GetBounds().center);
}

} // namespace Game::Scripts::Runtime::Tutorials
