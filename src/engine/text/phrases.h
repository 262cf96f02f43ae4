#pragma once

#include <string_view>
#include <vector>

namespace engine {

/// Where the phrases of a text written without spaces (Chinese, Japanese) begin, one flag a character: the places
/// where a line may break in such a text. Words are found in a dictionary; a run of kana that ends a word (a particle,
/// an inflection) stays with it, as do the letters of a word in katakana, a counter after its number and the second
/// half of a compound verb. Characters of other scripts are never flagged. A text in kana is Japanese, and so is any
/// text when `japanese`; a Japanese compound noun stays whole.
std::vector<bool> PhraseStarts(std::u32string_view text, bool japanese);

/// Whether the character belongs to a script written without spaces.
bool IsWrittenWithoutSpaces(char32_t code);

}  // namespace engine
