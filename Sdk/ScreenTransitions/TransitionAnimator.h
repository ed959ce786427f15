#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Sdk::ScreenTransitions {

class TransitionProfile;

// Stand-in for the effects package's animator: draws nothing, keeps the effect's progress and
// profile so tests and the headless game can read what would be on screen.
class TransitionAnimator : public Engine::Component {
public:
    // Progress of the effect, clamped to 0..1.
    float Progress() const { return _progress; }
    void SetProgress(float progress) { _progress = progress < 0 ? 0 : (progress > 1 ? 1 : progress); }
    TransitionProfile* Profile() const { return _profile; }
    void SetProfile(TransitionProfile* profile) { _profile = profile; }

    static void Reflect(Engine::TypeBuilder<TransitionAnimator>& type);

private:
    /// The profile in use.
    TransitionProfile* _profile = nullptr;
    float _progress = 0;
};

} // namespace Sdk::ScreenTransitions
