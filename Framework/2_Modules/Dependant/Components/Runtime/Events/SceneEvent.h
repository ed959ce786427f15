#pragma once

#include <nlohmann/json.hpp>

#include "Engine/Reflection/Serializer.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"

namespace Tavrin::Components::Runtime {

// An event field of a scene component whose listeners are attached by code. Authored content
// leaves it empty; listeners never follow a copy of the component.
class SceneEvent : public Core::Runtime::MulticastEvent<> {
public:
    void Invoke() const { Raise(); }
};

} // namespace Tavrin::Components::Runtime

namespace Engine {

// Stored as an empty list; stored listeners would be code the content could name, so none are read.
template <>
struct Serializer<Tavrin::Components::Runtime::SceneEvent> {
    static void Write(const Tavrin::Components::Runtime::SceneEvent&, nlohmann::json& out, WriteContext&) {
        out = nlohmann::json::array();
    }
    static void Read(Tavrin::Components::Runtime::SceneEvent&, const nlohmann::json& in, ReadContext& ctx) {
        if (!in.is_null() && !(in.is_array() && in.empty())) {
            ctx.Fail("scene events take their listeners from code; expected an empty list");
        }
    }
    static void Copy(Tavrin::Components::Runtime::SceneEvent&, const Tavrin::Components::Runtime::SceneEvent&,
                     CloneContext&) {}
};

} // namespace Engine
