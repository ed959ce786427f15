// Raising and subscribing: the framework's event against a plain callback vector and Boost.Signals2.
#include <functional>
#include <vector>

#include <benchmark/benchmark.h>
#include <boost/signals2/signal.hpp>

#include "Framework/0_Core/Events/Runtime/MulticastEvent.h"

using Tavrin::Core::Runtime::MulticastEvent;

namespace {

// A listener that does almost nothing, so the time measured in these benchmarks is mostly the cost
// of reaching it.
struct Counter {
    long sum = 0;
    void Add(int v) { sum += v; }
};

// The vector gets its full size before anyone subscribes and is not resized afterwards, because
// each listener is held by its address. With Arg(10), one iteration makes ten Add calls, each
// adding 1 to its own sum.
void RaiseMulticastEvent(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<Counter> counters(n);
    MulticastEvent<int> ev;
    for (auto& c : counters) {
        ev.Subscribe<&Counter::Add>(&c);
    }
    for (auto _ : state) {
        ev.Raise(1);
    }
    // Handing one sum to the benchmark library keeps the additions observable, so the compiler
    // cannot drop them as unused work.
    benchmark::DoNotOptimize(counters.front().sum);
}
BENCHMARK(RaiseMulticastEvent)->Arg(1)->Arg(10)->Arg(100);

void RaiseMulticastEventKeyedLambda(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<Counter> counters(n);
    MulticastEvent<int> ev;
    for (auto& c : counters) {
        // The counter's address goes in twice: as a separate first argument beside the callable,
        // and as a pointer copied into the lambda for the call itself.
        ev.Subscribe(&c, [p = &c](int v) { p->Add(v); });
    }
    for (auto _ : state) {
        ev.Raise(1);
    }
    benchmark::DoNotOptimize(counters.front().sum);
}
BENCHMARK(RaiseMulticastEventKeyedLambda)->Arg(1)->Arg(10)->Arg(100);

void RaiseFunctionVector(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<Counter> counters(n);
    std::vector<std::function<void(int)>> list;
    for (auto& c : counters) {
        list.emplace_back([p = &c](int v) { p->Add(v); });
    }
    for (auto _ : state) {
        for (auto& f : list) {
            f(1);
        }
        // Forces the sums out to memory in each iteration, so that additions from successive
        // iterations cannot be merged into one.
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(counters.front().sum);
}
BENCHMARK(RaiseFunctionVector)->Arg(1)->Arg(10)->Arg(100);

void RaiseSignals2(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<Counter> counters(n);
    // The default signal type is thread-safe, so its figure includes synchronisation that the
    // plain vector of functions does not have.
    boost::signals2::signal<void(int)> sig;
    for (auto& c : counters) {
        sig.connect([p = &c](int v) { p->Add(v); });
    }
    for (auto _ : state) {
        sig(1);
    }
    benchmark::DoNotOptimize(counters.front().sum);
}
BENCHMARK(RaiseSignals2)->Arg(1)->Arg(10)->Arg(100);

// One subscribe and one unsubscribe of a listener on an event that already holds n others.
void SubscribeUnsubscribeMulticastEvent(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    // The extra element, counters[n], is the listener that comes and goes, while 0 to n-1 stay
    // subscribed. With n = 0 the event is empty before each subscribe.
    std::vector<Counter> counters(n + 1);
    MulticastEvent<int> ev;
    for (int i = 0; i < n; ++i) {
        ev.Subscribe<&Counter::Add>(&counters[i]);
    }
    for (auto _ : state) {
        ev.Subscribe<&Counter::Add>(&counters[n]);
        // Taking the listener off again brings the event back to n listeners, so each iteration
        // starts from the same size.
        ev.Unsubscribe<&Counter::Add>(&counters[n]);
    }
}
BENCHMARK(SubscribeUnsubscribeMulticastEvent)->Arg(0)->Arg(10)->Arg(100);

void ConnectDisconnectSignals2(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<Counter> counters(n + 1);
    boost::signals2::signal<void(int)> sig;
    for (int i = 0; i < n; ++i) {
        sig.connect([p = &counters[i]](int v) { p->Add(v); });
    }
    for (auto _ : state) {
        // A lambda cannot be compared, so the returned connection is the handle by which this one
        // slot is removed.
        auto c = sig.connect([p = &counters[n]](int v) { p->Add(v); });
        c.disconnect();
    }
}
BENCHMARK(ConnectDisconnectSignals2)->Arg(0)->Arg(10)->Arg(100);

} // namespace

BENCHMARK_MAIN();
