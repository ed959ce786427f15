#pragma once

#include <cmath>

#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Framework/1_Common/Runtime/ModularEntitiesSystem/Behaviours/ModuleBehaviour.h"
#include "Game/Scripts/Runtime/Characters/Base/Character.h"

namespace Game::Scripts::Runtime::Characters {

// Base of every feature of a character, with direct access to the two modules almost all of them
// need.
class CharacterModule : public Tavrin::Common::Runtime::ModuleBehaviour<Character> {
public:
    void LateInit() override {}
    void DelayedInit() override {}

protected:
    // The x of the character's world scale; a broken scale (not finite, not positive) counts as 1.
    float CharacterScale() const {
        const float scale = GetSceneObject().GetTransform().LossyScale().x;
        return std::isfinite(scale) && scale > 0 ? scale : 1.0f;
    }
    ActiveRagdoll* Ragdoll() const { return Owner() ? Owner()->Ragdoll() : nullptr; }
    AnimationsController* Animations() const { return Owner() ? Owner()->Animations() : nullptr; }
};

} // namespace Game::Scripts::Runtime::Characters
