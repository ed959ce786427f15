#pragma once

#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Scene/Component.h"

namespace Game::Scripts::Runtime::Level {

// Progress of one kind of counted actor (enemies, hostages): how many of the level's count towards
// its progress, how many are done, and which of the current section's are still to complete.
class SectionProgressCounter {
public:
    SectionProgressCounter() = default;
    template <typename T>
    explicit SectionProgressCounter(const std::vector<T*>& actors) {
        for (T* actor : actors) {
            AddUnique(m_allActors, actor);
        }
        AllProgressCount = static_cast<int>(m_allActors.size());
        SelectedProgressCount = AllProgressCount;
    }

    // Only the actors still switched on count towards the level's progress.
    void RecalculateLevelProgress();
    // Actors are held weakly: one destroyed with its scene no longer counts as switched on.
    // The current selection becomes the given section's actors that are switched on.
    template <typename T>
    void SelectSection(const std::vector<T*>& actors) {
        CurrentSelectionProgressActors.clear();
        SelectedProgressCount = 0;
        for (T* typed : actors) {
            Engine::Component* actor = typed;
            if (actor && actor->Owner().ActiveInHierarchy() &&
                AddUnique(CurrentSelectionProgressActors, actor)) {
                ++SelectedProgressCount;
            }
        }
    }
    // True (and counted) when the actor was in the current selection.
    bool OnCompleted(const Engine::Component* actor);

    const std::vector<Engine::Ref<Engine::Component>>& AllActors() const { return m_allActors; }
    bool SelectionEmpty() const { return CurrentSelectionProgressActors.empty(); }

    int AllProgressCount = 0;
    int CurrentProgressCount = 0;
    int SelectedProgressCount = 0;
    std::vector<Engine::Ref<Engine::Component>> CurrentSelectionProgressActors;

private:
    static bool AddUnique(std::vector<Engine::Ref<Engine::Component>>& set, Engine::Component* actor);

    std::vector<Engine::Ref<Engine::Component>> m_allActors;
};

} // namespace Game::Scripts::Runtime::Level
