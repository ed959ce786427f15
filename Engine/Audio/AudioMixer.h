#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Engine {

class AudioMixer;

// A bus of a mixer that sources send their output to.
class AudioMixerGroup : public Asset {
public:
    static void Reflect(TypeBuilder<AudioMixerGroup>& type);
    AudioMixer* Mixer() const { return m_mixer; }
    AudioMixerGroup* ParentGroup() const { return m_parent; }
    // Names from the mixer's root group down, joined by '/'.
    std::string Path() const;

private:
    friend class AudioMixer;
    AudioMixer* m_mixer = nullptr;
    AudioMixerGroup* m_parent = nullptr;
};

// A float a mixer makes settable from code, such as a group's volume in decibels.
struct ExposedParameter {
    std::string name;
    float value = 0;
};

class AudioMixer : public Asset {
public:
    static void Reflect(TypeBuilder<AudioMixer>& type);

    const std::vector<AudioMixerGroup*>& Groups() const { return m_groups; }
    // Groups whose path is or starts with path ("" or "Master" gives every group under the root).
    std::vector<AudioMixerGroup*> FindMatchingGroups(const std::string& path) const;
    AudioMixerGroup* AddGroup(const std::string& name, AudioMixerGroup* parent = nullptr);

    // False when no parameter of that name is exposed.
    bool SetFloat(const std::string& name, float value);
    bool GetFloat(const std::string& name, float& value) const;
    // Back to the authored value.
    bool ClearFloat(const std::string& name);
    void ExposeParameter(const std::string& name, float value);
    std::vector<std::string> ExposedParameterNames() const;

    void OnAfterLoad() override;

private:
    struct Live {
        std::string name;
        float authored = 0;
        float value = 0;
    };
    void Rebuild();
    const Live* FindLive(const std::string& name) const;

    std::vector<AudioMixerGroup*> m_groups;
    std::vector<ExposedParameter> m_exposed;
    std::vector<Live> m_live;
};

} // namespace Engine
