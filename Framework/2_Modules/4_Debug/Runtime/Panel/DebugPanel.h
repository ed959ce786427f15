#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Framework/2_Modules/4_Debug/Runtime/Panel/DebugPanelSettings.h"
#include "Framework/2_Modules/4_Debug/Runtime/Panel/IChangableEnableState.h"
#include "Framework/2_Modules/4_Debug/Runtime/Panel/SafeAreaZone.h"

namespace Engine {
template <typename T>
class TypeBuilder;
namespace Document {
class StyleSheet;
class UIDocument;
class VisualElement;
class VisualTreeAsset;
} // namespace Document
} // namespace Engine

namespace Tavrin::Core::Runtime::Debugging {

class ContentProvider;
class ContentsHeader;
class SideMenu;
class TabElement;

// The in-game developer window: one tab per content provider on the same object in a side menu, a
// header with a menu and a close button, the selected tab's content, a widget layer beneath that
// stays while the panel is hidden, and safe-area spacers at the top and bottom. Shown and hidden by
// a multi-touch, a key, the header's close button or the open-panel widget.
//
// It initialises the first time it is enabled; enabling it again keeps what it built.
class DebugPanel : public Engine::Component, public IChangableEnableState {
public:
    inline static const std::string WIDGETS_PARENT_NAME = "WidgetsParent";
    inline static const std::string DEFAULT_SAFE_AREA_REASON = "default-safearea";
    // Frames after a multi-touch toggle before another may toggle.
    static constexpr int MultitouchLockoutFrames = 20;

    static void Reflect(Engine::TypeBuilder<DebugPanel>& type);

    DebugPanel();
    ~DebugPanel() override;

    Engine::Document::UIDocument* GetUIDocument() const { return _uiDocument; }
    ContentsHeader* GetContentsHeader() const { return _contentHeader.get(); }
    SideMenu* GetSideMenu() const { return _sideMenu.get(); }
    bool IsEnabledPanel() const { return _isEnabledPanel; }
    // Each provider's tab, in tab order.
    const std::vector<std::pair<ContentProvider*, std::shared_ptr<TabElement>>>& TabElements() const {
        return _tabElements;
    }
    TabElement* FindTab(const ContentProvider* provider) const;
    Engine::Document::VisualElement* WidgetsContent() const { return _widgetsContent.get(); }

    bool EnableState() const override { return _isEnabledPanel; }
    MulticastEvent<bool>& onEnableStateChanged() override { return _onEnableStateChanged; }

    BaseSettings& GetBaseSettings() { return _baseSettings; }
    const BindingSettings& GetBindingSettings() const { return _bindingSettings; }
    void SetStyleSheets(Engine::Document::StyleSheet* panel, Engine::Document::StyleSheet* widgets);

    // Shows the panel if hidden, hides it if shown.
    void ToggleDrawing();
    // Sets (or replaces) the pixels one reason adds to a zone and relays that zone out.
    void SetSafeAreaModifier(SafeAreaZone zone, const std::string& reason, int size);
    // The spacers' height in percent of the screen for a zone, as last set.
    int SafeAreaPercent(SafeAreaZone zone) const;
    void CreateSafeAreaZones(Engine::Document::VisualElement& parent);
    void RemoveSafeAreaZones(Engine::Document::VisualElement& parent);
    void ClearSafeAreaZones();

    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    struct SafeAreaElements {
        std::shared_ptr<Engine::Document::VisualElement> parent;
        std::array<std::shared_ptr<Engine::Document::VisualElement>, 2> spacers;
    };
    static std::size_t ZoneIndex(SafeAreaZone zone);
    void Initialize();
    void InitializeSideMenu(Engine::Document::VisualElement& root);
    void InitializeHeader();
    void InitializeProviders();
    void SetDefaultSafeArea();
    void UpdateZone(SafeAreaZone zone);

    BaseSettings _baseSettings = BaseSettings::Default();
    bool _useStaticBinding = true;
    BindingSettings _bindingSettings = BindingSettings::Default();
    Engine::Document::StyleSheet* _defaultStyleSheet = nullptr;
    Engine::Document::StyleSheet* _defaultWidgetsStyleSheet = nullptr;
    Engine::Document::VisualTreeAsset* _treeAsset = nullptr;

    bool _initialized = false;
    Engine::Document::UIDocument* _uiDocument = nullptr;
    std::vector<ContentProvider*> _contentProviders;
    std::shared_ptr<SideMenu> _sideMenu;
    std::shared_ptr<Engine::Document::VisualElement> _contentParent;
    std::shared_ptr<Engine::Document::VisualElement> _contentRoot;
    std::shared_ptr<ContentsHeader> _contentHeader;
    int _afterMultitouchFrames = 0;
    std::vector<std::pair<ContentProvider*, std::shared_ptr<TabElement>>> _tabElements;
    bool _isEnabledPanel = true;
    MulticastEvent<bool> _onEnableStateChanged;
    std::array<std::vector<std::pair<std::string, int>>, 2> _safeAreaModifiers;
    std::array<int, 2> _safeAreaPercent{0, 0};
    std::vector<SafeAreaElements> _safeAreaElements;
    std::shared_ptr<Engine::Document::VisualElement> _widgetsParent;
    std::shared_ptr<Engine::Document::VisualElement> _widgetsContent;
};

} // namespace Tavrin::Core::Runtime::Debugging
