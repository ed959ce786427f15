// Looking up a service: the locator against a bare map keyed the same way.
#include <typeindex>
#include <unordered_map>

#include <benchmark/benchmark.h>

#include "Engine/Reflection/TypeBuilder.h"
#include "Framework/1_Common/Runtime/ServiceLocatorPattern/Locator/ServiceLocator.h"

using namespace Tavrin::Core::Runtime::ServiceLocatorPattern;

namespace {

// The one service the benchmarks look up. The fillers only give the containers other entries to
// hold.
class BenchService : public Engine::Object {};
// Each N makes a distinct type, and so a distinct key, without writing the classes out.
template <int N>
class Filler : public Engine::Object {};
ENGINE_REFLECT(BenchService) {
    type.Name("Bench.BenchService").Base<Engine::Object>();
}

// The sequence argument lets the compiler deduce the pack, and the two folds then expand to one
// registration and one map entry per index: 0 to 15 yields sixteen of each. Both containers are
// filled every time, so a caller passes a throwaway for the one it does not measure.
template <int... I>
void RegisterFillers(ServiceLocator& locator, std::unordered_map<std::type_index, Engine::Reflectable*>& map,
                     std::integer_sequence<int, I...>) {
    // Static because the map keeps pointers into the tuple after this function returns. Calls with
    // the same sequence share the same objects.
    static std::tuple<Filler<I>...> fillers;
    (locator.Register<Filler<I>>(&std::get<I>(fillers)), ...);
    ((map[typeid(Filler<I>)] = &std::get<I>(fillers)), ...);
}

void ServiceLocatorGet(benchmark::State& state) {
    ServiceLocator locator;
    std::unordered_map<std::type_index, Engine::Reflectable*> unused;
    // Sixteen fillers and the service make seventeen registrations, matching the entry count in
    // the map benchmarks.
    RegisterFillers(locator, unused, std::make_integer_sequence<int, 16>{});
    BenchService service;
    locator.Register<BenchService>(&service);
    for (auto _ : state) {
        benchmark::DoNotOptimize(locator.Get<BenchService>());
    }
}
BENCHMARK(ServiceLocatorGet);

void ServiceLocatorTryGet(benchmark::State& state) {
    ServiceLocator locator;
    std::unordered_map<std::type_index, Engine::Reflectable*> unused;
    RegisterFillers(locator, unused, std::make_integer_sequence<int, 16>{});
    BenchService service;
    locator.Register<BenchService>(&service);
    for (auto _ : state) {
        // The pointer's type tells TryGet which service is wanted. It starts as null in each
        // iteration, so the result must be written anew.
        BenchService* found = nullptr;
        benchmark::DoNotOptimize(locator.TryGet(found));
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(ServiceLocatorTryGet);

void UnorderedMapLookup(benchmark::State& state) {
    ServiceLocator unused;
    std::unordered_map<std::type_index, Engine::Reflectable*> map;
    RegisterFillers(unused, map, std::make_integer_sequence<int, 16>{});
    BenchService service;
    map[typeid(BenchService)] = &service;
    for (auto _ : state) {
        auto it = map.find(typeid(BenchService));
        // The map holds base pointers, so the cast back to the concrete type belongs to the cost
        // of a lookup. The iterator is used unchecked because the entry was added before the loop.
        benchmark::DoNotOptimize(dynamic_cast<BenchService*>(it->second));
    }
}
BENCHMARK(UnorderedMapLookup);

// The same key the locator uses: the registry record's address.
void UnorderedMapLookupByTypeRecord(benchmark::State& state) {
    std::unordered_map<const Engine::TypeInfo*, Engine::Reflectable*> map;
    BenchService service;
    map[&Engine::TypeOf<BenchService>()] = &service;
    for (int i = 0; i < 16; ++i) {
        map[reinterpret_cast<const Engine::TypeInfo*>(static_cast<std::uintptr_t>(16 * (i + 1)))] = nullptr;
    }
    // Resolved once before the loop, so the figure holds the map lookup and the cast but not the
    // finding of the type record.
    static const Engine::TypeInfo& key = Engine::TypeOf<BenchService>();
    for (auto _ : state) {
        auto it = map.find(&key);
        benchmark::DoNotOptimize(dynamic_cast<BenchService*>(it->second));
    }
}
BENCHMARK(UnorderedMapLookupByTypeRecord);

} // namespace
