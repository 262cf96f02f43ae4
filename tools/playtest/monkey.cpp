#include "bag/items/item.h"
#include "playtest/player.h"

namespace zolvane::playtest {
namespace {

// Out of 100 actions.
constexpr int kWildChance = 10;
constexpr int kDragChance = 8;
constexpr int kDoubleChance = 15;
constexpr int kHurryChance = 40;
constexpr float kDeadEndSeconds = 120;

class Prankster {
public:
    explicit Prankster(Session& session) : session(session), draws(Random::Range(0, 1 << 30)) {}

    void Act() {
        if (TextField::IsAnyFocused())
            session.Type(draws.Pick(std::vector<std::string>{"", "7", "-5", "99999999999", "<size=9>Zoë", " "}));
        const std::vector<Pressable> controls = AwaitControls();
        const Pressable control = draws.Pick(controls);
        if (Chance(kWildChance)) {
            session.Tap(AnyPoint());
        } else if (control.object->Get<Item>() && !Chance(kWildChance)) {
            session.Drag(control.point, Chance(kWildChance) ? AnyPoint() : PointInWorld(controls));
        } else if (Chance(kDragChance)) {
            session.Drag(control.point, AnyPoint());
        } else {
            session.Tap(control.point);
            if (Chance(kDoubleChance)) session.Tap(control.point);
        }
        session.Frames(Chance(kHurryChance) ? draws.Range(0, 6) : draws.Range(10, 50));
    }

private:
    bool Chance(int percent) { return draws.Range(0, 100) < percent; }
    Vec2 AnyPoint() { return {draws.Range(0.0f, Screen::Width()), draws.Range(0.0f, Screen::Height())}; }

    /// Near another item or a cell of the bag.
    Vec2 PointInWorld(const std::vector<Pressable>& controls) {
        const auto inWorld =
            Where(controls, [](const Pressable& control) { return !control.object->GetInParents<Canvas>(); });
        return draws.Pick(inWorld).point + draws.InsideUnitCircle() * (kPixelsPerUnit / 2);
    }

    std::vector<Pressable> AwaitControls() {
        constexpr float kGlanceSeconds = 0.25f;
        for (float waited = 0; waited < kDeadEndSeconds; waited += kGlanceSeconds) {
            if (auto controls = Pressables(); !controls.empty()) return controls;
            session.Wait(kGlanceSeconds);
        }
        throw Failure("nothing can be pressed at " + session.State().Dump());
    }

    Session& session;
    RandomGenerator draws;
};

}  // namespace

void Monkey(Session& session, int actions) {
    Prankster prankster(session);
    for (int action = 0; action < actions; ++action) prankster.Act();
}

}  // namespace zolvane::playtest
