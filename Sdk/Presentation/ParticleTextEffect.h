#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Sdk::Presentation {

// Particles that spell a text; headless it keeps the texts it was given, the last one current.
class ParticleTextEffect : public Engine::Component {
public:
    const std::string& Text() const { return m_text; }
    void SetText(std::string text);
    const std::vector<std::string>& Shown() const { return m_shown; }

    static void Reflect(Engine::TypeBuilder<ParticleTextEffect>& type);

private:
    std::string m_text;
    std::vector<std::string> m_shown;
};

} // namespace Sdk::Presentation
