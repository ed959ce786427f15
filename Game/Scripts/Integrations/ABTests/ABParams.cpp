/*
 * Turns a comma-separated text into typed values and checks each against the signature a derived
 * set declares. Parse and TryParse both clear the set, run ParseTokens and raise Parsed on
 * success; they differ in what a failure leaves behind. ParseTokens finds the type of each token
 * through ABTestsManager::TryParse, adjusts numbers to the declared type and stores the result
 * through AddParam. Values and types sit in two vectors with matching indexes.
 */
#include "Game/Scripts/Integrations/ABTests/ABParams.h"

#include <cmath>
#include <cstdlib>

#include "Engine/Core/Log.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Game/Scripts/Integrations/ABTests/ABTestsManager.h"

namespace Game::Scripts::Integrations::NEW {

namespace {

bool IsBlank(std::string_view token) {
    for (char c : token) {
        if (c != ' ' && (c < '\t' || c > '\r')) {
            return false;
        }
    }
    return true;
}

// Nearest integer, halves to the even neighbour; NaN, infinities and values past the integer range
// have no integer.
bool ToInt(float value, std::int32_t& out) {
    if (!std::isfinite(value)) {
        return false;
    }
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4. Double holds both integer
    // limits exactly, and the range test must come before the cast, which is undefined for a value
    // that does not fit.
    const double rounded = std::nearbyint(static_cast<double>(value));
    if (rounded < -2147483648.0 || rounded > 2147483647.0) {
        return false;
    }
    out = static_cast<std::int32_t>(rounded);
    return true;
}

} // namespace

// Built on the first call and kept, so later changes to what the factory would return are not
// seen.
const SignatureDescriptor& ABParams::Descriptor() const {
    if (!_descriptor) {
        _descriptor = CreateSignatureDescriptor();
    }
    return *_descriptor;
}

std::string ABParams::TypeName(std::type_index type) {
    if (type == typeid(std::int32_t)) {
        return "int";
    }
    if (type == typeid(float)) {
        return "float";
    }
    if (type == typeid(bool)) {
        return "bool";
    }
    if (type == typeid(std::string)) {
        return "string";
    }
    // An empty std::any reports void as its type, so AddParam names it this way when rejecting
    // one.
    if (type == typeid(void)) {
        return "none";
    }
    return Engine::TypeRegistry::DemangledName(type);
}

std::string ABParams::SetName() const {
    return Engine::TypeRegistry::DemangledName(typeid(*this));
}

void ABParams::Clear() {
    _values.clear();
    _types.clear();
}

void ABParams::AddParam(std::any value) {
    // Read before the move below, which leaves value unspecified. The match is exact: a double or
    // a const char* is refused.
    const std::type_index type = value.type();
    if (type != typeid(std::int32_t) && type != typeid(float) && type != typeid(bool) &&
        type != typeid(std::string)) {
        throw Engine::ArgumentError(fmt::format("Unsupported parameter type {0}", TypeName(type)));
    }
    _values.push_back(std::move(value));
    _types.push_back(type);
}

const std::any& ABParams::ValueAt(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _values.size()) {
        throw Engine::OutOfRangeError(fmt::format("Parameter index {0} is out of bounds of {1} ({2} parsed)",
                                                  index, SetName(), _values.size()));
    }
    return _values[static_cast<std::size_t>(index)];
}

void ABParams::Parse(std::string_view raw, ABParams* instance) {
    if (!instance) {
        throw Engine::ArgumentNullError("instance", "No parameter set to parse into");
    }
    // Old values are gone from here on; a throw in ParseTokens also skips the Parsed event.
    instance->Clear();
    instance->ParseTokens(raw);
    instance->Parsed.Raise(*instance);
}

