/*
 * Keeps the current culture in a function-local static, which has the invariant separators until
 * SetCurrent replaces it.
 */
#include "Engine/Platform/Culture.h"

#include <utility>

namespace Engine {

namespace {
Culture& CurrentCulture() {
    static Culture c;
    return c;
}
} // namespace

const Culture& Culture::Current() {
    return CurrentCulture();
}

void Culture::SetCurrent(Culture culture) {
    CurrentCulture() = std::move(culture);
}

} // namespace Engine
