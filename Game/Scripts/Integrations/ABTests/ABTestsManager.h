#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_set>
#include <vector>

#include "Engine/Core/ScopedConnection.h"
#include "Framework/2_Modules/0_MVVM/Runtime/DataModel/DataModel.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Base/DataModelProperty.h"
#include "Game/Scripts/Integrations/ABTests/DefaultValueEntry.h"
#include "Game/Scripts/Integrations/Analytics/AnalyticsManager.h"
#include "Game/Scripts/Integrations/Core/IntegrationService.h"

namespace Game::Scripts::Integrations::NEW {

// Copies remote configuration values into the properties of one model: a property's key is its
// member GUID (several keys joined by '|'); white-listed keys are reported to analytics.
class ABTestsManager : public IntegrationService {
public:
    struct AnalyticsWhiteListFilter {
        std::string GUID;
        /// Filled by the settings validation.
        std::function<Tavrin::MVVM::Runtime::DataModel*()> GetDataModel;

        // True when there is no model or a member's keys contain GUID.
        bool IsValid() const;

        static void Reflect(Engine::TypeBuilder<AnalyticsWhiteListFilter>& type);
    };

    using PropertyList = std::vector<Tavrin::MVVM::Runtime::DataModelProperty<void>*>;

    void Init(IntegrationManager& manager) override;

    bool IsRemoteConfigsReady() const { return _isRemoteConfigsReady; }

    // int, bool, float and string, in this order; a text property counts as string.
    static const std::vector<std::type_index>& SupportedTypes();
    static const std::string& SupportedTypesString();
    static const std::unordered_set<std::type_index>& SupportedTypesSet();

    // Converts text to an int, float, bool or string ('.' as the decimal separator, blanks around
    // numbers and flags allowed). Never throws; a failure leaves result empty.
    static bool TryParse(std::type_index type, std::string_view input, std::any& result, bool logError);
    static std::vector<std::string> SplitGuids(std::string_view text);
    static PropertyList EnumerateValidModelProperties(const Tavrin::MVVM::Runtime::DataModel& model,
                                                      bool logErrors);
    // Writes every remote value that converts into its property and collects it in received. A
    // property whose listeners fail keeps the value, the failure is logged and the rest still apply.
    static void LoadRemoteValues(const Tavrin::MVVM::Runtime::DataModel& model, ABValues& received);

    // The editor's settings validation.
    void ValidateSettings();

    Tavrin::MVVM::Runtime::DataModel* Model() const { return _model; }
    std::vector<DefaultValueEntry>& DefaultValuesSetter() { return _defaultValuesSetter; }
    std::vector<AnalyticsWhiteListFilter>& AnalyticsWhiteList() { return _analyticsWhiteList; }
    void SetModel(Tavrin::MVVM::Runtime::DataModel* model) { _model = model; }

    static void Reflect(Engine::TypeBuilder<ABTestsManager>& type);

protected:
    void OnDestroy() override;

private:
    void OnRemoteConfigsUpdatedEvent();
    bool IsWhiteListed(const std::string& key) const;

    Tavrin::MVVM::Runtime::DataModel* _model = nullptr;
    std::vector<DefaultValueEntry> _defaultValuesSetter;
    std::vector<AnalyticsWhiteListFilter> _analyticsWhiteList;
    bool _isRemoteConfigsReady = false;
    Engine::ScopedConnection _updated;
};

} // namespace Game::Scripts::Integrations::NEW
