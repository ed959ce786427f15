#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Scene/Component.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Sdk::Presentation {

// A camera rig that a camera brain follows: it trails one transform and aims at another.
class VirtualCamera : public Engine::Component {
public:
    Engine::Transform* Follow() const { return m_follow.Get(); }
    void SetFollow(Engine::Transform* target) { m_follow.Reset(target); }
    Engine::Transform* LookAt() const { return m_lookAt.Get(); }
    void SetLookAt(Engine::Transform* target) { m_lookAt.Reset(target); }

    static void Reflect(Engine::TypeBuilder<VirtualCamera>& type);

private:
    Engine::Ref<Engine::Transform> m_follow;
    Engine::Ref<Engine::Transform> m_lookAt;
};

} // namespace Sdk::Presentation
