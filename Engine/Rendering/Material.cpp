/*
 * Stores a material's property values and answers lookups by name or by integer id. Names are
 * turned into ids first, so both forms reach the same entry in m_values. A colour, float or vector
 * that was not set falls back to the default its shader declares, and then to a fixed constant.
 * Authored lists are separate from these live values, and ApplyAuthored must copy them over before
 * the getters can see them.
 */
#include "Engine/Rendering/Material.h"

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Rendering/Texture.h"

namespace Engine {

ENGINE_REFLECT(MaterialColorEntry) {
    type.Name("Engine.MaterialColorEntry")
        .Field("name", &MaterialColorEntry::name)
        .Field("value", &MaterialColorEntry::value);
}
ENGINE_REFLECT(MaterialFloatEntry) {
    type.Name("Engine.MaterialFloatEntry")
        .Field("name", &MaterialFloatEntry::name)
        .Field("value", &MaterialFloatEntry::value);
}
ENGINE_REFLECT(MaterialVectorEntry) {
    type.Name("Engine.MaterialVectorEntry")
        .Field("name", &MaterialVectorEntry::name)
        .Field("value", &MaterialVectorEntry::value);
}
ENGINE_REFLECT(MaterialTextureEntry) {
    type.Name("Engine.MaterialTextureEntry")
        .Field("name", &MaterialTextureEntry::name)
        .Field("value", &MaterialTextureEntry::value);
}

// Only the authored lists are registered, not m_values, so values set from code do not show up in
// these fields.
void Material::Reflect(TypeBuilder<Material>& type) {
    type.Name("Engine.Material")
        .Module("Engine")
        .Base<Asset>()
        .Field("shader", &Material::m_shader)
        .Field("colors", &Material::m_authoredColors)
        .Field("floats", &Material::m_authoredFloats)
        .Field("vectors", &Material::m_authoredVectors)
        .Field("textures", &Material::m_authoredTextures)
        .Field("keywords", &Material::m_authoredKeywords)
        .Field("renderQueue", &Material::m_renderQueue);
}
ENGINE_REFLECT_MEMBER(Material);

// Needs a current Runtime, whose asset database creates the material.
Material* Material::Create(Shader* shader, const std::string& name) {
    Material* m = Runtime::Current().Assets().Create<Material>(name);
    m->m_shader = shader;
    return m;
}

Material* Material::CreateCopy(const Material& source) {
    Material* m = Runtime::Current().Assets().Create<Material>(source.Name());
    m->m_shader = source.m_shader;
    m->CopyPropertiesFrom(source);
    // The raw field is copied, not the result of RenderQueue(), so a source that follows its
    // shader's queue yields a copy that does too.
    m->m_renderQueue = source.m_renderQueue;
    return m;
}

// Replaces values and keywords instead of merging them: anything set here but absent in other is
// gone afterwards. Shader and render queue stay as they are, which is why CreateCopy sets them
// itself.
void Material::CopyPropertiesFrom(const Material& other) {
    m_values = other.m_values;
    m_keywords = other.m_keywords;
}

// Nothing is cleared first, so live values and keywords that the authored lists do not name
// remain.
void Material::ApplyAuthored() {
    for (auto& e : m_authoredColors) {
        SetColor(e.name, e.value);
    }
    for (auto& e : m_authoredFloats) {
        SetFloat(e.name, e.value);
    }
    for (auto& e : m_authoredVectors) {
        SetVector(e.name, e.value);
    }
    for (auto& e : m_authoredTextures) {
        SetTexture(e.name, e.value);
    }
    for (auto& k : m_authoredKeywords) {
        m_keywords.insert(k);
    }
}

namespace {
// Shaders are searched by name, so the id is turned back into one. Null means there is no shader
// or it does not declare the property.
const ShaderProperty* Declared(const Shader* shader, int id) {
    return shader ? shader->FindProperty(Shader::PropertyName(id)) : nullptr;
}
} // namespace

void Material::SetColor(const std::string& name, Color c) {
    SetColor(Shader::PropertyToId(name), c);
}
void Material::SetFloat(const std::string& name, float v) {
    SetFloat(Shader::PropertyToId(name), v);
}
void Material::SetInt(const std::string& name, int v) {
    SetInt(Shader::PropertyToId(name), v);
}
void Material::SetVector(const std::string& name, Vector4 v) {
    SetVector(Shader::PropertyToId(name), v);
}
void Material::SetTexture(const std::string& name, Texture* t) {
    SetTexture(Shader::PropertyToId(name), t);
}

Color Material::GetColor(int id) const {
    if (const Color* c = m_values.FindColor(id)) {
        return *c;
    }
    const ShaderProperty* p = Declared(m_shader, id);
    return p ? p->defaultColor : Color::White();
}
Color Material::GetColor(const std::string& name) const {
    return GetColor(Shader::PropertyToId(name));
}

float Material::GetFloat(int id) const {
    if (const float* f = m_values.FindFloat(id)) {
        return *f;
    }
    // A value stored as an int can also be read as a float, ahead of the shader's default; if both
    // kinds are stored, the float wins.
    if (const int* i = m_values.FindInt(id)) {
        return static_cast<float>(*i);
    }
    const ShaderProperty* p = Declared(m_shader, id);
    return p ? p->defaultFloat : 0.0f;
}
float Material::GetFloat(const std::string& name) const {
    return GetFloat(Shader::PropertyToId(name));
}

int Material::GetInt(int id) const {
    if (const int* i = m_values.FindInt(id)) {
        return *i;
    }
    // No int is stored at this point, so this yields the stored float or the default, cut toward
    // zero: 2.7 becomes 2 and -2.7 becomes -2.
    return static_cast<int>(GetFloat(id));
}

Vector4 Material::GetVector(int id) const {
    if (const Vector4* v = m_values.FindVector(id)) {
        return *v;
    }
    const ShaderProperty* p = Declared(m_shader, id);
    return p ? p->defaultVector : Vector4(0);
}
Vector4 Material::GetVector(const std::string& name) const {
    return GetVector(Shader::PropertyToId(name));
}

Texture* Material::GetTexture(int id) const {
    // The lookup returns a pointer to the stored pointer. A texture set to null and one never set
    // both come back as null, and no shader default is consulted.
    Texture* const* t = m_values.FindTexture(id);
    return t ? *t : nullptr;
}
Texture* Material::GetTexture(const std::string& name) const {
    return GetTexture(Shader::PropertyToId(name));
}

// True also for a value that was set although the shader does not declare it.
bool Material::HasProperty(int id) const {
    return m_values.Has(id) || Declared(m_shader, id) != nullptr;
}
bool Material::HasProperty(const std::string& name) const {
    return HasProperty(Shader::PropertyToId(name));
}

int Material::RenderQueue() const {
    // A negative queue means the material has no override; 0 is a valid override.
    if (m_renderQueue >= 0) {
        return m_renderQueue;
    }
    return m_shader ? m_shader->RenderQueue() : 2000;
}

} // namespace Engine
