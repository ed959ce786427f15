#include "Engine/Curves/Gradient.h"

#include <algorithm>

#include "Engine/Reflection/TypeBuilder.h"

namespace Engine {

ENGINE_REFLECT(GradientMode) {
    type.Name("Engine.GradientMode").Value("Blend", GradientMode::Blend).Value("Fixed", GradientMode::Fixed);
}
ENGINE_REFLECT(GradientColorKey) {
    type.Name("Engine.GradientColorKey")
        .Field("color", &GradientColorKey::color)
        .Field("time", &GradientColorKey::time);
}
ENGINE_REFLECT(GradientAlphaKey) {
    type.Name("Engine.GradientAlphaKey")
        .Field("alpha", &GradientAlphaKey::alpha)
        .Field("time", &GradientAlphaKey::time);
}
ENGINE_REFLECT(Gradient) {
    type.Name("Engine.Gradient");
}

Gradient::Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas,
                   GradientMode mode)
    : m_colors(std::move(colors)), m_alphas(std::move(alphas)), m_mode(mode) {
    Sort();
}

Gradient Gradient::Between(Color a, Color b) {
    return Gradient({{a, 0}, {b, 1}}, {{a.a, 0}, {b.a, 1}});
}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    m_colors = std::move(colors);
    m_alphas = std::move(alphas);
    Sort();
}

void Gradient::Sort() {
    std::stable_sort(m_colors.begin(), m_colors.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(m_alphas.begin(), m_alphas.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

namespace {
// Index pair around t and the blend between them.
template <typename K>
void Locate(const std::vector<K>& keys, float t, GradientMode mode, std::size_t& a, std::size_t& b,
            float& f) {
    a = b = 0;
    f = 0;
    if (t <= keys.front().time) {
        return;
    }
    if (t >= keys.back().time) {
        a = b = keys.size() - 1;
        return;
    }
    std::size_t i = 1;
    while (i < keys.size() && keys[i].time < t) {
        ++i;
    }
    a = i - 1;
    b = i;
    if (mode == GradientMode::Fixed) {
        a = b;
        return;
    }
    const float span = keys[b].time - keys[a].time;
    f = span > 0 ? (t - keys[a].time) / span : 1.0f;
}
} // namespace

Color Gradient::Evaluate(float t) const {
    Color out = Color::White();
    if (!m_colors.empty()) {
        std::size_t a, b;
        float f;
        Locate(m_colors, t, m_mode, a, b, f);
        const Color& ca = m_colors[a].color;
        const Color& cb = m_colors[b].color;
        out.r = ca.r + (cb.r - ca.r) * f;
        out.g = ca.g + (cb.g - ca.g) * f;
        out.b = ca.b + (cb.b - ca.b) * f;
    }
    if (!m_alphas.empty()) {
        std::size_t a, b;
        float f;
        Locate(m_alphas, t, m_mode, a, b, f);
        out.a = m_alphas[a].alpha + (m_alphas[b].alpha - m_alphas[a].alpha) * f;
    }
    return out;
}

void Serializer<Gradient>::Write(const Gradient& g, nlohmann::json& out, WriteContext& ctx) {
    out = nlohmann::json::object();
    Serializer<std::vector<GradientColorKey>>::Write(g.m_colors, out["colors"], ctx);
    Serializer<std::vector<GradientAlphaKey>>::Write(g.m_alphas, out["alphas"], ctx);
    Serializer<GradientMode>::Write(g.m_mode, out["mode"], ctx);
}

void Serializer<Gradient>::Read(Gradient& g, const nlohmann::json& in, ReadContext& ctx) {
    if (!in.is_object()) {
        ctx.Fail(fmt::format("expected a gradient object, found {0}", Detail::TypeNameOfJson(in)));
    }
    Gradient r;
    if (in.contains("colors")) {
        ReadContext::Scope s(ctx, "colors");
        Serializer<std::vector<GradientColorKey>>::Read(r.m_colors, in["colors"], ctx);
    }
    if (in.contains("alphas")) {
        ReadContext::Scope s(ctx, "alphas");
        Serializer<std::vector<GradientAlphaKey>>::Read(r.m_alphas, in["alphas"], ctx);
    }
    if (in.contains("mode")) {
        ReadContext::Scope s(ctx, "mode");
        Serializer<GradientMode>::Read(r.m_mode, in["mode"], ctx);
    }
    r.Sort();
    g = std::move(r);
}

} // namespace Engine
