/*
 * Keeps a mixer's groups and its exposed floats, whose values exist twice: an authored list, which
 * is reflected, and a live copy that code changes. SetFloat and GetFloat work on the live copy,
 * rebuilding it first when its size differs from the authored list, and ClearFloat puts the
 * authored value back. Groups form a tree through parent pointers, and the search compares their
 * slash-joined paths.
 */
#include "Engine/Audio/AudioMixer.h"

#include <algorithm>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Core/Runtime.h"

namespace Engine {

ENGINE_REFLECT(ExposedParameter) {
    type.Name("Engine.ExposedParameter")
        .Field("name", &ExposedParameter::name)
        .Field("value", &ExposedParameter::value);
}

void AudioMixerGroup::Reflect(TypeBuilder<AudioMixerGroup>& type) {
    type.Name("Engine.AudioMixerGroup")
        .Module("Engine")
        .Base<Asset>()
        .Field("parent", &AudioMixerGroup::m_parent);
}
ENGINE_REFLECT_MEMBER(AudioMixerGroup);

void AudioMixer::Reflect(TypeBuilder<AudioMixer>& type) {
    type.Name("Engine.AudioMixer")
        .Module("Engine")
        .Base<Asset>()
        .Field("groups", &AudioMixer::m_groups)
        .Field("exposedParameters", &AudioMixer::m_exposed);
}
ENGINE_REFLECT_MEMBER(AudioMixer);

std::string AudioMixerGroup::Path() const {
    std::string path = Name();
    int guard = 0;
    // The limit of 64 steps ends the walk if parents form a ring.
    for (AudioMixerGroup* p = m_parent; p && guard < 64; p = p->m_parent, ++guard) {
        path = p->Name() + "/" + path;
    }
    return path;
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(const std::string& path) const {
    std::vector<AudioMixerGroup*> out;
    for (AudioMixerGroup* g : m_groups) {
        if (!g) {
            continue;
        }
        const std::string p = g->Path();
        // The added slash keeps the match to whole names: "Master/Music" finds
        // "Master/Music/Drums" but not "Master/MusicBox".
        if (path.empty() || p == path || p.starts_with(path + "/")) {
            out.push_back(g);
        }
    }
    return out;
}

AudioMixerGroup* AudioMixer::AddGroup(const std::string& name, AudioMixerGroup* parent) {
    AudioMixerGroup* g = Runtime::Current().Assets().Create<AudioMixerGroup>(name);
    g->m_mixer = this;
    g->m_parent = parent;
    m_groups.push_back(g);
    return g;
}

void AudioMixer::OnAfterLoad() {
    for (AudioMixerGroup* g : m_groups) {
        if (g) {
            // The back pointer is not a reflected field, so it is set again after loading.
            g->m_mixer = this;
        }
    }
    Rebuild();
}

void AudioMixer::Rebuild() {
    // Drops every value set at run time; each parameter restarts at its authored value.
    m_live.clear();
    for (const ExposedParameter& p : m_exposed) {
        m_live.push_back({p.name, p.value, p.value});
    }
}

const AudioMixer::Live* AudioMixer::FindLive(const std::string& name) const {
    for (const Live& l : m_live) {
        if (l.name == name) {
            // Duplicate names resolve to the first one. The pointer holds only until m_live
            // changes.
            return &l;
        }
    }
    return nullptr;
}

void AudioMixer::ExposeParameter(const std::string& name, float value) {
    m_exposed.push_back({name, value});
    // Both lists grow together, or the size test in SetFloat would rebuild and lose live values.
    m_live.push_back({name, value, value});
}

bool AudioMixer::SetFloat(const std::string& name, float value) {
    if (m_live.size() != m_exposed.size()) {
        Rebuild();
    }
    auto* l = const_cast<Live*>(FindLive(name));
    if (!l) {
        return false;
    }
    l->value = value;
    return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& value) const {
    if (m_live.size() != m_exposed.size()) {
        const_cast<AudioMixer*>(this)->Rebuild();
    }
    const Live* l = FindLive(name);
    if (!l) {
        // The caller's value is left untouched.
        return false;
    }
    value = l->value;
    return true;
}

bool AudioMixer::ClearFloat(const std::string& name) {
    auto* l = const_cast<Live*>(FindLive(name));
    if (!l) {
        return false;
    }
    l->value = l->authored;
    return true;
}

std::vector<std::string> AudioMixer::ExposedParameterNames() const {
    std::vector<std::string> out;
    for (const ExposedParameter& p : m_exposed) {
        out.push_back(p.name);
    }
    return out;
}

} // namespace Engine
