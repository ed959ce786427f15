#pragma once

#include <limits>

#include "Engine/UI/Canvas.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Binding/Applicators/ProgressBar/ProgressBarApplicator.h"
#include "Game/Scripts/Runtime/Characters/Base/CharacterModule.h"
#include "Game/Scripts/Runtime/Characters/Feedbacks/DamagableLink.h"
#include "Game/Scripts/Runtime/Damage/DamageResult.h"

namespace Game::Scripts::Runtime::Characters {

// A floating health bar over the body, shown for a while after each change of health and gone at death.
class CharacterHealthBar : public CharacterModule {
public:
    Tavrin::MVVM::Runtime::ProgressBarApplicator* ProgressBar() const { return _progressBarApplicator.Get(); }
    Engine::CanvasGroup* Group() const { return _canvasGroup.Get(); }
    float AliveTime() const { return _aliveTime; }

    // Authoring from code.
    void SetProgressBar(Tavrin::MVVM::Runtime::ProgressBarApplicator* bar) {
        _progressBarApplicator.Reset(bar);
    }
    void SetCanvasGroup(Engine::CanvasGroup* group) { _canvasGroup.Reset(group); }

    void OnUpdate() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<CharacterHealthBar>& type);

protected:
    void Init() override;

private:
    void OnHealthChanged(float oldValue, float newValue);
    void OnDied(const DamageResult& result);

    Engine::Ref<Tavrin::MVVM::Runtime::ProgressBarApplicator> _progressBarApplicator;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    /// How long the bar stays after a change (unit: seconds of game time).
    float _aliveTime = 2;
    /// (unit: fraction of the remaining difference per second)
    float _floatFadeSpeed = 3;

    double m_lastChangeTime = std::numeric_limits<double>::lowest();
    DamagableLink m_damagable;
};

} // namespace Game::Scripts::Runtime::Characters
