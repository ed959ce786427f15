/*
 * Fills a debug tab with one toggle per key of each active A/B group and keeps the toggles in step
 * with the groups. A press sets the group's key, and the group's change event refreshes its
 * toggles, so a change made elsewhere shows up too. Each subscription is recorded in _listening,
 * from which OnDestroy removes it.
 */
#include "Game/Scripts/Runtime/Debug/DebugPanelABTests.h"

#include <memory>

#include "Engine/Reflection/TypeBuilder.h"
#include "Game/Scripts/Integrations/ABTests/ABTestsManager.h"
#include "Game/Scripts/Integrations/ABTests/Group/AbGroup.h"
#include "Game/Scripts/Integrations/Core/IntegrationManager.h"
#include "Game/Scripts/Runtime/Debug/DebugTexts.h"

namespace Game::Scripts::Runtime {

using namespace Tavrin::Core::Runtime::Debugging;
using ::Game::Scripts::Integrations::NEW::AbGroup;
using ::Game::Scripts::Integrations::NEW::ABTestsManager;
using ::Game::Scripts::Integrations::NEW::IntegrationManager;

void DebugPanelABTests::Reflect(Engine::TypeBuilder<DebugPanelABTests>& type) {
    type.Name("Game.Scripts.Runtime.DebugPanelABTests")
        .Module("Game.Scripts.Runtime")
        .Base<ContentProvider>();
}
ENGINE_REFLECT_MEMBER(DebugPanelABTests);

std::string DebugPanelABTests::GetTabName() const {
    return DebugTexts::AbTestsTab;
}

void DebugPanelABTests::PopulateContent() {
    IntegrationManager::Locator* locator = IntegrationManager::ServiceLocator();
    ABTestsManager* manager = nullptr;
    // Without a locator or a registered manager the tab simply stays empty.
    if (!locator || !locator->TryGet(manager) || !manager) {
        return;
    }
    for (AbGroup* group : manager->GetComponentsInChildren<AbGroup>()) {
        if (!group->IsActiveAndEnabled()) {
            continue;
        }
        BeginGroup(GroupOptions::Vertical | GroupOptions::Expandable, group->AbName(), false);
        // The handlers look the group up through this reference on each call, because it may be
        // gone by then.
        Engine::Ref<AbGroup> ref(group);
        for (const std::string& key : group->GetKeys()) {
            auto toggle = AddToggle(key, group->AbValue() == key, nullptr);
            // The toggle's own valueChanged stores this handler; a shared pointer in it would make
            // the toggle keep itself alive.
            std::weak_ptr<Engine::Document::Toggle> weak = toggle;
            // Whatever the press did to the toggle, it shows whether its key is the group's.
            auto show = [ref, weak, key] {
                auto t = weak.lock();
                if (AbGroup* g = ref.Get(); t && g) {
                    t->SetValueWithoutNotify(g->AbValue() == key);
                }
            };
            // The new state is ignored: a press selects this key either way. Switching off the
            // toggle of the current key selects that key again, and show() turns the toggle back
            // on.
            toggle->valueChanged.Connect([ref, key, show](bool) {
                if (AbGroup* g = ref.Get()) {
                    g->SetKey(key);
                }
                show();
            });
            // The toggle's address is the subscription key, so each toggle can be unsubscribed on
            // its own.
            group->onAbChanged.Subscribe(toggle.get(), [show](const std::string&) { show(); });
            _listening.emplace_back(ref, toggle.get());
        }
        EndGroup();
    }
}

void DebugPanelABTests::OnDestroy() {
    for (auto& [group, key] : _listening) {
        // A group destroyed before the panel yields null and needs no unsubscribing.
        if (AbGroup* g = group.Get()) {
            g->onAbChanged.Unsubscribe(key);
        }
    }
    _listening.clear();
    ContentProvider::OnDestroy();
}

} // namespace Game::Scripts::Runtime
