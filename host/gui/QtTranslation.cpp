#include "host/gui/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <clocale>
#include <memory>

namespace vorda::gui {

bool InstallPortuguese(QCoreApplication& application)
{
    // The application took the desktop's locale for the C library as well (LC_ALL from LANG): on a
    // Brazilian desktop its numbers print and read with a decimal comma, while the platform's
    // number formats, the SQL it writes and the numbers it reads count on the C library's point.
    // Qt's own numbers follow QLocale.
    std::setlocale(LC_NUMERIC, "C");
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
