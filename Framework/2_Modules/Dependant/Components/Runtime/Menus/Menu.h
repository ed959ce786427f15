#pragma once

#include <cstdint>
#include <vector>

#include "Framework/2_Modules/Dependant/Components/Runtime/Menus/GroupBase.h"
#include "Framework/2_Modules/Dependant/SharedContents/Runtime/SharedContentRequest.h"

namespace Tavrin::Components::Runtime {

// One screen of the interface, open exactly while its object is active. A Main menu replaces the
// other open Main menus of its group; an Overlay opens on top, may stay there and closes with the
// back key.
class Menu : public GroupItemBase<Menu> {
public:
    enum class MenuType : std::int32_t { Overlay = 0, Main = 1 };

    using GroupItemBase<Menu>::Open;
    using GroupItemBase<Menu>::Close;

    bool Open(const Items& otherItems) override;
    bool Close(const Items& otherItems) override;

    void OnUpdate() override;

    // Switches every shared-content request of the menu, in list order.
    void SharedContentSetActive(bool state);

    bool IsOpen() const { return Owner().ActiveSelf(); }
    MenuType GetMenuType() const { return _type; }
    void SetMenuType(MenuType type) { _type = type; }
    bool KeepOnTop() const { return _keepOnTop; }
    void SetKeepOnTop(bool keep) { _keepOnTop = keep; }
    bool CloseOnEscape() const { return _closeOnEscape; }
    void SetCloseOnEscape(bool close) { _closeOnEscape = close; }
    std::vector<SharedContents::Runtime::StatableSharedContentRequest>& SharedContent() {
        return _sharedContent;
    }

    static void Reflect(Engine::TypeBuilder<Menu>& type);

protected:
    bool Open_Internal() final;
    bool Close_Internal() final;

    virtual void OnOpen() {}
    virtual void OnClose() {}

private:
    bool InGroupInit() const;
    static void MoveToTop(Menu& menu);

    /// Overlay - Do not disables other menus on open. Main - Disables other menus on open
    MenuType _type = MenuType::Overlay;
    /// If enabled overlay menu always gonna be on top
    bool _keepOnTop = false;
    /// If true pressing escape or back button on android overlay menu will be closed.
    bool _closeOnEscape = true;
    std::vector<SharedContents::Runtime::StatableSharedContentRequest> _sharedContent;
};

} // namespace Tavrin::Components::Runtime