bool ABParams::TryParse(std::string_view raw) {
    std::vector<std::any> values = _values;
    std::vector<std::type_index> types = _types;
    try {
        Clear();
        ParseTokens(raw);
    } catch (const std::exception& e) {
        _values = std::move(values);
        _types = std::move(types);
        Engine::Log::ErrorF("{0}: cannot parse \"{1}\": {2}", SetName(), raw, e.what());
        return false;
    }
    // Raised outside the try block, so a throwing listener reaches the caller and the new values
    // stay.
    Parsed.Raise(*this);
    return true;
}

void ABParams::ParseTokens(std::string_view raw) {
    const SignatureDescriptor& descriptor = Descriptor();
    std::int32_t index = 0;
    std::size_t start = 0;
    // With <= a text ending in a separator yields one last empty token, and an empty text yields
    // one; both are skipped. Only tokens with content advance index, so "1,,2" fills parameters 0
    // and 1.
    while (start <= raw.size()) {
        std::size_t end = raw.find(TokenSeparator, start);
        if (end == std::string_view::npos) {
            end = raw.size();
        }
        const std::string_view token = raw.substr(start, end - start);
        start = end + 1;
        if (token.empty() || IsBlank(token)) {
            continue;
        }

        const ParamInfo expected = descriptor[index];
        std::any value;
        std::type_index decided = typeid(std::string);
        // Order matters: int, then float, then bool, and text for the rest. "7" for a float
        // parameter becomes 7.0f, "2.5" for an int one becomes 2, and "3000000000" does not fit an
        // int, reads as float and is rejected if an int is expected.
        if (ABTestsManager::TryParse(typeid(std::int32_t), token, value, false)) {
            decided = typeid(std::int32_t);
            if (expected.Type == typeid(float)) {
                value = static_cast<float>(std::any_cast<std::int32_t>(value));
                decided = typeid(float);
            }
        } else if (ABTestsManager::TryParse(typeid(float), token, value, false)) {
            decided = typeid(float);
            if (expected.Type == typeid(std::int32_t)) {
                std::int32_t converted = 0;
                if (!ToInt(std::any_cast<float>(value), converted)) {
                    throw Engine::FormatError(
                        fmt::format("Parameter \"{0}\" ({1}) at index {2} has no int value in range", token,
                                    expected.Name, index));
                }
                value = converted;
                decided = typeid(std::int32_t);
            }
        } else if (ABTestsManager::TryParse(typeid(bool), token, value, false)) {
            decided = typeid(bool);
        } else {
            // Text keeps the blanks around it, whereas numbers and bools are trimmed while
            // parsing: "1, a" gives 1 and " a".
            value = std::string(token);
        }

        ParamInfo info;
        bool wrongParamType = false;
        bool paramOutOfBounds = false;
        if (!descriptor.Match(decided, index, info, wrongParamType, paramOutOfBounds)) {
            if (wrongParamType) {
                throw Engine::FormatError(
                    fmt::format("Parameter \"{0}\" ({1}) [index {2}] expects {3} but is {4}. {5}", token,
                                info.Name, index, TypeName(info.Type), TypeName(decided), info.Description));
            }
            throw Engine::FormatError(fmt::format("Parameter at index {0} is outside the signature", index));
        }
        AddParam(std::move(value));
        ++index;
    }
    if (!descriptor.MatchLength(index)) {
        throw Engine::FormatError(
            fmt::format("Signature expects {0} parameters, parsed {1}", descriptor.Length(), index));
    }
}

bool IsLevelActive(std::int32_t startLevel, std::int32_t levelStep, std::int32_t level) {
    if (startLevel < 0 || level < startLevel) {
        return false;
    }
    if (levelStep == 0) {
        return level == startLevel;
    }
    // Start 3 and step 2 turn on levels 3, 5 and 7; level 6 has distance 3 and remainder 1. A
    // negative step counts like its positive value, and widening first lets llabs take the
    // smallest int.
    const std::int64_t distance = static_cast<std::int64_t>(level) - startLevel;
    return distance % std::llabs(static_cast<std::int64_t>(levelStep)) == 0;
}

} // namespace Game::Scripts::Integrations::NEW
