#pragma once

namespace Engine {
class AnimationClip;
}

namespace Game::Scripts::Runtime::Characters {

// One clip of a character's animator played in place of another, optionally with a speed.
class IClipOverride {
public:
    virtual ~IClipOverride() = default;
    virtual Engine::AnimationClip* OriginalClip() const = 0;
    virtual Engine::AnimationClip* OverrideClip() const = 0;
    virtual bool OverrideSpeed() const = 0;
    virtual int SpeedHash() const = 0;
    virtual float Speed() const = 0;
};

} // namespace Game::Scripts::Runtime::Characters
