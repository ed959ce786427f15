/*
 * Holds the humanoid skeleton as one compile-time table and answers name and parent queries from
 * it. A bone's number is also its row index, so lookups are direct array reads after a range
 * check, and a static assertion rejects a table whose order breaks that. Reflection takes its enum
 * values from the same rows, so both use the same names.
 */
#include "Engine/Animation/HumanBone.h"

#include <array>

#include "Engine/Reflection/TypeBuilder.h"

namespace Engine {

namespace {
// The parent is another bone's id, and Hips names itself, so a walk towards the root must stop at
// Hips. A parent can have a higher number than its child: Neck is 9 but hangs from UpperChest, 54,
// so going through ids in order does not visit parents first.
struct BoneRow {
    HumanBone bone;
    const char* name;
    HumanBone parent;
};
using B = HumanBone;
// The one table of the skeleton: id, name and parent.
constexpr std::array<BoneRow, HumanBoneCount> Table{{
    {B::Hips, "Hips", B::Hips},
    {B::LeftUpperLeg, "LeftUpperLeg", B::Hips},
    {B::RightUpperLeg, "RightUpperLeg", B::Hips},
    {B::LeftLowerLeg, "LeftLowerLeg", B::LeftUpperLeg},
    {B::RightLowerLeg, "RightLowerLeg", B::RightUpperLeg},
    {B::LeftFoot, "LeftFoot", B::LeftLowerLeg},
    {B::RightFoot, "RightFoot", B::RightLowerLeg},
    {B::Spine, "Spine", B::Hips},
    {B::Chest, "Chest", B::Spine},
    {B::Neck, "Neck", B::UpperChest},
    {B::Head, "Head", B::Neck},
    {B::LeftShoulder, "LeftShoulder", B::UpperChest},
    {B::RightShoulder, "RightShoulder", B::UpperChest},
    {B::LeftUpperArm, "LeftUpperArm", B::LeftShoulder},
    {B::RightUpperArm, "RightUpperArm", B::RightShoulder},
    {B::LeftLowerArm, "LeftLowerArm", B::LeftUpperArm},
    {B::RightLowerArm, "RightLowerArm", B::RightUpperArm},
    {B::LeftHand, "LeftHand", B::LeftLowerArm},
    {B::RightHand, "RightHand", B::RightLowerArm},
    {B::LeftToes, "LeftToes", B::LeftFoot},
    {B::RightToes, "RightToes", B::RightFoot},
    {B::LeftEye, "LeftEye", B::Head},
    {B::RightEye, "RightEye", B::Head},
    {B::Jaw, "Jaw", B::Head},
    {B::LeftThumbProximal, "LeftThumbProximal", B::LeftHand},
    {B::LeftThumbIntermediate, "LeftThumbIntermediate", B::LeftThumbProximal},
    {B::LeftThumbDistal, "LeftThumbDistal", B::LeftThumbIntermediate},
    {B::LeftIndexProximal, "LeftIndexProximal", B::LeftHand},
    {B::LeftIndexIntermediate, "LeftIndexIntermediate", B::LeftIndexProximal},
    {B::LeftIndexDistal, "LeftIndexDistal", B::LeftIndexIntermediate},
    {B::LeftMiddleProximal, "LeftMiddleProximal", B::LeftHand},
    {B::LeftMiddleIntermediate, "LeftMiddleIntermediate", B::LeftMiddleProximal},
    {B::LeftMiddleDistal, "LeftMiddleDistal", B::LeftMiddleIntermediate},
    {B::LeftRingProximal, "LeftRingProximal", B::LeftHand},
    {B::LeftRingIntermediate, "LeftRingIntermediate", B::LeftRingProximal},
    {B::LeftRingDistal, "LeftRingDistal", B::LeftRingIntermediate},
    {B::LeftLittleProximal, "LeftLittleProximal", B::LeftHand},
    {B::LeftLittleIntermediate, "LeftLittleIntermediate", B::LeftLittleProximal},
    {B::LeftLittleDistal, "LeftLittleDistal", B::LeftLittleIntermediate},
    {B::RightThumbProximal, "RightThumbProximal", B::RightHand},
    {B::RightThumbIntermediate, "RightThumbIntermediate", B::RightThumbProximal},
    {B::RightThumbDistal, "RightThumbDistal", B::RightThumbIntermediate},
    {B::RightIndexProximal, "RightIndexProximal", B::RightHand},
    {B::RightIndexIntermediate, "RightIndexIntermediate", B::RightIndexProximal},
    {B::RightIndexDistal, "RightIndexDistal", B::RightIndexIntermediate},
    {B::RightMiddleProximal, "RightMiddleProximal", B::RightHand},
    {B::RightMiddleIntermediate, "RightMiddleIntermediate", B::RightMiddleProximal},
    {B::RightMiddleDistal, "RightMiddleDistal", B::RightMiddleIntermediate},
    {B::RightRingProximal, "RightRingProximal", B::RightHand},
    {B::RightRingIntermediate, "RightRingIntermediate", B::RightRingProximal},
    {B::RightRingDistal, "RightRingDistal", B::RightRingIntermediate},
    {B::RightLittleProximal, "RightLittleProximal", B::RightHand},
    {B::RightLittleIntermediate, "RightLittleIntermediate", B::RightLittleProximal},
    {B::RightLittleDistal, "RightLittleDistal", B::RightLittleIntermediate},
    {B::UpperChest, "UpperChest", B::Chest},
}};

// The array's size is fixed at HumanBoneCount, so a forgotten row leaves a zero-filled one at the
// end, whose bone reads as Hips (0). That fails at index 54 at the latest; swapped or duplicated
// rows fail too.
constexpr bool TableInOrder() {
    for (std::size_t i = 0; i < Table.size(); ++i) {
        if (static_cast<std::size_t>(Table[i].bone) != i) {
            return false;
        }
    }
    return true;
}
static_assert(TableInOrder(), "the bone table lists every id once, in order");
} // namespace

ENGINE_REFLECT(HumanBone) {
    type.Name("Engine.HumanBone");
    // A new bone is reflected once it has its row in the table.
    for (const BoneRow& row : Table) {
        type.Value(row.name, row.bone);
    }
}

bool IsValidHumanBone(int id) {
    return id >= 0 && id < HumanBoneCount;
}

// The view points at a string literal, so it stays valid for the whole run.
std::string_view HumanBoneName(HumanBone bone) {
    const int id = static_cast<int>(bone);
    // The enum can hold any int, so the range is checked before indexing.
    return IsValidHumanBone(id) ? Table[static_cast<std::size_t>(id)].name : std::string_view();
}

HumanBone HumanBoneParent(HumanBone bone) {
    const int id = static_cast<int>(bone);
    // LeftFoot is 5, and row 5 gives LeftLowerLeg, 3. An out-of-range number yields Hips, the same
    // answer as Hips itself, so test the id first where the difference matters.
    return IsValidHumanBone(id) ? Table[static_cast<std::size_t>(id)].parent : HumanBone::Hips;
}

} // namespace Engine
