#pragma once

#include <cstdint>

#include "Engine/Animation/HumanBone.h"
#include "Engine/Core/Math.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Game::Scripts::Runtime::TransformAdapting {

// How the objects of a transform adapter are shifted: which of the three shifts apply and by how much.
class TransformAdaptableData {
public:
    enum class AdaptableType : std::int32_t {
        None = 0,
        ShiftPosition = 2,
        ShiftRotation = 4,
        ShiftScale = 8,
    };

    bool ValidShiftPosition() const { return Has(AdaptableType::ShiftPosition); }
    bool ValidShiftRotation() const { return Has(AdaptableType::ShiftRotation); }
    bool ValidShiftScale() const { return Has(AdaptableType::ShiftScale); }

    /// The shifts that apply (flags).
    AdaptableType AdaptableTypes = AdaptableType::None;
    /// Added to the local position (unit: meters).
    Engine::Vector3 ShiftPosition{0};
    /// Added to the local Euler angles (unit: degrees).
    Engine::Vector3 ShiftRotation{0};
    /// Added to the local scale.
    Engine::Vector3 ShiftScale{0};

    static void Reflect(Engine::TypeBuilder<TransformAdaptableData>& type);

private:
    bool Has(AdaptableType flag) const {
        return (static_cast<std::int32_t>(AdaptableTypes) & static_cast<std::int32_t>(flag)) != 0;
    }
};

constexpr TransformAdaptableData::AdaptableType operator|(TransformAdaptableData::AdaptableType a,
                                                          TransformAdaptableData::AdaptableType b) {
    return static_cast<TransformAdaptableData::AdaptableType>(static_cast<std::int32_t>(a) |
                                                              static_cast<std::int32_t>(b));
}

// The adaptation of the weapon parts held at one bone.
class TransformAdaptableBoneData : public TransformAdaptableData {
public:
    /// The bone whose held parts it adapts.
    Engine::HumanBone Bone = Engine::HumanBone::RightHand;

    static void Reflect(Engine::TypeBuilder<TransformAdaptableBoneData>& type);
};

} // namespace Game::Scripts::Runtime::TransformAdapting
