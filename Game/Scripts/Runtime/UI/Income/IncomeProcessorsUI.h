#pragma once

#include <deque>
#include <memory>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/RectTransform.h"
#include "Framework/2_Modules/3_Pooling/Runtime/Pools/ComponentRecordPool.h"
#include "Game/Scripts/Runtime/UI/Income/IncomeEntryUI.h"

namespace Game::Scripts::Runtime::UI {

// What one popup shows: a term and the income it paid.
struct PopupData {
    std::string Prefix;
    int Income = 0;

    friend bool operator==(const PopupData&, const PopupData&) = default;
};

// Shows the queued income popups, a few at a time, from a pool of entries.
class IncomeProcessorsUI : public Engine::Component {
public:
    using PopupData = UI::PopupData;

    // One queue for the whole game: popups wait here across scenes until an interface shows them.
    static void EnqueuePopup(PopupData data) { Queue().push_back(std::move(data)); }
    static std::deque<PopupData>& Queue();

    Tavrin::Pooling::Runtime::ComponentRecordPool<IncomeEntryUI>* Pool() const { return m_pool.get(); }

    // Authoring from code.
    void SetEntryPrefab(IncomeEntryUI* prefab) { _entryPrefab.Reset(prefab); }
    void SetEntriesParent(Engine::RectTransform* parent) { _entriesParent.Reset(parent); }
    void SetMaxActiveElements(int count) { _maxActiveElements = count; }

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<IncomeProcessorsUI>& type);

private:
    Engine::Ref<IncomeEntryUI> _entryPrefab;
    Engine::Ref<Engine::RectTransform> _entriesParent;
    /// Popups on screen at most.
    int _maxActiveElements = 4;

    std::unique_ptr<Tavrin::Pooling::Runtime::ComponentRecordPool<IncomeEntryUI>> m_pool;
};

} // namespace Game::Scripts::Runtime::UI
