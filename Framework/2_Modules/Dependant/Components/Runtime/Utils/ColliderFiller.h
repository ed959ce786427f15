#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Physics/Colliders/Collider.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Component.h"

namespace Tavrin::Components::Runtime {

// Settings for drawing the listed colliders filled in the editor; nothing runs in the game. It sits
// beside a collider, but adds none itself: which shape to add is the author's choice.
class ColliderFiller : public Engine::Component {
public:
    enum class DrawType : std::int32_t { DontDraw = 0, Always = 1, OnlyWhenSelected = 2 };

    std::vector<Engine::Ref<Engine::Collider>> colliders;
    Engine::Color color{0, 1, 0, 1};
    DrawType drawType = DrawType::OnlyWhenSelected;

    static void Reflect(Engine::TypeBuilder<ColliderFiller>& type);
};

} // namespace Tavrin::Components::Runtime
