#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Engine {

// Sound data is not held headless: a clip is its name and its length.
class AudioClip : public Asset {
public:
    static void Reflect(TypeBuilder<AudioClip>& type);
    static AudioClip* Create(const std::string& name, float lengthSeconds, int frequency = 44100,
                             int channels = 2);

    float Length() const { return m_length; }
    void SetLength(float seconds) { m_length = seconds > 0 ? seconds : 0; }
    int Frequency() const { return m_frequency; }
    int Channels() const { return m_channels; }
    int Samples() const { return static_cast<int>(m_length * static_cast<float>(m_frequency)); }

private:
    float m_length = 0;
    int m_frequency = 44100;
    int m_channels = 2;
};

} // namespace Engine
