/*
 * Builds the debug panel inside a UIDocument and switches it on and off. The first enabling runs
 * Initialize: safe-area spacers, a widget layer beside the document root, the side menu, the
 * header buttons, then a tab and a content group for each ContentProvider. Later stages use what
 * earlier ones stored, so their order matters; a missing side menu is tolerated throughout. From
 * then on OnUpdate turns a key press or a multi-finger touch into ToggleDrawing, which reports the
 * new state to subscribers. Safe-area sizes are kept per zone as named pixel amounts, whose sum
 * becomes the percent height of the spacers.
 */
#include "Framework/2_Modules/4_Debug/Runtime/Panel/DebugPanel.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Exceptions.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/UI/Document/StyleSheet.h"
#include "Engine/UI/Document/UIDocument.h"
#include "Engine/UI/Document/VisualTreeAsset.h"
#include "Framework/2_Modules/4_Debug/Runtime/Content/ContentProvider.h"
#include "Framework/2_Modules/4_Debug/Runtime/Content/IInternalContentProvider.h"
#include "Framework/2_Modules/4_Debug/Runtime/Elements/ContentsHeader.h"
#include "Framework/2_Modules/4_Debug/Runtime/Elements/SideMenu.h"
#include "Framework/2_Modules/4_Debug/Runtime/Elements/StyleClasses.h"
#include "Framework/2_Modules/4_Debug/Runtime/Elements/TabElement.h"

