#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/Signal.h"

namespace Sdk::AudioAds {

// Why an audio ad ended.
enum class CloseReason : std::int32_t { Completed = 0, Skipped = 1, Interrupted = 2 };

struct Impression {
    double revenue = 0;
    std::string country;
};

// The audio interstitial ad unit: loaded or not, its price, and the events of a show.
class AudioAdUnit {
public:
    bool IsAvailable() const { return m_available; }
    double Ecpm() const { return m_ecpm; }
    void Show();

    Engine::Signal<> OnShown;
    Engine::Signal<const std::string&> OnShowFailed;
    Engine::Signal<CloseReason> OnClosed;
    Engine::Signal<const Impression&> OnImpression;
    Engine::Signal<> OnClick;

    // Driving side.
    void SetAvailable(bool available) { m_available = available; }
    void SetEcpm(double ecpm) { m_ecpm = ecpm; }
    void SetCloseReason(CloseReason reason) { m_closeReason = reason; }
    void Click();

private:
    friend class AudioAdsSdk;
    bool m_available = true;
    double m_ecpm = 2.5;
    CloseReason m_closeReason = CloseReason::Completed;
};

// The small banner-like icon that shows while an audio ad plays.
class AudioIconAd {
public:
    void Show(float x, float y);
    void Hide();
    bool Shown() const { return m_shown; }
    float X() const { return m_x; }
    float Y() const { return m_y; }

private:
    bool m_shown = false;
    float m_x = 0;
    float m_y = 0;
};

// Stand-in for the audio-ads SDK. One per runtime; every call and event is recorded in order.
// Initialising raises its start at once and the adapter's initialisation on the next frame; a show
// opens on the next frame and closes after the play frames.
class AudioAdsSdk : public Engine::EngineSystem {
public:
    static constexpr const char* Name = "AudioAds";
    static constexpr const char* DefaultAdapterId = "audio_adapter";
    static constexpr const char* ImpressionCountry = "US";

    static AudioAdsSdk& Instance();
    static void Record(const std::string& call);

    void Initialize();
    bool IsInitialized() const { return m_initialized; }
    AudioAdUnit& Interstitial() { return m_unit; }
    AudioIconAd& Icon() { return m_icon; }

    Engine::Signal<> OnInitializationStarted;
    // The adapter id.
    Engine::Signal<const std::string&> OnAdInitialized;

    // Driving side.
    void SetAdapterId(std::string id) { m_adapterId = std::move(id); }
    void SetPlayFrames(std::int32_t frames) { m_playFrames = frames < 0 ? 0 : frames; }

    void OnFrameBegin() override;

private:
    friend class AudioAdUnit;
    enum class Kind { Initialized, Shown, Closed, ShowFailed };
    struct Scheduled {
        std::int64_t frames;
        Kind kind;
    };

    bool m_initialized = false;
    bool m_initializing = false;
    std::string m_adapterId = DefaultAdapterId;
    std::int32_t m_playFrames = 30;
    AudioAdUnit m_unit;
    AudioIconAd m_icon;
    std::vector<Scheduled> m_scheduled;
};

} // namespace Sdk::AudioAds
