/*
 * Turns the banner's visibility into a viewport offset, as a share of the screen height, and
 * applies it to two cameras. OnEnable computes the offset once, and OnUpdate then polls the ads
 * manager and recomputes it when the visibility differs from the remembered state. UpdateOffset
 * stores the new state and offset before it raises onAnyChange, so listeners read current values.
 */
#include "Game/Scripts/Integrations/AdaptiveBanner/BannerOffseter.h"

#include "Engine/Platform/Platform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/2_Modules/Dependant/Components/Runtime/SafeArea/SafeAreaFitter.h"
#include "Game/Scripts/Integrations/Ads/AdsManager.h"
#include "Game/Scripts/Integrations/Core/IntegrationManager.h"
#include "Sdk/PublisherSdk/Mediation.h"

namespace Game::Scripts::Integrations::NEW {

namespace {

constexpr float DpPerInch = 160;

} // namespace

void BannerOffseter::Reflect(Engine::TypeBuilder<BannerOffseter>& type) {
    type.Name("Game.Scripts.Integrations.NEW.BannerOffseter")
        .Module("Game.Scripts.Integrations")
        .Base<Engine::Component>()
        .Field("Camera", &BannerOffseter::Camera)
        .Field("CameraOffset", &BannerOffseter::CameraOffset)
        .Field("_editorBannerPercent", &BannerOffseter::_editorBannerPercent);
}
ENGINE_REFLECT_MEMBER(BannerOffseter);

// Without the bootstrap's locator this fails as the locator does for a missing service.
AdsManager& BannerOffseter::Ads() {
    // The manager is looked up on first use and kept; the locator is asked again when the
    // reference reads null.
    if (!m_ads.Get()) {
        IntegrationManager::Locator* locator = IntegrationManager::ServiceLocator();
        if (!locator) {
            throw Engine::InvalidOperationError(
                "Service of type Game.Scripts.Integrations.NEW.AdsManager is not registered");
        }
        m_ads.Reset(locator->Get<AdsManager>());
    }
    return *m_ads.Get();
}

bool BannerOffseter::isBannerAvailable() {
    return Ads().IsShowingBanner();
}

float BannerOffseter::DpToPixels(float dp) {
    // At 160 dpi one dp is one pixel; at 320 dpi, 50 dp give 50 * 320 / 160 = 100 pixels.
    return dp * Engine::Platform::Dpi() / DpPerInch;
}

float BannerOffseter::BannerHeight() const {
    const float width = static_cast<float>(Engine::Platform::ScreenSize().x);
    return DpToPixels(Sdk::Publisher::Mediation::Instance().AdaptiveBannerHeightDp(width));
}

float BannerOffseter::BannerHeightPercentage() const {
    const float height = static_cast<float>(Engine::Platform::ScreenSize().y);
    // A screen that reports no height gives 0 instead of a division by zero.
    return height > 0 ? BannerHeight() / height : 0;
}

void BannerOffseter::OnEnable() {
    UpdateOffset();
}

void BannerOffseter::OnUpdate() {
    if (isBannerAvailable() != m_lastState) {
        UpdateOffset();
    }
}

void BannerOffseter::UpdateOffset() {
    const bool shown = isBannerAvailable();
    // The static safe-area switch is written on a change of state, so an enable with no banner
    // leaves it as it was.
    if (shown != m_lastState) {
        Tavrin::Components::Runtime::SafeAreaFitter::SetIsUpdateBottomArea(!shown);
    }
    m_lastState = shown;
    const float height = static_cast<float>(Engine::Platform::ScreenSize().y);
    // With a height of 2000, a banner of 100 pixels and a safe area starting at 40, this is 0.05 +
    // 0.02 = 0.07.
    m_offset = !shown || height <= 0 ? 0 : BannerHeightPercentage() + Engine::Platform::SafeArea().y / height;
    if (Engine::Camera* camera = Camera.Get()) {
        camera->SetViewportRect(Engine::Rect{0, m_offset, 1, 1});
    }
    if (Engine::Camera* offset = CameraOffset.Get()) {
        // Just the height is replaced; the rest of the authored rectangle stays.
        Engine::Rect rect = offset->ViewportRect();
        rect.height = m_offset;
        offset->SetViewportRect(rect);
    }
    onAnyChange.Raise();
}

} // namespace Game::Scripts::Integrations::NEW
