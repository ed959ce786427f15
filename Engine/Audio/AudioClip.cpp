/*
 * Registers the clip's fields for reflection and builds clips through the runtime's asset
 * database, replacing unusable numbers instead of failing.
 */
#include "Engine/Audio/AudioClip.h"

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Core/Runtime.h"

namespace Engine {

void AudioClip::Reflect(TypeBuilder<AudioClip>& type) {
    type.Name("Engine.AudioClip")
        .Module("Engine")
        .Base<Asset>()
        .Field("length", &AudioClip::m_length)
        .Field("frequency", &AudioClip::m_frequency)
        .Field("channels", &AudioClip::m_channels);
}
ENGINE_REFLECT_MEMBER(AudioClip);

AudioClip* AudioClip::Create(const std::string& name, float lengthSeconds, int frequency, int channels) {
    AudioClip* c = Runtime::Current().Assets().Create<AudioClip>(name);
    c->SetLength(lengthSeconds);
    // Zero or less falls back to 44100 here and to one channel below, not to the two of the
    // default argument.
    c->m_frequency = frequency > 0 ? frequency : 44100;
    c->m_channels = channels > 0 ? channels : 1;
    return c;
}

} // namespace Engine
