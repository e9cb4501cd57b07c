#include "host/gui/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace vorda::gui {

bool InstallPortuguese(QCoreApplication& application)
{
    const QLocale portuguese(QLocale::Portuguese, QLocale::Brazil);
    QLocale::setDefault(portuguese);
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(portuguese, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    // The application owns the translator: it stays as long as the windows it speaks for.
    translator->setParent(&application);
    return QCoreApplication::installTranslator(translator.release());
}

}  // namespace vorda::gui
