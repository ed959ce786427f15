/*
 * Tweens a colour, or its alpha alone, on a canvas group, a graphic, a material, a renderer's
 * material or the property overrides of one material slot. The short Get overloads end in the full
 * one, which stores the settings. Activate then reads the current colour into _from and settles
 * _to, and OnUpdate works out the colour for a progress and writes it to the target. Activate has
 * to run first, as it also prepares the property id and the block that OnUpdate writes.
 */
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/ColorModule.h"

#include <array>
#include <utility>

#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Rendering/Shader.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/ModuleMath.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Modules/TweenModuleAttributes.h"

namespace Tavrin::Tweening::Runtime {

// A new target type needs an entry here and a case in the switches of both Activate and OnUpdate.
ENGINE_REFLECT(ColorModule::TargetType) {
    type.Name("Tavrin.Tweening.Runtime.ColorModule.TargetType")
        .Module("Tavrin.Tweening.Runtime")
        .Value("CanvasGroup", ColorModule::TargetType::CanvasGroup)
        .Value("Graphic", ColorModule::TargetType::Graphic)
        .Value("Material", ColorModule::TargetType::Material)
        .Value("Renderer", ColorModule::TargetType::Renderer)
        .Value("PropertyBlock", ColorModule::TargetType::PropertyBlock);
}

void ColorModule::Reflect(Engine::TypeBuilder<ColorModule>& type) {
    using namespace TweenModuleTags;
    // Condition names in the tags must match the table in FindCondition. That table holds bare
    // names only, so a leading "!" has to be taken off before the lookup.
    const auto shownIf = [](const char* condition) { return Make(TweenModuleProperty, condition); };
    type.Name("Tavrin.Tweening.Runtime.ColorModule")
        .Module("Tavrin.Tweening.Runtime")
        .Base<ITweenModule>()
        .Field("_targetType", &ColorModule::_targetType)
        .Field("_modifyOnlyAlpha", &ColorModule::_modifyOnlyAlpha)
        .Tag(shownIf("!canvas_group_validator"))
        .Field("_materialTarget", &ColorModule::_materialTarget)
        .Tag(shownIf("material_validator"))
        .Field("_useGradient", &ColorModule::_useGradient)
        .Field("_overrideColor", &ColorModule::_overrideColor)
        .Field("_color", &ColorModule::_color)
        .Tag(shownIf("color_validator"))
        .Field("_gradient", &ColorModule::_gradient)
        .Tag(shownIf("gradient_validator"))
        .Field("_canvasGroupTarget", &ColorModule::_canvasGroupTarget)
        .Tag(Make(BindBlackboardField, "canvasGroupTarget"))
        .Tag(Make(DisplayIf, "canvas_group_validator"))
        .Field("_graphicTarget", &ColorModule::_graphicTarget)
        .Tag(Make(BindBlackboardField, "graphicTarget"))
        .Tag(Make(DisplayIf, "graphic_validator"))
        .Field("_rendererTarget", &ColorModule::_rendererTarget)
        .Tag(Make(BindBlackboardField, "rendererTarget"))
        .Tag(Make(DisplayIf, "renderer_validator"))
        .Field("_materialIndex", &ColorModule::_materialIndex)
        .Tag(Make(BindBlackboardField, "materialIndex"))
        .Tag(Make(DisplayIf, "material_index_validator"))
        .Field("_colorPropertyPath", &ColorModule::_colorPropertyPath)
        .Tag(Make(BindBlackboardField, "propertyPath"))
        .Tag(Make(DisplayIf, "property_block_validator"))
        .Field("_colorOverride", &ColorModule::_colorOverride)
        .Tag(Make(BindBlackboardField, "color"))
        .Tag(Make(DisplayIf, "color_override_validator"))
        .Field("_gradientOverride", &ColorModule::_gradientOverride)
        .Tag(Make(BindBlackboardField, "gradient"))
        .Tag(Make(DisplayIf, "gradient_override_validator"));
}
ENGINE_REFLECT_MEMBER(ColorModule);

// Takes one pointer per kind of target; the short overloads pass null for those they do not use,
// which also clears references left from an earlier use of the instance.
ColorModule* ColorModule::Get(Engine::Color color, const Engine::Gradient* gradient, TargetType targetType,
                              bool modifyOnlyAlpha, Engine::CanvasGroup* canvasGroupTarget,
                              Engine::Graphic* graphicTarget, Engine::Material* materialTarget,
                              Engine::Renderer* rendererTarget, int materialIndex, std::string propertyPath) {
    ColorModule* module = GetInstance();
    module->_color = color;
    // The presence of a gradient decides the mode. Without one, an older _gradient may stay in the
    // instance, but ColorAt does not read it.
    module->_useGradient = gradient != nullptr;
    if (gradient) {
        // Copied from the object; the caller's pointer is not kept.
        module->_gradient = *gradient;
    }
    // Must be off here: otherwise Activate would replace the colour just given with
    // _colorOverride, and ColorAt would read _gradientOverride.
    module->_overrideColor = false;
    module->_targetType = targetType;
    module->_modifyOnlyAlpha = modifyOnlyAlpha;
    module->_canvasGroupTarget.Reset(canvasGroupTarget);
    module->_graphicTarget.Reset(graphicTarget);
    module->_materialTarget = materialTarget;
    module->_rendererTarget.Reset(rendererTarget);
    module->_materialIndex = materialIndex;
    module->_colorPropertyPath = std::move(propertyPath);
    return module;
}

ColorModule* ColorModule::Get(Engine::CanvasGroup& target, float alpha) {
    // Only the alpha counts for a canvas group, so the black is filler: an alpha of 0.5 is stored
    // as (0, 0, 0, 0.5) with the alpha-only flag set.
    return Get(Engine::Color(0, 0, 0, alpha), nullptr, TargetType::CanvasGroup, true, &target, nullptr,
               nullptr, nullptr, 0, {});
}

ColorModule* ColorModule::Get(Engine::Graphic& target, const ColorAggregator& color, bool modifyOnlyAlpha) {
    // A null gradient from the aggregator makes the full Get use the plain colour.
    return Get(color.Color(), color.GetGradientIfPossible(), TargetType::Graphic, modifyOnlyAlpha, nullptr,
               &target, nullptr, nullptr, 0, {});
}

ColorModule* ColorModule::Get(Engine::Material& target, const ColorAggregator& color, bool modifyOnlyAlpha) {
    return Get(color.Color(), color.GetGradientIfPossible(), TargetType::Material, modifyOnlyAlpha, nullptr,
               nullptr, &target, nullptr, 0, {});
}

ColorModule* ColorModule::Get(Engine::Renderer& target, const ColorAggregator& color, bool modifyOnlyAlpha) {
    // The index 0 is filler, as this kind goes through GetMaterial() and does not read
    // _materialIndex.
    return Get(color.Color(), color.GetGradientIfPossible(), TargetType::Renderer, modifyOnlyAlpha, nullptr,
               nullptr, nullptr, &target, 0, {});
}

ColorModule* ColorModule::Get(Engine::Renderer& target, const ColorAggregator& color,
                              std::string colorProprtyPath, int materialIndex, bool modifyOnlyAlpha) {
    return Get(color.Color(), color.GetGradientIfPossible(), TargetType::PropertyBlock, modifyOnlyAlpha,
               nullptr, nullptr, nullptr, &target, materialIndex, std::move(colorProprtyPath));
}

// Takes the start colour from the target as it is now, so a tween begins where the target stands.
// If the target is missing, _from keeps its earlier value and the rest of the method still runs.
void ColorModule::Activate() {
    switch (_targetType) {
    case TargetType::CanvasGroup:
        // Forced whatever the setting was, since a canvas group is read and written through its
        // alpha alone.
        _modifyOnlyAlpha = true;
        if (Engine::CanvasGroup* group = _canvasGroupTarget.Get()) {
            _from = Engine::Color(0, 0, 0, group->Alpha());
        }
        break;
    case TargetType::Graphic:
        if (Engine::Graphic* graphic = _graphicTarget.Get()) {
            _from = graphic->GetColor();
        }
        break;
    case TargetType::Material:
        if (_materialTarget) {
            _from = _materialTarget->MainColorValue();
        }
        break;
    case TargetType::Renderer:
        if (Engine::Renderer* renderer = _rendererTarget.Get()) {
            if (Engine::Material* material = renderer->GetMaterial()) {
                _from = material->MainColorValue();
            }
        }
        break;
    case TargetType::PropertyBlock: {
        // Tells Dispose that the block may hold overrides to clear.
        _propertyBlockCreated = true;
        // Resolved once here, so that the updates work with the id and not the name. An empty path
        // falls back to COLOR_PROP.
        _colorPorpertyId = Engine::Shader::PropertyToId(_colorPropertyPath.empty() ? std::string(COLOR_PROP)
                                                                                   : _colorPropertyPath);
        Engine::Renderer* renderer = _rendererTarget.Get();
        if (!renderer) {
            break;
        }
        // The slot's other overrides are kept: the block starts as what the slot has now.
        const bool hasBlock = renderer->GetPropertyOverrides(_materialPropertyBlock, _materialIndex);
        // Having a block is not enough, as it may override other properties only. When it does
        // hold the colour, that value is the start, because it takes precedence over the
        // material's own.
        if (hasBlock && _materialPropertyBlock.HasProperty(_colorPorpertyId)) {
            _from = _materialPropertyBlock.GetColor(_colorPorpertyId);
        } else {
            // A slot block without the colour would read as black; the material shows what is drawn.
            const auto& shared = renderer->SharedMaterials();
            // The sign is tested before the cast, which would turn -1 into a huge index. With two
            // materials, 0 and 1 pass; -1, 2 or an empty slot leave _from as it was.
            if (_materialIndex >= 0 && _materialIndex < static_cast<int>(shared.size()) &&
                shared[static_cast<std::size_t>(_materialIndex)]) {
                _from = shared[static_cast<std::size_t>(_materialIndex)]->GetColor(_colorPorpertyId);
            }
        }
        break;
    }
    }
    // Has to come before _to is set. The override is written into _color itself, so the earlier
    // colour is not kept.
    if (_overrideColor) {
        _color = _colorOverride;
    }
    _to = _color;
}

Engine::Color ColorModule::ColorAt(float progress) const {
    if (_useGradient) {
        return (_overrideColor ? _gradientOverride : _gradient).Evaluate(progress);
    }
    return ModuleMath::LerpUnclamped(_from, _to, progress);
}

void ColorModule::OnUpdate(float tweenProgress) {
    Engine::Color c = ColorAt(tweenProgress);
    if (_modifyOnlyAlpha) {
        // Red, green and blue come from the colour read at activation, not from the target's
        // present one. From (1, 0, 0, 1) to an alpha of 0, progress 0.5 writes (1, 0, 0, 0.5).
        c = Engine::Color(_from.r, _from.g, _from.b, c.a);
    }
    // The target is tested at every step, as it may go away while the tween runs; the step then
    // writes nothing.
    switch (_targetType) {
    case TargetType::CanvasGroup:
        if (Engine::CanvasGroup* group = _canvasGroupTarget.Get()) {
            group->SetAlpha(c.a);
        }
        break;
    case TargetType::Graphic:
        if (Engine::Graphic* graphic = _graphicTarget.Get()) {
            graphic->SetColor(c);
        }
        break;
    case TargetType::Material:
        if (_materialTarget) {
            _materialTarget->SetMainColor(c);
        }
        break;
    case TargetType::Renderer:
        if (Engine::Renderer* renderer = _rendererTarget.Get()) {
            if (Engine::Material* material = renderer->GetMaterial()) {
                material->SetMainColor(c);
            }
        }
        break;
    case TargetType::PropertyBlock:
        if (Engine::Renderer* renderer = _rendererTarget.Get()) {
            // Only this colour changes in the block filled by Activate, so the slot's other
            // overrides read at that time are passed along with it.
            _materialPropertyBlock.SetColor(_colorPorpertyId, c);
            renderer->SetPropertyOverrides(_materialPropertyBlock, _materialIndex);
        }
        break;
    }
}

void ColorModule::Dispose() {
    // Before the release: a pool that is full frees the module.
    if (_propertyBlockCreated) {
        // Keeps the overrides read in this run from staying in a module that is used again.
        _materialPropertyBlock.Clear();
    }
    TweenModule::Dispose();
}

// Runs the condition of that exact name on this module. An unknown name gives nullopt, which a
// caller can tell from a condition that is false.
std::optional<bool> ColorModule::FindCondition(std::string_view name) const {
    using Condition = bool (ColorModule::*)() const;
    // The count has to match the entries: too small does not compile, too large leaves a blank
    // name with a null method at the end.
    static constexpr std::array<std::pair<std::string_view, Condition>, 10> conditions{{
        {"color_validator", &ColorModule::color_validator},
        {"gradient_validator", &ColorModule::gradient_validator},
        {"color_override_validator", &ColorModule::color_override_validator},
        {"gradient_override_validator", &ColorModule::gradient_override_validator},
        {"canvas_group_validator", &ColorModule::canvas_group_validator},
        {"graphic_validator", &ColorModule::graphic_validator},
        {"material_validator", &ColorModule::material_validator},
        {"renderer_validator", &ColorModule::renderer_validator},
        {"material_index_validator", &ColorModule::material_index_validator},
        {"property_block_validator", &ColorModule::property_block_validator},
    }};
    for (const auto& [conditionName, condition] : conditions) {
        if (conditionName == name) {
            return (this->*condition)();
        }
    }
    return std::nullopt;
}

void ColorModule::CopyValuesTo(ColorModule& to) const {
    // Copies settings only. The start and end colours, the property id and the block are left out,
    // because the copy gets its own from Activate.
    to._color = _color;
    to._targetType = _targetType;
    to._modifyOnlyAlpha = _modifyOnlyAlpha;
    to._useGradient = _useGradient;
    to._gradient = _gradient;
    to._overrideColor = _overrideColor;
    to._canvasGroupTarget = _canvasGroupTarget;
    to._graphicTarget = _graphicTarget;
    to._materialTarget = _materialTarget;
    to._rendererTarget = _rendererTarget;
    to._materialIndex = _materialIndex;
    to._colorPropertyPath = _colorPropertyPath;
    to._colorOverride = _colorOverride;
    to._gradientOverride = _gradientOverride;
}

} // namespace Tavrin::Tweening::Runtime
