#pragma once

#include "Engine/Scene/Component.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Framework/0_Core/Types/Runtime/Optional.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Event.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioEventData.h"
#include "Game/Scripts/Runtime/Rope/IRopeAgent.h"
#include "Game/Scripts/Runtime/Rope/IRopeAgentProvider.h"

namespace Engine {
class Rigidbody;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime::ExtendedCharacters::Equipment {

// Equipment that a rope pulls off its wearer: attached it is kinematic and parented; once
// detached it is a free dynamic body for good.
class DetachableEquipment : public Engine::Component,
                            public Game::Scripts::Runtime::IRopeAgent,
                            public Game::Scripts::Runtime::IRopeAgentProvider {
public:
    using DetachedCallback =
        Tavrin::Core::Runtime::MulticastEvent<DetachableEquipment*,
                                              const Game::Scripts::Runtime::Weapons::ConnectedPoint&>;

    // Raised after every detachment of any equipment (the meta game counts them).
    static DetachedCallback sDetached;
    DetachedCallback Detached;

    bool IsDetached() const { return m_isDetached; }
    Engine::Rigidbody* Rigidbody() const { return m_rigidbody.Get(); }

    // Once only: the equipment goes dynamic and leaves its parent, keeping its world pose.
    void Detach(const Game::Scripts::Runtime::Weapons::ConnectedPoint& point);

    Game::Scripts::Runtime::ConnectionConfig ConnectionConfig() const override { return _connectionConfig; }
    void RegisterRope(Game::Scripts::Runtime::Rope* rope,
                      const Game::Scripts::Runtime::Connection& connection,
                      const Game::Scripts::Runtime::Weapons::ConnectedPoint& point,
                      bool isNewConnection) override;
    void UnregisterRope(Game::Scripts::Runtime::Rope*, const Game::Scripts::Runtime::Connection&,
                        const Game::Scripts::Runtime::Weapons::ConnectedPoint&) override {}
    Game::Scripts::Runtime::IRopeAgent* GetRopetAgent() override { return this; }

    void SetDetachOnFiniteConnection(bool on) { _detachOnFiniteConnection = on; }

    void OnCreate() override;

    static void Reflect(Engine::TypeBuilder<DetachableEquipment>& type);

private:
    bool _detachOnFiniteConnection = false;
    Tavrin::Core::Runtime::Optional<
        Tavrin::MVVM::Runtime::Event<Tavrin::Core::Runtime::Audio::AudioEventData>>
        _detachSound;
    Game::Scripts::Runtime::ConnectionConfig _connectionConfig{false, 0.5f};

    Engine::Ref<Engine::Rigidbody> m_rigidbody;
    bool m_isDetached = false;
};

} // namespace Game::Scripts::Runtime::ExtendedCharacters::Equipment
