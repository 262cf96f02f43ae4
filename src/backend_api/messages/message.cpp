/*
 * Cuts one member name at a time off the list that MESSAGE_FIELDS makes, and turns it into its
 * wire name.
 */
#include "backend_api/messages/message.h"

#include <algorithm>
#include <cctype>

namespace nakama::api {

std::string TakeWireName(std::string_view& names) {
    const std::string_view member = names.substr(0, names.find(','));
    // The last name has no comma after it, so the cut is capped at what is left.
    names.remove_prefix(std::min(member.size() + 1, names.size()));

    std::string name;
    bool insideWord = false;
    for (const unsigned char letter : member) {
        if (letter == ' ') continue;
        // In a run of capitals only the first starts a word: `AvatarURL` becomes "avatar_url".
        if (std::isupper(letter) && insideWord) name += '_';
        insideWord = !std::isupper(letter);
        name += static_cast<char>(std::tolower(letter));
    }
    return name;
}

}  // namespace nakama::api
