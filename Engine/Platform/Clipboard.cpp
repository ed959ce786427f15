/*
 * Keeps one process-wide string in a function-local static; Text returns a reference that later
 * shows SetText's changes.
 */
#include "Engine/Platform/Clipboard.h"

#include <utility>

namespace Engine {

namespace {
std::string& Buffer() {
    static std::string text;
    return text;
}
} // namespace

const std::string& Clipboard::Text() {
    return Buffer();
}

void Clipboard::SetText(std::string text) {
    Buffer() = std::move(text);
}

} // namespace Engine
