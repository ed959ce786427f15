/*
 * Feeds a data model with defaults and then with remote configuration values. Init resets the
 * model, applies the default entries and subscribes to the SDK; an update then runs
 * LoadRemoteValues, which looks up the keys of the savable properties, converts the texts and
 * writes them to the model. The keys applied are collected in a list that the white list filters
 * for analytics, and the ready flag is set once at least one value was applied. TryParse is also
 * the converter ABParams uses for its tokens. ValidateSettings checks the configured entries
 * against the model, apart from this flow.
 */
#include "Game/Scripts/Integrations/ABTests/ABTestsManager.h"

#include <algorithm>
#include <charconv>
#include <exception>

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Reflection/TypeRegistry.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/Abstraction/IDataModelCollectionProperty.h"
#include "Game/Scripts/Integrations/ABTests/ABParams.h"
#include "Game/Scripts/Integrations/ABTests/Group/AbGroupEntriesContainer.h"
#include "Game/Scripts/Integrations/Core/IntegrationManager.h"
#include "Sdk/GameAnalyticsSdk/GameAnalyticsSdk.h"

namespace Game::Scripts::Integrations::NEW {

using Sdk::GameAnalytics::GameAnalyticsSdk;
using Tavrin::MVVM::Runtime::DataModel;
using Tavrin::MVVM::Runtime::DataModelProperty;
using Tavrin::MVVM::Runtime::NullableString;

void ABTestsManager::AnalyticsWhiteListFilter::Reflect(Engine::TypeBuilder<AnalyticsWhiteListFilter>& type) {
    type.Name("Game.Scripts.Integrations.NEW.ABTestsManager.AnalyticsWhiteListFilter")
        .Module("Game")
        .Field("GUID", &AnalyticsWhiteListFilter::GUID);
}
ENGINE_REFLECT_MEMBER(ABTestsManager::AnalyticsWhiteListFilter);

void DefaultValueEntry::Reflect(Engine::TypeBuilder<DefaultValueEntry>& type) {
    type.Name("Game.Scripts.Integrations.NEW.DefaultValueEntry")
        .Module("Game")
        .Field("_entry", &DefaultValueEntry::_entry);
}
ENGINE_REFLECT_MEMBER(DefaultValueEntry);

void ABTestsManager::Reflect(Engine::TypeBuilder<ABTestsManager>& type) {
    type.Name("Game.Scripts.Integrations.NEW.ABTestsManager")
        .Module("Game")
        .Base<IntegrationService>()
        .Field("_model", &ABTestsManager::_model)
        .Field("_defaultValuesSetter", &ABTestsManager::_defaultValuesSetter)
        .Field("_analyticsWhiteList", &ABTestsManager::_analyticsWhiteList);
}
ENGINE_REFLECT_MEMBER(ABTestsManager);

namespace {

constexpr const char* LogTag = "ABTestsManager";

std::string_view Trim(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A number with an optional sign that from_chars reads whole; from_chars itself rejects '+'.
template <typename N, typename... Format>
bool ReadNumber(std::string_view text, N& out, Format... format) {
    text = Trim(text);
    // Only one sign may remain: "+5" reads as 5, while "+", "+-5" and "++5" fail. Without this
    // test from_chars would accept the "-5" left over.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() == '-' || text.front() == '+') {
            return false;
        }
    }
    if (text.empty()) {
        return false;
    }
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out, format...);
    // Requires the whole text to be used up, so "12abc" fails and "1.5" is no int; an out-of-range
    // number fails through ec.
    return ec == std::errc() && ptr == end;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// Lets nullable strings count as strings; a value parsed for such a property is held as
// std::string.
std::type_index Normalized(std::type_index type) {
    return type == typeid(NullableString) ? std::type_index(typeid(std::string)) : type;
}

std::string Describe(const std::any& value) {
    if (!value.has_value()) {
        return "null";
    }
    if (const auto* i = std::any_cast<std::int32_t>(&value)) {
        return fmt::format("{0}", *i);
    }
    if (const auto* f = std::any_cast<float>(&value)) {
        return fmt::format("{0}", *f);
    }
    if (const auto* b = std::any_cast<bool>(&value)) {
        return *b ? "true" : "false";
    }
    if (const auto* s = std::any_cast<std::string>(&value)) {
        return *s;
    }
    return fmt::format("<{0}>", Engine::TypeRegistry::DemangledName(value.type()));
}

// Keeps one entry per key: a repeated key replaces the value but stays in its first position, so
// the list follows the order of first arrival.
void Put(ABValues& values, const std::string& key, std::any value) {
    for (auto& entry : values) {
        if (entry.first == key) {
            entry.second = std::move(value);
            return;
        }
    }
    values.emplace_back(key, std::move(value));
}

} // namespace

const std::vector<std::type_index>& ABTestsManager::SupportedTypes() {
    static const std::vector<std::type_index> types{typeid(std::int32_t), typeid(bool), typeid(float),
                                                    typeid(std::string)};
    return types;
}

