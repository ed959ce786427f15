#pragma once

#include <cstdint>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace Game::Scripts::Integrations::NEW {

// One declared parameter of a set. An empty entry has no name and the type void.
struct ParamInfo {
    std::string Name;
    std::string Description;
    std::type_index Type = typeid(void);

    ParamInfo() = default;
    ParamInfo(std::string name, std::string description, std::type_index type)
        : Name(std::move(name)), Description(std::move(description)), Type(type) {}

    bool IsEmpty() const { return Type == typeid(void); }
};

// The parameters a set expects, in order. An empty signature accepts anything.
class SignatureDescriptor {
public:
    SignatureDescriptor() = default;
    explicit SignatureDescriptor(std::vector<ParamInfo> params) : _params(std::move(params)) {}

    std::int32_t Length() const { return static_cast<std::int32_t>(_params.size()); }
    // The entry at i, or an empty entry outside the list.
    ParamInfo operator[](std::int32_t i) const {
        return i >= 0 && i < Length() ? _params[static_cast<std::size_t>(i)] : ParamInfo();
    }

    bool Match(std::type_index type, std::int32_t index, ParamInfo& info, bool& wrongParamType,
               bool& paramOutOfBounds) const {
        wrongParamType = false;
        paramOutOfBounds = false;
        info = ParamInfo();
        if (_params.empty()) {
            return true;
        }
        if (index < 0 || index >= Length()) {
            paramOutOfBounds = true;
            return false;
        }
        info = _params[static_cast<std::size_t>(index)];
        if (info.Type != type) {
            wrongParamType = true;
            return false;
        }
        return true;
    }
    bool MatchLength(std::int32_t count) const { return _params.empty() || count == Length(); }

private:
    std::vector<ParamInfo> _params;
};

} // namespace Game::Scripts::Integrations::NEW
