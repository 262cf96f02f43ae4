#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string_view>
#include <thread>

#include "bag/grid/bag.h"
#include "bag/grid/bag_slot.h"
#include "bag/items/item.h"
#include "bag/run_context.h"
#include "battle/fighters/enemy.h"
#include "battle/fighters/hero.h"
#include "battle/run/game_manager.h"
#include "battle/the.h"
#include "battle/waves/battle_manager.h"
#include "engine/platform/gl_surface.h"
#include "engine/render/gpu.h"
#include "engine/render/renderer.h"
#include "foundation/boot/r.h"
#include "foundation/content/game_settings.h"
#include "foundation/content/items_settings.h"
#include "playtest/player.h"

// Measures the real game. The last line that it prints is one JSON object with every figure.
//
// "--phase NAME" (repeatable) measures only the phases named, after whatever they need to start from: start, sim,
// scenes, crowd30, crowd300, drawn. Frames of a crowd that is full pass through Benchmark::TimedFrame alone, so that
//     valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*Benchmark::TimedFrame*' \
//         build/zolvane-bench --phase crowd300
// counts the instructions of exactly kTimedFrames frames of 300 enemies.

namespace zolvane::playtest {
namespace {

using Stopwatch = std::chrono::steady_clock;

const Stopwatch::time_point processStart = Stopwatch::now();

constexpr int kWidth = 563;
constexpr int kHeight = 1218;
constexpr float kDensity = kHeight / Screen::kHeight;
constexpr int kTimedFrames = 1200;
constexpr int kDrawnFrames = 200;
/// Far enough into the game for every page of the menu to be built and filled.
constexpr int kLevel = 14;

double MillisecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

double Milliseconds(const Action& action) {
    const auto start = Stopwatch::now();
    action();
    return MillisecondsSince(start);
}

double Mean(const std::vector<double>& samples) {
    return std::reduce(samples.begin(), samples.end()) / Count(samples);
}

double Percentile(std::vector<double> samples, int percent) {
    std::ranges::sort(samples);
    return samples.at((samples.size() - 1) * percent / 100);
}

constexpr std::array kPhases{"start", "sim", "scenes", "crowd30", "crowd300", "drawn"};

class Benchmark {
public:
    /// Measures the `phases` named, or every one if there are none.
    Benchmark(const std::string& dataFolder, std::set<std::string_view> phases)
        : session({.dataFolder = dataFolder}), phases(std::move(phases)) {}

    Json Run() {
        // Everything is drawn into one buffer, as it would be into a window.
        gpu.Capture(kWidth, kHeight, [this] {
            MeasureStart();
            if (Wants("sim")) MeasureSimulation();
            session.SetLevel(kLevel);
            if (Wants("scenes")) MeasureSceneChanges();
            if (Wants("crowd30") || Wants("crowd300") || Wants("drawn")) MeasureBattle();
        });
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        Report("rss_mb", static_cast<double>(usage.ru_maxrss) / 1024, "most resident memory, with the GL context");
        Report("faults", FaultCount(), "faults");
        return figures;
    }

private:
    bool Wants(std::string_view phase) const { return phases.empty() || phases.contains(phase); }

    void Report(const char* key, double value, const char* meaning) {
        std::printf("%-20s %10.3f  %s\n", key, value, meaning);
        figures.Set(key, std::round(value * 1000) / 1000);
    }

    void Draw() {
        renderer.DrawFrame(gpu, kWidth, kHeight);
        gpu.Finish();
    }

    /// Paced and drawn as in the window; a frame that comes late is made up for, as the window's longer step would.
    void MeasureStart() {
        const auto begun = Stopwatch::now();
        for (int frames = 0; !session.CanPress("Start"); Draw()) {
            std::this_thread::sleep_until(
                begun + std::chrono::duration<float>(Session::kFrame * static_cast<float>(frames + 1)));
            const int due = FloorToInt(MillisecondsSince(begun) / 1000 / Session::kFrame);
            session.Frames(due - std::exchange(frames, due));
        }
        if (Wants("start"))
            Report("start_s", MillisecondsSince(processStart) / 1000, "seconds to the first playable frame");
    }

    void MeasureSimulation() {
        const int before = session.tally.frames;
        const double taken = Milliseconds([this] { Play(session, 3); });
        Report("sim_speed", (session.tally.frames - before) * Session::kFrame * 1000 / taken,
               "times real time, undrawn");
    }

    void MeasureSceneChanges() {
        std::vector<double> changes;
        for (int round = 0; round < 5; ++round) {
            for (const auto load : {&R::LoadNextLevel, &R::LoadMainMenu}) {
                // From the request to the new scene's first drawn frame, over every frame that the change takes.
                const Ref<R> leaving = R::get;
                double change = Milliseconds([&] { ((*leaving).*load)(); });
                while (leaving) change += Milliseconds([this] { session.Frames(1); });
                changes.push_back(change + Milliseconds([this] { Draw(); }));
                session.Wait(1);
            }
        }
        // A player meets the first change into each scene, whose pictures are drawn for the first time, so it counts.
        Report("scene_load_ms", Percentile(changes, 100), "the slowest scene change with its first drawn frame");
        Report("scene_load_ms_median", Percentile(changes, 50), "the median of those changes");
    }

