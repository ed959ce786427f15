#pragma once

#include <unordered_map>
#include <vector>

#include "Engine/Scene/Transform.h"
#include "Game/Scripts/Runtime/Characters/Base/CharacterModule.h"

namespace Game::Scripts::Runtime::Characters {

struct TransformPair {
    Engine::Transform* First = nullptr;  // parent
    Engine::Transform* Second = nullptr; // child
    friend bool operator==(const TransformPair&, const TransformPair&) = default;
};

// The parent-child structure of a listed set of bones, built at Init.
class CharacterBoneMapping : public CharacterModule {
public:
    const std::vector<TransformPair>& Bones() const { return m_bones; }
    // Listed bones with no listed child.
    const std::vector<Engine::Transform*>& Tips() const { return m_tips; }
    const std::unordered_map<Engine::Transform*, std::vector<Engine::Transform*>>&
    PrentToChildrenMap() const {
        return m_parentToChildren;
    }
    const std::unordered_map<Engine::Transform*, Engine::Transform*>& ChildToParentMap() const {
        return m_childToParent;
    }

    void SetTransforms(std::vector<Engine::Transform*> transforms);

    static void Reflect(Engine::TypeBuilder<CharacterBoneMapping>& type);

protected:
    // Throws when a transform is listed twice with listed children.
    void Init() override;

private:
    std::vector<Engine::Ref<Engine::Transform>> _transforms;
    std::vector<TransformPair> m_bones;
    std::vector<Engine::Transform*> m_tips;
    std::unordered_map<Engine::Transform*, std::vector<Engine::Transform*>> m_parentToChildren;
    std::unordered_map<Engine::Transform*, Engine::Transform*> m_childToParent;
};

} // namespace Game::Scripts::Runtime::Characters
