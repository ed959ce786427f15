#pragma once

#include <string_view>

namespace Engine {
class Component;
}

namespace Game::Scripts::Runtime::Tutorials {

// The two lines every tutorial logs: "<Type> (<object>): stage <k> shown" and "... : done".
struct TutorialLog {
    static void StageShown(std::string_view type, const Engine::Component& tutorial, int stage);
    static void Done(std::string_view type, const Engine::Component& tutorial);
};

} // namespace Game::Scripts::Runtime::Tutorials
