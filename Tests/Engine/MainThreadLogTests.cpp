/*
 * Checks how log messages reach listeners on the main thread: in order, one at a time, and not
 * after a listener is removed. The fixture's listener stores each text and then calls a hook that
 * a test may set to react to the message. Messages from other threads wait until the main thread
 * logs or a runtime steps. A last, separate test covers the memory figures.
 */
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/MainThreadLog.h"
#include "Engine/Engine.h"
#include "Engine/Platform/MemoryStats.h"

namespace {

// Listens on the main thread for the length of a test; the engine's own stderr sink is muted.
class MainThreadLogTest : public ::testing::Test {
public:
    MainThreadLogTest() {
        // The thread running the test becomes the main thread, which later checks compare with the
        // thread that delivers.
        Engine::MainThreadLog::SetMainThread();
        token = Engine::MainThreadLog::AddListener([this](const Engine::LogMessage& m) {
            received.push_back(m.message);
            if (onMessage) {
                onMessage(m);
            }
        });
    }
    // The listener captures this, so it must be removed before the fixture's members are
    // destroyed. A test that swaps the listener has to store the new id in token.
    ~MainThreadLogTest() override { Engine::MainThreadLog::RemoveListener(token); }

    Engine::LogCapture mute;
    std::vector<std::string> received;
    std::function<void(const Engine::LogMessage&)> onMessage;
    std::uint64_t token = 0;
};

TEST_F(MainThreadLogTest, AMessageLoggedWhileOneIsHandledComesAfterItNotInsideIt) {
    int depth = 0;
    int deepest = 0;
    onMessage = [&](const Engine::LogMessage& m) {
        ++depth;
        deepest = std::max(deepest, depth);
        // A handler that logs, as a refresh of a log view may: unbounded if delivered inside.
        if (m.message.size() < 4) {
            // Sizes 1, 2 and 3 log again and size 4 stops, so "a" leads to four messages.
            Engine::Log::Info(m.message + "+");
        }
        --depth;
    };
    Engine::Log::Info("a");
    EXPECT_EQ(received, (std::vector<std::string>{"a", "a+", "a++", "a+++"}));
    // The order above would be the same with nested delivery, since the text is stored before the
    // hook runs. Only the depth tells the two apart.
    EXPECT_EQ(deepest, 1);
}

TEST_F(MainThreadLogTest, OtherThreadsMessagesArriveOnTheMainThreadInOrder) {
    const std::thread::id main = std::this_thread::get_id();
    std::vector<std::thread::id> threads;
    onMessage = [&](const Engine::LogMessage&) { threads.push_back(std::this_thread::get_id()); };
    std::thread worker([] {
        Engine::Log::Warning("w1");
        Engine::Log::Warning("w2");
    });
    // Joining first ensures that both warnings have been logged before the queue is examined.
    worker.join();
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(Engine::MainThreadLog::PendingCount(), 2u);
    // The next main-thread message comes after what waited.
    Engine::Log::Info("m");
    EXPECT_EQ(received, (std::vector<std::string>{"w1", "w2", "m"}));
    for (auto id : threads) {
        EXPECT_EQ(id, main);
    }

    // Without a main-thread write, the next frame delivers them.
    Engine::Runtime runtime;
    Engine::MainThreadLog::RemoveListener(token);
    // The new id replaces the old one in token, so the destructor removes this listener.
    token = Engine::MainThreadLog::AddListener(
        [this](const Engine::LogMessage& m) { received.push_back(m.message); });
    received.clear();
    // The thread is joined at once and the main thread logs nothing afterwards, which leaves
    // delivery to Step.
    std::thread([] { Engine::Log::Error("late"); }).join();
    EXPECT_TRUE(received.empty());
    runtime.Step(1.0f / 60.0f);
    EXPECT_EQ(received, (std::vector<std::string>{"late"}));
}

TEST_F(MainThreadLogTest, ARemovedListenerHearsNothingMore) {
    std::vector<std::string> second;
    std::uint64_t other = 0;
    // The fixture's listener was added first, so it hears "x" first and removes the other during
    // that same delivery. The second listener must therefore miss even "x". The hook captures
    // other by reference because the id is assigned later, and on "y" it removes the same id
    // again.
    onMessage = [&](const Engine::LogMessage&) { Engine::MainThreadLog::RemoveListener(other); };
    other =
        Engine::MainThreadLog::AddListener([&](const Engine::LogMessage& m) { second.push_back(m.message); });
    Engine::Log::Info("x");
    Engine::Log::Info("y");
    EXPECT_EQ(received, (std::vector<std::string>{"x", "y"}));
    EXPECT_TRUE(second.empty());
}

TEST(MemoryStatsTest, FiguresAreSetAndCallsCounted) {
    // The figures are static and shared by the whole process, so they are reset before and after
    // to keep tests independent.
    Engine::MemoryStats::Reset();
    EXPECT_EQ(Engine::MemoryStats::TotalReservedMemory(), 0);
    Engine::MemoryStats::SetReservedAndAllocated(5767168, 1048576);
    Engine::MemoryStats::SetManagedHeap(4 << 20, 3 << 20);
    Engine::MemoryStats::Collect();
    auto op = Engine::MemoryStats::UnloadUnusedAssets();
    // The operation is already done on return, with no frame run.
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(Engine::MemoryStats::TotalReservedMemory(), 5767168);
    EXPECT_EQ(Engine::MemoryStats::TotalAllocatedMemory(), 1048576);
    EXPECT_EQ(Engine::MemoryStats::ManagedUsedSize(), 3 << 20);
    EXPECT_EQ(Engine::MemoryStats::CollectCount(), 1);
    EXPECT_EQ(Engine::MemoryStats::UnloadUnusedCount(), 1);
    Engine::MemoryStats::Reset();
}

} // namespace
