/*
 * Provides the common fixture for prop tests that build their objects in code or from small pieces
 * of JSON instead of a whole scene. Shipped content goes in through LoadShipped and inline
 * templates through Spawn, both into the same asset database, so templates can refer to assets
 * loaded earlier. Any error logged by the end of a test fails it, even if its own checks pass.
 */
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Content/ContentLoader.h"
#include "Engine/Content/Prefab.h"
#include "Engine/Engine.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/TestSupport.h"
#include "Framework/2_Modules/1_Tweening/Runtime/Engines/TweenEngines.h"

namespace PropsTests {

using namespace Engine;

// A runtime with the tween engines, and a unit cube mesh for the props' parts.
class PropsTest : public EngineTests::RuntimeTest {
protected:
    PropsTest() { Tavrin::Tweening::Runtime::TweenEngines::InitRuntimeEngines(); }
    void TearDown() override {
        EXPECT_EQ(log.Count(LogType::Error), 0u) << ::testing::PrintToString(log.Texts(LogType::Error));
    }

    Mesh* Cube() {
        // Built on first use and then shared within the test, so a change to the returned mesh
        // reaches every object that uses it.
        if (!m_cube) {
            m_cube = runtime.Assets().Create<Mesh>("cube");
            std::vector<Vector3> v;
            for (float x : {-0.5f, 0.5f}) {
                for (float y : {-0.5f, 0.5f}) {
                    for (float z : {-0.5f, 0.5f}) {
                        // z changes fastest, then y, then x, so a corner's index is 4 * x + 2 * y
                        // + z with 0 for the low side and 1 for the high. Index 5 is (0.5, -0.5,
                        // 0.5). The triangle list below relies on this order.
                        v.emplace_back(x, y, z);
                    }
                }
            }
            m_cube->SetVertices(v);
            m_cube->SetSubMeshCount(1);
            // Two triangles a face, in the order -x, +x, -y, +y, -z, +z, each wound so that its
            // right-handed normal points outwards.
            EXPECT_TRUE(m_cube->SetTriangles({0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                                              2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3},
                                             0));
            m_cube->RecalculateBounds();
        }
        return m_cube;
    }
    SceneObject* Make(const std::string& name, Vector3 position, SceneObject* parent = nullptr) {
        SceneObject* o = SceneObject::Create(name, parent);
        o->GetTransform().SetPosition(position);
        return o;
    }
    // Seconds of game time in steps of 0.02 s.
    void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds / 0.02))); }
    // Loads shipped content files together, so they may refer to each other.
    void LoadShipped(std::initializer_list<const char*> files) {
        std::vector<std::pair<std::string, nlohmann::json>> parsed;
        for (const char* file : files) {
            const std::string path = std::string(TV_CONTENT_DIR "/") + file;
            parsed.emplace_back(path, ContentLoader::ReadJsonFile(path));
        }
        EXPECT_TRUE(runtime.Assets().LoadJson(parsed));
    }

    // An object read from content JSON (a template's root) and placed in the scene.
    SceneObject* Spawn(const nlohmann::json& root) {
        // The counter gives each call its own guid, starting at props-test-1, so several spawned
        // templates can coexist in one test.
        const std::string guid = "props-test-" + std::to_string(++m_spawned);
        // The extra braces around the asset make a JSON array with one object in it, not an
        // object.
        const nlohmann::json file = {
            {"assets", {{{"$type", "Engine.Prefab"}, {"guid", guid}, {"name", guid}, {"root", root}}}}};
        EXPECT_TRUE(runtime.Assets().LoadJson({{guid + ".json", file}}))
            << ::testing::PrintToString(log.Texts(LogType::Error));
        auto* prefab = runtime.Assets().Find<Prefab>(guid);
        // Null when the template did not load.
        return prefab ? runtime.Instantiate(*prefab) : nullptr;
    }

private:
    Mesh* m_cube = nullptr;
    int m_spawned = 0;
};

} // namespace PropsTests
