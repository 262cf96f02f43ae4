#pragma once

#include "foundation/prelude.h"

namespace zolvane {

/// Where analytics events go on the desktop: one line of JSON each, in the data folder. A full file takes the place of
/// the previous one, so the two never hold more than twice the cap.
class AnalyticsFile {
public:
    static constexpr char kName[] = "analytics.jsonl";
    static constexpr char kPreviousName[] = "analytics.previous.jsonl";
    static constexpr std::int64_t kMaxBytes = 1 << 20;

    /// After a failure, which is logged, it writes nothing more: analytics must never get in the way of play.
    void Append(const Json& event);

private:
    bool failed = false;
};

}  // namespace zolvane
