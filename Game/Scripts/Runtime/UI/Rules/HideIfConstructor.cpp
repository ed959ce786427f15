/*
 * Combines the hide states of several elements into one result and passes it to the processors. An
 * element's change only asks for an update; UpdateState then reads all it needs afresh through
 * IsHide. LastHide filters out repeats and survives a disable, so enabling again with an unchanged
 * result applies nothing.
 */
#include "Game/Scripts/Runtime/UI/Rules/HideIfConstructor.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Game/Scripts/Runtime/UI/Rules/HideIfElements.h"
#include "Game/Scripts/Runtime/UI/Rules/HideIfProcessors.h"

namespace Game::Scripts::Runtime::UI {

ENGINE_REFLECT(HideIfConstructor::HideIfElement) {
    type.Name("Game.Scripts.Runtime.UI.HideIfConstructor.HideIfElement");
}
ENGINE_REFLECT(HideIfConstructor::Processor) {
    type.Name("Game.Scripts.Runtime.UI.HideIfConstructor.Processor")
        .Field("_invert", &HideIfConstructor::Processor::_invert);
}

void HideIfConstructor::Reflect(Engine::TypeBuilder<HideIfConstructor>& type) {
    type.Name("Game.Scripts.Runtime.UI.HideIfConstructor")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_elements", &HideIfConstructor::_elements)
        .Field("_processorModifier", &HideIfConstructor::_processorModifier)
        .Field("_processors", &HideIfConstructor::_processors);
}
ENGINE_REFLECT_MEMBER(HideIfConstructor);

HideIfConstructor::HideIfConstructor() = default;
HideIfConstructor::~HideIfConstructor() = default;

void HideIfConstructor::OnEnable() {
    m_subscribed.clear();
    for (const std::unique_ptr<HideIfElement>& element : _elements) {
        if (!element) {
            continue;
        }
        element->Subscribe();
        element->onUpdateRequest.Subscribe<&HideIfConstructor::UpdateState>(this);
        // The pointer is borrowed from _elements, so an element must stay alive until the disable
        // has unsubscribed it.
        m_subscribed.push_back(element.get());
    }
    UpdateState();
}

void HideIfConstructor::OnDisable() {
    for (HideIfElement* element : m_subscribed) {
        element->Unsubscribe();
        element->onUpdateRequest.Unsubscribe<&HideIfConstructor::UpdateState>(this);
    }
    m_subscribed.clear();
}

// A null element counts as not hiding. An empty list hides under All, but not under Any or
// Nothing. For the states true and false, All gives false while Any and Nothing give true; for two
// false states only Nothing gives true.
bool HideIfConstructor::IsHide() const {
    auto hides = [](const std::unique_ptr<HideIfElement>& e) { return e && e->HideState(); };
    switch (_processorModifier) {
    case ProcessorModifier::All:
        return std::all_of(_elements.begin(), _elements.end(), hides);
    case ProcessorModifier::Any:
        return std::any_of(_elements.begin(), _elements.end(), hides);
    case ProcessorModifier::Nothing:
        return !_elements.empty() && !std::all_of(_elements.begin(), _elements.end(), hides);
    }
    throw Engine::InvalidOperationError(fmt::format("The switch has no case for the processor modifier {0}",
                                                    static_cast<int>(_processorModifier)));
}

void HideIfConstructor::UpdateState() {
    const bool hide = IsHide();
    // Before the first result LastHide is empty, so that one is applied whether it hides or shows.
    if (LastHide && *LastHide == hide) {
        return;
    }
    // Stored before the processors run, so an update they set off with the same result returns
    // early.
    LastHide = hide;
    for (const std::unique_ptr<Processor>& processor : _processors) {
        if (processor) {
            processor->HideProcess(hide);
        }
    }
    onUpdateHideState.Raise(hide);
}

} // namespace Game::Scripts::Runtime::UI
