#pragma once

#include "playtest/session.h"

namespace zolvane::playtest {

/// Runs one line of a playtest script, other than `restart`, which needs a new process. Gives what it prints; throws
/// Failure. docs/playtest.md lists the commands.
std::string RunCommand(Session& session, std::string_view line);

/// The line without its comment and the blanks around it.
std::string CommandOf(std::string_view line);

}  // namespace zolvane::playtest
