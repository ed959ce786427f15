#pragma once

#include <string>

namespace Engine {

// The system clipboard. Headless it is a text in memory that the program and tests share.
class Clipboard {
public:
    static const std::string& Text();
    static void SetText(std::string text);
};

} // namespace Engine
