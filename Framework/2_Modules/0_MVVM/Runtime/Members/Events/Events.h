/*
 * Declares the concrete events, which differ only in payload type.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/DataModelEvent.h"

namespace Tavrin::MVVM::Runtime {

// The event without payload.
class VoidEvent final : public DataModelEvent<void> {
public:
    std::type_index GetGenericType() const override { return typeid(void); }
};

class BoolEvent final : public DataModelEvent<bool> {};
class IntEvent final : public DataModelEvent<std::int32_t> {};
class FloatEvent final : public DataModelEvent<float> {};
// The payload is a plain std::string, so unlike the value of StringProperty it cannot be absent,
// only empty.
class StringEvent final : public DataModelEvent<std::string> {};

} // namespace Tavrin::MVVM::Runtime
