/*
 * Keeps the counts behind the level's progress: completing an actor takes it out of the current
 * selection and moves one from the selected count to the done count.
 */
#include "Game/Scripts/Runtime/Level/SectionProgressCounter.h"

#include <algorithm>

#include "Engine/Scene/SceneObject.h"

namespace Game::Scripts::Runtime::Level {

bool SectionProgressCounter::AddUnique(std::vector<Engine::Ref<Engine::Component>>& set,
                                       Engine::Component* actor) {
    // Null is refused before the search, where it would match a reference whose actor was
    // destroyed.
    if (!actor || std::find_if(set.begin(), set.end(), [actor](const auto& r) { return r.Get() == actor; }) !=
                      set.end()) {
        return false;
    }
    set.emplace_back(actor);
    return true;
}

void SectionProgressCounter::RecalculateLevelProgress() {
    AllProgressCount =
        static_cast<int>(std::count_if(m_allActors.begin(), m_allActors.end(), [](const auto& actor) {
            return actor && actor->Owner().ActiveInHierarchy();
        }));
}

bool SectionProgressCounter::OnCompleted(const Engine::Component* actor) {
    auto it = std::find_if(CurrentSelectionProgressActors.begin(), CurrentSelectionProgressActors.end(),
                           [actor](const auto& r) { return r.Get() == actor; });
    if (it == CurrentSelectionProgressActors.end()) {
        return false;
    }
    // Once erased, a second report of the same actor returns false and is not counted twice. With
    // 3 selected and 1 done, one completion leaves 2 and 2.
    CurrentSelectionProgressActors.erase(it);
    ++CurrentProgressCount;
    --SelectedProgressCount;
    return true;
}

} // namespace Game::Scripts::Runtime::Level
