#pragma once

#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Scene/Component.h"
#include "Framework/0_Core/Types/Runtime/Optional.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}
namespace Sdk::Localization {
class LocalizationParamsManager;
}

namespace Game::Scripts::Runtime::Tutorials {

class DynamicAimTutorial;
class LevelElementTutorialPoint;

// A stage whose marker follows a marked level element and names it in its text. With no such
// point enabled the marker hides.
class LevelElementAimTutorialStage : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<LevelElementAimTutorialStage>& type);

    void OnEnable() override;
    void OnUpdate() override;

    LevelElementTutorialPoint* Target() const { return m_point.Get(); }

    // Authoring from code.
    void Set(DynamicAimTutorial* aim, std::string storeId,
             Sdk::Localization::LocalizationParamsManager* params);

private:
    Engine::Ref<DynamicAimTutorial> _dynamicAim;
    Tavrin::Core::Runtime::Optional<std::string> _useStoreId;
    Engine::Ref<Sdk::Localization::LocalizationParamsManager> _localizationParamsManager;

    Engine::Ref<LevelElementTutorialPoint> m_point;
};

} // namespace Game::Scripts::Runtime::Tutorials
