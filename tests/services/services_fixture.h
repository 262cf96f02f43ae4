/*
 * Gives each test an engine on its own data folder and drives it frame by frame, with no real
 * waiting. Taps are fed in as input at the centre of a control, so they take the same path as a
 * player's. Events are gathered from StartServices() on, and the list carries on across a restart.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/settings.h"
#include "foundation/prelude.h"
#include "services/sdk/analytics/analytics_manager.h"
#include "services/sdk/pelmora_runtime.h"
#include "support/temp_folder.h"

namespace zolvane {

/// A running engine on a fresh data folder, with the means to press what the services put on screen.
class ServicesFixture : public testing::Test {
protected:
    static constexpr float kFrame = 1 / 60.0f;

    // The engine goes first, so that faults during its shutdown are counted too. The count, the
    // settings and the clock are global and would otherwise leak into the next test.
    void TearDown() override {
        engine.reset();
        EXPECT_EQ(FaultCount(), 0);
        ResetFaultCount();
        Settings::Get() = {};
        Clock::UseSystemTime();
    }

    void StartServices() {
        // Subscribed before the step, so that the events of the first frame are not missed.
        PelmoraRuntime::Get()->analytics->OnEventTracked.Add([this](const Json& event) { events.push_back(event); });
        Step();
    }

    void Restart() {
        // The old engine has to be gone before the folder is reopened and the new one starts on
        // the same data.
        engine.reset();
        folder.Reopen();
        engine.emplace();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine->Step(kFrame);
    }

    // A part of a frame is cut off, so the wait can end just short of the time asked for.
    void Wait(float seconds) { Step(static_cast<int>(seconds / kFrame)); }

    static bool IsShown(std::string_view screen) { return static_cast<bool>(Scenes::Find(screen)); }

    void Tap(std::string_view screen, std::string_view name) {
        // Gives a screen that was just requested a frame to appear. By then it must be up and hold
        // a control of that name.
        Step();
        const auto control = FindFirst(Scenes::Find(screen)->GetAllInChildren<Control>(),
                                       [&](const auto& candidate) { return candidate->object->name == name; });
        TapAt(control->object->WorldRect().Center());
    }

    void TapAt(Vec2 point) {
        Input::FeedPress(point);
        // The press and the release fall on different frames, and two more let the effects of the
        // click finish.
        Step();
        Input::FeedRelease(point);
        Step(2);
    }

    /// The data of the events of that name so far.
    std::vector<Json> Tracked(std::string_view name) const {
        std::vector<Json> found;
        for (const Json& event : events) {
            if (event["event"].Text() == name) found.push_back(event["data"]);
        }
        return found;
    }

    TempDataFolder folder;
    // Declared after the folder, so it starts once the folder exists and is destroyed before it.
    std::optional<Engine> engine{std::in_place};
    std::vector<Json> events;
};

}  // namespace zolvane
