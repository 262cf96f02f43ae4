#pragma once

#include "foundation/prelude.h"

namespace zolvane::playtest {

struct Tally;

/// A line of JSON for each wave of a story run, written when the wave ends: where it was, the hero's life at its start,
/// its end and its lowest, the life that hits took, and how long it lasted. The file is appended to, so that it
/// follows a script across restarts.
class WaveLog {
public:
    explicit WaveLog(const std::string& file);
    ~WaveLog();

    /// After every frame.
    void Observe(const Tally& tally);

private:
    struct Wave;
    void Close(bool cleared, const Tally& tally);

    std::FILE* out = nullptr;
    std::unique_ptr<Wave> open;
};

}  // namespace zolvane::playtest
