/*
 * Runs a script of commands against the game without a window and reports failure through the exit
 * status. Main reads the options and builds the starting state, and RunScript feeds the script to
 * a session line by line. A restart command replaces the whole process with a fresh one, which
 * takes its state from an environment variable and goes on reading the same open script. Faults
 * and tallies therefore add up over all the processes of a run.
 */
#include <fcntl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>

#include "engine/platform/settings.h"
#include "playtest/script.h"

namespace zolvane::playtest {
namespace {

/// What a restart hands to the next process, which also inherits the open script.
struct Handover {
    int script = -1;
    int line = 0;
    int faults = 0;
    std::string dataFolder;
    bool folderIsTemporary = false;
    std::string now;
    Tally tally;

    // A field missing from this list would fall back to its default after a restart.
    JSON_FIELDS(script, line, faults, dataFolder, folderIsTemporary, now, tally);
};

// The environment passes through execv, and finding this variable set is how a process knows that
// it continues a run.
constexpr const char* kHandoverVariable = "ZOLVANE_PLAYTEST_HANDOVER";

/// A byte at a time, so that nothing is read ahead and lost in a restart.
std::optional<std::string> ReadLine(int file) {
    std::string line;
    // The character is added after the check, so the newline is never part of the line.
    for (char next = 0; read(file, &next, 1) == 1; line += next) {
        if (next == '\n') return line;
    }
    // A last line without a newline still counts, while an empty line in the middle comes back as
    // an empty string, not as the end.
    return line.empty() ? std::nullopt : std::optional(line);
}

/// The game counts weeks, days and seasons from the clock, and a clock near either end of the calendar would run off
/// it.
void CheckClock(const std::string& now) {
    constexpr int kFirstYear = 1970, kLastYear = 9000;
    const int year = DateTime::Parse(now).Year();
    if (year < kFirstYear || year > kLastYear) {
        throw Failure(Format("--now must fall in the years {0} to {1}", kFirstYear, kLastYear));
    }
}

Handover FirstStart(const std::string& script, const std::string& dataFolder, const std::string& now) {
    // Opened without O_CLOEXEC, so the descriptor and its read position survive execv.
    Handover start{
        .script = script == "-" ? STDIN_FILENO : open(script.c_str(), O_RDONLY), .dataFolder = dataFolder, .now = now};
    if (start.script < 0) throw Failure("cannot read " + script);
    if (dataFolder.empty()) {
        start.dataFolder = (std::filesystem::temp_directory_path() / "zolvane-playtest-XXXXXX").string();
        if (!mkdtemp(start.dataFolder.data())) throw Failure("cannot make a temporary folder");
        // Set only once the folder exists, so that Main removes nothing but a folder made here.
        start.folderIsTemporary = true;
    }
    return start;
}

[[noreturn]] void Restart(Session& session, Handover progress, char** arguments) {
    // Closing comes first, so that faults raised by it are still counted below. execv runs no
    // destructors, so nothing would close the session later.
    session.Close();
    progress.now = Clock::Now().ToIsoString();
    progress.tally = session.tally;
    progress.faults += FaultCount();
    setenv(kHandoverVariable, ToJson(progress).c_str(), 1);
    execv("/proc/self/exe", arguments);
    // Reached only if execv fails, since on success it does not return.
    throw Failure("cannot start again");
}

void RunScript(Options options, Handover& progress, char** arguments) {
    options.dataFolder = progress.dataFolder;
    // Keeps a restarted process from repeating the draws of the first, yet the same script gives
    // the same run: seed 5 after 300 frames becomes 305.
    options.seed += progress.tally.frames;
    if (!progress.now.empty()) options.now = DateTime::Parse(progress.now);
    Session session(options);
    session.tally = progress.tally;

    while (const auto line = ReadLine(progress.script)) {
        // Counted before the command runs, so that errors number lines from 1 and the next process
        // carries on after the restart line.
        ++progress.line;
        try {
            if (CommandOf(*line) == "restart") Restart(session, progress, arguments);
            std::fputs(RunCommand(session, *line).c_str(), stdout);
            // Output still in the buffer would be lost when a restart replaces the process.
            std::fflush(stdout);
        } catch (const std::exception& error) {
            throw Failure(Format("line {0}, \"{1}\": {2}", progress.line, CommandOf(*line), error.what()));
        }
    }
    session.Close();
    if (const int faults = progress.faults + FaultCount())
        throw Failure(Format("{0} faults; the log names them", faults));
}

int Main(int count, char** arguments) {
    Options options;
    std::string script, settingsFile, now, size = "563x1218";
    CLI::App commandLine("Plays Zolvane from a script, without a window.", "zolvane-playtest");
    commandLine.add_option("--data-dir", options.dataFolder,
                           "Where the save lives (default: a fresh temporary folder)");
    commandLine.add_option("--config", settingsFile, "The settings file (default: none)");
    commandLine.add_option("--seed", options.seed, "Of every random draw");
    commandLine.add_option("--now", now, "The device's clock at the start, as in 2026-01-05T12:00:00");
    commandLine.add_option("--language", options.language, "The device's language, as in EN or ZH-CN");
    commandLine.add_option("--wave-log", options.waveLog, "Appends a line of JSON for each story wave to this file");
    commandLine.add_option("--size", size, "Of the screen and of shots")->capture_default_str();
    commandLine.add_option("script", script, "One command to a line; - reads standard input")->required();
    // Returns from Main on --help or a bad argument, before any folder has been made.
    CLI11_PARSE(commandLine, count, arguments);

    Handover progress;
    int status = 0;
    try {
        if (std::sscanf(size.c_str(), "%dx%d", &options.width, &options.height) != 2 || options.width < 1 ||
            options.height < 1) {
            throw Failure("--size is written as 563x1218");
        }
        if (!now.empty()) CheckClock(now);
        if (!settingsFile.empty()) Settings::Get() = Settings::Load(settingsFile);
        const char* handover = std::getenv(kHandoverVariable);
        // A restarted process gets the same arguments again, but the handover takes precedence
        // over the script, folder and clock they name.
        progress = handover ? FromJson<Handover>(handover) : FirstStart(script, options.dataFolder, now);
        RunScript(options, progress, arguments);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zolvane-playtest: %s\n", error.what());
        status = 1;
    }
    // Also reached after a failure. A process that restarts never gets here, so the folder lasts
    // until the final one ends.
    if (progress.folderIsTemporary) std::filesystem::remove_all(progress.dataFolder);
    return status;
}

}  // namespace
}  // namespace zolvane::playtest

int main(int count, char** arguments) {
    return zolvane::playtest::Main(count, arguments);
}
