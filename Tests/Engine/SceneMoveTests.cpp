/*
 * Checks that MoveToScene takes a root object and its child to another loaded scene, refuses a
 * child or an invalid scene, and ties the object's life to the new scene.
 */
#include <algorithm>

#include "Engine/TestSupport.h"

using namespace Engine;

namespace {

class SceneMoveTest : public EngineTests::RuntimeTest {};

TEST_F(SceneMoveTest, ARootObjectMovesIntoALoadedSceneWithItsChildren) {
    ASSERT_TRUE(runtime.LoadScene("Scenes/Lifecycle.json").IsValid());
    Scene second = runtime.LoadScene("Scenes/Second.json", SceneLoadMode::Additive);
    ASSERT_TRUE(second.IsValid());
    SceneObject* root = SceneObject::Create("Root");
    SceneObject* child = SceneObject::Create("Child", root);
    // Without this the later check of the scene could pass with no move at all.
    ASSERT_NE(root->GetScene(), second);
    EXPECT_TRUE(root->MoveToScene(second));
    EXPECT_EQ(root->GetScene(), second);
    EXPECT_EQ(child->GetScene(), second);
    EXPECT_FALSE(child->MoveToScene(runtime.ActiveScene())) << "only a root moves";
    EXPECT_FALSE(root->MoveToScene(Scene())) << "not into no scene";
    EXPECT_EQ(root->GetScene(), second);
    runtime.UnloadSceneAsync(second);
    Frames(2);
    // Looks among the live roots by name, because the unload may have destroyed what root points
    // to.
    const std::vector<SceneObject*> roots = runtime.AllRoots();
    EXPECT_TRUE(std::none_of(roots.begin(), roots.end(), [](SceneObject* o) { return o->Name() == "Root"; }))
        << "it went with the scene";
}

} // namespace
