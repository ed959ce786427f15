#pragma once

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Canvas;
class GraphicRaycaster;
class Transform;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime::Tutorials {

// What lifts an object above the dim layer: a canvas that sorts itself above it and a raycaster so
// it takes touches there, both added at run time, and templates spawned around it; all removed
// again when the tutorial hides.
class TutorialPlaceholderElement : public Engine::Component {
public:
    static constexpr int LiftedSortingOrder = 100;

    struct SpawnableElement {
        Engine::Ref<Engine::Transform> _spawnObject;
        Engine::Vector3 _localPosition{0};
    };

    static void Reflect(Engine::TypeBuilder<TutorialPlaceholderElement>& type);

    std::vector<SpawnableElement>& SpawnableElements() { return _spawnableElements; }
    Engine::Canvas* AddedCanvas() const { return m_canvas.Get(); }
    const std::vector<Engine::Ref<Engine::Transform>>& Spawned() const { return m_spawned; }

protected:
    // From the next frame on, so that what an earlier tear-down destroyed is gone.
    void StartSetUp(Engine::SceneObject* target);
    void TearDown();

private:
    Engine::Routine SetUp(Engine::Ref<Engine::SceneObject> target);

    std::vector<SpawnableElement> _spawnableElements;

    Engine::Ref<Engine::Canvas> m_canvas;
    Engine::Ref<Engine::GraphicRaycaster> m_raycaster;
    std::vector<Engine::Ref<Engine::Transform>> m_spawned;
    Engine::RoutineHandle m_setUp;
};

} // namespace Game::Scripts::Runtime::Tutorials
