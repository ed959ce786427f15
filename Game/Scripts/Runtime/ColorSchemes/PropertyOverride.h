#pragma once

#include <any>
#include <string>
#include <typeindex>

#include "Engine/Core/Object.h"
#include "Engine/Rendering/Shader.h"

namespace Engine {
class Material;
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime::ColorSchemes {

template <typename T = void>
class PropertyOverride;

// The invalid-cast error of a value of the wrong type handed to an override.
[[noreturn]] void ThrowPropertyOverrideWrongType(const std::type_info& given, const std::type_info& expected);

// One shader property of a material that a colour scheme sets, whatever its value type.
template <>
class PropertyOverride<void> : public Engine::Reflectable {
public:
    const std::string& ShaderPropertyPath() const { return _shaderPropertyPath; }
    void SetShaderPropertyPath(std::string path) { _shaderPropertyPath = std::move(path); }
    Engine::Material* PaletteMaterial() const { return _paletteMaterial; }
    void SetPaletteMaterial(Engine::Material* material) { _paletteMaterial = material; }

    virtual std::any Value() const = 0;
    // Throws an invalid-cast error for a value of another type.
    virtual void SetValue(const std::any& value) = 0;
    virtual std::any GetValue(const Engine::Material& material) const = 0;
    virtual void SetValue(Engine::Material& material, const std::any& value) const = 0;
    virtual std::type_index GetGenericType() const = 0;
    // Whether the palette material's shader property at the index is of this override's kind.
    bool IsValidProperty(int index) const;
    bool IsMatch(const std::string& text) const { return text == _shaderPropertyPath; }

    // Writes the stored value into the material; reads it back from one.
    virtual void Apply(Engine::Material& material) const = 0;
    virtual void Load(const Engine::Material& material) = 0;

    static void Reflect(Engine::TypeBuilder<PropertyOverride<void>>& type);

protected:
    explicit PropertyOverride(std::string defaultPath) : _shaderPropertyPath(std::move(defaultPath)) {}
    virtual Engine::ShaderPropertyType PropertyKind() const = 0;

    /// Only the editor offers its properties.
    Engine::Material* _paletteMaterial = nullptr;
    std::string _shaderPropertyPath;
};

// An override holding a T, read from and written to the material through the two typed slots.
template <typename T>
class PropertyOverride : public PropertyOverride<void> {
public:
    const T& TypedValue() const { return _value; }
    void SetTypedValue(T value) { _value = std::move(value); }

    std::any Value() const override { return _value; }
    void SetValue(const std::any& value) override { _value = Cast(value); }
    std::any GetValue(const Engine::Material& material) const override { return Read(material); }
    void SetValue(Engine::Material& material, const std::any& value) const override {
        Write(material, Cast(value));
    }
    std::type_index GetGenericType() const override { return typeid(T); }
    void Apply(Engine::Material& material) const override { Write(material, _value); }
    void Load(const Engine::Material& material) override { _value = Read(material); }

protected:
    PropertyOverride(std::string defaultPath, T defaultValue)
        : PropertyOverride<void>(std::move(defaultPath)), _value(std::move(defaultValue)) {}
    virtual T Read(const Engine::Material& material) const = 0;
    virtual void Write(Engine::Material& material, const T& value) const = 0;

    T _value{};

private:
    // Kept out of line: inlined, the compiler warns about the any's empty case it cannot rule out.
    [[gnu::noinline]] static T Cast(const std::any& value) {
        if (const T* typed = std::any_cast<T>(&value)) {
            return *typed;
        }
        ThrowPropertyOverrideWrongType(value.type(), typeid(T));
    }
};

} // namespace Game::Scripts::Runtime::ColorSchemes
