#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Component.h"

namespace vorda::i18n {

// The texts of the grid components in another language, from a translation file of sections:
//
//   [Português (Brasil)]
//   scxGridGroupByBoxCaption=Arraste aqui o título de uma coluna para agrupar
//
// The file is Windows-1252 text (UTF-8 is accepted too). Language 0 is the components' built-in
// texts; language n is the file's n-th section.
class Localizer : public ui::Component {
public:
    explicit Localizer(ui::Component* owner);
    static const ui::ClassInfo& StaticInfo();
    const ui::ClassInfo& Info() const override { return StaticInfo(); }

    const std::string& FileName() const { return fileName_; }
    void SetFileName(std::string fileName) { fileName_ = std::move(fileName); }
    int LanguageIndex() const { return languageIndex_; }
    void SetLanguageIndex(int index) { languageIndex_ = index; }
    bool Active() const { return active_; }
    // Activating reads the file; a file that cannot be read raises and leaves the localizer
    // inactive.
    void SetActive(bool active);

    // The section names of the file read, in order.
    std::vector<std::string> Languages() const;
    // The text of that name in the active language; `builtIn` while inactive, at language 0, or
    // when the language has no such text.
    std::string Translate(std::string_view name, std::string_view builtIn) const;

private:
    struct Section {
        std::string language;
        std::map<std::string, std::string> texts;
    };
    std::string fileName_;
    int languageIndex_ = 0;
    bool active_ = false;
    std::vector<Section> sections_;
};

}  // namespace vorda::i18n
