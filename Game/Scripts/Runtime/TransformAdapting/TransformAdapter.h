#pragma once

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Transform.h"

namespace Game::Scripts::Runtime::TransformAdapting {

class TransformAdaptableData;

// Shifts its listed objects so that a weapon part fits the hands that hold it.
class TransformAdapter : public Engine::Component {
public:
    void Adapt(const TransformAdaptableData& data);
    void ShiftPosition(Engine::Vector3 offset);
    void ShiftRotation(Engine::Vector3 angleOffset);
    void ShiftScale(Engine::Vector3 offset);

    std::vector<Engine::Ref<Engine::Transform>>& ChangeObjects() { return _changeObjects; }

    static void Reflect(Engine::TypeBuilder<TransformAdapter>& type);

private:
    /// The objects it shifts.
    std::vector<Engine::Ref<Engine::Transform>> _changeObjects;
};

} // namespace Game::Scripts::Runtime::TransformAdapting
