#pragma once

#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"
#include "Game/Data/Models/GameEvents/GameEventsInterface.h"
#include "Game/Scripts/Integrations/ABTests/LevelObjectParams.h"

namespace Engine {
class SceneObject;
}

namespace Game::Scripts::Runtime::Characters {

// A level object shown or hidden by an A/B parameter set; the choice is fixed once the level starts.
class LevelObjectAbSelector : public Engine::Component {
public:
    // The set before any remote text was read, and what a malformed text leaves in place: shown from
    // the first level on, every level, the special group kept.
    static constexpr const char* kDefaultParams = "0,1,false";

    LevelObjectAbSelector();

    static void Reflect(Engine::TypeBuilder<LevelObjectAbSelector>& type);

    const Game::Scripts::Integrations::NEW::LevelObjectParams& Params() const { return m_params; }

    // Authoring from code (the editor's fields).
    Tavrin::MVVM::Runtime::GameEventsInterface& GameEvents() { return _gameEvents; }
    Tavrin::MVVM::Runtime::Property<Tavrin::MVVM::Runtime::NullableString>& RawParams() { return _rawParams; }
    void SetIsSpecialGroup(bool special) { _isSpecialGroup = special; }
    void SetVisualPoint(Engine::SceneObject* visual) { _visualPoint.Reset(visual); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLevelStarted();
    void OnRawParamsChanged();
    void StopListeningToParams();
    void UpdateState();

    Tavrin::MVVM::Runtime::GameEventsInterface _gameEvents;
    Tavrin::MVVM::Runtime::Property<Tavrin::MVVM::Runtime::NullableString> _rawParams;
    bool _isSpecialGroup = false;
    Engine::Ref<Engine::SceneObject> _visualPoint;

    Game::Scripts::Integrations::NEW::LevelObjectParams m_params;
    // The last text that failed to parse, so a text read again is not logged again.
    std::string m_rejectedRaw;
    bool m_hasRejectedRaw = false;
    bool m_listensToParams = false;
    bool m_listensToLevelStart = false;
};

} // namespace Game::Scripts::Runtime::Characters
