#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Easing/EaseAggregator.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Handles/TweenHandle.h"

namespace Engine {
class Canvas;
class CanvasGroup;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime::Tutorials {

// The dim layer of the button tutorials: faded in, it blocks every touch but those of the button
// lifted above it.
class TutorialPlaceholder : public Engine::Component {
public:
    static void Reflect(Engine::TypeBuilder<TutorialPlaceholder>& type);

    static TutorialPlaceholder* Instance() { return s_instance.Get(); }

    void OnCreate() override;
    void OnDestroy() override;

    void FadeIn();
    void FadeOut();
    int CanvasSortingLayerID() const;
    Engine::Canvas* GetCanvas() const { return _canvas.Get(); }

    // Authoring from code.
    void Set(Engine::Canvas* canvas, Engine::CanvasGroup* group, float fadeDuration);

private:
    void Fade(float to, bool enableAfter);

    Engine::Ref<Engine::Canvas> _canvas;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    /// Seconds of game time.
    float _fadeDuration = 0.25f;
    Tavrin::Tweening::Runtime::EaseAggregator _fadeEase;

    Tavrin::Tweening::Runtime::TweenHandle m_fade;
    inline static Engine::Ref<TutorialPlaceholder> s_instance;
};

} // namespace Game::Scripts::Runtime::Tutorials
