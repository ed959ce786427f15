#pragma once

#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Math.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/MaterialProperties.h"

namespace Engine {

class Shader;
class Texture;

// Authored property values of a material.
struct MaterialColorEntry {
    std::string name;
    Color value = Color::White();
};
struct MaterialFloatEntry {
    std::string name;
    float value = 0;
};
struct MaterialVectorEntry {
    std::string name;
    Vector4 value{0};
};
struct MaterialTextureEntry {
    std::string name;
    Texture* value = nullptr;
};

// A shader with values for its properties and a set of keywords. Unset properties read as the
// shader's defaults (else zero, white for colours).
class Material : public Asset {
public:
    static void Reflect(TypeBuilder<Material>& type);
    // The main colour and texture names.
    static constexpr const char* MainColor = "_Color";
    static constexpr const char* MainTexture = "_MainTex";

    // A new material in the asset database; a copy takes the shader, values, keywords and queue.
    static Material* Create(Shader* shader, const std::string& name = {});
    static Material* CreateCopy(const Material& source);

    Shader* GetShader() const { return m_shader; }
    void SetShader(Shader* s) { m_shader = s; }

    void SetColor(const std::string& name, Color c);
    void SetColor(int id, Color c) { m_values.SetColor(id, c); }
    Color GetColor(const std::string& name) const;
    Color GetColor(int id) const;
    void SetFloat(const std::string& name, float v);
    void SetFloat(int id, float v) { m_values.SetFloat(id, v); }
    float GetFloat(const std::string& name) const;
    float GetFloat(int id) const;
    void SetInt(const std::string& name, int v);
    void SetInt(int id, int v) { m_values.SetInt(id, v); }
    int GetInt(int id) const;
    void SetVector(const std::string& name, Vector4 v);
    void SetVector(int id, Vector4 v) { m_values.SetVector(id, v); }
    Vector4 GetVector(const std::string& name) const;
    Vector4 GetVector(int id) const;
    void SetTexture(const std::string& name, Texture* t);
    void SetTexture(int id, Texture* t) { m_values.SetTexture(id, t); }
    Texture* GetTexture(const std::string& name) const;
    Texture* GetTexture(int id) const;
    // Declared by the shader or set on this material.
    bool HasProperty(const std::string& name) const;
    bool HasProperty(int id) const;

    Color MainColorValue() const { return GetColor(MainColor); }
    void SetMainColor(Color c) { SetColor(MainColor, c); }

    void EnableKeyword(const std::string& k) { m_keywords.insert(k); }
    void DisableKeyword(const std::string& k) { m_keywords.erase(k); }
    bool IsKeywordEnabled(const std::string& k) const { return m_keywords.count(k) != 0; }
    std::vector<std::string> Keywords() const { return {m_keywords.begin(), m_keywords.end()}; }

    int RenderQueue() const;
    void SetRenderQueue(int q) { m_renderQueue = q; }
    void CopyPropertiesFrom(const Material& other);
    const MaterialProperties& Values() const { return m_values; }

    void OnAssetEnable() override { ApplyAuthored(); }

private:
    void ApplyAuthored();

    Shader* m_shader = nullptr;
    std::vector<MaterialColorEntry> m_authoredColors;
    std::vector<MaterialFloatEntry> m_authoredFloats;
    std::vector<MaterialVectorEntry> m_authoredVectors;
    std::vector<MaterialTextureEntry> m_authoredTextures;
    std::vector<std::string> m_authoredKeywords;
    int m_renderQueue = -1; // -1: the shader's

    MaterialProperties m_values;
    std::set<std::string> m_keywords;
};

} // namespace Engine
