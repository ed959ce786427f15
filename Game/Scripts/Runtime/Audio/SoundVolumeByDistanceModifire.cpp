/*
 * Turns a distance into a volume and applies it to an audio source. The variant with a reference
 * component only works out the distance from a position and then hands over to the base
 * calculation, so both share one curve.
 */
#include "Game/Scripts/Runtime/Audio/SoundVolumeByDistanceModifire.h"

#include <algorithm>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Transform.h"

namespace Game::Scripts::Runtime::Audio {

void SoundVolumeByDistanceModifire::Reflect(Engine::TypeBuilder<SoundVolumeByDistanceModifire>& type) {
    type.Name("Game.Scripts.Runtime.Audio.SoundVolumeByDistanceModifire")
        .Module("Game")
        .Field("_volumeRange", &SoundVolumeByDistanceModifire::_volumeRange)
        .Field("_minMaxRadius", &SoundVolumeByDistanceModifire::_minMaxRadius);
}
ENGINE_REFLECT_MEMBER(SoundVolumeByDistanceModifire);

void SoundVolumeByRefPositionModifire::Reflect(Engine::TypeBuilder<SoundVolumeByRefPositionModifire>& type) {
    type.Name("Game.Scripts.Runtime.Audio.SoundVolumeByRefPositionModifire")
        .Module("Game")
        .Base<SoundVolumeByDistanceModifire>()
        .Field("_reference", &SoundVolumeByRefPositionModifire::_reference);
}
ENGINE_REFLECT_MEMBER(SoundVolumeByRefPositionModifire);

float SoundVolumeByDistanceModifire::VolumeAt(float distance) const {
    const float nearRadius = _minMaxRadius.x;
    const float farRadius = _minMaxRadius.y;
    const float t = nearRadius == farRadius
                        ? 0.0f
                        : std::clamp((distance - farRadius) / (nearRadius - farRadius), 0.0f, 1.0f);
    return _volumeRange.x + (_volumeRange.y - _volumeRange.x) * t;
}

void SoundVolumeByDistanceModifire::Calculate(Engine::AudioSource* source, float distance) const {
    if (source) {
        source->SetVolume(VolumeAt(distance));
    }
}

void SoundVolumeByRefPositionModifire::Calculate(Engine::AudioSource* source,
                                                 Engine::Vector3 position) const {
    // Resolved on each call, so a changed reference takes effect with the next calculation.
    Engine::Component* reference = _reference.Reference();
    if (!reference) {
        return;
    }
    SoundVolumeByDistanceModifire::Calculate(source,
                                             glm::distance(position, reference->GetTransform().Position()));
}

} // namespace Game::Scripts::Runtime::Audio
