#pragma once

#include <string>
#include <vector>

#include <memory>

#include "Engine/Physics/Physics.h"
#include "Framework/2_Modules/Dependant/Audio/Runtime/AudioEvent.h"
#include "Game/Scripts/Runtime/Characters/EnemySupport.h"
#include "Game/Scripts/Runtime/Rope/Components/AnchorPoint.h"
#include "Game/Scripts/Runtime/Rope/Components/StaticRopeMesh.h"

namespace EquipmentTests {

using Game::Scripts::Runtime::Rope;
using Game::Scripts::Runtime::Weapons::ConnectionPoint;

// Enemies and ropes from Content/, plus the special enemies' own content files.
class EquipmentTest : public CharacterTests::EnemyTest {
protected:
    explicit EquipmentTest(std::initializer_list<const char*> files = {}) {
        std::vector<std::pair<std::string, nlohmann::json>> parsed;
        for (const char* file : files) {
            const std::string path = std::string(TV_CONTENT_DIR "/") + file;
            parsed.emplace_back(path, Engine::ContentLoader::ReadJsonFile(path));
        }
        if (!parsed.empty()) {
            loaded = loaded && runtime.Assets().LoadJson(parsed);
        }
    }

    // A template instance that has gone through its first frame.
    Engine::SceneObject* Spawn(const char* guid, Engine::Vector3 at = Engine::Vector3(0)) {
        auto* prefab = runtime.Assets().Find<Engine::Prefab>(guid);
        if (!prefab) {
            return nullptr;
        }
        Engine::SceneObject* o = runtime.Instantiate(*prefab);
        o->GetTransform().SetPosition(at);
        Frames(1);
        return o;
    }

    // A static post to tie ropes to.
    Engine::Transform* Post(Engine::Vector3 at) {
        auto* post = Engine::SceneObject::Create("post");
        post->GetTransform().SetPosition(at);
        post->AddComponent<Engine::BoxCollider>()->SetSize(Engine::Vector3(0.2f));
        return &post->GetTransform();
    }

    // A rope from content tied from a post to a point on a body (finite), or hanging there as from
    // the gun (not finite).
    Rope* Tie(Engine::Rigidbody* body, Engine::Vector3 post, bool finite = true) {
        Engine::SceneObject* o = runtime.Instantiate(*runtime.Assets().Find<Engine::Prefab>("rope-template"));
        o->GetTransform().SetPosition(post);
        auto* rope = o->GetComponent<Rope>();
        rope->MakeConnection(ConnectionPoint::Static(Post(post), post, {0, -1, 0}),
                             ConnectionPoint::Dynamic(body, body->Position(), {0, 0, -1}), finite);
        return rope;
    }

    // Points a component's optional sound field at a new audio event; the count of its plays.
    template <typename Owner>
    int& CountPlays(Owner* component, const char* field) {
        using Sound = Tavrin::Core::Runtime::Optional<
            Tavrin::MVVM::Runtime::Event<Tavrin::Core::Runtime::Audio::AudioEventData>>;
        auto* sound = runtime.Assets().Create<Tavrin::Core::Runtime::Audio::AudioEvent>(field);
        auto* slot = Engine::TypeOf<Owner>().FindField(field)->template As<Sound>(component);
        slot->Enabled = true;
        slot->Value.SetReference(sound);
        int& plays = *m_plays.emplace_back(std::make_unique<int>(0));
        sound->Invoked().Subscribe(sound, [&plays] { ++plays; });
        return plays;
    }

    static int StaticMeshesUnder(const Game::Scripts::Runtime::Weapons::AnchorPoint* anchor) {
        return anchor
                   ? static_cast<int>(anchor->Owner()
                                          .GetComponentsInChildren<Game::Scripts::Runtime::StaticRopeMesh>()
                                          .size())
                   : 0;
    }

private:
    std::vector<std::unique_ptr<int>> m_plays;
};

} // namespace EquipmentTests
