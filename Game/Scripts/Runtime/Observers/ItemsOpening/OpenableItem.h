#pragma once

#include <algorithm>
#include <type_traits>

#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"
#include "Game/Scripts/Runtime/Items/Saves/RuntimeItem.h"

namespace Game::Scripts::Runtime::Observers::ItemsOpening {

// OpenableItem<> is the record of any item type; OpenableItem<T> the record of an item of type T.
template <typename T = void>
class OpenableItem;

// An item on its way to being opened: a progress from 0 to 1 and the item it opens, stored by GUID.
template <>
class OpenableItem<void> {
public:
    using OpenedEvent = Tavrin::Core::Runtime::MulticastEvent<OpenableItem&>;
    using ProgressChangedEvent = Tavrin::Core::Runtime::MulticastEvent<OpenableItem&, float, float>;

    OpenableItem() = default;
    // Copies carry the stored values, never the listeners.
    OpenableItem(const OpenableItem& other)
        : _progress(other._progress), _isOpened(other._isOpened), _lastProgress(other._lastProgress) {}
    OpenableItem& operator=(const OpenableItem& other) {
        _progress = other._progress;
        _isOpened = other._isOpened;
        _lastProgress = other._lastProgress;
        return *this;
    }
    virtual ~OpenableItem() = default;

    virtual Items::RuntimeItem<>& GetRuntimeItem() = 0;
    virtual const Items::RuntimeItem<>& GetRuntimeItem() const = 0;

    float LastProgress() const { return _lastProgress; }
    float Progress() const { return _progress; }
    // Clamped to 0..1; reaching 1 opens the item once until the next Reset.
    void Progress(float value) {
        _lastProgress = _progress;
        // NaN would never reach 1 nor compare; it counts as no progress.
        _progress = value == value ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
        ProgressChanged.Raise(*this, _lastProgress, _progress);
        if (!_isOpened && _progress >= 1.0f) {
            _isOpened = true;
            Opened.Raise(*this);
        }
    }
    bool IsOpened() const { return _isOpened; }
    // Closed again from zero; the last progress stays what the bar last showed.
    void Reset() {
        _isOpened = false;
        _progress = 0;
    }
    // The record names an item of the catalogue.
    bool IsValid() const { return GetRuntimeItem().GetItem() != nullptr; }

    OpenedEvent Opened;
    ProgressChangedEvent ProgressChanged;

    static void Reflect(Engine::TypeBuilder<OpenableItem>& type);

protected:
    /// 0..1.
    float _progress = 0;
    bool _isOpened = false;
    /// The progress before the last change.
    float _lastProgress = 0;
};

template <typename T>
class OpenableItem final : public OpenableItem<void> {
    static_assert(std::is_base_of_v<Items::Item, T>, "only items open");

public:
    OpenableItem() { (void)s_reflected; }
    explicit OpenableItem(float progress) : OpenableItem() { Progress(progress); }

    Items::RuntimeItem<>& GetRuntimeItem() override { return RuntimeItem; }
    const Items::RuntimeItem<>& GetRuntimeItem() const override { return RuntimeItem; }

    /// The item opened, by its GUID.
    Items::RuntimeItem<T> RuntimeItem;

    static void Reflect(Engine::TypeBuilder<OpenableItem>& type) {
        type.Name("Game.Scripts.Runtime.Observers.ItemsOpening.OpenableItem<" +
                  Engine::TypeOf<T>().FullName() + ">")
            .Module("Game.Scripts.Runtime")
            .template Base<OpenableItem<void>>()
            .Field("RuntimeItem", &OpenableItem::RuntimeItem);
    }

private:
    inline static const bool s_reflected =
        (Engine::TypeBuilder<OpenableItem>::Enqueue(&OpenableItem::Reflect), true);
};

} // namespace Game::Scripts::Runtime::Observers::ItemsOpening
