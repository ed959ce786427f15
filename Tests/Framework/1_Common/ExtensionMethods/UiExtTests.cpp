/*
 * Checks how many grid cells fit into a rectangle, and that the empty sprite is one shared object
 * which images receive. Both tests build real scene objects, so the fixture keeps an engine
 * runtime alive around them.
 */
#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Framework/1_Common/ExtensionMethods/Runtime/GraphicExt.h"
#include "Framework/1_Common/ExtensionMethods/Runtime/LayoutGroupExt.h"

using namespace Tavrin::Core::Runtime;

namespace {

class UiExtTest : public ::testing::Test {
protected:
    UiExtTest() : runtime(Engine::RuntimeSettings{}) {}
    // Declared before the runtime, so the capture exists while the runtime starts and is destroyed
    // only after it.
    Engine::LogCapture log;
    Engine::Runtime runtime;
};

TEST_F(UiExtTest, GridDimensionsThatFit) {
    auto* object = Engine::SceneObject::Create("Grid");
    auto* rect = object->AddComponent<Engine::RectTransform>();
    auto* grid = object->AddComponent<Engine::GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 5});
    // A gap is needed only between cells, so the count is (size + gap) / (cell + gap), rounded
    // down. A width of 210 gives 220 / 110 = 2, while 209 gives 219 / 110 and so 1.
    const struct {
        Engine::Vector2 size;
        Engine::RectPadding padding;
        Engine::Vector2Int expected;
    } cases[] = {
        {{250, 120}, {}, {2, 2}},
        {{210, 110}, {}, {2, 2}}, // exactly two cells and one gap
        {{209, 104}, {}, {1, 1}},
        {{50, 20}, {}, {1, 1}}, // narrower than one cell: still one
        {{330, 200}, {10, 10, 20, 20}, {2, 3}},
        {{0, 0}, {}, {1, 1}},
    };
    for (const auto& c : cases) {
        rect->SetSizeDelta(c.size);
        grid->SetPadding(c.padding);
        EXPECT_EQ(LayoutGroupExt::GetFlexibleDimensions(*grid), c.expected) << c.size.x << " x " << c.size.y;
    }
    // Cell plus gap is now zero and cannot serve as a divisor; the answer is the minimum of one by
    // one.
    grid->SetCellSize({0, 0});
    grid->SetSpacing({0, 0});
    EXPECT_EQ(LayoutGroupExt::GetFlexibleDimensions(*grid), Engine::Vector2Int(1, 1)) << "no cell size";
}

TEST_F(UiExtTest, OneSharedEmptySprite) {
    Engine::Sprite* sprite = GraphicExt::TransparentTexture();
    ASSERT_NE(sprite, nullptr);
    // A second call must return the same pointer, not an equal copy.
    EXPECT_EQ(GraphicExt::TransparentTexture(), sprite);
    EXPECT_EQ(sprite->GetRect(), (Engine::Rect{-100, -100, 100, 100}));
    EXPECT_EQ(sprite->NormalizedPivot(), Engine::Vector2(0.5f, 0.5f));
    ASSERT_NE(sprite->GetTexture(), nullptr);
    EXPECT_EQ(sprite->GetTexture()->Width(), 100);
    EXPECT_EQ(sprite->GetTexture()->Height(), 100);
    auto* image = Engine::SceneObject::Create("Icon")->AddComponent<Engine::Image>();
    GraphicExt::SetEmptyTexture(*image);
    EXPECT_EQ(image->GetSprite(), sprite);
}

} // namespace
