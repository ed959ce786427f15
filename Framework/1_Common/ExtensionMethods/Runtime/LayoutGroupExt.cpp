/*
 * Works out how many grid columns and rows fit a rectangle, running the same per-axis count for
 * width and height.
 */
#include "Framework/1_Common/ExtensionMethods/Runtime/LayoutGroupExt.h"

#include <algorithm>
#include <cmath>

#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Framework/1_Common/ExtensionMethods/Runtime/NumberConversions.h"

namespace Tavrin::Core::Runtime {

namespace {
// n cells have only n - 1 gaps, so one spacing is added to the length. Length 340, padding 20,
// spacing 10 and cell 100 give 330.001 / 110, so 3; the 0.001 keeps an exact fit from rounding
// down.
int Fit(float length, float padding, float spacing, float cell) {
    // The negated test also catches NaN.
    if (!(spacing + cell > 0)) {
        // Cells that take no room would fit without end.
        return 1;
    }
    const double count = std::floor((length - padding + spacing + 0.001) / (spacing + cell));
    return std::max(1, NumberConversions::SaturatingToInt(count));
}
} // namespace

Engine::Vector2Int LayoutGroupExt::GetFlexibleDimensions(Engine::GridLayoutGroup& grid) {
    Engine::RectTransform* rect = grid.GetComponent<Engine::RectTransform>();
    const Engine::Rect area = rect ? rect->LocalRect() : Engine::Rect{};
    const Engine::RectPadding padding = grid.Padding();
    const Engine::Vector2 spacing = grid.Spacing();
    const Engine::Vector2 cell = grid.CellSize();
    return {Fit(area.width, padding.left + padding.right, spacing.x, cell.x),
            Fit(area.height, padding.top + padding.bottom, spacing.y, cell.y)};
}

} // namespace Tavrin::Core::Runtime
