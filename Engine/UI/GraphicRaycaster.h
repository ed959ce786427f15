#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

template <typename T>
class TypeBuilder;

// Lets pointer hits reach the graphics of a nested canvas that sorts itself: without one, such a
// canvas lies above its parents but takes no touches. Root canvases take touches without one.
class GraphicRaycaster : public Component {
public:
    static void Reflect(TypeBuilder<GraphicRaycaster>& type);
};

} // namespace Engine
