#pragma once

#include "Framework/0_Core/Types/Runtime/Optional.h"
#include "Framework/2_Modules/Dependant/Components/Runtime/Menus/Menu.h"

namespace Tavrin::Components::Runtime {

// The menus of one canvas. On its first frame it closes them all (leaving their shared content as
// it is) and opens the start menu.
class MenuGroup : public GroupBase<Menu> {
public:
    void OnStart() override;

    bool CloseAllAtStart() const { return _closeAllAtStart; }
    void SetCloseAllAtStart(bool close) { _closeAllAtStart = close; }
    const Core::Runtime::Optional<Engine::Ref<Menu>>& OpenAtStart() const { return _openAtStart; }
    void SetOpenAtStart(Core::Runtime::Optional<Engine::Ref<Menu>> menu) { _openAtStart = std::move(menu); }

    static void Reflect(Engine::TypeBuilder<MenuGroup>& type);

private:
    bool _closeAllAtStart = true;
    Core::Runtime::Optional<Engine::Ref<Menu>> _openAtStart;
};

} // namespace Tavrin::Components::Runtime
