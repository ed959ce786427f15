/*
 * Checks pool definitions stored as assets, from the project settings that list them to the
 * elements they hand out. The boot tests load a small content folder, start the runtime and look
 * up assets by GUID, while the definition tests create assets in code and call Init themselves.
 * Between them they cover build order, type checks on references, saving and loading, faulty
 * definitions and elements that outlive their pool. The last test loads the game's own content and
 * builds the pools listed there.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Framework/2_Modules/3_Pooling/Runtime/PoolElementBehaviour.h"
#include "Framework/2_Modules/3_Pooling/Runtime/PoolObjects/ConcretePoolTypes/ComponentPoolObject.h"
#include "Framework/2_Modules/3_Pooling/Runtime/PoolObjects/PoolObjectReference.h"
#include "Framework/2_Modules/3_Pooling/Runtime/PoolObjects/PoolObjectsContainer.h"
#include "Framework/2_Modules/3_Pooling/Runtime/PoolObjects/ProjectSettings/PoolingProjectSettings.h"
#include "Framework/2_Modules/3_Pooling/Runtime/PoolObjects/UniversalPoolObject.h"
#include "Framework/2_Modules/3_Pooling/Runtime/Pools/DataAssetPool.h"

using namespace Tavrin::Pooling::Runtime;

namespace Tests {

struct Shell : PoolElementBehaviour {
    // The default of 1 differs from the 4 expected from a pooled Shell, so reading 4 shows that
    // the value came with the template.
    float speed = 1;
    int gets = 0;
    int releases = 0;
    void OnGetInPool() override { ++gets; }
    void OnReleaseInPool() override { ++releases; }
};
// Narrower than Shell, for references that ask for more than a pool of Shell can give.
struct HeavyShell : Shell {};
struct Other : Engine::Component {};
struct ShellPoolObject : PoolObject<Shell> {};

// Holds one reference for each case that matters against a pool of Shell: the same type, a base of
// it, a type derived from it, and no pool at all.
struct ShellUser : Engine::Asset {
    PoolObjectReference<Shell> exact;
    PoolObjectReference<PoolElementBehaviour> base;
    PoolObjectReference<HeavyShell> derived;
    PoolObjectReference<Shell> none;
};

struct Tuning : Engine::Asset {
    int level = 0;
};

} // namespace Tests

// The registered names are the ones that appear in error texts and in stored type data, and Base
// records the inheritance that the type checks are tested against. Renaming a type here also
// breaks the expected messages.
ENGINE_REFLECT(Tests::Shell) {
    type.Name("Tests.Shell")
        .Module("Tests")
        .Base<PoolElementBehaviour>()
        .Field("speed", &Tests::Shell::speed);
}
ENGINE_REFLECT(Tests::HeavyShell) {
    type.Name("Tests.HeavyShell").Module("Tests").Base<Tests::Shell>();
}
ENGINE_REFLECT(Tests::Other) {
    type.Name("Tests.Other").Module("Tests").Base<Engine::Component>();
}
ENGINE_REFLECT(Tests::ShellPoolObject) {
    type.Name("Tests.ShellPoolObject").Module("Tests").Base<PoolObject<Tests::Shell>>();
}
ENGINE_REFLECT(Tests::ShellUser) {
    type.Name("Tests.ShellUser")
        .Module("Tests")
        .Base<Engine::Asset>()
        .Field("exact", &Tests::ShellUser::exact)
        .Field("base", &Tests::ShellUser::base)
        .Field("derived", &Tests::ShellUser::derived)
        .Field("none", &Tests::ShellUser::none);
}
ENGINE_REFLECT(Tests::Tuning) {
    type.Name("Tests.Tuning").Module("Tests").Base<Engine::Asset>().Field("level", &Tests::Tuning::level);
}

namespace {

using namespace Tests;

// Starts from a content folder chosen by the constructor argument; derived fixtures pass another
// folder. The runtime is constructed but not booted, so each test can check the result of Boot
// itself.
class BootTest : public ::testing::Test {
protected:
    explicit BootTest(const char* folder = "Boot") : runtime(Settings(folder)) {}
    // Static because it runs in the initialiser list, before the fixture is fully constructed.
    static Engine::RuntimeSettings Settings(const char* folder) {
        Engine::RuntimeSettings s;
        s.contentRoot = std::string(TV_TEST_DATA_DIR "/Framework/2_Modules/3_Pooling/") + folder;
        return s;
    }
    template <typename T>
    T* Asset(const std::string& guid) {
        return runtime.Assets().Find<T>(guid);
    }
    // Lists the objects directly below the base parent of the pools. Equal names are kept, so two
    // pools made from templates of the same name give two entries.
    std::vector<std::string> PoolParents() {
        std::vector<std::string> names;
        for (auto* root : runtime.AllRoots()) {
            if (root->Name() == PoolParentProvider::BaseParentName) {
                for (auto* child : root->Children()) {
                    names.push_back(child->Name());
                }
            }
        }
        return names;
    }
    // Declared before the runtime, so it is constructed first and destroyed last and spans the
    // runtime's whole life.
    Engine::LogCapture log;
    Engine::Runtime runtime;
};

TEST_F(BootTest, SettingsBuildEveryListedPoolBeforeTheFirstScene) {
    ASSERT_TRUE(runtime.Boot());
    EXPECT_EQ(PoolParents(), (std::vector<std::string>{"Shell_pool", "Shell_pool"}));
    auto* typed = Asset<ShellPoolObject>("pool-typed");
    ASSERT_TRUE(typed->IsBuilt());
    EXPECT_EQ(typed->GetTargetType(), &Engine::TypeOf<Shell>());
    Shell* s = typed->Get();
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->speed, 4);
    EXPECT_EQ(s->gets, 1);
    EXPECT_TRUE(s->Owner().ActiveInHierarchy());
    s->ReturnToPool();
    EXPECT_EQ(s->releases, 1);
    EXPECT_EQ(typed->Pool()->CountInactive(), 1);
    // Being present in the content is not enough: a pool that no settings container lists stays
    // unbuilt, and it adds no parent to the two counted above.
    EXPECT_FALSE(Asset<UniversalPoolObject>("pool-unlisted")->IsBuilt());
}

TEST_F(BootTest, ReferencesByTheirTypeAgainstThePoolsElementType) {
    ASSERT_TRUE(runtime.Boot());
    auto* user = Asset<ShellUser>("user");
    auto* pool = Asset<UniversalPoolObject>("pool-universal");
    // The counts of this inner pool show below whether a refused request took an element anyway.
    ComponentPool<>& inner = *pool->Pool();
    const std::string typeError =
        "Invalid requested type Tavrin.Pooling.Runtime.PoolElementBehaviour. Pool target "
        "type is Tests.Shell.";

    // exact: valid, works both ways
    EXPECT_TRUE(user->exact.IsValid());
    EXPECT_FALSE(user->exact.IsInvalid());
    Shell* s = user->exact.Get();
    ASSERT_NE(s, nullptr);
    Shell* prefab = nullptr;
    EXPECT_TRUE(user->exact.TryGetReferencePrefab(prefab));
    // What comes back is the template itself, not an element taken from the pool.
    EXPECT_TRUE(prefab->Owner().IsTemplate());
    user->exact.Release(s);
    EXPECT_EQ(inner.CountInactive(), 1);

    // a base of the element type: valid for the editor, refused by the pool
    EXPECT_TRUE(user->base.IsValid());
    EXPECT_FALSE(user->base.IsInvalid());
    // The reference reports itself as valid, yet Get still throws, because the pool makes its own
    // check of the requested type. The exception is caught by hand so that its whole text can be
    // compared.
    try {
        user->base.Get();
        ADD_FAILURE() << "expected the type error";
    } catch (const Engine::Error& e) {
        EXPECT_EQ(std::string(e.what()), typeError);
    }

    // derived from the element type: marked, passes the test, takes nothing it cannot return
    EXPECT_FALSE(user->derived.IsValid());
    EXPECT_TRUE(user->derived.IsInvalid());
    HeavyShell* heavy = nullptr;
    EXPECT_FALSE(user->derived.TryGetReferencePrefab(heavy));
    // This refusal is a null result instead of an exception. The counts stay at 0 active and 1
    // inactive, the one being the Shell released through the exact reference.
    EXPECT_EQ(user->derived.Get(), nullptr);
    EXPECT_EQ(inner.CountActive(), 0);
    EXPECT_EQ(inner.CountInactive(), 1);

    // none
    EXPECT_FALSE(user->none.IsValid());
    // IsInvalid is not the opposite of IsValid: a reference without a pool answers false to both.
    // Code that only tests IsInvalid will still run into the exception from Get.
    EXPECT_FALSE(user->none.IsInvalid());
    EXPECT_THROW(user->none.Get(), Engine::NullReferenceError);
    EXPECT_THROW(pool->Get<Other>(), Engine::Error);
}

TEST_F(BootTest, APoolOutsideTheSettingsFailsClearly) {
    ASSERT_TRUE(runtime.Boot());
    auto* unlisted = Asset<UniversalPoolObject>("pool-unlisted");
    EXPECT_EQ(unlisted->GetTargetType(), &Engine::TypeOf<Shell>());
    PoolObjectReference<Shell> ref(unlisted);
    // Validity concerns the types only. It says nothing about whether the pool has been built, so
    // Get can still fail.
    EXPECT_TRUE(ref.IsValid());
    try {
        ref.Get();
        ADD_FAILURE() << "expected an error";
    } catch (const Engine::InvalidOperationError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Pool Unlisted was not built: list it in a container of the \"Pooling\" project settings.");
    }
    // A definition created in code is in no settings container either, so it fails in the same way
    // after a successful Boot.
    auto* typed = runtime.Assets().Create<ShellPoolObject>("Loose");
    EXPECT_THROW(typed->Get(), Engine::InvalidOperationError);
}

TEST_F(BootTest, ReferenceFlagIsWorkedOutOnSaveAndLoad) {
    ASSERT_TRUE(runtime.Boot());
    auto* pool = Asset<UniversalPoolObject>("pool-universal");
    PoolObjectReference<HeavyShell> ref;
    nlohmann::json j;
    Engine::WriteContext w;
    // HeavyShell is narrower than the pool's Shell, so the flag is written as true although nobody
    // set it.
    Engine::Serializer<PoolObjectReference<HeavyShell>>::Write(PoolObjectReference<HeavyShell>(pool), j, w);
    EXPECT_EQ(j, (nlohmann::json{{"_pool", "pool-universal"}, {"_isInvalid", true}}));
    // A stored flag is not trusted.
    j["_isInvalid"] = false;
    Engine::ReadContext r;
    // The JSON holds only the GUID of the pool; this callback turns it back into the asset.
    r.resolveAsset = [&](const std::string& guid) { return runtime.Assets().Find(guid); };
    Engine::Serializer<PoolObjectReference<HeavyShell>>::Read(ref, j, r);
    EXPECT_EQ(ref.Pool(), pool);
    // The flag is true although the JSON says false, because reading works it out again from the
    // pool and the reference's type.
    EXPECT_TRUE(ref.IsInvalid());
    // The pool must be stored as a GUID string, so a number is reported as a content error.
    EXPECT_THROW(
        Engine::Serializer<PoolObjectReference<HeavyShell>>::Read(ref, nlohmann::json{{"_pool", 3}}, r),
        Engine::ContentError);
}

class BootNullContainerTest : public BootTest {
protected:
    BootNullContainerTest() : BootTest("BootNullContainer") {}
};

TEST_F(BootNullContainerTest, AMissingContainerStopsTheStartUpAtIt) {
    EXPECT_FALSE(runtime.Boot());
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception,
                             "PoolObjectsContainer at index 1 is null! Check your project settings."));
    // Containers are built in order and nothing is rolled back. The pool before the gap at index 1
    // stays built, while the one after it is never reached.
    EXPECT_TRUE(Asset<ShellPoolObject>("pool-0")->IsBuilt());
    EXPECT_FALSE(Asset<ShellPoolObject>("pool-2")->IsBuilt());
}

class BootMissingPrefabTest : public BootTest {
protected:
    BootMissingPrefabTest() : BootTest("BootMissingPrefab") {}
};

TEST_F(BootMissingPrefabTest, ADefinitionWithoutTemplateStopsTheStartUp) {
    EXPECT_FALSE(runtime.Boot());
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "Pool element prefab is null!"));
    EXPECT_TRUE(Asset<ShellPoolObject>("pool-0")->IsBuilt());
    EXPECT_FALSE(Asset<ShellPoolObject>("pool-1")->IsBuilt());
    EXPECT_FALSE(Asset<ShellPoolObject>("pool-2")->IsBuilt());
    // A single parent means that the faulty definition failed before a parent was made for it.
    EXPECT_EQ(PoolParents(), (std::vector<std::string>{"Shell_pool"}));
}

// Works without a content folder. Templates and definitions are made in code, so nothing is built
// until a test calls Init.
class DefinitionTest : public ::testing::Test {
protected:
    DefinitionTest() : runtime(Engine::RuntimeSettings{}) {
        templ = Engine::SceneObject::Create("Crate");
        templ->AddComponent<Other>();
        templ->SetActive(false);
    }
    Engine::LogCapture log;
    Engine::Runtime runtime;
    Engine::SceneObject* templ = nullptr;
};

TEST_F(DefinitionTest, UniversalPoolConfigurationFaults) {
    auto* pool = runtime.Assets().Create<UniversalPoolObject>("Crates");
    // Until a target type is set, a universal pool stands for the general component type.
    EXPECT_EQ(pool->GetTargetType(), &Engine::TypeOf<Engine::Component>());
    try {
        pool->Init();
        ADD_FAILURE();
    } catch (const Engine::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Pool element prefab is null!");
    }
    // The failed Init leaves the definition usable: once the template and the type are set, the
    // same asset builds.
    pool->SetElementPrefab(templ->GetComponent<Other>());
    pool->SetTargetType(Engine::TypeOf<Other>());
    pool->Init();
    Other* crate = pool->Get<Other>();
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->Owner().Name(), "Crate(Clone)");
    // The element carries the clone's name, but its parent is named after the template.
    EXPECT_EQ(crate->GetTransform().Parent()->Owner().Name(), "Crate_pool");
    EXPECT_THROW(pool->Get<Engine::Component>(), Engine::Error) << "a base of the element type is refused";
    pool->Release(crate);
    EXPECT_EQ(pool->Pool()->CountInactive(), 1);
}

TEST_F(DefinitionTest, UnknownStoredTypeNamesItsData) {
    auto* pool = runtime.Assets().Create<UniversalPoolObject>("Crates");
    pool->SetElementPrefab(templ->GetComponent<Other>());
    Engine::ReadContext ctx;
    // The JSON read here refers to no asset, so a resolver that finds nothing is enough.
    ctx.resolveAsset = [&](const std::string&) { return nullptr; };
    // Only the stored type is read, so the template set above remains and the unknown type is the
    // one fault left for Init to report.
    Engine::Detail::ReadFieldsOf(
        Engine::TypeOf<UniversalPoolObject>(), pool,
        nlohmann::json{{"_serializedTargetType", {{"_type", "Tests.Gone"}, {"_assembly", "Tests"}}}}, ctx);
    // Reading the fields does not run the load hook, so it is called by hand. A type name that is
    // not registered ends up as null here without an exception; the error comes later, from Init.
    pool->OnAfterLoad();
    EXPECT_EQ(pool->GetTargetType(), nullptr);
    try {
        pool->Init();
        ADD_FAILURE();
    } catch (const Engine::Error& e) {
        EXPECT_EQ(
            std::string(e.what()),
            "Pool target type not found. Serialized type data: SerializableType asm Tests t Tests.Gone");
    }
}

TEST_F(DefinitionTest, ContainerBuildsInOrderAndRefusesAGap) {
    auto* a = runtime.Assets().Create<UniversalPoolObject>("A");
    a->SetElementPrefab(templ->GetComponent<Other>());
    auto* container = runtime.Assets().Create<PoolObjectsContainer>("Box");
    container->PoolObjects() = {a, nullptr};
    // The entry before the gap has already been built when the null one throws, and it stays
    // built. The exception is the only report, since no error is logged.
    EXPECT_THROW(container->Init(), Engine::NullReferenceError);
    EXPECT_TRUE(a->IsBuilt());
    EXPECT_TRUE(log.Texts(Engine::LogType::Error).empty());
}

TEST_F(DefinitionTest, ElementNoPoolMadeIgnoresReturnToPool) {
    auto* loose = Engine::SceneObject::Create("Loose")->AddComponent<Shell>();
    // The Shell was added directly and has no pool. The call has to do nothing, and above all must
    // not switch the object off.
    loose->ReturnToPool();
    EXPECT_EQ(loose->Pool(), nullptr);
    EXPECT_TRUE(loose->Owner().ActiveSelf());
}

TEST_F(DefinitionTest, ElementsOutliveTheirPoolSafely) {
    auto* shellTemplate = Engine::SceneObject::Create("Shell")->AddComponent<Shell>();
    Shell* out = nullptr;
    {
        // The inner scope destroys the pool while its element is still out.
        ComponentPool<Shell> pool(shellTemplate, nullptr);
        out = pool.Get();
        EXPECT_EQ(out->Pool(), &pool);
    }
    // The pool clears the pointer in its elements as it goes. Otherwise the ReturnToPool below
    // would call into a destroyed pool.
    EXPECT_EQ(out->Pool(), nullptr);
    out->ReturnToPool();
}

TEST_F(DefinitionTest, DataAssetPoolsMakeEmptyOrCopiedAssets) {
    // This local hides the fixture's component template of the same name.
    auto* templ = runtime.Assets().Create<Tuning>("Hard");
    templ->level = 7;
    DataAssetPool<Tuning> copies(templ);
    Tuning* copy = copies.Get();
    EXPECT_NE(copy, templ);
    EXPECT_EQ(copy->level, 7);
    EXPECT_EQ(copy->Name(), "Hard(Clone)");
    // The copy is registered as an asset under its own GUID, so it can be found like a loaded one.
    EXPECT_EQ(runtime.Assets().Find(copy->Guid()), copy);

    // Without a template the assets start from the type's defaults, hence level 0. The second
    // number is the maximum size, so the pool keeps a single free asset.
    DataAssetPool<Tuning> empty(PoolConfig(10, 1, true, true));
    Tuning* a = empty.Get();
    Tuning* b = empty.Get();
    EXPECT_EQ(a->level, 0);
    empty.Release(a);
    // The GUID has to be read before the release: a already fills the one free place, so releasing
    // b destroys it.
    const std::string goneGuid = b->Guid();
    empty.Release(b);
    EXPECT_EQ(runtime.Assets().Find(goneGuid), nullptr) << "released beyond the maximum size";

    Tuning* shared = nullptr;
    {
        // The handle gives the asset back at the end of this block, which is why the next Get
        // returns the same one.
        auto handle = GenericDataAssetPool<Tuning>::Get(shared);
        EXPECT_NE(shared, nullptr);
    }
    EXPECT_EQ(GenericDataAssetPool<Tuning>::Get(), shared);
    // That Get returned a bare pointer with no handle, so the asset must be released by hand.
    GenericDataAssetPool<Tuning>::Release(shared);
}

} // namespace

namespace {

TEST(ShippedContentTest, TheGameShipsItsPoolingSettings) {
    Engine::LogCapture log;
    Engine::RuntimeSettings s;
    s.contentRoot = TV_CONTENT_DIR;
    Engine::Runtime runtime(s);
    // Content of areas this test does not link is skipped, so the load is not whole.
    static_cast<void>(runtime.LoadContent());
    const PoolingProjectSettings* settings = PoolingProjectSettings::Get();
    ASSERT_NE(settings, nullptr);
    // A null container would stop the build with an exception, so the list is checked before the
    // pools are built.
    for (const PoolObjectsContainer* container : settings->Containers()) {
        EXPECT_NE(container, nullptr);
    }
    // The content was loaded without Boot, so the pools are built by a direct call.
    EXPECT_NO_THROW(PoolingProjectSettings::BuildPools());
}

} // namespace
