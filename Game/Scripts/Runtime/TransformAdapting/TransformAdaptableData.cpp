/*
 * Describes the shift settings to reflection: the flags that choose the shifts, the three offsets,
 * and the variant that adds a bone. The bone variant names TransformAdaptableData as its base and
 * lists just its own field.
 */
#include "Game/Scripts/Runtime/TransformAdapting/TransformAdaptableData.h"

#include "Engine/Reflection/TypeBuilder.h"

namespace Game::Scripts::Runtime::TransformAdapting {

// The values are separate bits and can be combined: ShiftPosition | ShiftScale is 2 | 8 = 10, for
// which the position and scale checks are true and the rotation check is false.
ENGINE_REFLECT(TransformAdaptableData::AdaptableType) {
    using T = TransformAdaptableData::AdaptableType;
    type.Name("Game.Scripts.Runtime.TransformAdapting.TransformAdaptableData.AdaptableType")
        .Module("Game.Scripts.Runtime")
        .Value("None", T::None)
        .Value("ShiftPosition", T::ShiftPosition)
        .Value("ShiftRotation", T::ShiftRotation)
        .Value("ShiftScale", T::ShiftScale);
}

// An offset is registered whether or not its flag is set, so it can hold a value that is not
// applied.
void TransformAdaptableData::Reflect(Engine::TypeBuilder<TransformAdaptableData>& type) {
    type.Name("Game.Scripts.Runtime.TransformAdapting.TransformAdaptableData")
        .Module("Game.Scripts.Runtime")
        .Field("AdaptableTypes", &TransformAdaptableData::AdaptableTypes)
        .Field("ShiftPosition", &TransformAdaptableData::ShiftPosition)
        .Field("ShiftRotation", &TransformAdaptableData::ShiftRotation)
        .Field("ShiftScale", &TransformAdaptableData::ShiftScale);
}
ENGINE_REFLECT_MEMBER(TransformAdaptableData);

void TransformAdaptableBoneData::Reflect(Engine::TypeBuilder<TransformAdaptableBoneData>& type) {
    type.Name("Game.Scripts.Runtime.TransformAdapting.TransformAdaptableBoneData")
        .Module("Game.Scripts.Runtime")
        .Base<TransformAdaptableData>()
        .Field("Bone", &TransformAdaptableBoneData::Bone);
}
ENGINE_REFLECT_MEMBER(TransformAdaptableBoneData);

} // namespace Game::Scripts::Runtime::TransformAdapting
