#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"

namespace Game::Scripts::Runtime::Characters {

// Base of the components on an animator's object that take its clips' events.
class AnimationEventsReceiver : public Engine::Component, public Engine::IAnimationEventListener {
public:
    // The T already on the animator's object, or a new one added there; null without an animator.
    template <typename T>
    static T* CreateOrGet(Engine::Animator* attachTo) {
        if (!attachTo) {
            return nullptr;
        }
        if (T* found = attachTo->Owner().GetComponent<T>()) {
            return found;
        }
        return attachTo->Owner().AddComponent<T>();
    }

    // Drops every listener; a pooled rig calls it before another character takes it.
    virtual void ClearSubscriptions() {}
};

} // namespace Game::Scripts::Runtime::Characters
