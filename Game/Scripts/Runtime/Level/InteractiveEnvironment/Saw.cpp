#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/Saw.h"

#include <algorithm>

#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Game/Scripts/Runtime/Rope/Components/AnchorPoint.h"
#include "Game/Scripts/Runtime/Rope/Components/Rope.h"
#include "Game/Scripts/Runtime/Rope/Components/StaticRopeMesh.h"
#include "Game/Scripts/Runtime/Rope/Connections/ConnectedPoint.h"
#include "Game/Scripts/Runtime/Rope/Skin/RopeSkin.h"

namespace Game::Scripts::Runtime::Level::InteractiveEnvironment {

void Saw::Reflect(Engine::TypeBuilder<Saw>& type) {
    type.Name("Game.Scripts.Runtime.Level.InteractiveEnvironment.Saw")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Implements<IRopeAgentProvider>()
        .Implements<IRopeAgent>()
        .Field("_rotationRopeMesh", &Saw::_rotationRopeMesh)
        .Field("_rotationalGumModelsParent", &Saw::_rotationalGumModelsParent)
        .Field("ConnectionConfig", &Saw::_connectionConfig);
}
ENGINE_REFLECT_MEMBER(Saw);

Saw::Wound* Saw::Find(const Rope* rope) {
    auto it = std::find_if(m_wound.begin(), m_wound.end(), [rope](const Wound& w) { return w.key == rope; });
    return it == m_wound.end() ? nullptr : &*it;
}

std::vector<StaticRopeMesh*> Saw::MeshesOf(const Rope* rope) const {
    std::vector<StaticRopeMesh*> meshes;
    for (const Wound& w : m_wound) {
        if (w.key == rope) {
            for (const auto& mesh : w.meshes) {
                if (mesh) {
                    meshes.push_back(mesh.Get());
                }
            }
        }
    }
    return meshes;
}

void Saw::RegisterRope(Rope* rope, const Connection&, const Weapons::ConnectedPoint& point, bool) {
    const RopeSkin* skin = rope ? rope->CurrentSkin() : nullptr;
    const StaticRopeMesh* meshTemplate =
        skin && skin->OverrideSawStaticMesh() ? skin->SawStaticMesh() : _rotationRopeMesh.Get();
    if (Weapons::AnchorPoint* anchor = point.ConnectedAnchor.Get()) {
        if (Engine::SceneObject* model = anchor->DisplayModel()) {
            model->SetActive(meshTemplate == nullptr);
        }
    }
    Engine::Transform* parent = _rotationalGumModelsParent.Get();
    if (!meshTemplate || !parent) {
        return;
    }
    Engine::SceneObject* clone =
        Engine::Runtime::Current().Instantiate(meshTemplate->Owner(), &parent->Owner());
    auto* mesh = clone->GetComponent<StaticRopeMesh>();
    if (!mesh) {
        Engine::Destroy(clone);
        return;
    }
    mesh->ApplySkin(rope);
    Engine::Vector3 hit{0};
    Engine::Transform& t = mesh->GetTransform();
    Engine::Vector3 local = t.LocalPosition();
    if (point.OriginalPoint.TryGetWorldPoint(hit)) {
        local.x = parent->InverseTransformPoint(hit).x;
    }
    t.SetLocalPosition(local);
    Wound* wound = Find(rope);
    if (!wound) {
        wound = &m_wound.emplace_back(Wound{rope, {}});
    }
    wound->meshes.emplace_back(mesh);
}

void Saw::UnregisterRope(Rope* rope, const Connection&, const Weapons::ConnectedPoint&) {
    auto it = std::find_if(m_wound.begin(), m_wound.end(), [rope](const Wound& w) { return w.key == rope; });
    if (it == m_wound.end()) {
        return;
    }
    for (const auto& mesh : it->meshes) {
        if (mesh) {
            Engine::Destroy(&mesh->Owner());
        }
    }
    m_wound.erase(it);
}

} // namespace Game::Scripts::Runtime::Level::InteractiveEnvironment
