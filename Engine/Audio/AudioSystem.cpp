/*
 * Holds the list of enabled sources, advances each by the frame's unscaled time, and counts logged
 * plays by clip name.
 */
#include "Engine/Audio/AudioSystem.h"

#include <algorithm>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Time.h"

namespace Engine {

void AudioSystem::Register(AudioSource* source) {
    if (std::find(m_sources.begin(), m_sources.end(), source) == m_sources.end()) {
        m_sources.push_back(source);
    }
}

void AudioSystem::Unregister(AudioSource* source) {
    std::erase(m_sources, source);
}

void AudioSystem::OnAfterUpdate() {
    const float dt = Time::UnscaledDelta();
    // Walks a copy, so the list may change during a step; a source that left it meanwhile is
    // skipped before its pointer is used.
    auto sources = m_sources;
    for (AudioSource* s : sources) {
        if (std::find(m_sources.begin(), m_sources.end(), s) != m_sources.end()) {
            s->Advance(dt);
        }
    }
}

int AudioSystem::CountPlays(const std::string& clip) const {
    return static_cast<int>(
        std::count_if(m_log.begin(), m_log.end(), [&](auto& r) { return r.clip == clip; }));
}

} // namespace Engine
