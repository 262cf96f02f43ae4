/*
 * Joins a translated word and a number with a space, word first.
 */
#include "ui_ingame/pvp/pvp_texts.h"

#include "foundation/services/localization.h"

namespace zolvane {

std::string Numbered(std::string_view key, int number) {
    return Localization::GetTranslation(key) + " " + ToText(number);
}

}  // namespace zolvane