// Joined once, in the order of SupportedTypes: "int,bool,float,string".
const std::string& ABTestsManager::SupportedTypesString() {
    static const std::string text = [] {
        std::string joined;
        for (const auto& type : SupportedTypes()) {
            joined += (joined.empty() ? "" : ",") + ABParams::TypeName(type);
        }
        return joined;
    }();
    return text;
}

const std::unordered_set<std::type_index>& ABTestsManager::SupportedTypesSet() {
    static const std::unordered_set<std::type_index> set(SupportedTypes().begin(), SupportedTypes().end());
    return set;
}

bool ABTestsManager::TryParse(std::type_index type, std::string_view input, std::any& result, bool logError) {
    // Cleared first, so a failed conversion leaves an empty any and not the caller's earlier
    // value.
    result.reset();
    type = Normalized(type);
    bool ok = false;
    // No rounding here: "2.5" fails for int, whereas ABParams::ParseTokens falls back to float and
    // rounds.
    if (type == typeid(std::int32_t)) {
        std::int32_t value = 0;
        if ((ok = ReadNumber(input, value))) {
            result = value;
        }
    } else if (type == typeid(float)) {
        float value = 0;
        if ((ok = ReadNumber(input, value, std::chars_format::general))) {
            result = value;
        }
    } else if (type == typeid(bool)) {
        const std::string_view text = Trim(input);
        if (EqualsIgnoreCase(text, "true")) {
            result = true;
            ok = true;
        } else if (EqualsIgnoreCase(text, "false")) {
            result = false;
            ok = true;
        }
    } else if (type == typeid(std::string)) {
        // Copied as it is, blanks included, so a text never fails to convert.
        result = std::string(input);
        ok = true;
    }
    if (!ok && logError) {
        Engine::Log::ErrorF("{0}: cannot convert \"{1}\" to {2}", LogTag, input, ABParams::TypeName(type));
    }
    return ok;
}

