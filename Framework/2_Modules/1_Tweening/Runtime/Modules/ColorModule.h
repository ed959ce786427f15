/*
 * Holds the state of one pooled colour tween: the kind of target to write, the colour or gradient
 * to head for, and the values captured for the run. The Get overloads fill a module for one
 * target; by the ITweenModule contract Activate then captures the start value, OnUpdate writes the
 * value for the eased progress, and Dispose unbinds the module and returns it to its pool.
 * _targetType decides which target field counts, while _useGradient and _overrideColor decide
 * which colour source does. The editor validators derive from those same three fields, so a new
 * target type or source has to be reflected in them too.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Engine/Core/Object.h"
#include "Engine/Curves/Gradient.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/MaterialProperties.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Aggregators/ColorAggregator.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/TweenModule.h"

namespace Tavrin::Tweening::Runtime {

// Fades the colour (or only the alpha) of a canvas group, a UI graphic, a material, a renderer's
// own material, or one material slot of a renderer through its property overrides.
class ColorModule final : public TweenModule<ColorModule> {
public:
    // Renderer and PropertyBlock both work on _rendererTarget; PropertyBlock is the one that also
    // goes with a slot index and a property path. The numbers are explicit, so reordering the
    // names does not change their values.
    enum class TargetType : int {
        CanvasGroup = 0,
        Graphic = 1,
        Material = 2,
        Renderer = 3,
        PropertyBlock = 4
    };
    static constexpr const char* COLOR_PROP = "_Color";

    // The full form; a gradient given (non-null) is used instead of the colour.
    static ColorModule* Get(Engine::Color color, const Engine::Gradient* gradient, TargetType targetType,
                            bool modifyOnlyAlpha, Engine::CanvasGroup* canvasGroupTarget,
                            Engine::Graphic* graphicTarget, Engine::Material* materialTarget,
                            Engine::Renderer* rendererTarget, int materialIndex, std::string propertyPath);
    // The group's alpha towards alpha.
    static ColorModule* Get(Engine::CanvasGroup& target, float alpha);
    static ColorModule* Get(Engine::Graphic& target, const ColorAggregator& color,
                            bool modifyOnlyAlpha = false);
    static ColorModule* Get(Engine::Material& target, const ColorAggregator& color,
                            bool modifyOnlyAlpha = false);
    // The renderer's own material (copied from the shared one on first use).
    static ColorModule* Get(Engine::Renderer& target, const ColorAggregator& color,
                            bool modifyOnlyAlpha = false);
    // One slot of the renderer through its property overrides; an empty path means "_Color".
    static ColorModule* Get(Engine::Renderer& target, const ColorAggregator& color,
                            std::string colorProprtyPath, int materialIndex = 0,
                            bool modifyOnlyAlpha = false);
    // Keeps a text literal off the bool overload.
    static ColorModule* Get(Engine::Renderer& target, const ColorAggregator& color,
                            const char* colorProprtyPath, int materialIndex = 0,
                            bool modifyOnlyAlpha = false) {
        // A const char* turns into bool by a built-in conversion, which overload resolution
        // prefers to building a std::string, hence the explicit string here. The path must not be
        // null, but it may be empty.
        return Get(target, color, std::string(colorProprtyPath), materialIndex, modifyOnlyAlpha);
    }

    // The colour given is an end value, not an offset added to the start.
    bool RelativeValues() const override { return false; }
    void OnUpdate(float tweenProgress) override;
    void Dispose() override;
    std::optional<bool> FindCondition(std::string_view name) const override;

    TargetType GetTargetType() const { return _targetType; }
    bool ModifyOnlyAlpha() const { return _modifyOnlyAlpha; }
    bool UseGradient() const { return _useGradient; }
    bool OverrideColor() const { return _overrideColor; }
    // Flips the flag alone; _colorOverride and _gradientOverride keep whatever they hold.
    void SetOverrideColor(bool overrideColor) { _overrideColor = overrideColor; }
    Engine::Color GetColor() const { return _color; }
    Engine::Color From() const { return _from; }
    Engine::Color To() const { return _to; }
    int ColorPropertyId() const { return _colorPorpertyId; }
    // A reference into the module, not a copy, so it shows later changes, including those made
    // once the module is reused from the pool.
    const Engine::PropertyOverrides& PropertyBlock() const { return _materialPropertyBlock; }

    // Editor conditions.
    bool color_validator() const { return !_useGradient && !_overrideColor; }
    // Together with its three neighbours this splits the two flags into four cases, of which
    // exactly one holds: _useGradient true with _overrideColor false makes this one true and the
    // other three false.
    bool gradient_validator() const { return _useGradient && !_overrideColor; }
    bool color_override_validator() const { return _overrideColor && !_useGradient; }
    bool gradient_override_validator() const { return _overrideColor && _useGradient; }
    bool canvas_group_validator() const { return _targetType == TargetType::CanvasGroup; }
    bool graphic_validator() const { return _targetType == TargetType::Graphic; }
    bool material_validator() const { return _targetType == TargetType::Material; }
    // True for two target types, so the conditions overlap: for PropertyBlock this,
    // material_index_validator and property_block_validator all hold, while for Renderer this one
    // holds alone.
    bool renderer_validator() const {
        return _targetType == TargetType::Renderer || _targetType == TargetType::PropertyBlock;
    }
    bool material_index_validator() const { return _targetType == TargetType::PropertyBlock; }
    bool property_block_validator() const { return _targetType == TargetType::PropertyBlock; }

    static void Reflect(Engine::TypeBuilder<ColorModule>& type);

protected:
    void Activate() override;
    void CopyValuesTo(ColorModule& to) const override;

private:
    Engine::Color ColorAt(float progress) const;

    TargetType _targetType = TargetType::CanvasGroup;
    bool _modifyOnlyAlpha = false;
    // A plain pointer, unlike the Ref targets below, so the material has to stay alive for as long
    // as the module writes to it.
    Engine::Material* _materialTarget = nullptr;
    bool _useGradient = false;
    bool _overrideColor = false;
    Engine::Color _color = Engine::Color::White();
    // Held by value although Get takes a pointer: null can then mean "no gradient", and
    // _useGradient tells whether this member counts.
    Engine::Gradient _gradient;
    Engine::Ref<Engine::CanvasGroup> _canvasGroupTarget;
    Engine::Ref<Engine::Graphic> _graphicTarget;
    Engine::Ref<Engine::Renderer> _rendererTarget;
    int _materialIndex = 0;
    std::string _colorPropertyPath;
    Engine::Color _colorOverride = Engine::Color::White();
    Engine::Gradient _gradientOverride;

    Engine::Color _from;
    Engine::Color _to;
    Engine::PropertyOverrides _materialPropertyBlock;
    bool _propertyBlockCreated = false;
    int _colorPorpertyId = -1;
};

} // namespace Tavrin::Tweening::Runtime
