#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"
#include "Game/Scripts/Integrations/ABTests/Group/AbGroupEntriesContainer.h"

namespace Game::Scripts::Integrations::NEW {

// Switches a set of model values by a group key that is itself a model property: the default key
// applies the defaults, any other key its container's values over the defaults it does not
// override.
class AbGroup : public Engine::Component {
public:
    static constexpr const char* DefaultKey = "default";

    // Raised with the new key after the group was applied.
    Tavrin::Core::Runtime::MulticastEvent<std::string> onAbChanged;

    // The GUID of the member behind the key property; empty when it is unbound.
    std::string AbName() const;
    std::string AbValue() const;
    // The default key, then each container's key.
    std::vector<std::string> GetKeys() const;
    void SetKey(const std::string& key);

    static void Reflect(Engine::TypeBuilder<AbGroup>& type);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool UpdateABTestParams();
    void OnAbValueChanged(const Tavrin::MVVM::Runtime::NullableString& oldValue,
                          const Tavrin::MVVM::Runtime::NullableString& newValue);

    Tavrin::MVVM::Runtime::Property<Tavrin::MVVM::Runtime::NullableString> _ab;
    std::vector<std::shared_ptr<IAbGroupEntry>> _defaults;
    std::vector<AbGroupEntriesContainer> _variables;
    bool _subscribed = false;
};

} // namespace Game::Scripts::Integrations::NEW
