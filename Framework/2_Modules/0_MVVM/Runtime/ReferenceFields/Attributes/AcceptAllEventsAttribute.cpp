/*
 * Decides whether an object may be offered as an event: it must be an event member, and its exact
 * class must pass the mode's list.
 */
#include "Framework/2_Modules/0_MVVM/Runtime/ReferenceFields/Attributes/AcceptAllEventsAttribute.h"

#include <algorithm>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Object.h"
#include "Engine/Reflection/TypeInfo.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/DataModelEvent.h"

namespace Tavrin::MVVM::Runtime {

bool AcceptAllEventsAttribute::IsValidObject(const Engine::Object* obj) const {
    // A null object fails this cast too, so the Type() call below has an object to work on.
    if (!dynamic_cast<const DataModelEvent<>*>(obj)) {
        return false;
    }
    // Classes are compared by TypeInfo address, so a class derived from a listed one does not
    // count as listed.
    const bool listed = std::find(_types.begin(), _types.end(), &obj->Type()) != _types.end();
    switch (_mode) {
    case Mode::All:
        return true;
    case Mode::Whitelist:
        return listed;
    case Mode::Blacklist:
        return !listed;
    }
    throw Engine::OutOfRangeError("Specified argument was out of the range of valid values.");
}

} // namespace Tavrin::MVVM::Runtime