// A member's GUID may hold several keys divided by '|'. Empty parts are dropped: "a||b|" gives "a"
// and "b", and an empty text gives no keys.
std::vector<std::string> ABTestsManager::SplitGuids(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('|', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        if (end > start) {
            parts.emplace_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return parts;
}

ABTestsManager::PropertyList ABTestsManager::EnumerateValidModelProperties(const DataModel& model,
                                                                           bool logErrors) {
    PropertyList properties;
    for (Tavrin::MVVM::Runtime::IDataModelMember* member : model) {
        auto* property = dynamic_cast<DataModelProperty<void>*>(member);
        // A null member fails the cast and is skipped as well. Collection properties are left out
        // without a log line, even when logErrors is set.
        if (!property || dynamic_cast<Tavrin::MVVM::Runtime::IDataModelCollectionProperty<void>*>(member)) {
            continue;
        }
        if (!SupportedTypesSet().contains(Normalized(property->GetGenericType()))) {
            if (logErrors) {
                Engine::Log::ErrorF("{0}: property {1} has the unsupported type {2}; supported types are {3}",
                                    LogTag, property->Name(),
                                    Engine::TypeRegistry::DemangledName(property->GetGenericType()),
                                    SupportedTypesString());
            }
            continue;
        }
        properties.push_back(property);
    }
    return properties;
}

void ABTestsManager::LoadRemoteValues(const DataModel& model, ABValues& received) {
    Engine::Log::InfoF("{0}: loading remote values", LogTag);
    auto& sdk = GameAnalyticsSdk::Instance();
    for (DataModelProperty<void>* property : EnumerateValidModelProperties(model, true)) {
        // Remote values reach only properties that have SaveState; the others keep what they hold.
        if (!property->SaveState()) {
            continue;
        }
        // With GUID "a|b" and a value for each key, both are applied in turn: the property ends
        // with the value of b, and received lists both.
        for (const std::string& key : SplitGuids(property->GUID())) {
            const std::string text = sdk.GetRemoteConfigsValueAsString(key, "");
            // An empty text leaves the property alone, so its default or earlier value stays.
            if (text.empty()) {
                Engine::Log::InfoF("{0}: no remote value for {1}, keeping {2}", LogTag, key,
                                   Describe(property->ObjectValue()));
                continue;
            }
            Engine::Log::InfoF("{0}: remote value {1} = {2}", LogTag, key, text);
            std::any value;
            if (!TryParse(property->GetGenericType(), text, value, true)) {
                continue;
            }
            try {
                property->SetObjectValue(value);
            } catch (const std::exception& e) {
                // The value is stored before listeners run; one failing listener must not stop the
                // other values.
                Engine::Log::ErrorF("{0}: a listener of {1} failed: {2}", LogTag, key, e.what());
            }
            // Runs after a listener failure as well, so the key still counts as applied; a failed
            // conversion never gets here.
            Put(received, key, std::move(value));
        }
    }
}

void ABTestsManager::Init(IntegrationManager& /*manager*/) {
    // The update handler dereferences _model untested and relies on this check: without a model it
    // is never subscribed.
    if (!_model) {
        Engine::Log::ErrorF("{0} ({1}): no model to configure", LogTag, Owner().Name());
        return;
    }
    // Order matters: a later reset could overwrite the values of the default entries, and both
    // steps must precede the subscription so that remote values have the last word.
    _model->SetDefaultState();
    for (DefaultValueEntry& entry : _defaultValuesSetter) {
        entry.Apply();
    }
    const std::uint64_t token =
        GameAnalyticsSdk::Instance().SubscribeRemoteConfigsUpdated([this] { OnRemoteConfigsUpdatedEvent(); });
    // The subscribed lambda holds this, so the connection must be cut before the manager is gone;
    // OnDestroy does it. The token is captured by value because Init's local no longer exists when
    // this runs.
    _updated = Engine::ScopedConnection([token] {
        // At shutdown the SDK may already be gone with its runtime.
        auto* runtime = Engine::Runtime::TryCurrent();
        if (auto* sdk = runtime ? runtime->FindSystem<GameAnalyticsSdk>() : nullptr) {
            sdk->UnsubscribeRemoteConfigsUpdated(token);
        }
    });
}

void ABTestsManager::OnDestroy() {
    _updated.Disconnect();
}

bool ABTestsManager::IsWhiteListed(const std::string& key) const {
    // Compares with single keys as split from a GUID, which never contain '|', so each part of a
    // joined GUID needs its own filter.
    return std::any_of(_analyticsWhiteList.begin(), _analyticsWhiteList.end(),
                       [&](const AnalyticsWhiteListFilter& filter) { return filter.GUID == key; });
}

// Called by the SDK: nothing may escape into it.
void ABTestsManager::OnRemoteConfigsUpdatedEvent() {
    ABValues received;
    try {
        // received is filled by reference, so values applied before an exception are still
        // reported below.
        LoadRemoteValues(*_model, received);
    } catch (const std::exception& e) {
        Engine::Log::ErrorF("{0}: loading remote values failed: {1}", LogTag, e.what());
    }
    if (received.empty()) {
        return;
    }
    ABValues reported;
    for (const auto& entry : received) {
        if (IsWhiteListed(entry.first)) {
            reported.push_back(entry);
        }
    }
    if (!reported.empty()) {
        try {
            auto* locator = IntegrationManager::ServiceLocator();
            AnalyticsManager* analytics = nullptr;
            if (locator && locator->TryGet(analytics)) {
                analytics->SendABValues(reported);
            } else {
                Engine::Log::ErrorF("{0}: no AnalyticsManager is registered; A/B values are not reported",
                                    LogTag);
            }
        } catch (const std::exception& e) {
            Engine::Log::ErrorF("{0}: reporting A/B values failed: {1}", LogTag, e.what());
        }
    }
    // Set even when reporting failed or no key is white-listed: ready means values were applied,
    // not that analytics got them.
    _isRemoteConfigsReady = true;
    std::string keys;
    for (const auto& entry : received) {
        keys += (keys.empty() ? "" : ", ") + entry.first;
    }
    Engine::Log::InfoF("{0}: remote configuration ready; applied {1}; reported {2} to analytics", LogTag,
                       keys, reported.size());
}

void DefaultValueEntry::Apply() {
    // Passes a bare pointer while the entry keeps ownership; it is null when no entry is set.
    ApplyEntry(_entry.get());
}

bool ABTestsManager::AnalyticsWhiteListFilter::IsValid() const {
    DataModel* model = GetDataModel ? GetDataModel() : nullptr;
    if (!model) {
        // With no model there is nothing to compare with, so the filter counts as valid.
        return true;
    }
    for (Tavrin::MVVM::Runtime::IDataModelMember* member : *model) {
        if (!member) {
            continue;
        }
        // Any member counts, not only the savable properties of supported types that
        // LoadRemoteValues handles, so a valid filter may still never match a received key.
        const auto keys = SplitGuids(member->GUID());
        if (std::find(keys.begin(), keys.end(), GUID) != keys.end()) {
            return true;
        }
    }
    return false;
}

void ABTestsManager::ValidateSettings() {
    // Reads _model at each call, so a model assigned later is picked up; it also holds this and is
    // only usable while the manager lives. Accessors that are already set are kept.
    auto modelOf = [this] { return _model; };
    for (auto& filter : _analyticsWhiteList) {
        if (!filter.GetDataModel) {
            filter.GetDataModel = modelOf;
        }
    }
    for (auto& entry : _defaultValuesSetter) {
        if (!entry.GetDataModel) {
            entry.GetDataModel = modelOf;
        }
        DataModel* model = entry.GetDataModel();
        bool reachable = false;
        // An entry is reachable when the model's cache knows its GUID and the member has
        // SaveState. The && order guards the uses: no lookup without model and entry, no SaveState
        // call on null.
        if (model && entry._entry) {
            Tavrin::MVVM::Runtime::IDataModelMember* member = nullptr;
            reachable = model->MembersCache().TryGetMember(entry._entry->GUID(), member) && member &&
                        member->SaveState();
        }
        entry.IsNotValid = !reachable;
    }
}

} // namespace Game::Scripts::Integrations::NEW