    void StageBattle() {
        R::get->LoadNextLevel();
        session.Wait(1);
        The::Game()->StartGame();
        session.Wait(5);
        // The run opens on its boosters and a chest of loot, which a player passes before the fight.
        for (const std::string_view step : {"BoostersScreen/Continue", "Chest"}) {
            if (!session.CanPress(step)) continue;
            session.Tap(step);
            session.Wait(2);
        }
        FillBag();
        Hero::heroDoesNotGetHit = true;
        The::Game()->StartBattle();
        session.Wait(3);
    }

    /// With one-cell weapons, which makes the most throws.
    void FillBag() {
        const auto weapons = Where(R::get->GS->itemsSettings->itemPrefabs, [](const Ref<Item>& item) {
            return Count(item->listSlots) == 1 && item->CheckIfWeapon();
        });
        const Ref<Bag> bag = run::PlayerBag();
        for (const Ref<Item>& item : CopyOf(bag->currentItems)) {
            bag->RemoveItem(item, true);
            item->object->Destroy();
        }
        int next = 0;
        for (const Ref<BagSlot>& cell : Where(bag->AllSlots(), [](const Ref<BagSlot>& slot) { return slot->active; })) {
            const Ref<Item> item = Clone(weapons.at(next++ % weapons.size())->TopLevel(), bag->itemsCont);
            item->object->SetPosition(cell->object->Position());
            item->currentZone = ItemZoneType::Bag;
            item->Init(bag->heroSource, false);
            item->InitStartingItem(true);
        }
        session.Frames(3);
    }

    /// Those that die are replaced, one a frame, so that some are always walking while others attack and fall.
    void Reinforce(int crowd) {
        if (Count(The::Battle()->enemies) >= crowd) return;
        constexpr std::array kKinds{"Slime", "Bat", "Zombie"};
        The::Battle()->SpawnEnemy(R::get->GS->GetEnemyPrefabFromID(Random::Pick(kKinds)))->StartGame();
    }

    void Frame(int crowd) {
        Reinforce(crowd);
        session.Frames(1);
        drawCalls = std::max(drawCalls, Count(renderer.Build(kDensity).Batches()));
    }

    /// A frame of a full crowd; a function of its own, so that a profiler can tell these frames from the others.
    [[gnu::noinline]] double TimedFrame(int crowd) {
        return Milliseconds([&] { Frame(crowd); });
    }

    /// Until the crowd is full, and then as many frames as are timed; those where it falls short are not counted.
    std::vector<double> TimeFrames(int crowd, bool timed) {
        std::vector<double> frames;
        while (Count(frames) < kTimedFrames) {
            if (Count(The::Battle()->enemies) < crowd - 1) {
                Frame(crowd);
            } else if (!timed) {
                return frames;
            } else {
                frames.push_back(TimedFrame(crowd));
            }
        }
        return frames;
    }

    void MeasureBattle() {
        StageBattle();
        const std::vector<double> few = TimeFrames(30, Wants("crowd30"));
        if (!few.empty()) Report("frame_ms_mean_30", Mean(few), "update and draw list with 30 enemies, mean");
        const std::vector<double> many = TimeFrames(300, Wants("crowd300"));
        if (!many.empty()) {
            Report("frame_ms_mean_300", Mean(many), "update and draw list with 300 enemies, mean");
            Report("frame_ms_p99_300", Percentile(many, 99), "the same, 99th percentile");
        }
        if (!few.empty() && !many.empty()) {
            Report("growth_30_to_300", Mean(many) / Mean(few), "that mean over the mean with 30");
        }
        if (!few.empty() || !many.empty()) Report("draw_calls", drawCalls, "the most in any of those frames");
        if (!Wants("drawn")) return;

        double whole = 0;
        double bare = 0;
        for (int frame = 0; frame < kDrawnFrames; ++frame) {
            whole += Milliseconds([this] {
                Reinforce(300);
                session.Frames(1);
                Draw();
            });
            DrawList& quads = renderer.Build(kDensity);
            bare += Milliseconds([&] {
                gpu.Clear(kBlack);
                gpu.Draw(quads, Renderer::ViewportIn(kWidth, kHeight));
                gpu.Finish();
            });
        }
        Report("drawn_frame_ms", whole / kDrawnFrames, "a whole drawn frame with 300 enemies, mean");
        Report("frame_vs_bare", whole / bare, "that over only drawing the same quads");
    }

    GlSurface surface;
    Gpu gpu;
    Renderer renderer;
    Session session;
    std::set<std::string_view> phases;
    Json figures = Json::Object();
    int drawCalls = 0;
};

}  // namespace
}  // namespace zolvane::playtest

int main(int argc, char** argv) {
    using namespace zolvane;
    std::set<std::string_view> phases;
    for (int at = 1; at < argc; ++at) {
        const std::string_view phase = at + 1 < argc && std::string_view(argv[at]) == "--phase" ? argv[++at] : "";
        if (std::ranges::find(playtest::kPhases, phase) == playtest::kPhases.end()) {
            std::fprintf(stderr, "usage: %s [--phase start|sim|scenes|crowd30|crowd300|drawn]...\n", argv[0]);
            return 2;
        }
        phases.insert(phase);
    }
    Log::SetMinimumLevel(LogLevel::Error);
    std::string folder = (std::filesystem::temp_directory_path() / "zolvane-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) return 1;
    Guard("the benchmark", [&] { std::puts(playtest::Benchmark(folder, phases).Run().Dump().c_str()); });
    std::filesystem::remove_all(folder);
    return FaultCount() == 0 ? 0 : 1;
}
