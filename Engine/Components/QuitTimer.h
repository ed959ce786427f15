#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

// Asks the application to quit once the given game time has passed; lets content end a headless run.
class QuitTimer : public Component {
public:
    /// Seconds of scaled game time before quitting.
    float seconds = 1.0f;

    void OnUpdate() override;
};

} // namespace Engine
