/*
 * Adds the offsets chosen in the data to the local transforms of the listed objects. Adapt checks
 * each flag and calls the matching shift, which walks the whole list and skips empty references.
 */
#include "Game/Scripts/Runtime/TransformAdapting/TransformAdapter.h"

#include "Engine/Reflection/TypeBuilder.h"
#include "Game/Scripts/Runtime/TransformAdapting/TransformAdaptableData.h"

namespace Game::Scripts::Runtime::TransformAdapting {

void TransformAdapter::Reflect(Engine::TypeBuilder<TransformAdapter>& type) {
    type.Name("Game.Scripts.Runtime.TransformAdapting.TransformAdapter")
        .Module("Game.Scripts.Runtime")
        .Base<Engine::Component>()
        .Field("_changeObjects", &TransformAdapter::_changeObjects);
}
ENGINE_REFLECT_MEMBER(TransformAdapter);

// The shifts add to the current values and keep no record of the originals, so adapting twice with
// the same data shifts twice.
void TransformAdapter::Adapt(const TransformAdaptableData& data) {
    if (data.ValidShiftPosition()) {
        ShiftPosition(data.ShiftPosition);
    }
    if (data.ValidShiftRotation()) {
        ShiftRotation(data.ShiftRotation);
    }
    if (data.ValidShiftScale()) {
        ShiftScale(data.ShiftScale);
    }
}

void TransformAdapter::ShiftPosition(Engine::Vector3 offset) {
    for (const auto& ref : _changeObjects) {
        if (Engine::Transform* t = ref.Get()) {
            t->SetLocalPosition(t->LocalPosition() + offset);
        }
    }
}

void TransformAdapter::ShiftRotation(Engine::Vector3 angleOffset) {
    for (const auto& ref : _changeObjects) {
        if (Engine::Transform* t = ref.Get()) {
            // Adds the angles axis by axis; this is not the same as composing two rotations.
            t->SetLocalEulerAngles(t->LocalEulerAngles() + angleOffset);
        }
    }
}

void TransformAdapter::ShiftScale(Engine::Vector3 offset) {
    for (const auto& ref : _changeObjects) {
        if (Engine::Transform* t = ref.Get()) {
            // Adds rather than multiplies: scale 1 with offset 0.5 gives 1.5, while scale 2 gives
            // 2.5.
            t->SetLocalScale(t->LocalScale() + offset);
        }
    }
}

} // namespace Game::Scripts::Runtime::TransformAdapting
