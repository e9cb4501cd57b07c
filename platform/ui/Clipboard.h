#pragma once
#include <string>

namespace vorda::ui {

// The process's clipboard text ("Copiar informações técnicas" puts the error texts here).
class ClipboardText {
public:
    const std::string& AsText() const { return text_; }
    void SetAsText(std::string text) { text_ = std::move(text); }
    void Clear() { text_.clear(); }

private:
    std::string text_;
};

ClipboardText& Clipboard();

}  // namespace vorda::ui
