#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Rigidbody;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime::Weapons {

// The object made at every tied rope end: a model the rope scales and turns, its own rigid body,
// and an optional custom model that replaces the model while set.
class AnchorPoint : public Engine::Component {
public:
    Engine::Rigidbody* Rigidbody() const { return m_rigidbody.Get(); }
    void SetRigidbody(Engine::Rigidbody* body);
    Engine::Transform* Model() const { return _model.Get(); }
    // The custom model when one is set, else the model's object.
    Engine::SceneObject* DisplayModel() const;
    Engine::SceneObject* CustomModel() const { return m_customModel.Get(); }
    // Destroys the previous custom model; parents the new one at the anchor's origin (null clears).
    void SetCustomModel(Engine::SceneObject* customModel);

    void OnCreate() override;

    static void Reflect(Engine::TypeBuilder<AnchorPoint>& type);

private:
    /// The visible model; its scale and rotation are driven by the rope.
    Engine::Ref<Engine::Transform> _model;
    Engine::Ref<Engine::SceneObject> m_customModel;
    Engine::Ref<Engine::Rigidbody> m_rigidbody;
};

} // namespace Game::Scripts::Runtime::Weapons
