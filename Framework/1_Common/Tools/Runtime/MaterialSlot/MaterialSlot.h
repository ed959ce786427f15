#pragma once

#include <map>
#include <string>
#include <variant>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Math.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MaterialProperties.h"
#include "Engine/Rendering/Renderer.h"

namespace Tavrin::Common::Runtime {

// A colour or a texture remembered from a shared material.
using MaterialSlotValue = std::variant<Engine::Color, Engine::Texture*>;

// One material slot of one renderer. Every change goes into the slot's property overrides, so the
// shared material (and every other renderer using it) stays as it is; remembered values of the
// shared material can be put back later.
template <typename T = Engine::Renderer>
class MaterialSlot {
public:
    MaterialSlot() = default;
    MaterialSlot(T* renderer, int slotIndex) : _renderer(renderer), _slotIndex(slotIndex) {}

    T* Renderer() const { return _renderer; }
    void SetRenderer(T* renderer) { _renderer = renderer; }
    int SlotIndex() const { return _slotIndex; }
    void SetSlotIndex(int index) { _slotIndex = index; }
    // Keys are property ids written as decimal text.
    const std::map<std::string, MaterialSlotValue>& OriginalProperties() const { return _originalProperties; }

    // Setters: read the slot's overrides, set one property, write the whole set back.
    void SetColor(int id, Engine::Color value) {
        Edit([&](Engine::PropertyOverrides& block) { block.SetColor(id, value); });
    }
    void SetTexture(int id, Engine::Texture* value) {
        Edit([&](Engine::PropertyOverrides& block) { block.SetTexture(id, value); });
    }
    void SetFloat(int id, float value) {
        Edit([&](Engine::PropertyOverrides& block) { block.SetFloat(id, value); });
    }
    void SetInt(int id, int value) {
        Edit([&](Engine::PropertyOverrides& block) { block.SetInt(id, value); });
    }
    void SetVector(int id, Engine::Vector4 value) {
        Edit([&](Engine::PropertyOverrides& block) { block.SetVector(id, value); });
    }

    // Getters: a fresh copy of the slot's overrides; absent properties read as the engine's default.
    Engine::Color GetPropertyColor(int id) const { return Block().GetColor(id); }
    Engine::Texture* GetPropertyTexture(int id) const { return Block().GetTexture(id); }
    float GetPropertyFloat(int id) const { return Block().GetFloat(id); }
    int GetPropertyInt(int id) const { return Block().GetInt(id); }
    Engine::Vector4 GetPropertyVector(int id) const { return Block().GetVector(id); }

    // True and the value when the slot's overrides hold a property of that kind under the id.
    bool TryGetPropertyColor(int id, Engine::Color& value) const {
        return TryGet(id, value, Engine::Color::Clear(), [](const auto& v, int i) { return v.FindColor(i); });
    }
    bool TryGetPropertyTexture(int id, Engine::Texture*& value) const {
        return TryGet(id, value, static_cast<Engine::Texture*>(nullptr),
                      [](const auto& v, int i) { return v.FindTexture(i); });
    }
    bool TryGetPropertyFloat(int id, float& value) const {
        return TryGet(id, value, 0.0f, [](const auto& v, int i) { return v.FindFloat(i); });
    }
    bool TryGetPropertyInt(int id, int& value) const {
        return TryGet(id, value, 0, [](const auto& v, int i) { return v.FindInt(i); });
    }
    bool TryGetPropertyVector(int id, Engine::Vector4& value) const {
        return TryGet(id, value, Engine::Vector4(0), [](const auto& v, int i) { return v.FindVector(i); });
    }

    // A key already present is an error.
    void AddOriginalProperty(const std::string& key, MaterialSlotValue value) {
        if (!_originalProperties.emplace(key, value).second) {
            throw Engine::DuplicateKeyError(
                fmt::format("An item with the same key has already been added. Key: {0}", key));
        }
    }
    // The first value stays.
    bool TryAddOriginalProperty(const std::string& key, MaterialSlotValue value) {
        return _originalProperties.emplace(key, value).second;
    }
    // Remembers the shared material's value under the id, unless one is remembered already.
    void TryCacheOriginalColor(int id) {
        if (Engine::Material* material = SharedMaterial()) {
            TryAddOriginalProperty(Key(id), material->GetColor(id));
        }
    }
    void TryCacheOriginalTexture(int id) {
        if (Engine::Material* material = SharedMaterial()) {
            TryAddOriginalProperty(Key(id), material->GetTexture(id));
        }
    }

    // Puts the remembered value back into the overrides; an id never remembered is an error, a
    // value of the other kind gives zero or none.
    void ResetColor(int id) { SetColor(id, Remembered<Engine::Color>(id, Engine::Color::Clear())); }
    void ResetTexture(int id) { SetTexture(id, Remembered<Engine::Texture*>(id, nullptr)); }
    void TryResetColor(int id) {
        if (const auto* c = Find<Engine::Color>(id)) {
            SetColor(id, *c);
        }
    }
    void TryResetTexture(int id) {
        if (const auto* t = Find<Engine::Texture*>(id)) {
            SetTexture(id, *t);
        }
    }

    static std::string Key(int id) { return std::to_string(id); }

private:
    Engine::Renderer& Target() const {
        if (!_renderer) {
            throw Engine::NullReferenceError("The material slot has no renderer");
        }
        return *_renderer;
    }
    Engine::Material* SharedMaterial() const {
        const auto& materials = Target().SharedMaterials();
        return _slotIndex >= 0 && static_cast<std::size_t>(_slotIndex) < materials.size()
                   ? materials[_slotIndex]
                   : nullptr;
    }
    Engine::PropertyOverrides Block() const {
        Engine::PropertyOverrides block;
        Target().GetPropertyOverrides(block, _slotIndex);
        return block;
    }
    template <typename F>
    void Edit(F&& change) {
        Engine::PropertyOverrides block = Block();
        change(block);
        Target().SetPropertyOverrides(block, _slotIndex);
    }
    template <typename V, typename Finder>
    bool TryGet(int id, V& value, V none, Finder find) const {
        value = none;
        if (!Target().HasPropertyOverrides()) {
            return false;
        }
        const Engine::PropertyOverrides block = Block();
        if (const auto* found = find(block.Values(), id)) {
            value = *found;
            return true;
        }
        return false;
    }
    template <typename V>
    const V* Find(int id) const {
        auto it = _originalProperties.find(Key(id));
        return it == _originalProperties.end() ? nullptr : std::get_if<V>(&it->second);
    }
    template <typename V>
    V Remembered(int id, V none) const {
        auto it = _originalProperties.find(Key(id));
        if (it == _originalProperties.end()) {
            throw Engine::NotFoundError(
                fmt::format("The given key '{0}' was not present in the dictionary.", Key(id)));
        }
        const V* v = std::get_if<V>(&it->second);
        return v ? *v : none;
    }

    T* _renderer = nullptr;
    int _slotIndex = 0;
    std::map<std::string, MaterialSlotValue> _originalProperties;
};

} // namespace Tavrin::Common::Runtime
