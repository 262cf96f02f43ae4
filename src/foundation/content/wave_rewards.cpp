/*
 * Reads the wave rewards text into rows and rejects it unless each row holds enough rewards.
 * Unnamed members land in `extra`, from which the rewards are picked by prefix.
 */
#include "foundation/content/wave_rewards.h"

namespace zolvane {

void RawWaveRewards::Fields(JsonFields& f) {
    f("ID", ID);
    f("Waves", Waves);
    f.Extra(extra);
}

OrderedMap<std::string, int> RawWaveRewards::WavesDict() const {
    OrderedMap<std::string, int> rewards;
    for (const auto& [key, value] : extra) {
        if (key.starts_with("wave_")) rewards.emplace(key, value.AsInt());
    }
    return rewards;
}

Shared<RawWaveRewardsRoot> RawWaveRewardsRoot::Parse(std::string_view text) {
    // Skips a byte order mark and leading blanks. For blank text the search returns npos, which
    // min() turns into the text's length so that substr() doesn't throw.
    const Json document =
        Json::Parse(text.substr(std::min(text.find_first_not_of("\xEF\xBB\xBF \t\r\n"), text.size())));
    const auto root = MakeShared<RawWaveRewardsRoot>();
    if (document.IsArray()) {
        root->Version = "inline-array";
        PopulateFromJsonValue(document, root->Data);
    } else if (!document.IsNull()) {
        PopulateFromJsonValue(document, *root);
    }
    if (root->Data.empty()) throw JsonError("Data vide apres parse");

    // Better found now than in the middle of a run. The start pays, and so does every wave but the last.
    for (const RawWaveRewards& row : root->Data) {
        // A row of 5 waves needs 5 rewards, the start plus four waves; a row of 0 still needs one.
        if (Count(row.WavesDict()) < std::max(row.Waves, 1)) {
            throw JsonError(fmt::format("{} has fewer rewards than its {} waves", row.ID, row.Waves));
        }
    }
    return root;
}

}  // namespace zolvane
