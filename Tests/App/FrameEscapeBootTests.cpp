// An exception thrown anywhere in a frame of the shipped game: hooks and routines keep the error
// rule (logged, the frame goes on); what escapes the frame ends the run through its shutdown. Either
// way the closing save is written.
#include <filesystem>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>

#include "BootSupport.h"
#include "Engine/Engine.h"
#include "Support/TempStorage.h"

namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::HasSubstr;

class ThrowingHook : public Engine::Component {
public:
    void OnUpdate() override { throw std::runtime_error("thrown by a hook"); }
};
ENGINE_REFLECT(ThrowingHook) {
    type.Name("Tests.App.ThrowingHook").Base<Engine::Component>();
}

class ThrowingRoutine : public Engine::Component {
public:
    void OnStart() override { StartRoutine(Throw()); }

private:
    static Engine::Routine Throw() {
        co_await Engine::Wait::NextFrame();
        throw std::runtime_error("thrown by a routine");
    }
};
ENGINE_REFLECT(ThrowingRoutine) {
    type.Name("Tests.App.ThrowingRoutine").Base<Engine::Component>();
}

struct Place {
    const char* name;
    // Sets the thrower up once the level plays.
    std::function<void()> arrange;
    // The program's own work after each frame (an autoplay).
    std::function<void()> program;
    const char* logged;
    bool escapes;
};

void PrintTo(const Place& place, std::ostream* os) {
    *os << place.name;
}

class FrameEscapeTest : public ::testing::TestWithParam<Place> {
protected:
    Engine::LogCapture log;
    TestSupport::TempStorage storage{"escape"};
};

TEST_P(FrameEscapeTest, IsLoggedWithItsTypeAndTheClosingSaveIsWritten) {
    const Place& place = GetParam();
    const fs::path saves = storage.path / "saves" / "save";
    {
        Engine::Runtime runtime(BootSupport::Settings());
        ASSERT_TRUE(runtime.Boot());
        ASSERT_TRUE(BootSupport::RunUntilLevel(runtime));
        // What the start wrote goes, so only the closing save can bring it back.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(saves, ec)) {
            fs::remove(entry.path());
        }
        place.arrange();
        int frames = 0;
        for (; frames < 10 && !runtime.QuitRequested(); ++frames) {
            runtime.RunFrame([&] {
                runtime.Step(1.0f / 60.0f);
                place.program();
            });
        }
        EXPECT_EQ(runtime.FrameEscaped(), place.escapes);
        EXPECT_EQ(frames, place.escapes ? 1 : 10) << "only what escapes the frame ends the run";
        runtime.Shutdown();
    }
    EXPECT_THAT(log.Texts(Engine::LogType::Exception),
                Contains(AllOf(HasSubstr(place.logged), HasSubstr("thrown by"))));
    for (const char* save :
         {"STATIC_CONTAINER.save", "LEVEL_PROGRESS.save", "ITEMS.save", "INVENTORY.save"}) {
        EXPECT_TRUE(fs::is_regular_file(saves / save)) << save;
    }
}

const Place Places[] = {
    {"Hook", [] { Engine::SceneObject::Create("thrower")->AddComponent<ThrowingHook>(); }, [] {},
     "thrown by a hook", false},
    {"Routine", [] { Engine::SceneObject::Create("thrower")->AddComponent<ThrowingRoutine>(); }, [] {},
     "thrown by a routine", false},
    {"Program", [] {}, [] { throw Engine::InvalidOperationError("thrown by the autoplay"); },
     "Engine.InvalidOperationError escaped frame", true},
};

INSTANTIATE_TEST_SUITE_P(Places, FrameEscapeTest, ::testing::ValuesIn(Places),
                         [](const ::testing::TestParamInfo<Place>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
