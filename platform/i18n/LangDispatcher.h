#pragma once
#include <string>

#include "platform/text/Strings.h"
#include "platform/ui/Component.h"

namespace vorda::i18n {

// The interface language of a library: the languages its texts exist in and the active one
// (1-based, the first being the language the forms were written in).
class LangDispatcher : public ui::Component {
public:
    explicit LangDispatcher(ui::Component* owner);
    static const ui::ClassInfo& StaticInfo();
    const ui::ClassInfo& Info() const override { return StaticInfo(); }

    const text::Strings& LangNames() const { return langNames_; }
    void SetLangNames(text::Strings names) { langNames_ = std::move(names); }
    int ActiveLanguage() const { return activeLanguage_; }
    void SetActiveLanguage(int language);
    // The name of the active language; empty when the number names none of the list.
    std::string ActiveLanguageName() const;

    std::function<void(ui::Component* Sender)> OnChangeLanguage;

private:
    text::Strings langNames_;
    int activeLanguage_ = 1;
};

}  // namespace vorda::i18n
