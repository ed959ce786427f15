/*
 * Gives the app-open ad's states fixed numbers and declares their readable names for logs.
 */
#pragma once

#include <cstdint>

namespace Game::Scripts::Integrations::NEW {

enum class AppOpenStatus : std::int32_t { NotLoaded = 0, Loading = 1, Loaded = 2, Fail = 3, Display = 4 };

const char* StatusName(AppOpenStatus status);

} // namespace Game::Scripts::Integrations::NEW
