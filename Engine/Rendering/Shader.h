#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Math.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Engine {

class Texture;

enum class ShaderPropertyType { Color, Float, Range, Vector, Texture, Int };

// One property a shader declares, with the value materials start from.
struct ShaderProperty {
    std::string name;
    ShaderPropertyType type = ShaderPropertyType::Float;
    Color defaultColor = Color::White();
    float defaultFloat = 0;
    Vector4 defaultVector{0};
    Vector2 range{0, 1};
};

// A program materials draw with; headless it is the list of its properties.
class Shader : public Asset {
public:
    static void Reflect(TypeBuilder<Shader>& type);

    // A process-wide id for a property name (the same name always gives the same id in a run).
    static int PropertyToId(const std::string& name);
    static const std::string& PropertyName(int id);
    // Shader asset by name, or null.
    static Shader* Find(const std::string& name);

    const std::vector<ShaderProperty>& Properties() const { return m_properties; }
    void AddProperty(ShaderProperty p) { m_properties.push_back(std::move(p)); }
    const ShaderProperty* FindProperty(const std::string& name) const;
    int RenderQueue() const { return m_renderQueue; }
    void SetRenderQueue(int q) { m_renderQueue = q; }

private:
    std::vector<ShaderProperty> m_properties;
    int m_renderQueue = 2000;
};

} // namespace Engine
