#pragma once

#include <functional>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Scene/Component.h"
#include "Game/Data/Models/Player/PlayerPersistentDataInterface.h"
#include "Game/Scripts/Runtime/Chests/KeysLabel.h"

namespace Game::Scripts::Runtime::Chests {

// The offer of more keys for a rewarded ad, on the object of the reward-ad button that shows it.
class AddKeysButton : public Engine::Component {
public:
    /// The placement before any offer was set up.
    static constexpr const char* DefaultPlacement = "add_keys";
    /// An offer's placement: this prefix and its key count.
    static constexpr const char* PlacementPrefix = "add_keys_";

    // Sets up an offer of keys; the callback runs when the ad paid, before the keys are added.
    void Init(std::function<void()> callback, int keys);
    // The reward-ad button's success step.
    void OnRewardGranted();

    const std::string& Placement() const { return m_placement; }
    int Keys() const { return m_keys; }

    // Authoring from code.
    void SetLabels(KeysLabel* label, KeysLabel* freeLabel) {
        _label.Reset(label);
        _freeLabel.Reset(freeLabel);
    }
    Tavrin::MVVM::Runtime::PlayerPersistentDataInterface& PlayerData() { return _playerData; }

    void OnCreate() override;

    static void Reflect(Engine::TypeBuilder<AddKeysButton>& type);

private:
    Engine::Ref<KeysLabel> _label;
    Engine::Ref<KeysLabel> _freeLabel;
    Tavrin::MVVM::Runtime::PlayerPersistentDataInterface _playerData;

    std::function<void()> m_callback;
    int m_keys = 0;
    std::string m_placement = DefaultPlacement;
};

} // namespace Game::Scripts::Runtime::Chests
