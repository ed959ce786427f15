/*
 * Points an aim marker at a registered tutorial point and writes that point's name into a
 * localized text. Enabling looks the point up, by id or as the first one without id, and fills in
 * the text; each update then only follows the point found. Points must therefore be registered
 * before this stage is enabled, as a later one is not picked up until the next enable.
 */
#include "Game/Scripts/Runtime/Tutorials/LevelElementAimTutorialStage.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Game/Scripts/Runtime/Tutorials/DynamicAimTutorial.h"
#include "Game/Scripts/Runtime/Tutorials/LevelElementTutorialPoint.h"
#include "Sdk/Localization/LocalizationParamsManager.h"

namespace Game::Scripts::Runtime::Tutorials {

void LevelElementAimTutorialStage::Reflect(Engine::TypeBuilder<LevelElementAimTutorialStage>& type) {
    type.Name("Game.Scripts.Runtime.Tutorials.LevelElementAimTutorialStage")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_dynamicAim", &LevelElementAimTutorialStage::_dynamicAim)
        .Field("_useStoreId", &LevelElementAimTutorialStage::_useStoreId)
        .Field("_localizationParamsManager", &LevelElementAimTutorialStage::_localizationParamsManager);
}
ENGINE_REFLECT_MEMBER(LevelElementAimTutorialStage);

void LevelElementAimTutorialStage::Set(DynamicAimTutorial* aim, std::string storeId,
                                       Sdk::Localization::LocalizationParamsManager* params) {
    _dynamicAim.Reset(aim);
    // The emptiness test comes before the move, which leaves storeId with an unspecified value.
    _useStoreId.Enabled = !storeId.empty();
    _useStoreId.Value = std::move(storeId);
    _localizationParamsManager.Reset(params);
}

void LevelElementAimTutorialStage::OnEnable() {
    // An id that is not registered gives null; there is no fall back to the first point without
    // id.
    m_point.Reset(_useStoreId.Enabled ? LevelElementTutorialPoint::Find(_useStoreId.Value)
                                      : LevelElementTutorialPoint::First());
    auto* params = _localizationParamsManager.Get();
    // Only the first parameter is written, and the text is left as it is when there is no point,
    // no manager or no parameter.
    if (LevelElementTutorialPoint* point = m_point.Get(); point && params && !params->Params().empty()) {
        params->SetParameterValue(params->Params().front().Name, point->PointName(), true);
    }
    OnUpdate();
}

void LevelElementAimTutorialStage::OnUpdate() {
    DynamicAimTutorial* aim = _dynamicAim.Get();
    if (!aim) {
        return;
    }
    // The point found is kept while it is disabled, so the marker returns if that same point is
    // enabled again.
    if (LevelElementTutorialPoint* point = m_point.Get(); point && point->IsActiveAndEnabled()) {
        aim->Aim(point->Position());
    } else {
        aim->Hide();
    }
}

} // namespace Game::Scripts::Runtime::Tutorials
