#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Runtime.h"

namespace Engine {

class AudioSource;

// One thing that started to sound, for tests and debugging.
struct AudioPlayRecord {
    std::int64_t frame = 0;
    double realTime = 0;
    // Name of the source's scene object.
    std::string source;
    std::string clip;
    float volume = 1;
    float pitch = 1;
    // Path of the output group; empty when the source plays straight to the listener.
    std::string group;
    bool oneShot = false;
    float delay = 0;
};

// Steps every enabled source on the real clock after the frame's update and keeps the log of plays.
class AudioSystem : public EngineSystem {
public:
    void OnAfterUpdate() override;

    void Register(AudioSource* source);
    void Unregister(AudioSource* source);
    const std::vector<AudioSource*>& Sources() const { return m_sources; }

    void Record(AudioPlayRecord record) { m_log.push_back(std::move(record)); }
    const std::vector<AudioPlayRecord>& Log() const { return m_log; }
    void ClearLog() { m_log.clear(); }
    // Records whose clip has this name.
    int CountPlays(const std::string& clip) const;

    bool ListenerPaused() const { return m_paused; }
    void SetListenerPaused(bool paused) { m_paused = paused; }
    float ListenerVolume() const { return m_volume; }
    void SetListenerVolume(float v) { m_volume = v < 0 ? 0 : v; }

private:
    std::vector<AudioSource*> m_sources;
    std::vector<AudioPlayRecord> m_log;
    bool m_paused = false;
    float m_volume = 1;
};

} // namespace Engine
