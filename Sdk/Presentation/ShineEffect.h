#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Sdk::Presentation {

// A band of light swept across a UI graphic; its location runs from 0 (before) to 1 (past it).
class ShineEffect : public Engine::Component {
public:
    float Location() const { return m_location; }
    void SetLocation(float location) { m_location = location; }

    static void Reflect(Engine::TypeBuilder<ShineEffect>& type);

private:
    float m_location = 0;
};

} // namespace Sdk::Presentation