namespace Tavrin::Core::Runtime::Debugging {

using namespace Engine::Document;

ENGINE_REFLECT(BaseSettings) {
    type.Name("Tavrin.Core.Runtime.Debugging.BaseSettings")
        .Field("hideButton", &BaseSettings::hideButton)
        .Field("activateWithMultitouch", &BaseSettings::activateWithMultitouch)
        .Field("_firstProvider", &BaseSettings::_firstProvider)
        .Field("hideAtStart", &BaseSettings::hideAtStart);
}
ENGINE_REFLECT(BindingSettings) {
    type.Name("Tavrin.Core.Runtime.Debugging.BindingSettings")
        .Field("_bindingName", &BindingSettings::_bindingName)
        .Field("_allowToCreateNewGroups", &BindingSettings::_allowToCreateNewGroups);
}

void DebugPanel::Reflect(Engine::TypeBuilder<DebugPanel>& type) {
    type.Name("Tavrin.Core.Runtime.Debugging.DebugPanel")
        .Module("Tavrin.Core.Runtime")
        .Base<Engine::Component>()
        .Requires<UIDocument>()
        .DisallowMultiple()
        .Field("_baseSettings", &DebugPanel::_baseSettings)
        .Field("_useStaticBinding", &DebugPanel::_useStaticBinding)
        .Field("_bindingSettings", &DebugPanel::_bindingSettings)
        .Field("_defaultStyleSheet", &DebugPanel::_defaultStyleSheet)
        .Field("_defaultWidgetsStyleSheet", &DebugPanel::_defaultWidgetsStyleSheet)
        .Field("_treeAsset", &DebugPanel::_treeAsset);
}
ENGINE_REFLECT_MEMBER(DebugPanel);

namespace {
// Nearest integer, halves to the even neighbour.
int RoundHalfToEven(double value) {
    const double floor = std::floor(value);
    // The distance above the floor decides, for negative values too: 4.5 gives 4 and 5.5 gives 6,
    // while -2.5 has floor -3, which is odd, and so gives -2.
    const double diff = value - floor;
    double result =
        diff < 0.5 ? floor : (diff > 0.5 ? floor + 1 : (std::fmod(floor, 2.0) == 0 ? floor : floor + 1));
    // Converting a double outside the range of int is undefined, so the value is limited first.
    result = std::clamp(result, -2147483648.0, 2147483647.0);
    return static_cast<int>(result);
}

void LogMissing(const std::string& name, const char* type) {
    Engine::Log::Error(fmt::format("Query element with name {0} and type {1} not found", name, type));
}
} // namespace

DebugPanel::DebugPanel() = default;
DebugPanel::~DebugPanel() = default;

// Returns null for a provider that has no tab, which InitializeProviders uses to detect a wrong
// first provider.
TabElement* DebugPanel::FindTab(const ContentProvider* provider) const {
    for (const auto& [p, tab] : _tabElements) {
        if (p == provider) {
            return tab.get();
        }
    }
    return nullptr;
}

// Stores the sheets without applying them. Initialize reads them once, so a call after the first
// enabling changes nothing on screen.
void DebugPanel::SetStyleSheets(StyleSheet* panel, StyleSheet* widgets) {
    _defaultStyleSheet = panel;
    _defaultWidgetsStyleSheet = widgets;
}

void DebugPanel::OnEnable() {
    // Built once: the document keeps its tree while switched off, so a second pass would add a
    // second widget layer, header buttons and tabs.
    if (_initialized) {
        return;
    }
    // Set before the work, so an Initialize that stops early is not tried again on the next
    // enabling.
    _initialized = true;
    Initialize();
}

void DebugPanel::OnDestroy() {
    // The elements may outlive the panel in someone's hands; they must not call back into it.
    if (_sideMenu) {
        _sideMenu->onVisibleChanged.Unsubscribe(this);
    }
}

void DebugPanel::Initialize() {
    _uiDocument = GetComponent<UIDocument>();
    _contentProviders = GetComponents<ContentProvider>();
    if (!_uiDocument) {
        return;
    }
    VisualElement* root = _uiDocument->RootVisualElement();
    VisualElement* rootParent = root->Parent();

    CreateSafeAreaZones(*root);

    _widgetsParent = std::make_shared<VisualElement>(WIDGETS_PARENT_NAME);
    _widgetsContent = std::make_shared<VisualElement>("WidgetsContent");
    // A full-screen layer of its own beside the document root, beneath it.
    _widgetsParent->Style().SetPosition(Position::Absolute);
    _widgetsParent->Style().SetWidth(Length::Percent(100));
    _widgetsParent->Style().SetHeight(Length::Percent(100));
    _widgetsContent->Style().SetFlexGrow(1);
    _widgetsParent->HierarchyAdd(_widgetsContent);
    rootParent->HierarchyInsert(0, _widgetsParent);
    _widgetsParent->AddStyleSheet(_defaultWidgetsStyleSheet);
    _widgetsParent->SetPickingMode(PickingMode::Ignore);
    _widgetsContent->SetPickingMode(PickingMode::Ignore);
    CreateSafeAreaZones(*_widgetsParent);

    if (_defaultStyleSheet) {
        rootParent->AddStyleSheet(_defaultStyleSheet);
    }
    root->AddToClassList(StyleClasses::debugPanelRoot);

    // Comes before the providers, whose tabs go into the menu and are registered with it as cancel
    // buttons.
    InitializeSideMenu(*root);

    // Finds an element by name and returns a shared pointer, so the panel keeps it alive; a miss
    // is logged and gives null, on which Initialize stops.
    auto required = [root](const char* name) -> std::shared_ptr<VisualElement> {
        VisualElement* found = root->Q(name);
        if (!found) {
            Engine::Log::Error(std::string("Query element with name ") + name + " not found");
            return nullptr;
        }
        return found->shared_from_this();
    };
    _contentParent = required("ContentParent");
    if (!_contentParent) {
        return;
    }
    _contentRoot = required("ContentContainer");
    if (!_contentRoot) {
        return;
    }
    auto* header = root->Q<ContentsHeader>("ContentHeader");
    if (!header) {
        return;
    }
    _contentHeader = std::static_pointer_cast<ContentsHeader>(header->shared_from_this());
    InitializeHeader();
    InitializeProviders();

    // The toggle flips the root's current state, so a root that is still enabled becomes hidden.
    // Running it last lets whatever the providers subscribed while being built hear of the change.
    if (Engine::Platform::IsPlaying() && _baseSettings.hideAtStart) {
        ToggleDrawing();
    }
}

void DebugPanel::InitializeSideMenu(VisualElement& root) {
    auto* menu = root.Q<SideMenu>("SideMenu");
    if (!menu) {
        LogMissing("SideMenu", "SideMenu");
        // With no menu to close, the full-area cancel button would only cover the panel.
        if (auto* cancel = root.Q<Button>("MenuCancelPlaceholder")) {
            cancel->Style().SetVisibility(Visibility::Hidden);
        }
        return;
    }
    _sideMenu = std::static_pointer_cast<SideMenu>(menu->shared_from_this());
    _sideMenu->AddToClassList(StyleClasses::background);
    _sideMenu->onVisibleChanged.Subscribe(this, [this](bool open) {
        // The menu is set up before ContentParent is looked up, and that lookup can fail, so the
        // pointer may still be null here. An open menu pushes the content right by its own width;
        // closing it puts the content back at 0.
        if (_contentParent) {
            _contentParent->Style().SetLeft(Length::Pixels(open ? _sideMenu->ResolvedWidth() : 0));
        }
    });
    if (auto* cancel = root.Q<Button>("MenuCancelPlaceholder")) {
        _sideMenu->RegisterCancelButton(*cancel);
    } else {
        LogMissing("MenuCancelPlaceholder", "Button");
    }
}

void DebugPanel::InitializeHeader() {
    _contentHeader->AddToClassList(StyleClasses::background);
    auto menuButton = std::make_shared<Button>();
    menuButton->AddToClassList(StyleClasses::headerButton);
    menuButton->AddToClassList("dp-menu-button");
    // The buttons may outlive the panel, so their handlers hold a Ref and check it on each click
    // instead of capturing the raw pointer.
    Engine::Ref<DebugPanel> self(this);
    menuButton->clicked.Connect([self] {
        // Without a side menu the button has nothing to open.
        if (DebugPanel* p = self.Get(); p && p->_sideMenu) {
            p->_sideMenu->ToggleMenu();
        }
    });
    // Index 0 here and an append for the close button keep the two at opposite ends of whatever
    // the header already contains.
    _contentHeader->HierarchyInsert(0, menuButton);

    auto closeButton = std::make_shared<Button>();
    closeButton->AddToClassList(StyleClasses::headerButton);
    closeButton->AddToClassList("dp-close-button");
    closeButton->clicked.Connect([self] {
        if (DebugPanel* p = self.Get()) {
            p->ToggleDrawing();
        }
    });
    _contentHeader->HierarchyAdd(closeButton);
}

void DebugPanel::InitializeProviders() {
    // A copy is sorted, leaving _contentProviders in the order found. The sort is stable, so with
    // priorities 200, 100, 200 the second provider comes first and the two others keep their
    // relative order.
    std::vector<ContentProvider*> ordered = _contentProviders;
    std::stable_sort(ordered.begin(), ordered.end(), [](const ContentProvider* a, const ContentProvider* b) {
        return a->GetTabPriority() < b->GetTabPriority();
    });
    VisualElement* tabsRoot = _sideMenu ? _sideMenu->Content() : nullptr;
    if (_sideMenu && !tabsRoot) {
        Engine::Log::Error("Query element with name SidePanelContent not found");
    }
    std::vector<TabElement*> tabs;
    for (ContentProvider* provider : ordered) {
        // The group and tab must exist before any content is populated. Each group starts
        // disabled, and internal content goes in ahead of the provider's own, so swapping the two
        // calls below would change their order.
        auto [group, tab] = provider->CreateProvider(*this);
        _tabElements.emplace_back(provider, tab);
        tabs.push_back(tab.get());
        _contentRoot->Add(group);
        group->SetEnabled(false);
        if (tabsRoot) {
            tabsRoot->Add(tab);
            _sideMenu->RegisterCancelButton(*tab);
        }
        if (auto* internal = dynamic_cast<IInternalContentProvider*>(provider)) {
            internal->PopulateInternalContent();
        }
        provider->PopulateContent();
    }

    // Stays null when no first provider is configured or the configured one has no tab; the tab
    // setup then gets null and runs all the same.
    TabElement* first = nullptr;
    if (_baseSettings._firstProvider.Enabled) {
        first = FindTab(_baseSettings._firstProvider.Value.Get());
        if (!first) {
            Engine::Log::Error("The first provider of the debug panel is not one of its providers");
        }
    }
    // With a menu the tabs are reached through their common parent. Without one they were never
    // added to a parent here, so the list gathered above is passed instead.
    if (tabsRoot) {
        TabElement::Initialize(*tabsRoot, first);
    } else {
        TabElement::Initialize(tabs, first);
    }
}

void DebugPanel::ToggleDrawing() {
    if (!_uiDocument) {
        return;
    }
    VisualElement* root = _uiDocument->RootVisualElement();
    // The new state comes from the root itself rather than the stored flag, so the two cannot
    // drift apart. The widget layer is a sibling of the root and is not touched, which lets
    // widgets stay on screen while the panel is hidden.
    _isEnabledPanel = !root->EnabledSelf();
    root->SetEnabled(_isEnabledPanel);
    root->Style().SetVisibility(_isEnabledPanel ? Visibility::Visible : Visibility::Hidden);
    // An open menu is closed on every toggle, so the panel does not come back with it still open.
    if (_sideMenu && _sideMenu->IsMenuOpened()) {
        _sideMenu->ToggleMenu();
    }
    // Raised last, so subscribers such as LogsTypeCounter react once the root already has its new
    // state.
    _onEnableStateChanged.Raise(_isEnabledPanel);
}

void DebugPanel::OnUpdate() {
    if (!_uiDocument) {
        return;
    }
    if (_baseSettings.activateWithMultitouch.Enabled) {
        // A touch lasts many frames and would toggle on each of them, so the touch check pauses
        // for MultitouchLockoutFrames frames after a toggle. Fingers still down when the pause
        // ends toggle again. The key below keeps working during the pause.
        if (_afterMultitouchFrames > 0) {
            --_afterMultitouchFrames;
        } else if (Engine::Input::TouchCount() >= _baseSettings.activateWithMultitouch.Value) {
            ToggleDrawing();
            _afterMultitouchFrames = MultitouchLockoutFrames;
            // Skips the key check for this frame, so a touch and a key press arriving together do
            // not cancel each other out.
            return;
        }
    }
    if (_baseSettings.hideButton.Enabled && Engine::Input::KeyDown(_baseSettings.hideButton.Value)) {
        ToggleDrawing();
    }
}

// The one mapping from zone to array slot, shared by the modifiers, the percents and the spacers;
// a value outside the enum throws instead of indexing past them.
std::size_t DebugPanel::ZoneIndex(SafeAreaZone zone) {
    switch (zone) {
    case SafeAreaZone::Top:
        return 0;
    case SafeAreaZone::Bottom:
        return 1;
    }
    throw Engine::Error("Missing resolution data");
}

void DebugPanel::CreateSafeAreaZones(VisualElement& parent) {
    SafeAreaElements record{parent.shared_from_this(), {}};
    for (SafeAreaZone zone : {SafeAreaZone::Top, SafeAreaZone::Bottom}) {
        auto spacer = std::make_shared<VisualElement>(
            fmt::format("SafeArea{0}", zone == SafeAreaZone::Top ? "Top" : "Bottom"));
        spacer->SetPickingMode(PickingMode::Ignore);
        spacer->Style().SetHeight(Length::Pixels(0));
        // Keeps the layout from squeezing the spacer when the content is taller than the parent.
        spacer->Style().SetFlexShrink(0);
        if (zone == SafeAreaZone::Top) {
            parent.HierarchyInsert(0, spacer);
        } else {
            parent.HierarchyAdd(spacer);
        }
        record.spacers[ZoneIndex(zone)] = std::move(spacer);
    }
    // The record must be stored before the sizes are set, because UpdateZone resizes recorded
    // spacers and would pass over this new pair.
    _safeAreaElements.push_back(std::move(record));
    SetDefaultSafeArea();
}

void DebugPanel::RemoveSafeAreaZones(VisualElement& parent) {
    // Drops each record made for this parent and takes its spacers out of the tree; a parent
    // without a record is left as it is.
    std::erase_if(_safeAreaElements, [&](SafeAreaElements& r) {
        if (r.parent.get() != &parent) {
            return false;
        }
        for (auto& spacer : r.spacers) {
            spacer->RemoveFromHierarchy();
        }
        return true;
    });
}

void DebugPanel::ClearSafeAreaZones() {
    for (SafeAreaElements& r : _safeAreaElements) {
        for (auto& spacer : r.spacers) {
            spacer->RemoveFromHierarchy();
        }
    }
    // The modifiers are kept, so zones created later still include the amounts set earlier.
    _safeAreaElements.clear();
}

void DebugPanel::SetDefaultSafeArea() {
    const Engine::Vector2Int screen = Engine::Platform::ScreenSize();
    const Engine::Rect area = Engine::Platform::SafeArea();
    // The area's y is counted from the bottom edge. On a screen 2400 high with an area at y 60 and
    // height 2240, the top inset is 2400 - 2240 - 60 = 100 and the bottom one is 60.
    const double top = static_cast<double>(screen.y) - area.height - area.y;
    SetSafeAreaModifier(SafeAreaZone::Top, DEFAULT_SAFE_AREA_REASON, RoundHalfToEven(top));
    SetSafeAreaModifier(SafeAreaZone::Bottom, DEFAULT_SAFE_AREA_REASON, RoundHalfToEven(area.y));
}

// Sets the pixels one reason asks for in a zone. The same reason replaces its earlier amount and
// different reasons add up; a size of 0 cancels a reason's share, though its entry stays.
void DebugPanel::SetSafeAreaModifier(SafeAreaZone zone, const std::string& reason, int size) {
    auto& modifiers = _safeAreaModifiers[ZoneIndex(zone)];
    auto it =
        std::find_if(modifiers.begin(), modifiers.end(), [&](const auto& m) { return m.first == reason; });
    if (it != modifiers.end()) {
        it->second = size;
    } else {
        modifiers.emplace_back(reason, size);
    }
    UpdateZone(zone);
}

int DebugPanel::SafeAreaPercent(SafeAreaZone zone) const {
    return _safeAreaPercent[ZoneIndex(zone)];
}

void DebugPanel::UpdateZone(SafeAreaZone zone) {
    const std::size_t index = ZoneIndex(zone);
    // Summed as a double, so large amounts cannot overflow an int. With a height of 2400, a sum of
    // 100 gives 4.17 and becomes 4 percent, and a sum of 60 gives exactly 2.5 and becomes 2.
    double sum = 0;
    for (const auto& [reason, size] : _safeAreaModifiers[index]) {
        sum += size;
    }
    const int screenHeight = Engine::Platform::ScreenSize().y;
    // Multiplied before dividing, so that a share such as 4.5 percent stays exact for the rounding;
    // a screen without height has no share to give.
    const int percent = screenHeight > 0 ? RoundHalfToEven(sum * 100.0 / screenHeight) : 0;
    _safeAreaPercent[index] = percent;
    // One percent value serves every registered parent, so the spacers in the panel root and in
    // the widget layer stay in step.
    for (SafeAreaElements& r : _safeAreaElements) {
        r.spacers[index]->Style().SetHeight(Length::Percent(static_cast<float>(percent)));
    }
}

} // namespace Tavrin::Core::Runtime::Debugging
