#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Framework/2_Modules/4_Debug/Runtime/Content/ContentProvider.h"
#include "Framework/2_Modules/4_Debug/Runtime/SystemInfo/InfoEntry.h"

namespace Tavrin::Core::Runtime::Debugging {

class SystemInfoCategoryElement;

// The "System" tab: the device, the build, the display, the running game and the graphics
// hardware in titled categories of aligned rows, with a header button, shown while the tab is,
// that reads the live rows again.
class SystemInfoProvider : public ContentProvider {
public:
    using Category = std::pair<std::string, std::vector<InfoEntry>>;

    static void Reflect(Engine::TypeBuilder<SystemInfoProvider>& type);

    SystemInfoProvider();
    ~SystemInfoProvider() override;

    int GetTabPriority() const override { return 0; }
    std::string GetTabName() const override { return "System"; }

    // The categories and rows as the platform reports them now, in the tab's order.
    static std::vector<Category> CollectInfo(const std::function<double()>& levelPlayTime);
    // "-" for negatives, then the largest unit the magnitude reaches, to at most three decimals.
    static std::string ReadableBytes(std::int64_t bytes);

    const std::vector<std::shared_ptr<SystemInfoCategoryElement>>& Categories() const { return _categories; }
    Engine::Document::Button* RefreshButton() const { return _refreshHeaderButton.get(); }
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    void PopulateContent() override;
    void OnPanelEnabled() override;
    void OnPanelDisabled() override;

private:
    std::vector<Category> _info;
    std::vector<std::shared_ptr<SystemInfoCategoryElement>> _categories;
    std::shared_ptr<Engine::Document::Button> _refreshHeaderButton;
    double _sceneLoadedAt = 0;
    std::uint64_t _sceneLoadedToken = 0;
};

} // namespace Tavrin::Core::Runtime::Debugging
