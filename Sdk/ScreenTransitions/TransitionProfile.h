#pragma once

#include <string>

#include "Engine/Core/Asset.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Sdk::ScreenTransitions {

// One full-screen transition of the effects package: which effect and how long it plays.
class TransitionProfile : public Engine::Asset {
public:
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    const std::string& Kind() const { return _kind; }
    void SetKind(std::string kind) { _kind = std::move(kind); }

    static void Reflect(Engine::TypeBuilder<TransitionProfile>& type);

private:
    /// Length of the effect (unit: seconds).
    float _duration = 1;
    /// The effect the package draws ("Fade", "Circle", ...).
    std::string _kind = "Fade";
};

} // namespace Sdk::ScreenTransitions
