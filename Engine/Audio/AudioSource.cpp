/*
 * Simulates playback by counting seconds; no sound is produced here. Enabling a source registers
 * it with the AudioSystem, whose calls to Advance move the position, the start delay and the
 * one-shot countdowns. Start and PlayOneShot also write an AudioPlayRecord to the system's log.
 * The source's own clip follows the Stopped, Playing and Paused states, while one-shots run beside
 * it and end on their own. AudioListener holds nothing itself: its static calls go to the system,
 * so its pause and volume are global.
 */
#include "Engine/Audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

void AudioSource::Reflect(TypeBuilder<AudioSource>& type) {
    type.Name("Engine.AudioSource")
        .Module("Engine")
        .Base<Component>()
        .Field("clip", &AudioSource::m_clip)
        .Field("volume", &AudioSource::m_volume)
        .Field("pitch", &AudioSource::m_pitch)
        .Field("loop", &AudioSource::m_loop)
        .Field("mute", &AudioSource::m_mute)
        .Field("playOnCreate", &AudioSource::m_playOnCreate)
        .Field("output", &AudioSource::m_output)
        .Field("spatialBlend", &AudioSource::m_spatialBlend)
        .Field("ignoreListenerPause", &AudioSource::m_ignoreListenerPause);
}
ENGINE_REFLECT_MEMBER(AudioSource);

void AudioListener::Reflect(TypeBuilder<AudioListener>& type) {
    type.Name("Engine.AudioListener").Module("Engine").Base<Component>();
}
ENGINE_REFLECT_MEMBER(AudioListener);

namespace {
AudioSystem& Audio() {
    return Runtime::Current().System<AudioSystem>();
}

AudioPlayRecord MakeRecord(const AudioSource& s, const AudioClip* clip, float volume, bool oneShot,
                           float delay) {
    // Stamped when the play is asked for, so a delayed start is logged at once with its delay
    // beside it. The volume leaves out mute and the listener's volume.
    AudioPlayRecord r;
    r.frame = Time::Frame();
    r.realTime = Time::UnscaledNow();
    r.source = s.Owner().Name();
    r.clip = clip ? clip->Name() : std::string();
    r.volume = volume;
    r.pitch = s.Pitch();
    r.group = s.Output() ? s.Output()->Path() : std::string();
    r.oneShot = oneShot;
    r.delay = delay;
    return r;
}
} // namespace

bool AudioListener::Paused() {
    return Audio().ListenerPaused();
}
void AudioListener::SetPaused(bool paused) {
    Audio().SetListenerPaused(paused);
}
float AudioListener::Volume() {
    return Audio().ListenerVolume();
}
void AudioListener::SetVolume(float volume) {
    Audio().SetListenerVolume(volume);
}

void AudioSource::OnEnable() {
    Audio().Register(this);
    if (m_playOnCreate) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
    Audio().Unregister(this);
}

void AudioSource::Start(float delay) {
    if (!m_clip || !IsActiveAndEnabled()) {
        return; // nothing to play, or a source that cannot sound
    }
    m_state = State::Playing;
    m_startFrame = Time::Frame();
    m_delay = std::max(delay, 0.0f);
    // Played backwards, a clip starts at its end.
    m_time = m_pitch < 0 ? m_clip->Length() : 0.0f;
    Audio().Record(MakeRecord(*this, m_clip, m_volume, false, m_delay));
}

void AudioSource::Play() {
    Start(0);
}
void AudioSource::PlayDelayed(float seconds) {
    Start(seconds);
}

void AudioSource::Stop() {
    // Unlike a clip that runs out, Stop also ends the one-shots.
    m_state = State::Stopped;
    m_time = 0;
    m_delay = 0;
    m_oneShots.clear();
}

void AudioSource::Pause() {
    if (m_state == State::Playing) {
        m_state = State::Paused;
    }
}

void AudioSource::UnPause() {
    if (m_state == State::Paused) {
        m_state = State::Playing;
    }
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
    if (!clip || !IsActiveAndEnabled()) {
        return;
    }
    const float speed = std::abs(m_pitch);
    // The duration is fixed now from the present pitch: a 3 second clip at pitch -1.5 lasts 2
    // seconds. Pitch 0 would divide by zero, so the plain length is used.
    m_oneShots.push_back(speed > 0 ? clip->Length() / speed : clip->Length());
    Audio().Record(MakeRecord(*this, clip, m_volume * volumeScale, true, 0));
}

void AudioSource::SetTime(float seconds) {
    const float length = m_clip ? m_clip->Length() : 0.0f;
    m_time = std::clamp(seconds, 0.0f, length);
}

float AudioSource::EffectiveVolume() const {
    if (m_mute) {
        return 0;
    }
    return m_volume * Audio().ListenerVolume();
}

void AudioSource::Advance(float dt) {
    if (dt <= 0) {
        return;
    }
    if (Audio().ListenerPaused() && !m_ignoreListenerPause) {
        return;
    }
    // At pitch 0 the voices hold their remaining time, as the clip holds its position.
    if (m_pitch != 0) {
        for (float& left : m_oneShots) {
            left -= dt;
        }
        std::erase_if(m_oneShots, [](float left) { return left <= 0; });
    }
    if (m_state != State::Playing || !m_clip || m_startFrame == Time::Frame()) {
        return;
    }
    if (m_delay > 0) {
        // Only the rest of the step moves the clip: a delay of 0.25 and a step of 1 leave 0.75.
        const float used = std::min(m_delay, dt);
        m_delay -= used;
        dt -= used;
        if (dt <= 0) {
            return;
        }
    }
    const float length = m_clip->Length();
    if (length <= 0) {
        Stop();
        return;
    }
    m_time += dt * m_pitch;
    if ((m_pitch > 0 && m_time >= length) || (m_pitch < 0 && m_time <= 0)) {
        if (m_loop) {
            // Keeps the overshoot so that loops do not drift. With length 2, a position of 2.5
            // becomes 0.5; fmod keeps the sign, so -0.5 stays -0.5 and the addition makes it 1.5.
            m_time = std::fmod(m_time, length);
            if (m_time < 0) {
                m_time += length;
            }
        } else {
            m_state = State::Stopped;
            m_time = 0;
        }
    }
}

} // namespace Engine
