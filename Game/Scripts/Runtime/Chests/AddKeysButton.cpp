/*
 * Offers a number of keys for a rewarded ad. Init stores the count and callback, updates the
 * labels and derives the ad placement, while OnCreate gives the reward-ad button a lambda that
 * leads to OnRewardGranted. That step runs the callback and then adds the keys to the player's
 * total.
 */
#include "Game/Scripts/Runtime/Chests/AddKeysButton.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneObject.h"
#include "Framework/1_Common/ExtensionMethods/Runtime/NumberConversions.h"
#include "Game/Scripts/Integrations/Ads/UI/RewardAdButton.h"

namespace Game::Scripts::Runtime::Chests {

void AddKeysButton::Reflect(Engine::TypeBuilder<AddKeysButton>& type) {
    type.Name("Game.Scripts.Runtime.Chests.AddKeysButton")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_label", &AddKeysButton::_label)
        .Field("_freeLabel", &AddKeysButton::_freeLabel)
        .Field("_playerData", &AddKeysButton::_playerData);
}
ENGINE_REFLECT_MEMBER(AddKeysButton);

void AddKeysButton::OnCreate() {
    if (auto* button = Owner().GetComponent<Integrations::NEW::RewardAdButton>()) {
        // The lambda reads m_callback and m_keys when it runs, so a later Init changes what is
        // granted without registering it again.
        button->SetRewardAdCallback(m_placement, [this] { OnRewardGranted(); });
    }
}

void AddKeysButton::Init(std::function<void()> callback, int keys) {
    m_callback = std::move(callback);
    m_keys = keys;
    if (KeysLabel* label = _label.Get()) {
        label->SetKeysCount(keys, false);
    }
    if (KeysLabel* label = _freeLabel.Get()) {
        label->SetKeysCount(keys, false);
    }
    // An offer of 3 keys gets the placement "add_keys_3".
    m_placement = fmt::format("{0}{1}", PlacementPrefix, keys);
    if (auto* button = Owner().GetComponent<Integrations::NEW::RewardAdButton>()) {
        button->UpdatePlacement(m_placement);
    }
}

void AddKeysButton::OnRewardGranted() {
    if (m_callback) {
        m_callback();
    }
    auto& all = _playerData.AllKeys();
    if (!all.HasReference()) {
        Engine::Log::ErrorF("AddKeysButton ({0}): the keys are not bound; {1} keys are not added",
                            Owner().Name(), m_keys);
        return;
    }
    // This sum is not limited to KeysObserver::MaxKeys: 2 held plus 3 granted is stored as 5.
    all.SetValue(Tavrin::Core::Runtime::NumberConversions::SaturatingAdd(all.Value(), m_keys));
}

} // namespace Game::Scripts::Runtime::Chests
