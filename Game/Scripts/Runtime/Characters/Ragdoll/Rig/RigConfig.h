/*
 * Resolves a setting for a bone from an ordered list of overrides, falling back to a default. Each
 * override keeps its authored bone list and a lookup table built from it, and lookups read only
 * the table. The constructor and SetOverrides build the tables; after any other change to the
 * lists, OnAfterDeserialize has to run. Derived classes supply the final step, ProcessConfig.
 */
#pragma once

#include <array>
#include <vector>

#include "Engine/Animation/HumanBone.h"

namespace DefaultNamespace {

// A per-bone setting: a default with overrides for sets of bones. The first override in array order
// that lists a bone wins; every answer passes through ProcessConfig.
template <typename T>
class RigConfig {
public:
    struct Override {
        std::vector<Engine::HumanBone> _forBones;
        T _config{};

        const T& Config() const { return _config; }
        bool Holds(Engine::HumanBone bone) const {
            const int id = static_cast<int>(bone);
            return Engine::IsValidHumanBone(id) && m_set[static_cast<std::size_t>(id)];
        }
        // Until this runs (after every load) the override matches no bone.
        void OnAfterDeserialize() {
            m_set.fill(false);
            for (Engine::HumanBone bone : _forBones) {
                if (Engine::IsValidHumanBone(static_cast<int>(bone))) {
                    m_set[static_cast<std::size_t>(bone)] = true;
                }
            }
        }
        // The bone list stays empty, so this override matches nothing until bones are added and
        // the table is rebuilt.
        static Override Default(const T& defaultConfig) {
            Override o;
            o._config = defaultConfig;
            return o;
        }

    private:
        std::array<bool, Engine::HumanBoneCount> m_set{};
    };

    float multiplier = 1;

    RigConfig() = default;
    RigConfig(const T& defaultConfig, std::vector<Override> overrides)
        : _defaultConfig(defaultConfig), _overrides(std::move(overrides)) {
        OnAfterDeserialize();
    }
    // With the copies and the destructor declared there is no implicit move, so moving a RigConfig
    // copies it.
    RigConfig(const RigConfig&) = default;
    RigConfig& operator=(const RigConfig&) = default;
    virtual ~RigConfig() = default;

    // With overrides A for the head and B for head and hips, the head gets A, the hips B and other
    // bones the default. An invalid id also gets the default.
    T GetConfigForBone(Engine::HumanBone bone) const {
        for (const Override& o : _overrides) {
            if (o.Holds(bone)) {
                return ProcessConfig(o.Config(), bone);
            }
        }
        return ProcessConfig(_defaultConfig, bone);
    }

    const T& DefaultConfig() const { return _defaultConfig; }
    const std::vector<Override>& Overrides() const { return _overrides; }
    void SetOverrides(std::vector<Override> overrides) {
        _overrides = std::move(overrides);
        OnAfterDeserialize();
    }
    void OnAfterDeserialize() {
        for (Override& o : _overrides) {
            o.OnAfterDeserialize();
        }
    }

protected:
    virtual T ProcessConfig(const T& original, Engine::HumanBone bone) const = 0;

    T _defaultConfig{};
    std::vector<Override> _overrides;
};

} // namespace DefaultNamespace
