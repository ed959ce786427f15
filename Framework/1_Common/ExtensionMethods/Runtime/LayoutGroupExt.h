#pragma once

#include "Engine/Core/Math.h"

namespace Engine {
class GridLayoutGroup;
}

namespace Tavrin::Core::Runtime {

struct LayoutGroupExt {
    // (columns, rows) that fit the grid's rectangle; per axis
    // floor((length − padding + spacing + 0.001) / (spacing + cell size)), at least 1 (and 1 when
    // cell and spacing take no room).
    static Engine::Vector2Int GetFlexibleDimensions(Engine::GridLayoutGroup& grid);
};

} // namespace Tavrin::Core::Runtime
