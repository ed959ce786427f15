/*
 * Stores property values in one ordered map per value type, keyed by integer id, and wraps that
 * store for overrides. The Find methods share one lookup that returns a pointer into the map or
 * null, which lets a caller tell an unset value from a stored zero. PropertyOverrides holds a
 * store of its own and passes id calls straight to it, so setting an override writes to no
 * material.
 */
#pragma once

#include <map>
#include <string>

#include "Engine/Core/Math.h"

namespace Engine {

class Texture;

// Named values by property id: what a material holds and what an override set replaces.
class MaterialProperties {
public:
    // Replaces an earlier colour under this id but leaves the other maps alone, so one id can hold
    // a colour and a float at once.
    void SetColor(int id, Color c) { m_colors[id] = c; }
    void SetFloat(int id, float v) { m_floats[id] = v; }
    void SetInt(int id, int v) { m_ints[id] = v; }
    void SetVector(int id, Vector4 v) { m_vectors[id] = v; }
    void SetTexture(int id, Texture* t) { m_textures[id] = t; }
    void SetMatrix(int id, const Matrix4& m) { m_matrices[id] = m; }

    const Color* FindColor(int id) const { return Find(m_colors, id); }
    const float* FindFloat(int id) const { return Find(m_floats, id); }
    const int* FindInt(int id) const { return Find(m_ints, id); }
    const Vector4* FindVector(int id) const { return Find(m_vectors, id); }
    // A null result means no entry, while a pointer to a null Texture* means the texture was set
    // to null, which Has counts as set.
    Texture* const* FindTexture(int id) const { return Find(m_textures, id); }
    const Matrix4* FindMatrix(int id) const { return Find(m_matrices, id); }

    bool Has(int id) const {
        return FindColor(id) || FindFloat(id) || FindInt(id) || FindVector(id) || FindTexture(id) ||
               FindMatrix(id);
    }
    bool IsEmpty() const {
        return m_colors.empty() && m_floats.empty() && m_ints.empty() && m_vectors.empty() &&
               m_textures.empty() && m_matrices.empty();
    }
    void Clear() { *this = MaterialProperties(); }
    // Textures compare by pointer, and a stored 0 differs from an unset id.
    friend bool operator==(const MaterialProperties&, const MaterialProperties&) = default;

private:
    template <typename M>
    static const typename M::mapped_type* Find(const M& map, int id) {
        // Uses find because operator[] would insert a default entry for a missing id. The returned
        // pointer survives insertions of other ids but not Clear.
        auto it = map.find(id);
        return it == map.end() ? nullptr : &it->second;
    }
    std::map<int, Color> m_colors;
    std::map<int, float> m_floats;
    std::map<int, int> m_ints;
    std::map<int, Vector4> m_vectors;
    std::map<int, Texture*> m_textures;
    std::map<int, Matrix4> m_matrices;
};

// Per-renderer (or per-slot) values that replace the material's when drawing, leaving the shared
// material untouched.
class PropertyOverrides {
public:
    void SetColor(const std::string& name, Color c);
    void SetColor(int id, Color c) { m_values.SetColor(id, c); }
    void SetFloat(const std::string& name, float v);
    void SetFloat(int id, float v) { m_values.SetFloat(id, v); }
    void SetInt(const std::string& name, int v);
    void SetInt(int id, int v) { m_values.SetInt(id, v); }
    void SetVector(const std::string& name, Vector4 v);
    void SetVector(int id, Vector4 v) { m_values.SetVector(id, v); }
    void SetTexture(const std::string& name, Texture* t);
    void SetTexture(int id, Texture* t) { m_values.SetTexture(id, t); }
    void SetMatrix(int id, const Matrix4& m) { m_values.SetMatrix(id, m); }

    Color GetColor(int id) const;
    Color GetColor(const std::string& name) const;
    float GetFloat(int id) const;
    float GetFloat(const std::string& name) const;
    int GetInt(int id) const;
    Vector4 GetVector(int id) const;
    Texture* GetTexture(int id) const;
    bool HasProperty(int id) const { return m_values.Has(id); }
    bool HasProperty(const std::string& name) const;
    bool IsEmpty() const { return m_values.IsEmpty(); }
    void Clear() { m_values.Clear(); }
    const MaterialProperties& Values() const { return m_values; }
    friend bool operator==(const PropertyOverrides&, const PropertyOverrides&) = default;

private:
    MaterialProperties m_values;
};

} // namespace Engine
