#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Object.h"
#include "Framework/2_Modules/4_Debug/Runtime/Content/ContentProvider.h"

namespace Game::Scripts::Integrations::NEW {
class AbGroup;
}

namespace Game::Scripts::Runtime {

// The A/B tab: one group per A/B group under the manager, whose toggles pick its key by hand.
class DebugPanelABTests : public Tavrin::Core::Runtime::Debugging::ContentProvider {
public:
    static void Reflect(Engine::TypeBuilder<DebugPanelABTests>& type);

    int GetTabPriority() const override { return 150; }
    std::string GetTabName() const override;

    void OnDestroy() override;

protected:
    void PopulateContent() override;

private:
    // The groups' change events each toggle listens to, under the toggle as key.
    std::vector<std::pair<Engine::Ref<::Game::Scripts::Integrations::NEW::AbGroup>, const void*>> _listening;
};

} // namespace Game::Scripts::Runtime
