/*
 * Lifts a target object above the dim layer and undoes it again. StartSetUp launches a routine
 * that, one frame later, adds a canvas and a raycaster to the target and spawns copies of the
 * templates. TearDown cancels a routine that is still waiting and destroys whatever was added. The
 * refs to the added objects are the shared state: SetUp fills them, TearDown destroys through
 * them, and the next SetUp refuses to run while one still resolves.
 */
#include "Game/Scripts/Runtime/Tutorials/TutorialPlaceholderElement.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/GraphicRaycaster.h"
#include "Game/Scripts/Runtime/Tutorials/TutorialPlaceholder.h"

namespace Game::Scripts::Runtime::Tutorials {

ENGINE_REFLECT(TutorialPlaceholderElement::SpawnableElement) {
    type.Name("Game.Scripts.Runtime.Tutorials.TutorialPlaceholderElement.SpawnableElement")
        .Field("_spawnObject", &TutorialPlaceholderElement::SpawnableElement::_spawnObject)
        .Field("_localPosition", &TutorialPlaceholderElement::SpawnableElement::_localPosition);
}

void TutorialPlaceholderElement::Reflect(Engine::TypeBuilder<TutorialPlaceholderElement>& type) {
    type.Name("Game.Scripts.Runtime.Tutorials.TutorialPlaceholderElement")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_spawnableElements", &TutorialPlaceholderElement::_spawnableElements);
}
ENGINE_REFLECT_MEMBER(TutorialPlaceholderElement);

// Replaces a set-up that is still waiting, so only the latest target gets lifted. An inactive or
// disabled component starts no routine and keeps an empty handle.
void TutorialPlaceholderElement::StartSetUp(Engine::SceneObject* target) {
    StopRoutine(m_setUp);
    m_setUp = IsActiveAndEnabled() ? StartRoutine(SetUp(Engine::Ref<Engine::SceneObject>(target)))
                                   : Engine::RoutineHandle{};
}

Engine::Routine TutorialPlaceholderElement::SetUp(Engine::Ref<Engine::SceneObject> target) {
    co_await Engine::Wait::NextFrame();
    // The wait is over and the rest runs without suspending, so the handle is cleared and no later
    // call tries to stop this routine through it.
    m_setUp = {};
    Engine::SceneObject* object = target.Get();
    // The target is held as a Ref and looked up only after the wait, as it may have gone in the
    // meantime.
    if (!object) {
        co_return;
    }
    if (m_canvas || m_raycaster) {
        Engine::Log::Error(
            fmt::format("{0}: the tutorial target {1} still carries the canvas it was lifted with",
                        Owner().Name(), object->Name()));
        co_return;
    }
    auto* canvas = object->AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(LiftedSortingOrder);
    // Sorting order 100 is paired with the placeholder's own sorting layer; with no placeholder
    // alive the canvas keeps the layer it was created with.
    if (TutorialPlaceholder* placeholder = TutorialPlaceholder::Instance()) {
        canvas->SetSortingLayerID(placeholder->CanvasSortingLayerID());
    }
    m_canvas.Reset(canvas);
    m_raycaster.Reset(object->AddComponent<Engine::GraphicRaycaster>());
    for (const SpawnableElement& element : _spawnableElements) {
        Engine::Transform* original = element._spawnObject.Get();
        if (!original) {
            continue;
        }
        if (Engine::SceneObject* spawned =
                Engine::Runtime::Current().Instantiate(original->Owner(), object)) {
            spawned->GetTransform().SetLocalPosition(element._localPosition);
            // Kept so that TearDown can destroy the copy; the template itself is left untouched.
            m_spawned.emplace_back(&spawned->GetTransform());
        }
    }
}

void TutorialPlaceholderElement::TearDown() {
    StopRoutine(m_setUp);
    m_setUp = {};
    for (const Engine::Ref<Engine::Transform>& spawned : m_spawned) {
        // A copy that is already gone is skipped.
        if (Engine::Transform* t = spawned.Get()) {
            Engine::Destroy(&t->Owner());
        }
    }
    m_spawned.clear();
    // The raycaster first: it needs the canvas.
    if (Engine::GraphicRaycaster* raycaster = m_raycaster.Get()) {
        Engine::Destroy(raycaster);
    }
    // The canvas and raycaster refs are not reset here; SetUp tests them after its one-frame wait
    // and relies on them no longer resolving by then.
    if (Engine::Canvas* canvas = m_canvas.Get()) {
        Engine::Destroy(canvas);
    }
}

} // namespace Game::Scripts::Runtime::Tutorials
