#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <fmt/format.h>

#include "Engine/Core/Exceptions.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Game/Scripts/Integrations/ABTests/SignatureDescriptor.h"

namespace Game::Scripts::Integrations::NEW {

// A remote parameter text parsed into typed values by index, checked against the set's declared
// signature. Tokens are separated by TokenSeparator; blank tokens are skipped; numbers use '.'.
class ABParams {
public:
    using ParsedDelegate = Tavrin::Core::Runtime::MulticastEvent<ABParams&>;

    static constexpr char TokenSeparator = ',';

    ABParams() = default;
    explicit ABParams(std::string_view raw) { Parse(raw); }
    ABParams(ABParams&&) = default;
    ABParams& operator=(ABParams&&) = default;
    virtual ~ABParams() = default;

    // Raised after every successful parse.
    ParsedDelegate Parsed;

    const SignatureDescriptor& Descriptor() const;

    // Throws on malformed text, leaving the values parsed before the failing token.
    void Parse(std::string_view raw) { Parse(raw, this); }
    static void Parse(std::string_view raw, ABParams* instance);
    template <typename T>
    static T Parse(std::string_view raw) {
        T set;
        set.Parse(raw);
        return set;
    }

    // For consumers of remote texts: a malformed text never throws, leaves the set exactly as it
    // was (so it keeps its earlier values) and logs one error line.
    bool TryParse(std::string_view raw);

    template <typename T>
    T GetParam(std::int32_t index, ParamInfo& info) const {
        info = Descriptor()[index];
        const std::any& value = ValueAt(index);
        if (const T* typed = std::any_cast<T>(&value)) {
            return *typed;
        }
        throw Engine::InvalidCastError(
            fmt::format("Parameter {0} of {1} is not a {2}", index, SetName(), TypeName(typeid(T))));
    }
    template <typename T>
    T GetParam(std::int32_t index) const {
        ParamInfo info;
        return GetParam<T>(index, info);
    }

    static bool CurrentSignatureMatches(const ABParams& a, const ABParams& b) { return a._types == b._types; }

    void Clear();
    // Throws for a value of a type other than int, float, bool and string.
    void AddParam(std::any value);

    std::size_t Count() const { return _values.size(); }
    const std::vector<std::type_index>& Types() const { return _types; }

    // "int", "float", "bool", "string", or the type's own name.
    static std::string TypeName(std::type_index type);

protected:
    virtual SignatureDescriptor CreateSignatureDescriptor() const { return {}; }

private:
    const std::any& ValueAt(std::int32_t index) const;
    std::string SetName() const;
    void ParseTokens(std::string_view raw);

    std::vector<std::any> _values;
    std::vector<std::type_index> _types;
    mutable std::optional<SignatureDescriptor> _descriptor;
};

// The level rule of the sets with a start level and a level step: off for a negative start, from
// the start level on every step-th level (a step of 0: the start level only).
bool IsLevelActive(std::int32_t startLevel, std::int32_t levelStep, std::int32_t level);

} // namespace Game::Scripts::Integrations::NEW
