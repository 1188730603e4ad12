#pragma once
// The system clipboard for plain text. With SDL video up the text goes to
// the desktop's clipboard too; without it (headless runs, tests) it is only
// kept here.
#include <string>

namespace rt {

class clipboard {
public:
    // Empties the clipboard, then puts the text on it, so no earlier
    // content (or richer format) survives beside it.
    void put_text(const std::string& in_text);
    void clear();
    // The text last put here.
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

}  // namespace rt
