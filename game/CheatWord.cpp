/*
 * Matches typed letters in blocks of three, not as a sliding window.
 */
#include "CheatWord.h"

#include <algorithm>

namespace trelvo {

bool CheatWord::type(char32_t character) {
    const bool isWordLetter =
        std::ranges::any_of(word, [character](char c) { return char32_t(c) == character; });
    if (!isWordLetter)
        return false;
    buffer_.push_back(static_cast<char>(character));
    const bool spelled = buffer_ == word;
    // ZZOT does not match: ZZO fills and empties the buffer, so T starts the next block.
    if (buffer_.size() == word.size())
        buffer_.clear();
    return spelled;
}

} // namespace trelvo
