/*
 * Pools data assets by giving EngineObjectPool its own create and destroy steps. The constructor
 * chosen fixes whether elements start empty or are copied from a template, and the static wrapper
 * at the end uses the empty kind.
 */
#pragma once

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Core/Asset.h"
#include "Engine/Core/Runtime.h"
#include "Framework/2_Modules/3_Pooling/Runtime/Pools/EngineObjectPool.h"

namespace Tavrin::Pooling::Runtime {

// A pool of data assets: new empty ones, or copies of a template.
template <typename ObjectType = Engine::Asset>
class DataAssetPool : public EngineObjectPool<ObjectType> {
    static_assert(std::is_base_of_v<Engine::Asset, ObjectType>, "data-asset pools hold data assets");
    using Base = EngineObjectPool<ObjectType>;

public:
    explicit DataAssetPool(PoolConfig config = PoolConfig::Default())
        : Base(nullptr, config), _createClearObject(true) {}
    explicit DataAssetPool(ObjectType* objectSource, PoolConfig config = PoolConfig::Default())
        : Base(objectSource, config), _createClearObject(false) {}
    // Clearing must happen here, while DestroyObject still resolves to this class; from the base
    // destructor the base version would run, with Destroy in place of DestroyImmediate.
    ~DataAssetPool() override { this->underlyingPool.Clear(); }

    using Base::Release;

protected:
    ObjectType* CreateObject() override {
        if (_createClearObject) {
            // The compile-time branch drops the Create call for abstract types, so they can still
            // be pooled from a template. In empty mode the error comes when the first element is
            // made, not at construction.
            if constexpr (std::is_abstract_v<ObjectType>) {
                throw Engine::NotSupportedError("An abstract data-asset type has no empty instance");
            } else {
                return Engine::Runtime::Current().Assets().template Create<ObjectType>();
            }
        }
        return Base::CreateObject();
    }
    void DestroyObject(ObjectType* element) override { Engine::DestroyImmediate(element); }

private:
    /// Elements are new empty assets rather than copies of a template.
    bool _createClearObject = false;
};

// One shared data-asset pool per type, made on first use.
template <typename ObjectType>
class GenericDataAssetPool {
public:
    static ObjectType* Get() { return Pool().Get(); }
    static PooledObject<ObjectType> Get(ObjectType*& element) { return Pool().Get(element); }
    static void Release(ObjectType* element) { Pool().Release(element); }

private:
    static DataAssetPool<ObjectType>& Pool() {
        // A local static in a template gives one pool per ObjectType, which lives until static
        // destruction at program exit.
        static DataAssetPool<ObjectType> pool;
        return pool;
    }
};

} // namespace Tavrin::Pooling::Runtime
