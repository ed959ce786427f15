#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Game::Scripts::Runtime {

class Rope;

// A decoration a skin may add to its ropes; made under the rope model when the skin is applied.
class CustomRopeBehaviour : public Engine::Component {
public:
    Rope* GetRope() const { return m_rope; }
    void Init(Rope* rope) {
        m_rope = rope;
        Init();
    }

    static void Reflect(Engine::TypeBuilder<CustomRopeBehaviour>& type);

protected:
    virtual void Init() {}

private:
    Rope* m_rope = nullptr;
};

} // namespace Game::Scripts::Runtime
