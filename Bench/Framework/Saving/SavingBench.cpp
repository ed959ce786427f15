// SaveAll and LoadAll of the static container with 1,000 entries plus a data-model save of one
// model with 100 members, through real files in a temporary storage folder. Each write ends with
// an fsync, so the figures include the storage's flush cost.
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "Engine/Engine.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/CollectionProperties/CollectionProperties.h"
#include "Framework/2_Modules/0_MVVM/Runtime/Members/Properties/ValueProperties.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/SaveSystem.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/SaveSystemCore.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/DataModelSave.h"
#include "Framework/2_Modules/Dependant/Saving/Runtime/Saveables/StaticContainer.h"

namespace {

namespace fs = std::filesystem;
using namespace Tavrin::Saving::Runtime;
namespace MVVM = Tavrin::MVVM::Runtime;
namespace Members = Tavrin::MVVM::Runtime::Members;

// Members are built in the order they are declared and destroyed in reverse, so the folder path is
// ready before the runtime and outlives it. The destructor's body runs before any member goes,
// which means the folder is removed while the runtime still exists.
struct Fixture {
    // The process id keeps two runs at the same time apart: process 4242 works in
    // tv-saving-bench-4242. Fixtures within one process share the folder.
    fs::path storage = fs::temp_directory_path() / ("tv-saving-bench-" + std::to_string(::getpid()));
    Engine::Runtime runtime;
    SaveSystem* system = nullptr;

    Fixture() {
        Engine::Log::SetStderrEnabled(false);
        // Clears what an earlier fixture or run may have left, so the byte counts cover this
        // fixture's files alone. Removing a folder that does not exist is not an error.
        fs::remove_all(storage);
        // Set before the save system is created and initialised, so that its files go to the
        // temporary folder.
        Engine::Platform::SetPersistentDataPath(storage);
        system = runtime.Assets().Create<SaveSystem>("SaveSystem");
        system->LogEvents() = false;
        auto* save = runtime.Assets().Create<DataModelSave>("models");
        // BM_SaveAll passes this same id to GetFilePath to find the file's size, so the two must
        // stay equal.
        save->SaveId() = SaveID("models");
        auto* model = runtime.Assets().Create<MVVM::DataModel>("player");
        model->SetGUID("player");
        for (int i = 0; i < 100; ++i) {
            const std::string guid = "member-" + std::to_string(i);
            MVVM::DataModelMember* member = nullptr;
            // The remainder gives 25 members of each kind. For example, 5 becomes the float 2.5, 6
            // the text "value 6", and 7 a list of the numbers 0 to 7.
            switch (i % 4) {
            case 0: {
                auto* p = runtime.Assets().Create<Members::IntProperty>(guid);
                p->SetValue(i * 7);
                p->SetSaveStateFlag(true);
                member = p;
                break;
            }
            case 1: {
                auto* p = runtime.Assets().Create<Members::FloatProperty>(guid);
                p->SetValue(i * 0.5f);
                p->SetSaveStateFlag(true);
                member = p;
                break;
            }
            case 2: {
                auto* p = runtime.Assets().Create<Members::StringProperty>(guid);
                p->SetValue(std::string("value ") + std::to_string(i));
                p->SetSaveStateFlag(true);
                member = p;
                break;
            }
            default: {
                auto* p = runtime.Assets().Create<MVVM::IntCollectionProperty>(guid);
                for (int k = 0; k < 8; ++k) {
                    p->Add(k);
                }
                p->SetSaveStateFlag(true);
                member = p;
                break;
            }
            }
            // Done once through the base pointer for all four kinds, and before AddMember, so that
            // a member joins the model with its own id. The ids run from member-0 to member-99
            // without repeats.
            member->SetGUIDValue(Tavrin::Core::Runtime::GUIDField(guid, "NO_ID", false));
            model->AddMember(member);
        }
        save->Models() = {model};
        system->Saves().push_back(save);
        // Comes after the storage path is set and the model save is listed, and before the
        // container is fetched and filled.
        system->Init();
        StaticContainer& c = *SaveSystem::Container();
        for (int i = 0; i < 1000; ++i) {
            const std::string key = "key-" + std::to_string(i);
            // Gives 250 entries of each type: key-5 holds 1.25, key-6 holds true because 6 divides
            // by 3, key-2 holds false, and key-7 holds "text 7".
            switch (i % 4) {
            case 0:
                c.SetInt(key, i);
                break;
            case 1:
                c.SetFloat(key, i * 0.25f);
                break;
            case 2:
                c.SetBool(key, i % 3 == 0);
                break;
            default:
                c.SetString(key, "text " + std::to_string(i));
                break;
            }
        }
    }
    ~Fixture() { fs::remove_all(storage); }

    // Adds up the regular files at every depth and skips the directories themselves. The iterator
    // throws if the folder does not exist, so this is called only after a save.
    std::uintmax_t BytesOnDisk() const {
        std::uintmax_t total = 0;
        for (const auto& e : fs::recursive_directory_iterator(storage)) {
            if (e.is_regular_file()) {
                total += e.file_size();
            }
        }
        return total;
    }
};

void BM_SaveAll(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        f.system->SaveAll();
    }
    // The sizes are read after the loop, so these file queries are not timed and describe the
    // files as the last save left them.
    state.counters["bytes_on_disk"] = static_cast<double>(f.BytesOnDisk());
    state.counters["container_bytes"] =
        static_cast<double>(fs::file_size(f.system->GetFilePath("STATIC_CONTAINER")));
    state.counters["models_bytes"] = static_cast<double>(fs::file_size(f.system->GetFilePath("models")));
}
BENCHMARK(BM_SaveAll)->Unit(benchmark::kMillisecond);

void BM_LoadAll(benchmark::State& state) {
    Fixture f;
    // The files have to exist before the first load, and writing them here keeps that save out of
    // the figure.
    f.system->SaveAll();
    for (auto _ : state) {
        f.system->LoadAll();
    }
}
BENCHMARK(BM_LoadAll)->Unit(benchmark::kMillisecond);

// The same graphs without the file system: the serializer's own share.
void BM_SerializeInMemory(benchmark::State& state) {
    Fixture f;
    std::vector<std::any> roots;
    // The cast gives both elements the same pointer type, which the braced list needs. Saves()[0]
    // is the model save that the fixture added.
    for (SaveableBase* save : {static_cast<SaveableBase*>(SaveSystem::Container()), f.system->Saves()[0]}) {
        // The object graphs are built once, ahead of the loop, so only turning them into bytes is
        // timed.
        roots.push_back(save->SerializeWithoutType());
    }
    std::vector<std::uint8_t> out;
    for (auto _ : state) {
        for (const auto& root : roots) {
            // Each root starts from an empty buffer, but clear keeps the capacity, so later passes
            // seldom pay for growing it.
            out.clear();
            SaveSystem::Core::Serialize(SerializationType::Binary, out, root);
            benchmark::DoNotOptimize(out.data());
        }
    }
}
BENCHMARK(BM_SerializeInMemory)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
