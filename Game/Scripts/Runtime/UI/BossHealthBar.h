#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/Abstraction/IDataModelProperty.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Handles/TweenHandle.h"

namespace Engine {
class CanvasGroup;
}
namespace Tavrin::MVVM::Runtime {
class ProgressBarApplicator;
}

namespace Game::Scripts::Runtime::UI {

// The on-screen bar of the boss fight: linked to the boss's health while its section runs, it fades
// in, fills as the health changes and fades out when unlinked.
class BossHealthBar : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<BossHealthBar>& type);

    void SetLinkedValue(Tavrin::MVVM::Runtime::IReadOnlyProperty<float>& health, float maxHealth);
    void ClearLinkedValue();

    bool Linked() const { return m_health != nullptr; }
    Tavrin::Tweening::Runtime::TweenHandle& FadeTween() { return m_fadeTween; }

    // Authoring from code (the editor's fields).
    void SetCanvasGroup(Engine::CanvasGroup* group);
    void SetBarApplicator(Tavrin::MVVM::Runtime::ProgressBarApplicator* bar);

    void OnStart() override;
    void OnDestroy() override;

private:
    void OnHealthChanged(float oldValue, float newValue);
    void ShowHealth(float health, bool immediate);
    void Fade(bool visible);
    void StopListening();

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Tavrin::MVVM::Runtime::ProgressBarApplicator> _barApplicator;
    float _visibleTweenDuration = 0.3f;

    Tavrin::MVVM::Runtime::IReadOnlyProperty<float>* m_health = nullptr;
    float m_maxHealth = 0;
    Tavrin::Tweening::Runtime::TweenHandle m_fadeTween = Tavrin::Tweening::Runtime::TweenHandle::Empty();
};

} // namespace Game::Scripts::Runtime::UI
