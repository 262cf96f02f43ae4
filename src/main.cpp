/*
 * Runs the game from the command line: main reads the options and starts the log, then Play brings
 * up the settings, the window, the application and the audio, and stays in the window's loop until
 * it ends. Errors thrown on the way reach main, which prints them and returns 1.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/device.h"
#include "engine/platform/log_files.h"
#include "engine/platform/settings.h"
#include "engine/platform/window.h"
#include "scenes/application.h"

namespace {

using namespace engine;

// The terminal shows what a player should read; the whole log of the last few runs is kept in files.
constexpr int LogFilesKept = 5;

void Play(const std::string& dataFolder, const std::string& settingsFile) {
    // The settings come first, so that they are in place before anything else in Play is created.
    Settings::Get() = Settings::Load(settingsFile);
    Window window("Zolvane");
    window.SetIcon("icons/bag");
    // Declared after the window, so it is destroyed before it.
    zolvane::Application game(dataFolder.empty() ? DataFolder::DefaultPath() : dataFolder);
    Audio::Open();
    window.Run(game.Loop());
    // The result is kept until the audio is closed, since throwing at once would skip
    // Audio::Close.
    const bool saved = game.Close();
    Audio::Close();
    if (!saved) throw std::runtime_error("the latest progress could not be written to the data folder");
}

}  // namespace

int main(int argc, char** argv) {
    std::string dataFolder;
    std::string settingsFile;
    CLI::App commandLine("Zolvane: pack your bag, and let it fight.", "zolvane");
    commandLine.add_option("--data-dir", dataFolder, "Where the save lives (default: $XDG_DATA_HOME/zolvane)")
        ->type_name("DIR");
    commandLine.add_option("--config", settingsFile, "The settings (default: $XDG_CONFIG_HOME/zolvane/settings.json)")
        ->type_name("FILE");
    commandLine.set_version_flag("--version", "Zolvane " + Device::AppVersion());
    // On --help, --version or a bad option this macro returns from main, before any log file is
    // started.
    CLI11_PARSE(commandLine, argc, argv);

    Log::SetMinimumLevel(LogLevel::Warning);
    LogFiles::Start(LogFiles::DefaultFolder(), LogFilesKept);
    try {
        Play(dataFolder, settingsFile);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zolvane: %s\n", error.what());
        return 1;
    }
}
