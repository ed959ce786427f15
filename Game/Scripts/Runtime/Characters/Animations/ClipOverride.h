#pragma once

#include <string>

#include "Engine/Core/Object.h"
#include "Game/Scripts/Runtime/Characters/Animations/IClipOverride.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Game::Scripts::Runtime::Characters {

// The authored half of a clip override: the clip to play and its speed.
class ClipOverride : public Engine::Reflectable, public IClipOverride {
public:
    Engine::AnimationClip* OverrideClip() const override { return m_overrideClip; }
    bool OverrideSpeed() const override { return m_overrideSpeed; }
    int SpeedHash() const override { return m_speedHash; }
    float Speed() const override { return m_speed; }

    void SetOverrideClip(Engine::AnimationClip* clip) { m_overrideClip = clip; }
    void SetOverrideSpeed(bool on) { m_overrideSpeed = on; }
    void SetSpeed(float speed) { m_speed = speed; }

    static void Reflect(Engine::TypeBuilder<ClipOverride>& type);

protected:
    void SetSpeedHash(int hash) { m_speedHash = hash; }

private:
    Engine::AnimationClip* m_overrideClip = nullptr;
    bool m_overrideSpeed = false;
    float m_speed = 1;
    int m_speedHash = 0;
};

// The original clip and the speed parameter are authored.
class ExplicitClipOverride : public ClipOverride {
public:
    Engine::AnimationClip* OriginalClip() const override { return _originalClip; }
    void SetOriginalClip(Engine::AnimationClip* clip) { _originalClip = clip; }
    void SetSpeedParamName(std::string name) { _speedParamName = std::move(name); }
    // Hashes the speed parameter's name.
    void Init();

    static void Reflect(Engine::TypeBuilder<ExplicitClipOverride>& type);

private:
    Engine::AnimationClip* _originalClip = nullptr;
    std::string _speedParamName;
};

// The original clip and the speed parameter are given in code.
class ImplicitClipOverride : public ClipOverride {
public:
    Engine::AnimationClip* OriginalClip() const override { return m_originalClip; }
    void Init(Engine::AnimationClip* originalClip, int speedHash);

    static void Reflect(Engine::TypeBuilder<ImplicitClipOverride>& type);

private:
    Engine::AnimationClip* m_originalClip = nullptr;
};

} // namespace Game::Scripts::Runtime::Characters
