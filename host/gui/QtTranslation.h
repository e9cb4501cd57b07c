#pragma once

class QCoreApplication;

namespace vorda::gui {

// Qt's own texts in the forms' language: the Brazilian Portuguese translation of Qt's base
// library (message box buttons, the file dialog, context menus; Debian ships it in
// qt6-translations-l10n) and the pt_BR locale (month and day names, weeks from Sunday). Installed
// once, before the first window, once the application is made; false when the translation is not
// installed, which leaves Qt's texts in English. The C library's numbers go back to the C locale's,
// which the application's making set to the desktop's.
bool InstallPortuguese(QCoreApplication& application);

}  // namespace vorda::gui
