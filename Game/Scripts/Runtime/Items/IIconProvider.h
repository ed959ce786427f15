/*
 * Lets code fetch an object's sprite without knowing the object's concrete type.
 */
#pragma once

namespace Engine {
class Sprite;
}

namespace Game::Scripts::Runtime::Items {

class IIconProvider {
public:
    virtual ~IIconProvider() = default;
    virtual Engine::Sprite* GetIcon() const = 0;
};

} // namespace Game::Scripts::Runtime::Items
