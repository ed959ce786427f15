#pragma once

#include "Engine/Scene/Component.h"
#include "Framework/0_Core/Types/Runtime/Optional.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ComponentReferences/ComponentReference.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Game::Scripts::Runtime::Effects {

// Points a UI particle effect at a target that a model may move (the coins flying to a counter).
class ParticleAttractorSetter : public Engine::Component {
public:
    // Sets the particle image's attractor to the referenced transform.
    void Apply();

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(Engine::TypeBuilder<ParticleAttractorSetter>& type);

private:
    Tavrin::MVVM::Runtime::ComponentReference<Engine::Transform> _targetPosition;
    Tavrin::Core::Runtime::Optional<Tavrin::MVVM::Runtime::Property<>> _trackChangingProperty;

    bool m_subscribed = false;
};

} // namespace Game::Scripts::Runtime::Effects
