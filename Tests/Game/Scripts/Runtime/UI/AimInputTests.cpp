/*
 * Drives the aim panel and the crosshair through the engine's input queue: a test queues pointer
 * actions, steps one 0.02 s frame and only then reads the results. The fixture subscribes to the
 * panel's four static events and turns each call into a journal entry of the form name@x, so order
 * and position are compared as plain strings. The crosshair test reads the aim object's active
 * flag and local position instead. Subscriptions are keyed by the fixture's address and have to be
 * removed before it is destroyed.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Engine.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Scripts/Runtime/UI/AimInputPanel.h"
#include "Game/Scripts/Runtime/UI/AimUI.h"

using Game::Scripts::Runtime::UI::AimInputPanel;
using Game::Scripts::Runtime::UI::AimUI;

namespace {

// A 1000 x 2000 screen with an overlay canvas covered by the aim panel.
class AimInputTest : public ::testing::Test {
protected:
    AimInputTest() {
        Engine::Platform::Reset();
        Engine::Platform::SetScreenSize({1000, 2000});
        canvas = Engine::SceneObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        panelObject = FullScreen("AimPanel");
        panelObject->AddComponent<Engine::Image>();
        panel = panelObject->AddComponent<AimInputPanel>();
        // The events are static and outlive a single panel. Each handler keeps the address of its
        // event so that Name can tell the four apart.
        for (auto* event : {&AimInputPanel::PointerDown, &AimInputPanel::PointerMove,
                            &AimInputPanel::PointerDrag, &AimInputPanel::PointerUp}) {
            event->Subscribe(this, [this, event](const Engine::PointerEventData& e) {
                // Only x is kept, cut to an integer: a press at (200, 500) becomes "down@200".
                journal.push_back(Name(event) + "@" + std::to_string(static_cast<int>(e.position.x)));
            });
        }
    }
    // The handlers capture the fixture, so leaving them subscribed would let a later test call
    // into a destroyed object. The reset keeps the 1000 x 2000 screen from carrying over.
    ~AimInputTest() override {
        for (auto* event : {&AimInputPanel::PointerDown, &AimInputPanel::PointerMove,
                            &AimInputPanel::PointerDrag, &AimInputPanel::PointerUp}) {
            event->Unsubscribe(this);
        }
        Engine::Platform::Reset();
    }
    static std::string Name(const AimInputPanel::PointerEventCallback* e) {
        return e == &AimInputPanel::PointerDown   ? "down"
               : e == &AimInputPanel::PointerMove ? "move"
               : e == &AimInputPanel::PointerDrag ? "drag"
                                                  : "up";
    }
    // Anchors in opposite corners with a zero size delta give the rectangle exactly the size of
    // its parent, here the canvas, which must already exist.
    Engine::SceneObject* FullScreen(const std::string& name) {
        auto* o = Engine::SceneObject::Create(name, canvas);
        auto* rect = o->AddComponent<Engine::RectTransform>();
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        return o;
    }
    void Frame() { runtime.Step(0.02f); }

    Engine::LogCapture log;
    Engine::Runtime runtime{Engine::RuntimeSettings{}};
    // Bound to a system inside the runtime, so it must be declared after it.
    Engine::InputSystem& input = runtime.System<Engine::InputSystem>();
    Engine::SceneObject* canvas = nullptr;
    Engine::SceneObject* panelObject = nullptr;
    AimInputPanel* panel = nullptr;
    std::vector<std::string> journal;
};

TEST_F(AimInputTest, PointerInputThroughTheQueueBecomesThePanelsEventsDraggingOnlyWhilePressed) {
    EXPECT_EQ(AimInputPanel::Instance(), panel);
    input.MovePointer({100, 500});
    Frame();
    EXPECT_EQ(journal, std::vector<std::string>{"move@100"});
    EXPECT_FALSE(panel->Pressed());

    journal.clear();
    // Press and move share one frame yet stay separate and in order. The move to 300 arrives while
    // pressed and yields both "move" and "drag"; the one to 450 follows the release and yields
    // only "move".
    input.PressPointer({200, 500});
    input.MovePointer({300, 500});
    Frame();
    EXPECT_TRUE(panel->Pressed());
    input.ReleasePointer({400, 500});
    input.MovePointer({450, 500});
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"down@200", "move@300", "drag@300", "up@400", "move@450"}));
    EXPECT_FALSE(panel->Pressed());
}

TEST_F(AimInputTest, ASecondLivePanelIsRefusedAndTheFirstStaysInCharge) {
    // The refusal is logged as an exception and does not escape AddComponent, which still returns
    // the component.
    auto* second = FullScreen("Second")->AddComponent<AimInputPanel>();
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "Only one AimInputPanel"));
    EXPECT_EQ(AimInputPanel::Instance(), panel);
    ASSERT_NE(second, nullptr);

    // Once the first is gone a new one may take its place.
    Engine::Destroy(panelObject);
    // The instance is read after a frame, once the destruction has taken effect.
    Frame();
    EXPECT_EQ(AimInputPanel::Instance(), nullptr);
    auto* third = FullScreen("Third")->AddComponent<AimInputPanel>();
    EXPECT_EQ(AimInputPanel::Instance(), third);
}

TEST_F(AimInputTest, AFailingUpListenerStillEndsThePress) {
    // The address of the log serves merely as a second key, so this listener can be removed
    // without touching the fixture's own.
    AimInputPanel::PointerUp.Subscribe(&log, [](const Engine::PointerEventData&) {
        throw Engine::InvalidOperationError("listener failed");
    });
    input.Click({200, 500});
    Frame();
    AimInputPanel::PointerUp.Unsubscribe(&log);
    EXPECT_FALSE(panel->Pressed());
    journal.clear();
    input.MovePointer({250, 500});
    Frame();
    // A press that had survived the exception would add "drag@250" here.
    EXPECT_EQ(journal, std::vector<std::string>{"move@250"});
}

TEST_F(AimInputTest, TheCrosshairShowsUnderTheFingerOnlyWhileItIsDown) {
    auto* aimObject = Engine::SceneObject::Create("Aim", FullScreen("AimRoot"));
    aimObject->AddComponent<Engine::RectTransform>();
    auto* aimImage = aimObject->AddComponent<Engine::Image>();
    // Keeps the image, which lies over the panel, from catching the pointer itself.
    aimImage->SetRaycastTarget(false);
    auto* ui = canvas->AddComponent<AimUI>();
    // Disabled while the image is assigned, so that enabling runs with the reference in place and
    // hides the crosshair.
    ui->SetEnabled(false);
    ui->Aim().Reset(aimImage);
    ui->SetEnabled(true);
    EXPECT_FALSE(aimObject->ActiveSelf());

    // The parent rectangle fills the screen with its pivot at the centre (500, 1000).
    input.PressPointer({600, 1200});
    Frame();
    EXPECT_TRUE(aimObject->ActiveSelf());
    // Screen point minus pivot: 600 - 500 = 100 and 1200 - 1000 = 200.
    EXPECT_EQ(aimObject->GetTransform().LocalPosition(), Engine::Vector3(100, 200, 0));
    input.MovePointer({300, 900});
    Frame();
    EXPECT_EQ(aimObject->GetTransform().LocalPosition(), Engine::Vector3(-200, -100, 0));
    input.ReleasePointer({300, 900});
    Frame();
    EXPECT_FALSE(aimObject->ActiveSelf());

    // Switched off it no longer follows the panel.
    ui->SetEnabled(false);
    input.PressPointer({600, 1200});
    Frame();
    EXPECT_FALSE(aimObject->ActiveSelf());
}

} // namespace
