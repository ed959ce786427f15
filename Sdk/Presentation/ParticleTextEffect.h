#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Sdk::Presentation {

// Particles that spell a text; headless it keeps the last texts it was given, the last one current.
class ParticleTextEffect : public Engine::Component {
public:
    // Bounded, as the effect replays for the whole session.
    static constexpr std::size_t MaxShown = 32;

    const std::string& Text() const { return m_text; }
    void SetText(std::string text);
    // The last MaxShown texts, oldest first.
    const std::vector<std::string>& Shown() const { return m_shown; }

    static void Reflect(Engine::TypeBuilder<ParticleTextEffect>& type);

private:
    std::string m_text;
    std::vector<std::string> m_shown;
};

} // namespace Sdk::Presentation
