#pragma once

#include <string>

#include "Framework/2_Modules/4_Debug/Runtime/Content/ContentProvider.h"

namespace Game::Scripts::Runtime {

// The A/B tab: one group per A/B group under the manager, whose toggles pick its key by hand.
class DebugPanelABTests : public Tavrin::Core::Runtime::Debugging::ContentProvider {
public:
    static void Reflect(Engine::TypeBuilder<DebugPanelABTests>& type);

    int GetTabPriority() const override { return 150; }
    std::string GetTabName() const override;

protected:
    void PopulateContent() override;
};

} // namespace Game::Scripts::Runtime
