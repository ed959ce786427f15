/*
 * Turns a titled value into display text. Both factories end in the same stored getter, so Value()
 * follows one path for fixed and live rows: call the getter, format the variant, and replace an
 * exception with an error string.
 */
#include "Framework/2_Modules/4_Debug/Runtime/SystemInfo/InfoEntry.h"

#include <cxxabi.h>

#include <typeindex>

#include <fmt/format.h>

#include "Engine/Reflection/TypeRegistry.h"

namespace Tavrin::Core::Runtime::Debugging {

InfoEntry::InfoEntry(std::string title, std::function<InfoValue()> getter, bool isPrivate)
    : _title(std::move(title)), _valueGetter(std::move(getter)), _isPrivate(isPrivate) {}

InfoEntry InfoEntry::Fixed(std::string title, InfoValue value, bool isPrivate) {
    // The closure owns the value and returns a copy on each call, so a fixed row reads the same at
    // every refresh.
    return InfoEntry(
        std::move(title), [value = std::move(value)] { return value; }, isPrivate);
}

InfoEntry InfoEntry::Live(std::string title, std::function<InfoValue()> getter) {
    return InfoEntry(std::move(title), std::move(getter), false);
}

std::string InfoEntry::Text(const InfoValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
                return v ? _tick : _cross;
            } else if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else {
                return fmt::format("{}", v);
            }
        },
        value);
}

std::string InfoEntry::Value() const {
    try {
        return Text(_valueGetter());
    } catch (...) {
        // A catch-all gives no name to the exception, so its type is asked of the C++ runtime. A
        // null answer, as for a foreign exception, becomes "unknown".
        const std::type_info* type = abi::__cxa_current_exception_type();
        return "InfoEntry error (" +
               (type ? Engine::TypeRegistry::DemangledName(std::type_index(*type)) : std::string("unknown")) +
               ")";
    }
}

} // namespace Tavrin::Core::Runtime::Debugging
