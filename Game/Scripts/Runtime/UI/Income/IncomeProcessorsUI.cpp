/*
 * Moves popups from a static queue into pooled entries, up to a limit of active ones. Producers
 * only push to the queue; OnUpdate takes from its front while there is room, and an entry that
 * returns to the pool frees a place. The pool exists only if OnCreate found both a prefab and a
 * parent, so the later callbacks test for it. Disabling releases the shown entries but leaves
 * waiting popups in the queue.
 */
#include "Game/Scripts/Runtime/UI/Income/IncomeProcessorsUI.h"

#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"

namespace Game::Scripts::Runtime::UI {

void IncomeProcessorsUI::Reflect(Engine::TypeBuilder<IncomeProcessorsUI>& type) {
    type.Name("Game.Scripts.Runtime.UI.IncomeProcessorsUI")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_entryPrefab", &IncomeProcessorsUI::_entryPrefab)
        .Field("_entriesParent", &IncomeProcessorsUI::_entriesParent)
        .Field("_maxActiveElements", &IncomeProcessorsUI::_maxActiveElements);
}
ENGINE_REFLECT_MEMBER(IncomeProcessorsUI);

std::deque<PopupData>& IncomeProcessorsUI::Queue() {
    // A function-local static is built on the first call, so a popup can be enqueued before an
    // instance of this component exists.
    static std::deque<PopupData> queue;
    return queue;
}

void IncomeProcessorsUI::OnCreate() {
    IncomeEntryUI* prefab = _entryPrefab.Get();
    Engine::RectTransform* rect = _entriesParent.Get();
    Engine::Transform* parent = rect ? &rect->GetTransform() : nullptr;
    if (!prefab || !parent) {
        Engine::Log::ErrorF(
            "IncomeProcessorsUI ({0}): no entry template or no entries parent; popups stay queued",
            Owner().Name());
        return;
    }
    m_pool = std::make_unique<Tavrin::Pooling::Runtime::ComponentRecordPool<IncomeEntryUI>>(prefab, parent);
    // Entries placed under the parent serve before new copies are made.
    std::vector<IncomeEntryUI*> placed;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        // The template may itself sit under the parent; it is skipped so that it is not handed out
        // as a popup.
        if (auto* entry = parent->GetChild(i)->Owner().GetComponent<IncomeEntryUI>();
            entry && entry != prefab) {
            placed.push_back(entry);
        }
    }
    // Released only after the walk over the children has ended, so that whatever Release does to
    // the hierarchy cannot disturb the indices.
    for (IncomeEntryUI* entry : placed) {
        m_pool->Release(entry);
    }
}

void IncomeProcessorsUI::OnUpdate() {
    if (!m_pool) {
        return;
    }
    // With a limit of 4, three active entries and five waiting popups, one popup is shown and four
    // stay queued. A limit of zero or less shows none.
    std::deque<PopupData>& queue = Queue();
    // The active list is only read while popups wait, so a quiet frame allocates nothing.
    while (!queue.empty() && static_cast<int>(m_pool->ActiveElements().size()) < _maxActiveElements) {
        IncomeEntryUI* entry = m_pool->Get();
        entry->SetPopup(queue.front());
        queue.pop_front();
        // A reused entry may still have its old place among the siblings; the last index puts the
        // newest popup after the others.
        entry->GetTransform().SetSiblingIndex(entry->GetTransform().Parent()->ChildCount() - 1);
    }
}

void IncomeProcessorsUI::OnDisable() {
    if (m_pool) {
        m_pool->ReleaseAll();
    }
}

void IncomeProcessorsUI::OnDestroy() {
    if (m_pool) {
        m_pool->ReleaseAll();
    }
    m_pool.reset();
}

} // namespace Game::Scripts::Runtime::UI
