#pragma once

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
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

// Stored as an empty list. Listeners stored by other tools would name code for the content to call;
// they are reported and left out rather than failing the whole load.
template <>
struct Serializer<Tavrin::Components::Runtime::SceneEvent> {
    static void Write(const Tavrin::Components::Runtime::SceneEvent&, nlohmann::json& out, WriteContext&) {
        out = nlohmann::json::array();
    }
    static void Read(Tavrin::Components::Runtime::SceneEvent&, const nlohmann::json& in, ReadContext& ctx) {
        if (!in.is_null() && !(in.is_array() && in.empty())) {
            Log::Warning(fmt::format(
                "{0}: {1}: scene event listeners are attached by code; the stored ones are ignored", ctx.file,
                ctx.Pointer()));
        }
    }
    static void Copy(Tavrin::Components::Runtime::SceneEvent&, const Tavrin::Components::Runtime::SceneEvent&,
                     CloneContext&) {}
};

} // namespace Engine
