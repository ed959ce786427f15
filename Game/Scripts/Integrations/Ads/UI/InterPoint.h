/*
 * Holds the settings and the state of a component that requests an interstitial: an optional type
 * filter, a minimum delay since it was enabled, and a placement. The settings come from reflection
 * or from the setters. The manager reference and the click connection are filled in at creation,
 * and the enable time is renewed each time the component is enabled.
 */
#pragma once

#include <limits>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Core/ScopedConnection.h"
#include "Engine/Scene/Component.h"
#include "Framework/0_Core/Types/Runtime/Optional.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"
#include "Game/Scripts/Integrations/Ads/UI/RewardAdButton.h"

namespace Game::Scripts::Integrations::NEW {

class AdsManager;

// A point of the interface that asks for an interstitial, once it has been shown long enough.
class InterPoint : public Engine::Component {
public:
    struct TypeData {
        Tavrin::MVVM::Runtime::Property<int> _type;
        int _requireType = 0;
        // An unbound property counts as no match, so a filter that is switched on without one
        // blocks every request from this point.
        bool IsRequire() const { return _type.HasReference() && _type.Value() == _requireType; }

        static void Reflect(Engine::TypeBuilder<TypeData>& type);
    };
    static constexpr float DefaultMinDelay = 15;
    static constexpr const char* LogText = "InterPoint: asking for an interstitial";

    void TryShowInter();

    // Authoring from code.
    void SetPlacement(std::string placement) { _placement = std::move(placement); }
    void SetMinDelay(float seconds) { _minDelayAfterActivation = seconds; }
    Tavrin::Core::Runtime::Optional<TypeData>& TypeFilter() { return _typeFilter; }

    void OnCreate() override;
    void OnEnable() override;

    static void Reflect(Engine::TypeBuilder<InterPoint>& type);

private:
    Tavrin::Core::Runtime::Optional<TypeData> _typeFilter;
    /// (unit: seconds of game time)
    float _minDelayAfterActivation = DefaultMinDelay;
    // RewardAdButton treats this name as no placement set and does not track it. Here it is passed
    // on like any other name, and the manager's placement rule decides about it.
    std::string _placement = RewardAdButton::DEFAULT_PLACEMENT_NAME;
    bool _activateButtonCallback = true;

    Engine::Ref<AdsManager> m_ads;
    // Never enabled, it never asks.
    double m_enableTime = std::numeric_limits<float>::max();
    // Holds the button subscription, whose handler captures this and so must not outlive the
    // component.
    Engine::ScopedConnection m_click;
};

} // namespace Game::Scripts::Integrations::NEW
