#pragma once

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Reflection/Serializer.h"

namespace Engine {

struct GradientColorKey {
    Color color = Color::White(); // alpha ignored
    float time = 0;
    friend bool operator==(const GradientColorKey&, const GradientColorKey&) = default;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
    friend bool operator==(const GradientAlphaKey&, const GradientAlphaKey&) = default;
};

enum class GradientMode {
    Blend, // linear between keys
    Fixed, // the next key's value, in steps
};

// A colour over 0..1 from separate colour and alpha keys. With no keys it is opaque white.
class Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas,
             GradientMode mode = GradientMode::Blend);
    // Two-key gradient from a to b.
    static Gradient Between(Color a, Color b);

    Color Evaluate(float time) const;

    const std::vector<GradientColorKey>& ColorKeys() const { return m_colors; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return m_alphas; }
    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
    GradientMode Mode() const { return m_mode; }
    void SetMode(GradientMode mode) { m_mode = mode; }

    friend bool operator==(const Gradient&, const Gradient&) = default;

private:
    friend struct Serializer<Gradient>;
    void Sort();

    std::vector<GradientColorKey> m_colors;
    std::vector<GradientAlphaKey> m_alphas;
    GradientMode m_mode = GradientMode::Blend;
};

// {"colors": [{"color": [r, g, b, a], "time": t}], "alphas": [{"alpha": a, "time": t}], "mode": "Blend"}
template <>
struct Serializer<Gradient> {
    static void Write(const Gradient& g, nlohmann::json& out, WriteContext& ctx);
    static void Read(Gradient& g, const nlohmann::json& in, ReadContext& ctx);
    static void Copy(Gradient& d, const Gradient& s, CloneContext&) { d = s; }
};

} // namespace Engine
