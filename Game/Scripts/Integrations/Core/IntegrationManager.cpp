/*
 * Builds the service locator for a run and fills it from the services under the manager's object.
 * The shared state holds the current locator, while each manager also keeps its own pointer to it,
 * which lets a manager tell on destruction whether the current one is still its own.
 */
#include "Game/Scripts/Integrations/Core/IntegrationManager.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Game/Scripts/Integrations/Core/IntegrationService.h"

namespace Game::Scripts::Integrations::NEW {

void IntegrationManager::Reflect(Engine::TypeBuilder<IntegrationManager>& type) {
    type.Name("Game.Scripts.Integrations.NEW.IntegrationManager")
        .Module("Game")
        .Base<Engine::Component>()
        .Field("_levelNumber", &IntegrationManager::_levelNumber);
}
ENGINE_REFLECT_MEMBER(IntegrationManager);

ENGINE_REFLECT(IntegrationService) {
    type.Name("Game.Scripts.Integrations.NEW.IntegrationService").Module("Game").Base<Engine::Component>();
}

namespace {

// The static locator lives with the runtime, so separate runs never share services.
struct IntegrationState : Engine::EngineSystem {
    std::shared_ptr<IntegrationManager::Locator> locator;
};

IntegrationState& State() {
    return Engine::Runtime::Current().System<IntegrationState>();
}

} // namespace

// The raw pointer does not extend the locator's life, so fetch it again instead of storing it.
IntegrationManager::Locator* IntegrationManager::ServiceLocator() {
    return State().locator.get();
}

void IntegrationManager::Log(std::string message) {
    Engine::Log::Info(std::move(message));
}

void IntegrationManager::OnCreate() {
    _ownLocator = std::make_shared<Locator>();
    // Published before the services are initialised, so an Init can already reach the services
    // registered ahead of it, and itself, through ServiceLocator.
    State().locator = _ownLocator;

    _services.clear();
    for (IntegrationService* service : Owner().GetComponentsInChildren<IntegrationService>(false)) {
        // Keeps the first occurrence of each service, so none is registered or initialised twice.
        if (std::find(_services.begin(), _services.end(), service) == _services.end()) {
            _services.push_back(service);
        }
    }
    // A taken type throws out of here and leaves the later services unregistered.
    for (IntegrationService* service : _services) {
        _ownLocator->Register(&service->Type(), service);
        service->Init(*this);
    }
}

void IntegrationManager::OnDestroy() {
    auto* runtime = Engine::Runtime::TryCurrent();
    auto* state = runtime ? runtime->FindSystem<IntegrationState>() : nullptr;
    // If manager A is created and then B, the state holds B's locator. Destroying A must leave
    // that one in place, hence the comparison before the reset.
    if (state && state->locator == _ownLocator) {
        state->locator.reset();
    }
    _ownLocator.reset();
}

} // namespace Game::Scripts::Integrations::NEW
