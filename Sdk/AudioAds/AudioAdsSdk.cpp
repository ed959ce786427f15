/*
 * Simulates an audio ad SDK on a frame clock. Calls queue events with a countdown, and the frame
 * hook raises those that are due, so listeners hear the outcome of a show on a later frame rather
 * than inside the call. The ad unit shares the SDK's queue and initialised flag.
 */
#include "Sdk/AudioAds/AudioAdsSdk.h"

#include <fmt/format.h>

#include "Engine/Core/StandInCalls.h"

namespace Sdk::AudioAds {

AudioAdsSdk& AudioAdsSdk::Instance() {
    return Engine::Runtime::Current().System<AudioAdsSdk>();
}

void AudioAdsSdk::Record(const std::string& call) {
    Engine::StandInCalls::Record(Name, call);
}

void AudioAdsSdk::Initialize() {
    Record("Initialize");
    // A repeated call is recorded but raises and schedules nothing.
    if (m_initialized || m_initializing) {
        return;
    }
    m_initializing = true;
    Record("OnInitializationStarted");
    OnInitializationStarted();
    m_scheduled.push_back({1, Kind::Initialized});
}

void AudioAdUnit::Show() {
    auto& sdk = AudioAdsSdk::Instance();
    AudioAdsSdk::Record("Show");
    // Readiness is settled here, not when the event fires: a show in the same frame as the first
    // Initialize fails even though initialisation completes on the next frame.
    const bool ready = sdk.m_initialized && m_available;
    sdk.m_scheduled.push_back({1, ready ? AudioAdsSdk::Kind::Shown : AudioAdsSdk::Kind::ShowFailed});
    if (ready) {
        // With 30 play frames the ad opens on frame 1 and closes on frame 31. With 0 both fall on
        // the same frame, and queue order still puts the opening first.
        sdk.m_scheduled.push_back({1 + sdk.m_playFrames, AudioAdsSdk::Kind::Closed});
    }
}

void AudioAdUnit::Click() {
    AudioAdsSdk::Record("OnClick");
    OnClick();
}

void AudioIconAd::Show(float x, float y) {
    AudioAdsSdk::Record(fmt::format("IconShow {0:.0f} {1:.0f}", x, y));
    m_shown = true;
    m_x = x;
    m_y = y;
}

void AudioIconAd::Hide() {
    AudioAdsSdk::Record("IconHide");
    m_shown = false;
}

void AudioAdsSdk::OnFrameBegin() {
    if (m_scheduled.empty()) {
        return;
    }
    // Due events are taken out before any is raised, so a listener may call Show and grow the
    // queue without disturbing this loop.
    std::vector<Scheduled> due;
    for (auto it = m_scheduled.begin(); it != m_scheduled.end();) {
        if (--it->frames <= 0) {
            due.push_back(*it);
            it = m_scheduled.erase(it);
        } else {
            ++it;
        }
    }
    for (const Scheduled& event : due) {
        switch (event.kind) {
        case Kind::Initialized:
            m_initialized = true;
            m_initializing = false;
            Record(fmt::format("OnAdInitialized {0}", m_adapterId));
            OnAdInitialized(m_adapterId);
            break;
        case Kind::Shown:
            Record("OnShown");
            m_unit.OnShown();
            // The eCPM is a price per thousand impressions, so 2.5 gives a revenue of 0.0025 for
            // one.
            Record(fmt::format("OnImpression {0} {1}", m_unit.m_ecpm / 1000.0, ImpressionCountry));
            m_unit.OnImpression(Impression{m_unit.m_ecpm / 1000.0, ImpressionCountry});
            break;
        case Kind::ShowFailed:
            Record("OnShowFailed not loaded");
            m_unit.OnShowFailed("not loaded");
            break;
        case Kind::Closed:
            Record(fmt::format("OnClosed {0}", static_cast<int>(m_unit.m_closeReason)));
            m_unit.OnClosed(m_unit.m_closeReason);
            break;
        }
    }
}

} // namespace Sdk::AudioAds
