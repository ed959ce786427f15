/*
 * Maps member classes to their display names in one table for the whole process, filled through
 * Attach and read through TryGet by exact type, without consulting base classes.
 */
#include "Framework/2_Modules/0_MVVM/Runtime/Members/CustomMemberDisplayName.h"

#include <unordered_map>

namespace Tavrin::MVVM::Runtime::Members {

namespace {
// Filled by static initialisers, so it is made on first use.
std::unordered_map<std::type_index, CustomMemberDisplayName>& Attached() {
    static std::unordered_map<std::type_index, CustomMemberDisplayName> attached;
    return attached;
}
} // namespace

bool CustomMemberDisplayName::TryGet(std::type_index memberType, std::string& displayName) {
    auto it = Attached().find(memberType);
    if (it == Attached().end()) {
        displayName.clear();
        return false;
    }
    displayName = it->second.DisplayName;
    return true;
}

// The constant result lets TV_MVVM_MEMBER_DISPLAY_NAME initialise a static bool with this call,
// which is how it runs during static initialisation.
bool CustomMemberDisplayName::Attach(std::type_index memberType, CustomMemberDisplayName attribute) {
    Attached().insert_or_assign(memberType, std::move(attribute));
    return true;
}

} // namespace Tavrin::MVVM::Runtime::Members
