/*
 * Keeps an anchor's own model, an optional custom one and a rigid body, and makes sure the own
 * model's object is inactive while a custom one is set. The body is taken from the same object on
 * creation and can be replaced later through SetRigidbody.
 */
#include "Game/Scripts/Runtime/Rope/Components/AnchorPoint.h"

#include "Engine/Physics/Bodies/Rigidbody.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"

namespace Game::Scripts::Runtime::Weapons {

void AnchorPoint::Reflect(Engine::TypeBuilder<AnchorPoint>& type) {
    type.Name("Game.Scripts.Runtime.Weapons.AnchorPoint")
        .Module("Game")
        .Base<Engine::Component>()
        .Field("_model", &AnchorPoint::_model);
}
ENGINE_REFLECT_MEMBER(AnchorPoint);

void AnchorPoint::SetRigidbody(Engine::Rigidbody* body) {
    m_rigidbody.Reset(body);
}

void AnchorPoint::OnCreate() {
    m_rigidbody.Reset(GetComponent<Engine::Rigidbody>());
}

Engine::SceneObject* AnchorPoint::DisplayModel() const {
    if (Engine::SceneObject* custom = m_customModel.Get()) {
        return custom;
    }
    Engine::Transform* model = _model.Get();
    return model ? &model->Owner() : nullptr;
}

void AnchorPoint::SetCustomModel(Engine::SceneObject* customModel) {
    // Setting the same object again must not destroy it, hence the comparison.
    if (Engine::SceneObject* previous = m_customModel.Get(); previous && previous != customModel) {
        Engine::Destroy(previous);
    }
    if (customModel) {
        Engine::Transform& t = customModel->GetTransform();
        t.SetParent(&GetTransform(), true);
        // Set after parenting, because local values are relative to the new parent. The scale is
        // not touched here.
        t.SetLocalPosition(Engine::Vector3(0));
        t.SetLocalRotation(Engine::IdentityRotation());
    }
    m_customModel.Reset(customModel);
    if (Engine::Transform* model = _model.Get()) {
        // Passing null brings the anchor's own model back.
        model->Owner().SetActive(customModel == nullptr);
    }
}

} // namespace Game::Scripts::Runtime::Weapons
