#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Scene/Component.h"

namespace Engine {
template <typename T>
class TypeBuilder;
} // namespace Engine

namespace Game::Scripts::Runtime::Level::InteractiveEnvironment {

// Switches a prop between authored size variants: each variant scales a few of its parts.
class ObjectResizer : public Engine::Component {
public:
    static constexpr int kExecutionOrder = 10;

    struct ResizeElement {
        Engine::Ref<Engine::Transform> _target;
        Engine::Vector3 _size{1};

        static void Reflect(Engine::TypeBuilder<ResizeElement>& type);
    };

    struct SizeData {
        std::string Key = "Size";
        std::vector<ResizeElement> Sizes;

        static void Reflect(Engine::TypeBuilder<SizeData>& type);
    };

    int SelectedSize() const { return _selectedSize; }
    void SetSelectedSize(int index) { _selectedSize = index; }
    const std::vector<SizeData>& Sizes() const { return _sizes; }

    // Applies the selected variant. An index outside the variants is an authoring fault and throws.
    void Apply();
    // The variants as the editor's dropdown offers them: text and index.
    std::vector<std::pair<std::string, int>> GetSizesDropdown() const;

    void OnEnable() override { Apply(); }

    static void Reflect(Engine::TypeBuilder<ObjectResizer>& type);

private:
    int _selectedSize = 0;
    std::vector<SizeData> _sizes;
};

} // namespace Game::Scripts::Runtime::Level::InteractiveEnvironment
