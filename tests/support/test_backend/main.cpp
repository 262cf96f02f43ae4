// Runs the test backend by hand, to try the game's cloud save against it.

#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "support/test_backend/test_backend.h"

// Turns the command line into a single fault without a count, which therefore lasts until the
// process is ended by a signal. Since all the misbehaviour is in that one fault, `--only` narrows
// the delay, the answers and the drop together.
int main(int argc, char** argv) {
    test_backend::Options options{.port = 7350};
    test_backend::Fault fault;
    int delayMilliseconds = 0;
    bool refuse = false;
    bool garbage = false;

    CLI::App app{"A game backend for tests, on the loopback interface. It forgets everything when it ends."};
    app.add_option("--port", options.port, "The port; 0 takes a free one")->capture_default_str();
    app.add_option("--server-key", options.serverKey, "The key that sign-ins must give")->capture_default_str();
    app.add_option("--delay", delayMilliseconds, "Milliseconds to wait before each answer");
    app.add_flag("--refuse", refuse, "Answer that the service is unavailable");
    app.add_flag("--garbage", garbage, "Answer with something that is no JSON");
    app.add_flag("--drop", fault.dropAnswer, "Carry requests out, but break the connection");
    app.add_option("--only", fault.path, "Misbehave only on paths that start with this");
    CLI11_PARSE(app, argc, argv);

    fault.delay = std::chrono::milliseconds(delayMilliseconds);
    // Garbage comes second and so wins over a refusal. With either, requests are not carried out,
    // even if `--drop` is given too.
    if (refuse) fault.answer = test_backend::Refusal(503, 14, "Unavailable.");
    if (garbage) fault.answer = test_backend::Garbage();

    try {
        test_backend::Server server(options);
        // Without options this fault has no delay, answer or drop, and requests are served as
        // usual.
        server.AddFault(fault);
        fmt::print("Listening on 127.0.0.1:{}\n", server.Port());
        // Output to a pipe is buffered, so a script that waits for the port would not see it while
        // the process pauses.
        std::fflush(stdout);
        pause();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
