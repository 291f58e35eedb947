#pragma once

#include <string>
#include <string_view>

namespace trelvo {

// The hidden word that makes the computer move at once. Only the word's own upper-case letters are
// accepted; the buffer is emptied after every third accepted letter, whether or not they spelled the word.
class CheatWord {
public:
    static constexpr std::string_view word = "ZOT";

    // Feeds one typed character. Returns true when the accepted letters now spell the word.
    bool type(char32_t character);

    const std::string& buffer() const { return buffer_; }

private:
    std::string buffer_; // the letters accepted since it was last emptied
};

} // namespace trelvo
