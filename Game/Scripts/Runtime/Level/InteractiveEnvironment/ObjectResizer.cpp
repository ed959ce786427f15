#include "Game/Scripts/Runtime/Level/InteractiveEnvironment/ObjectResizer.h"

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Scene/Transform.h"

namespace Game::Scripts::Runtime::Level::InteractiveEnvironment {

void ObjectResizer::ResizeElement::Reflect(Engine::TypeBuilder<ResizeElement>& type) {
    type.Name("Game.Scripts.Runtime.Level.InteractiveEnvironment.ObjectResizer.ResizeElement")
        .Module("Game.Scripts.Runtime")
        .Field("_target", &ResizeElement::_target)
        .Field("_size", &ResizeElement::_size);
}
ENGINE_REFLECT_MEMBER(ObjectResizer::ResizeElement);

void ObjectResizer::SizeData::Reflect(Engine::TypeBuilder<SizeData>& type) {
    type.Name("Game.Scripts.Runtime.Level.InteractiveEnvironment.ObjectResizer.SizeData")
        .Module("Game.Scripts.Runtime")
        .Field("Key", &SizeData::Key)
        .Field("Sizes", &SizeData::Sizes);
}
ENGINE_REFLECT_MEMBER(ObjectResizer::SizeData);

void ObjectResizer::Reflect(Engine::TypeBuilder<ObjectResizer>& type) {
    type.Name("Game.Scripts.Runtime.Level.InteractiveEnvironment.ObjectResizer")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .ExecutionOrder(kExecutionOrder)
        .Field("_selectedSize", &ObjectResizer::_selectedSize)
        .Field("_sizes", &ObjectResizer::_sizes);
}
ENGINE_REFLECT_MEMBER(ObjectResizer);

void ObjectResizer::Apply() {
    if (_selectedSize < 0 || _selectedSize >= static_cast<int>(_sizes.size())) {
        throw Engine::OutOfRangeError(fmt::format("{0}: size index {1} is outside its {2} size variants",
                                                  Owner().Name(), _selectedSize, _sizes.size()));
    }
    for (const ResizeElement& element : _sizes[static_cast<std::size_t>(_selectedSize)].Sizes) {
        if (Engine::Transform* target = element._target.Get()) {
            target->SetLocalScale(element._size);
        }
    }
}

std::vector<std::pair<std::string, int>> ObjectResizer::GetSizesDropdown() const {
    std::vector<std::pair<std::string, int>> items;
    items.reserve(_sizes.size());
    for (std::size_t i = 0; i < _sizes.size(); ++i) {
        items.emplace_back(fmt::format("{0}: {1}", i, _sizes[i].Key), static_cast<int>(i));
    }
    return items;
}

} // namespace Game::Scripts::Runtime::Level::InteractiveEnvironment
