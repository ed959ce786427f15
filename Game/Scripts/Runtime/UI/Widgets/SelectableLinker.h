#pragma once

#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerEvents.h"

namespace Engine {
class Selectable;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime::UI {

// Hands the pointer's down, up, enter and exit on it to other selectables, in order, so that one
// press drives their looks together.
class SelectableLinker : public Engine::Component, public Engine::IPointerListener {
public:
    static void Reflect(Engine::TypeBuilder<SelectableLinker>& type);

    bool TakesPointer(Engine::PointerEventType type) const override;
    void OnPointer(Engine::PointerEventType type, Engine::PointerEventData& data) override;

    void SetSelectables(const std::vector<Engine::Selectable*>& selectables);

private:
    std::vector<Engine::Ref<Engine::Selectable>> _selectables;
};

} // namespace Game::Scripts::Runtime::UI
