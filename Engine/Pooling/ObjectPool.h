#pragma once

// For plain values and scratch lists; scene objects are pooled by the framework's EngineObjectPool on it.

#include <functional>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Engine/Core/Exceptions.h"

namespace Engine {

// A generic pool: made on demand, handed out, taken back, freed past the maximum size.
template <typename T>
class ObjectPool {
public:
    struct Settings {
        /// Makes a new element when the pool is empty.
        std::function<T()> create;
        /// Runs on an element as it is handed out.
        std::function<void(T&)> onGet;
        /// Runs on an element as it comes back.
        std::function<void(T&)> onRelease;
        /// Frees an element the pool does not keep.
        std::function<void(T&)> onDestroy;
        /// Refuse releasing an element that is already in the pool.
        bool collectionCheck = true;
        /// Room reserved up front.
        int defaultCapacity = 10;
        /// Elements kept when released; the rest are destroyed.
        int maxSize = 10000;
    };

    explicit ObjectPool(Settings settings) : m_settings(std::move(settings)) {
        if (!m_settings.create) {
            throw ArgumentNullError("createFunc");
        }
        if (m_settings.maxSize <= 0) {
            throw ArgumentError("Max Size must be greater than 0");
        }
        m_free.reserve(static_cast<std::size_t>(std::max(0, m_settings.defaultCapacity)));
    }
    ~ObjectPool() { Clear(); }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    T Get() {
        T item;
        if (m_free.empty()) {
            item = m_settings.create();
            ++m_countAll;
        } else {
            item = std::move(m_free.back());
            m_free.pop_back();
        }
        if (m_settings.onGet) {
            m_settings.onGet(item);
        }
        return item;
    }

    void Release(T item) {
        if (m_settings.collectionCheck) {
            for (auto& f : m_free) {
                if (f == item) {
                    throw InvalidOperationError(
                        "Trying to release an object that has already been released to the pool.");
                }
            }
        }
        if (m_settings.onRelease) {
            m_settings.onRelease(item);
        }
        if (static_cast<int>(m_free.size()) < m_settings.maxSize) {
            m_free.push_back(std::move(item));
        } else {
            --m_countAll;
            if (m_settings.onDestroy) {
                m_settings.onDestroy(item);
            }
        }
    }

    void Clear() {
        if (m_settings.onDestroy) {
            for (auto& f : m_free) {
                m_settings.onDestroy(f);
            }
        }
        m_countAll -= static_cast<int>(m_free.size());
        m_free.clear();
    }

    int CountAll() const { return m_countAll; }
    int CountInactive() const { return static_cast<int>(m_free.size()); }
    int CountActive() const { return m_countAll - CountInactive(); }

private:
    Settings m_settings;
    std::vector<T> m_free;
    int m_countAll = 0;
};

// Shared pools of temporary collections, to avoid allocating in hot paths.
template <typename C>
class CollectionPool {
public:
    static C* Get() {
        auto& free = Free();
        if (free.empty()) {
            return new C();
        }
        C* c = free.back();
        free.pop_back();
        return c;
    }
    static void Release(C* c) {
        if (!c) {
            return;
        }
        c->clear();
        Free().push_back(c);
    }
    // Gives the collection back when the scope ends.
    class Scoped {
    public:
        Scoped() : m_c(Get()) {}
        ~Scoped() { Release(m_c); }
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;
        C& operator*() const { return *m_c; }
        C* operator->() const { return m_c; }

    private:
        C* m_c;
    };

private:
    struct Holder {
        std::vector<C*> items;
        ~Holder() {
            for (auto* c : items) {
                delete c;
            }
        }
    };
    static std::vector<C*>& Free() {
        static Holder h;
        return h.items;
    }
};

template <typename T>
using ListPool = CollectionPool<std::vector<T>>;
template <typename K, typename V>
using DictionaryPool = CollectionPool<std::unordered_map<K, V>>;
template <typename T>
using HashSetPool = CollectionPool<std::unordered_set<T>>;

} // namespace Engine
