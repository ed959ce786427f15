/*
 * Registers the clip override types for reflection and settles which speed parameter each one
 * drives. Both kinds need their Init before use: one hashes an authored name, the other takes a
 * ready hash and the original clip from code.
 */
#include "Game/Scripts/Runtime/Characters/Animations/ClipOverride.h"

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Game::Scripts::Runtime::Characters {

// The speed hash is not registered, because the derived types set it at run time.
void ClipOverride::Reflect(Engine::TypeBuilder<ClipOverride>& type) {
    type.Name("Game.Scripts.Runtime.Characters.ClipOverride")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Reflectable>()
        .Field("OverrideClip", &ClipOverride::m_overrideClip)
        .Field("OverrideSpeed", &ClipOverride::m_overrideSpeed)
        .Field("Speed", &ClipOverride::m_speed);
}
ENGINE_REFLECT_MEMBER(ClipOverride);

void ExplicitClipOverride::Reflect(Engine::TypeBuilder<ExplicitClipOverride>& type) {
    type.Name("Game.Scripts.Runtime.Characters.ExplicitClipOverride")
        .Module("Game.Scripts.Runtime")
        .Base<ClipOverride>()
        .Field("_originalClip", &ExplicitClipOverride::_originalClip)
        .Field("_speedParamName", &ExplicitClipOverride::_speedParamName);
}
ENGINE_REFLECT_MEMBER(ExplicitClipOverride);

// It adds no fields of its own: the original clip and the hash arrive through Init.
void ImplicitClipOverride::Reflect(Engine::TypeBuilder<ImplicitClipOverride>& type) {
    type.Name("Game.Scripts.Runtime.Characters.ImplicitClipOverride")
        .Module("Game.Scripts.Runtime")
        .Base<ClipOverride>();
}
ENGINE_REFLECT_MEMBER(ImplicitClipOverride);

// Until this runs SpeedHash returns 0, and a name set afterwards needs another call.
void ExplicitClipOverride::Init() {
    SetSpeedHash(Engine::AnimatorHash(_speedParamName));
}

void ImplicitClipOverride::Init(Engine::AnimationClip* originalClip, int speedHash) {
    m_originalClip = originalClip;
    SetSpeedHash(speedHash);
}

} // namespace Game::Scripts::Runtime::Characters
