#pragma once

#include <string>
#include <typeindex>
#include <utility>

#include "Engine/Reflection/TypeBuilder.h"

namespace Tavrin::MVVM::Runtime::Members {

// The name under which a member class is shown when authoring models. A class carries it through
// TV_MVVM_MEMBER_DISPLAY_NAME beside its registration.
class CustomMemberDisplayName {
public:
    CustomMemberDisplayName() = default;
    explicit CustomMemberDisplayName(std::string displayName) : DisplayName(std::move(displayName)) {}

    /// The shown name.
    std::string DisplayName;

    // The name given to exactly this member class; false (and the text emptied) when it has none.
    static bool TryGet(std::type_index memberType, std::string& displayName);
    template <typename M>
    static bool TryGet(std::string& displayName) {
        return TryGet(std::type_index(typeid(M)), displayName);
    }

    // Gives the member class its name; a later call for the same class replaces the earlier one.
    static bool Attach(std::type_index memberType, CustomMemberDisplayName attribute);
};

#define TV_MVVM_MEMBER_DISPLAY_NAME(Class, name)                                                             \
    [[maybe_unused]] static const bool ENGINE_CONCAT(tvMemberDisplayName_, __LINE__) =                       \
        ::Tavrin::MVVM::Runtime::Members::CustomMemberDisplayName::Attach(                                   \
            std::type_index(typeid(Class)), ::Tavrin::MVVM::Runtime::Members::CustomMemberDisplayName(name))

} // namespace Tavrin::MVVM::Runtime::Members
