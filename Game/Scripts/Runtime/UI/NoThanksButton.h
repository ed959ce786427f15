#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Curves/AnimationCurve.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Selectable.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ValueProviders/ValueProvider.h"

namespace Game::Scripts::Runtime::UI {

// An offer's decline button. It fades in over its appear time and can be pressed only once it is
// fully shown, so a player reaching for the offer does not decline it by accident. The fade runs on
// real time: an ad or a pause that stopped game time does not hold it.
class NoThanksButton : public Engine::Component {
public:
    static constexpr float DefaultAppearTime = 3;

    Engine::Button* Button();
    bool Appeared() const { return m_appeared; }

    // Authoring from code.
    void SetAppearTime(float seconds) {
        _noThanksAppearTime = Tavrin::MVVM::Runtime::ValueProvider<float>(seconds);
    }
    void SetAlphaCurve(Engine::AnimationCurve curve) { _alphaCurve = std::move(curve); }

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    static void Reflect(Engine::TypeBuilder<NoThanksButton>& type);

private:
    void Apply(float alpha, bool interactable);

    Tavrin::MVVM::Runtime::ValueProvider<float> _noThanksAppearTime{DefaultAppearTime};
    Engine::AnimationCurve _alphaCurve;

    Engine::Ref<Engine::Button> m_button;
    Engine::Ref<Engine::CanvasGroup> m_group;
    float m_elapsed = 0;
    bool m_appeared = false;
    bool m_fading = false;
};

} // namespace Game::Scripts::Runtime::UI
