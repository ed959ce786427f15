/*
 * Shows one key as filled or empty by switching between two images. KeysLabel collects these
 * elements and drives them through SetFilled.
 */
#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/Graphic.h"

namespace Game::Scripts::Runtime::Chests {

// One key icon of a key label: filled or empty.
class KeyLabelElement : public Engine::Component {
public:
    void SetFilled(bool filled);
    bool Filled() const { return m_filled; }

    // This only stores the references; the images take on the current state at the next SetFilled.
    void SetImages(Engine::Image* inactive, Engine::Image* active) {
        _inactiveImage.Reset(inactive);
        _activeImage.Reset(active);
    }

    static void Reflect(Engine::TypeBuilder<KeyLabelElement>& type);

private:
    Engine::Ref<Engine::Image> _inactiveImage;
    Engine::Ref<Engine::Image> _activeImage;
    bool m_filled = false;
};

} // namespace Game::Scripts::Runtime::Chests
