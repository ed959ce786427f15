/*
 * Resolves property names to ids through Shader::PropertyToId and forwards to the id overloads, so
 * a value set by name is also found by its id. The getters read m_values and turn a missing entry
 * into a fixed default, without asking a material or shader.
 */
#include "Engine/Rendering/MaterialProperties.h"

#include "Engine/Rendering/Shader.h"

namespace Engine {

void PropertyOverrides::SetColor(const std::string& name, Color c) {
    SetColor(Shader::PropertyToId(name), c);
}
void PropertyOverrides::SetFloat(const std::string& name, float v) {
    SetFloat(Shader::PropertyToId(name), v);
}
void PropertyOverrides::SetInt(const std::string& name, int v) {
    SetInt(Shader::PropertyToId(name), v);
}
void PropertyOverrides::SetVector(const std::string& name, Vector4 v) {
    SetVector(Shader::PropertyToId(name), v);
}
void PropertyOverrides::SetTexture(const std::string& name, Texture* t) {
    SetTexture(Shader::PropertyToId(name), t);
}

// Unset gives Color::Clear(), the same result as a stored clear colour; HasProperty tells the two
// apart.
Color PropertyOverrides::GetColor(int id) const {
    const Color* c = m_values.FindColor(id);
    return c ? *c : Color::Clear();
}
Color PropertyOverrides::GetColor(const std::string& name) const {
    return GetColor(Shader::PropertyToId(name));
}
float PropertyOverrides::GetFloat(int id) const {
    const float* f = m_values.FindFloat(id);
    return f ? *f : 0.0f;
}
float PropertyOverrides::GetFloat(const std::string& name) const {
    return GetFloat(Shader::PropertyToId(name));
}
int PropertyOverrides::GetInt(int id) const {
    const int* i = m_values.FindInt(id);
    return i ? *i : 0;
}
Vector4 PropertyOverrides::GetVector(int id) const {
    const Vector4* v = m_values.FindVector(id);
    return v ? *v : Vector4(0);
}
// Null means either that there is no entry or that the entry was set to null.
Texture* PropertyOverrides::GetTexture(int id) const {
    Texture* const* t = m_values.FindTexture(id);
    return t ? *t : nullptr;
}
bool PropertyOverrides::HasProperty(const std::string& name) const {
    return HasProperty(Shader::PropertyToId(name));
}

} // namespace Engine
