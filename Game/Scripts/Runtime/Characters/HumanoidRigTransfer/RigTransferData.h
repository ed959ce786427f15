#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Asset.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Game::Scripts::Runtime::HumanoidRigTransfer {

// Bone names carried between rigs by editor tooling; nothing reads it while the game runs.
class RigTransferData : public Engine::Asset {
public:
    void SetBones(std::vector<std::string> bones) { _bones = std::move(bones); }
    const std::vector<std::string>& GetBones() const { return _bones; }

    static void Reflect(Engine::TypeBuilder<RigTransferData>& type);

private:
    std::vector<std::string> _bones;
};

} // namespace Game::Scripts::Runtime::HumanoidRigTransfer
