#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Curves/Gradient.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace Tavrin::Tweening::Runtime {

// A colour setting given as one colour or as a gradient.
class ColorAggregator {
public:
    enum class ColorMode : int { Color = 0, Gradient = 1 };

    ColorAggregator() = default;
    ColorAggregator(Engine::Color color, Engine::Gradient gradient, ColorMode colorMode)
        : _color(color), _gradient(std::move(gradient)), _colorMode(colorMode) {}
    ColorAggregator(Engine::Color color) : _color(color), _colorMode(ColorMode::Color) {}
    ColorAggregator(Engine::Gradient gradient)
        : _color(0, 0, 0, 0), _gradient(std::move(gradient)), _colorMode(ColorMode::Gradient) {}

    Engine::Color Color() const { return _color; }
    const Engine::Gradient& Gradient() const { return _gradient; }
    ColorMode Mode() const { return _colorMode; }
    // The gradient in gradient mode; null otherwise, even when one is stored.
    const Engine::Gradient* GetGradientIfPossible() const {
        return _colorMode == ColorMode::Gradient ? &_gradient : nullptr;
    }

    static void Reflect(Engine::TypeBuilder<ColorAggregator>& type);

private:
    /// The colour of colour mode.
    Engine::Color _color{0, 0, 0, 0};
    /// The gradient of gradient mode.
    Engine::Gradient _gradient;
    /// Which of the two is given.
    ColorMode _colorMode = ColorMode::Color;
};

} // namespace Tavrin::Tweening::Runtime
