/*
 * Keeps the number of the active language beside a list of language names, publishes both as
 * properties, and tells one handler when the number changes.
 */
#include "platform/i18n/LangDispatcher.h"

#include "platform/ui/ClassBuilder.h"

namespace vorda::i18n {

const ui::ClassInfo& LangDispatcher::StaticInfo()
{
    static const ui::ClassInfo info =
        ui::ClassBuilder<LangDispatcher>("LangDispatcher", &ui::Component::StaticInfo())
            .Property("LangNames", &LangDispatcher::LangNames, &LangDispatcher::SetLangNames)
            .Property("ActiveLanguage", &LangDispatcher::ActiveLanguage, &LangDispatcher::SetActiveLanguage)
            .Event("OnChangeLanguage", &LangDispatcher::OnChangeLanguage)
            .Build();
    return info;
}

LangDispatcher::LangDispatcher(ui::Component* owner) : ui::Component(owner) {}

void LangDispatcher::SetActiveLanguage(int language)
{
    // Setting the same number again raises no event. The new number is stored first, so a handler
    // that reads ActiveLanguage sees it.
    if (language == activeLanguage_) return;
    activeLanguage_ = language;
    if (OnChangeLanguage) OnChangeLanguage(this);
}

std::string LangDispatcher::ActiveLanguageName() const
{
    // With three names, 3 reads index 2, while 0 and 4 give an empty name.
    if (activeLanguage_ < 1 || static_cast<std::size_t>(activeLanguage_) > langNames_.Count()) return {};
    return langNames_[static_cast<std::size_t>(activeLanguage_ - 1)];
}

}  // namespace vorda::i18n
