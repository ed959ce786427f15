#pragma once

#include <string>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Signal.h"

namespace Sdk::Publisher {

// Stand-in for the mediation SDK below the publisher SDK: the adaptive banner's height and the
// app-open load failures. One per runtime; its events are recorded like the advertising module's.
class Mediation : public Engine::EngineSystem {
public:
    static constexpr const char* Name = "Mediation";
    static constexpr float DefaultBannerHeightDp = 50;

    static Mediation& Instance();

    // Density-independent height of an adaptive banner as wide as the given width in pixels.
    float AdaptiveBannerHeightDp(float widthPixels) const;
    void SetAdaptiveBannerHeightDp(float dp) { m_bannerHeightDp = dp; }

    // The ad unit whose app-open ad did not load.
    Engine::Signal<const std::string&> OnAppOpenAdLoadFailed;

    // Driving side.
    void ReportAppOpenLoadFailed(const std::string& adUnit);

private:
    float m_bannerHeightDp = DefaultBannerHeightDp;
};

} // namespace Sdk::Publisher
