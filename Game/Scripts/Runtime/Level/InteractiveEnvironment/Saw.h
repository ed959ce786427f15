#pragma once

#include <utility>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Scene/Component.h"
#include "Game/Scripts/Runtime/Rope/IRopeAgent.h"
#include "Game/Scripts/Runtime/Rope/IRopeAgentProvider.h"

namespace Engine {
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime {
class StaticRopeMesh;
}

namespace Game::Scripts::Runtime::Level::InteractiveEnvironment {

// A spinning blade that winds every rope tied to it: a few turns of rope mesh appear on its gum at
// the tied point and go with the rope.
class Saw : public Engine::Component, public IRopeAgentProvider, public IRopeAgent {
public:
    IRopeAgent* GetRopetAgent() override { return this; }
    Runtime::ConnectionConfig ConnectionConfig() const override { return _connectionConfig; }
    void RegisterRope(Rope* rope, const Connection& connection, const Weapons::ConnectedPoint& point,
                      bool isNewConnection) override;
    void UnregisterRope(Rope* rope, const Connection& connection,
                        const Weapons::ConnectedPoint& point) override;

    // The meshes wound for a rope (none when it is not tied here).
    std::vector<StaticRopeMesh*> MeshesOf(const Rope* rope) const;

    static void Reflect(Engine::TypeBuilder<Saw>& type);

private:
    struct Wound {
        const Rope* key = nullptr;
        std::vector<Engine::Ref<StaticRopeMesh>> meshes;
    };
    Wound* Find(const Rope* rope);

    Engine::Ref<StaticRopeMesh> _rotationRopeMesh;
    Engine::Ref<Engine::Transform> _rotationalGumModelsParent;
    Runtime::ConnectionConfig _connectionConfig{false, 1};

    std::vector<Wound> m_wound;
};

} // namespace Game::Scripts::Runtime::Level::InteractiveEnvironment
