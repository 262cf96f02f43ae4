/*
 * Builds one instance of each debugger page, logs their titles and returns them sorted; a new page
 * has to be added to the list here to appear in the result.
 */
#include "debug/pages/game_pages.h"
#include "debug/pages/ostrel_pages.h"

namespace zolvane {

std::vector<Shared<CustomDebugger>> DebugCustomUtility::GetAllCustomDebugger() {
    // A list, because the linker would drop a page that only registered itself.
    std::vector<Shared<CustomDebugger>> pages = {
        MakeShared<DebuggerGameplayUpgrades>(), MakeShared<GameProgressCustomDebugger>(),
        MakeShared<GearCustomDebugger>(),       MakeShared<OpenCheatsMenuCustomDebugger>(),
        MakeShared<OstrelDebuggerScreen>(),     MakeShared<OstrelContextSDKDebuggerScreen>(),
    };
    for (const Shared<CustomDebugger>& page : pages)
        Log::Info("[DebugCustomUtility] CustomDebugger '{}' found", page->GetTitle());
    // The pair compares the order index first, and the title only breaks ties: at equal indices
    // "Game Progress" comes before "Gear".
    std::ranges::sort(pages, {}, [](const auto& page) { return std::pair(page->GetOrderIndex(), page->GetTitle()); });
    return pages;
}

}  // namespace zolvane
