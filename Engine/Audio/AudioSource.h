#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine {

class AudioClip;
class AudioMixerGroup;
template <typename T>
class TypeBuilder;

// Plays clips. Playback runs on the real (unscaled) clock: a clip of length L at pitch p plays for
// L / |p| seconds whatever the time scale; a paused listener holds every source that does not ignore it.
class AudioSource : public Component {
public:
    static void Reflect(TypeBuilder<AudioSource>& type);

    AudioClip* Clip() const { return m_clip; }
    void SetClip(AudioClip* clip) { m_clip = clip; }
    float Volume() const { return m_volume; }
    void SetVolume(float v) { m_volume = v < 0 ? 0 : (v > 1 ? 1 : v); }
    float Pitch() const { return m_pitch; }
    void SetPitch(float p) { m_pitch = p < -3 ? -3 : (p > 3 ? 3 : p); }
    bool Loop() const { return m_loop; }
    void SetLoop(bool l) { m_loop = l; }
    bool Mute() const { return m_mute; }
    void SetMute(bool m) { m_mute = m; }
    bool PlayOnCreate() const { return m_playOnCreate; }
    void SetPlayOnCreate(bool p) { m_playOnCreate = p; }
    AudioMixerGroup* Output() const { return m_output; }
    void SetOutput(AudioMixerGroup* g) { m_output = g; }
    float SpatialBlend() const { return m_spatialBlend; }
    void SetSpatialBlend(float b) { m_spatialBlend = b; }
    bool IgnoreListenerPause() const { return m_ignoreListenerPause; }
    void SetIgnoreListenerPause(bool i) { m_ignoreListenerPause = i; }

    void Play();
    void PlayDelayed(float seconds);
    void Stop();
    void Pause();
    void UnPause();
    // An extra voice of clip at volume × scale; it does not change the source's own clip or state.
    void PlayOneShot(AudioClip* clip, float volumeScale = 1);

    // The source's own clip is playing (or waiting out its delay); paused and one-shots do not count.
    bool IsPlaying() const { return m_state == State::Playing; }
    bool IsPaused() const { return m_state == State::Paused; }
    // Playback position in the clip, seconds.
    float Time() const { return m_time; }
    void SetTime(float seconds);
    int ActiveOneShots() const { return static_cast<int>(m_oneShots.size()); }
    // Loudness now: volume, mute and the listener volume.
    float EffectiveVolume() const;

    // Advances playback by real seconds; the audio system calls it once a frame.
    void Advance(float realSeconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };
    void Start(float delay);

    AudioClip* m_clip = nullptr;
    float m_volume = 1;
    float m_pitch = 1;
    bool m_loop = false;
    bool m_mute = false;
    bool m_playOnCreate = true;
    AudioMixerGroup* m_output = nullptr;
    float m_spatialBlend = 0;
    bool m_ignoreListenerPause = false;

    State m_state = State::Stopped;
    float m_time = 0;
    float m_delay = 0;
    std::int64_t m_startFrame = -1; // a clip started during a frame first advances in the next one
    std::vector<float> m_oneShots;  // seconds left per voice
};

// The scene's ears. Pause and volume act on every source.
class AudioListener : public Component {
public:
    static void Reflect(TypeBuilder<AudioListener>& type);
    static bool Paused();
    static void SetPaused(bool paused);
    static float Volume();
    static void SetVolume(float volume);
};

} // namespace Engine
