#pragma once

#include <cstdint>
#include <string>

#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/AdaptableSave.h"

namespace Tavrin::Saving::Runtime {

// The key/value save "STATIC_CONTAINER" with typed get and set. Values live in memory and reach
// the disk with the next SaveAll.
class StaticContainer : public AdaptableSave {
public:
    static constexpr const char* CONTAINER_ID = "STATIC_CONTAINER";

    std::string ID() const override { return CONTAINER_ID; }

    std::vector<Entry> Serialize() override { return _runtimeData.ToSave(); }
    void Deserialize(std::vector<Entry> entries) override { _runtimeData.FromSave(entries); }
    // A slot without a container file starts empty, not with the previous slot's values.
    void LoadDefault() override { _runtimeData.Clear(); }

    bool HasValue(const std::string& key) const { return _runtimeData.Contains(key); }
    bool DeleteValue(const std::string& key) { return _runtimeData.Remove(key); }

    // The stored value, or defaultValue (not stored) when there is none; a stored value of another
    // type is an invalid-cast error.
    template <typename T>
    T GetValue(const std::string& key, T defaultValue) const {
        const std::any* stored = _runtimeData.Find(key);
        if (!stored) {
            return defaultValue;
        }
        if (const T* v = std::any_cast<T>(stored)) {
            return *v;
        }
        ThrowInvalidCast(
            stored->has_value() ? std::type_index(stored->type()) : std::type_index(typeid(void)), typeid(T));
    }
    template <typename T>
    void SetValue(const std::string& key, T value) {
        _runtimeData.Set(key, std::any(std::move(value)));
    }

    float GetFloat(const std::string& key, float defaultValue) const {
        return GetValue<float>(key, defaultValue);
    }
    void SetFloat(const std::string& key, float value) { SetValue<float>(key, value); }
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) const {
        return GetValue<std::int32_t>(key, defaultValue);
    }
    void SetInt(const std::string& key, std::int32_t value) { SetValue<std::int32_t>(key, value); }
    bool GetBool(const std::string& key, bool defaultValue) const {
        return GetValue<bool>(key, defaultValue);
    }
    void SetBool(const std::string& key, bool value) { SetValue<bool>(key, value); }
    std::string GetString(const std::string& key, std::string defaultValue) const {
        return GetValue<std::string>(key, std::move(defaultValue));
    }
    void SetString(const std::string& key, std::string value) {
        SetValue<std::string>(key, std::move(value));
    }
};

} // namespace Tavrin::Saving::Runtime
