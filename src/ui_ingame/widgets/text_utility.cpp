/*
 * Expands references in a translation by cutting it at each @ and looking up the key that starts
 * every later piece. Referenced texts are not expanded in turn.
 */
#include "ui_ingame/widgets/text_utility.h"

#include "foundation/services/localization.h"

namespace zolvane {

std::string TextUtility::GetLocalizedTextWithReference(const std::string& locaKey) {
    const std::vector<std::string> pieces = Split(Localization::GetTranslation(locaKey), '@');
    std::string text = pieces.empty() ? "" : pieces.front();
    for (int index = 1; index < Count(pieces); ++index) {
        const std::string& piece = pieces.at(index);
        const char closer = ContainsText(piece, "|") ? '|' : ' ';
        // Without a closer, find gives npos, the largest size_t, and min then makes the whole
        // piece the key.
        const std::size_t keyEnd = std::min(piece.find(closer), piece.size());
        text += Localization::GetTranslation(piece.substr(0, keyEnd)) + Trim(piece.substr(keyEnd), "|");
    }
    return text;
}

}  // namespace zolvane
