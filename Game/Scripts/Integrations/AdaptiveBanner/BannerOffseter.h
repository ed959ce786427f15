#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Component.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"

namespace Game::Scripts::Integrations::NEW {

class AdsManager;

// Lifts the game camera above a shown banner, and gives the offset camera the band the banner and
// the bottom safe area take. Runs after the ads manager's banner events, so its choice of the safe
// area's bottom inset wins.
class BannerOffseter : public Engine::Component {
public:
    // Raised after every offset update; the audio-ads icons follow it.
    inline static Tavrin::Core::Runtime::MulticastEvent<> onAnyChange;

    bool isBannerAvailable();
    // Pixels.
    float BannerHeight() const;
    float BannerHeightPercentage() const;
    static float DpToPixels(float dp);
    void UpdateOffset();
    float Offset() const { return m_offset; }

    // Authoring from code.
    void SetCameras(Engine::Camera* camera, Engine::Camera* offset) {
        Camera.Reset(camera);
        CameraOffset.Reset(offset);
    }

    void OnEnable() override;
    void OnUpdate() override;

    static void Reflect(Engine::TypeBuilder<BannerOffseter>& type);

private:
    AdsManager& Ads();

    Engine::Ref<Engine::Camera> Camera;
    Engine::Ref<Engine::Camera> CameraOffset;
    /// Banner share of the screen inside the editor only (0..1).
    float _editorBannerPercent = 0.1f;

    bool m_lastState = false;
    float m_offset = 0;
    Engine::Ref<AdsManager> m_ads;
};

} // namespace Game::Scripts::Integrations::NEW
