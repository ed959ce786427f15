#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Framework/2_Modules/0_MVVM/Runtime/ComponentReferences/ComponentReference.h"

namespace Engine {
class AudioSource;
class Component;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime::Audio {

// A source's volume from its distance: the near volume at the near radius or closer, the far volume
// at the far radius or farther, linear between.
class SoundVolumeByDistanceModifire {
public:
    // A missing source is ignored.
    void Calculate(Engine::AudioSource* source, float distance) const;
    float VolumeAt(float distance) const;

    Engine::Vector2 VolumeRange() const { return _volumeRange; }
    void SetVolumeRange(Engine::Vector2 range) { _volumeRange = range; }
    Engine::Vector2 MinMaxRadius() const { return _minMaxRadius; }
    void SetMinMaxRadius(Engine::Vector2 radius) { _minMaxRadius = radius; }

    static void Reflect(Engine::TypeBuilder<SoundVolumeByDistanceModifire>& type);

private:
    /// Volume at the far radius (x) and at the near radius (y).
    Engine::Vector2 _volumeRange{0, 1};
    /// Near radius (x) and far radius (y), metres.
    Engine::Vector2 _minMaxRadius{1, 10};
};

// The same rule measured from a referenced component's position.
class SoundVolumeByRefPositionModifire : public SoundVolumeByDistanceModifire {
public:
    using SoundVolumeByDistanceModifire::Calculate;
    // Without a referenced component the volume is left alone.
    void Calculate(Engine::AudioSource* source, Engine::Vector3 position) const;

    Tavrin::MVVM::Runtime::ComponentReference<Engine::Component>& Reference() { return _reference; }

    static void Reflect(Engine::TypeBuilder<SoundVolumeByRefPositionModifire>& type);

private:
    Tavrin::MVVM::Runtime::ComponentReference<Engine::Component> _reference;
};

} // namespace Game::Scripts::Runtime::Audio
