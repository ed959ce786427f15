#pragma once

#include "Engine/Core/ScopedConnection.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Property.h"
#include "Game/Scripts/Integrations/ABTests/ItemsOpeningABParams.h"
#include "Game/Scripts/Integrations/ABTests/RemoteParams.h"
#include "Game/Scripts/Runtime/Observers/GameObserver.h"
#include "Game/Scripts/Runtime/Observers/ItemsOpening/ItemsOpeningSave.h"

namespace Game::Scripts::Runtime::Observers::ItemsOpening {

// Moves the weapon-opening progress after every won level, towards a closed weapon drawn anew each
// time; an opened record starts again from zero when the next level loads.
class ItemOpener : public GameObservers::GameObserver {
public:
    // Progress per win and free tries of the offer until a remote text parses.
    static constexpr const char* DefaultParams = "0.25,2";

    float OpeningProgress() const { return m_item ? m_item->Progress() : 0.0f; }
    float AddToItemOpeningProgress() const { return m_params.Params().AddToItemOpeningProgress(); }
    const Integrations::NEW::ItemsOpeningABParams& Params() const { return m_params.Params(); }
    OpenableItem<>* CurrentItem() const { return m_item; }

    Tavrin::Core::Runtime::MulticastEvent<> onParamChanged;
    Tavrin::Core::Runtime::MulticastEvent<> onItemsFilterChanged;

    void OnBeforeLevelLoad() override;
    void OnAfterLevelCompletion() override;

    // Authoring from code.
    void SetSaves(ItemsOpeningSave* openingSave, Items::ItemsSave* itemsSave) {
        _openingSave = openingSave;
        _itemsSave = itemsSave;
    }
    Tavrin::MVVM::Runtime::Property<Tavrin::MVVM::Runtime::NullableString>& RawParams() { return _rawParams; }

    static void Reflect(Engine::TypeBuilder<ItemOpener>& type);

protected:
    void Init() override;
    void OnDestroy() override { m_rawParamsChanged.Disconnect(); }

private:
    void ParseParams();

    ItemsOpeningSave* _openingSave = nullptr;
    Items::ItemsSave* _itemsSave = nullptr;
    Tavrin::MVVM::Runtime::Property<Tavrin::MVVM::Runtime::NullableString> _rawParams;

    Integrations::NEW::RemoteParams<Integrations::NEW::ItemsOpeningABParams> m_params{DefaultParams};
    OpenableItem<>* m_item = nullptr;
    Engine::ScopedConnection m_rawParamsChanged;
};

} // namespace Game::Scripts::Runtime::Observers::ItemsOpening
