/*
 * Gives the rope tests an engine runtime with the shipped rope assets loaded, helpers to place
 * objects and ropes, and doubles for the agents a rope talks to. RecordingAgent writes its calls
 * into one log shared by all agents, so a test can compare the order of calls between them. The
 * fixture's constructor empties that log before each test and then loads the templates and skins
 * that NewRope and Skin look up.
 */
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Content/ContentLoader.h"
#include "Engine/Content/Prefab.h"
#include "Engine/Physics/Physics.h"
#include "Engine/TestSupport.h"
#include "Framework/2_Modules/3_Pooling/Runtime/Pools/ComponentPool.h"
#include "Game/Scripts/Runtime/Rope/Components/AnchorPoint.h"
#include "Game/Scripts/Runtime/Rope/Components/Rope.h"
#include "Game/Scripts/Runtime/Rope/Components/RopeSegment.h"
#include "Game/Scripts/Runtime/Rope/Connections/Connection.h"
#include "Game/Scripts/Runtime/Rope/IRopeAgent.h"
#include "Game/Scripts/Runtime/Rope/IRopeAgentProvider.h"
#include "Game/Scripts/Runtime/Rope/Skin/RopeSkin.h"

// The characters live above the ropes; a stand-in of the same name lets the lookup be tested here.
class Character : public Engine::Component {};

namespace RopeTests {

using namespace Engine;
using namespace Game::Scripts::Runtime;
namespace GR = Game::Scripts::Runtime;
using Game::Scripts::Runtime::Weapons::AnchorPoint;
using Game::Scripts::Runtime::Weapons::ConnectedPoint;
using Game::Scripts::Runtime::Weapons::ConnectionPoint;

// Being a static inside an inline function, this is one list for the whole test program. It
// outlives each test, so the fixture has to clear it.
inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// An agent that writes every call as "<name>:register:<new>" or "<name>:unregister".
class RecordingAgent : public Component, public IRopeAgent, public IRopeAgentProvider {
public:
    // Set this before tying a rope when several agents take part, or their entries in the log look
    // alike.
    std::string label = "agent";
    // The type needs its namespace here because the method ConnectionConfig hides the plain name
    // inside this class.
    GR::ConnectionConfig config = GR::ConnectionConfig::Default();
    std::vector<bool> finiteSeen;

    GR::ConnectionConfig ConnectionConfig() const override { return config; }
    void RegisterRope(Rope*, const Connection& connection, const ConnectedPoint&, bool isNew) override {
        finiteSeen.push_back(connection.IsFinite());
        Calls().push_back(label + ":register:" + (isNew ? "new" : "old"));
    }
    void UnregisterRope(Rope*, const Connection&, const ConnectedPoint&) override {
        Calls().push_back(label + ":unregister");
    }
    // The agent is its own provider, so a lookup by provider finds it without a further component.
    IRopeAgent* GetRopetAgent() override { return this; }
};

// A ragdoll bone stand-in: the provider of its character's ropes.
class BoneLike : public Component, public IRopeAgentProvider, public IRopeCharacterProvider {
public:
    // Both pointers are handed out as they stand; a test sets them before it creates a point on
    // the bone.
    RecordingAgent* agent = nullptr;
    ::Character* owner = nullptr;
    IRopeAgent* GetRopetAgent() override { return agent; }
    Ref<::Character> GetRopeCharacter() const override { return Ref<::Character>(owner); }
};

// Loads shipped content files together, so they may refer to each other.
inline void LoadShippedContent(Engine::Runtime& runtime, std::initializer_list<const char*> files) {
    std::vector<std::pair<std::string, nlohmann::json>> parsed;
    for (const char* file : files) {
        const std::string path = std::string(TV_CONTENT_DIR "/") + file;
        parsed.emplace_back(path, ContentLoader::ReadJsonFile(path));
    }
    EXPECT_TRUE(runtime.Assets().LoadJson(parsed));
}

// False as soon as one component is NaN or infinite, which is how a simulation that blew up shows
// itself.
inline bool Finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

class RopeTest : public EngineTests::RuntimeTest {
protected:
    RopeTest() {
        Calls().clear();
        LoadShippedContent(runtime, {"Rope/RopeTemplates.json", "Rope/RopeSkins.json"});
        // An error logged while loading fails the test with its text. It is an EXPECT because the
        // ASSERT macros return from the function, which a constructor does not allow.
        EXPECT_EQ(log.Count(LogType::Error), 0u) << ::testing::PrintToString(log.Texts(LogType::Error));
    }

    SceneObject* Make(const std::string& name, Vector3 position, SceneObject* parent = nullptr) {
        SceneObject* o = SceneObject::Create(name, parent);
        o->GetTransform().SetPosition(position);
        return o;
    }
    // A free box of 0.5 m, without gravity.
    Rigidbody* FreeBox(const std::string& name, Vector3 position) {
        SceneObject* o = Make(name, position);
        o->AddComponent<BoxCollider>()->SetSize(Vector3(0.5f));
        auto* body = o->AddComponent<Rigidbody>();
        // Without gravity a box moves only through the velocity it is given, contacts or the rope.
        body->SetUseGravity(false);
        return body;
    }
    RopeSkin* Skin(const std::string& guid) { return runtime.Assets().Find<RopeSkin>(guid); }
    // Needs the template loaded by the constructor. The position is set after the rope has been
    // instantiated.
    Rope* NewRope(Vector3 position = Vector3(0)) {
        auto* prefab = runtime.Assets().Find<Prefab>("rope-template");
        SceneObject* o = runtime.Instantiate(*prefab);
        o->GetTransform().SetPosition(position);
        return o->GetComponent<Rope>();
    }
};

} // namespace RopeTests
