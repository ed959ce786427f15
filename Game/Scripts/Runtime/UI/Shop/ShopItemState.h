#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/UI/Graphic.h"

namespace Game::Scripts::Runtime::UI {

// One look of a shop cell: the object shown in that state and its icon.
struct ShopItemState {
    Engine::Ref<Engine::SceneObject> RootObject;
    Engine::Ref<Engine::Image> Icon;

    static void Reflect(Engine::TypeBuilder<ShopItemState>& type);
};

// A graphic's colours for the active and the inactive state.
struct TabColors {
    Engine::Ref<Engine::Graphic> Target;
    Engine::Color Active{1, 1, 1, 1};
    Engine::Color Inactive{1, 1, 1, 1};

    Engine::Color Get(bool active) const { return active ? Active : Inactive; }
    void Apply(bool active) const {
        if (Engine::Graphic* target = Target.Get()) {
            target->SetColor(Get(active));
        }
    }

    static void Reflect(Engine::TypeBuilder<TabColors>& type);
};

} // namespace Game::Scripts::Runtime::UI
