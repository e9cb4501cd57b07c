/*
 * Starts the graphical host: checks the single argument, the file and the display, then builds the
 * Qt application, the session and the window and stays in the event loop. Wrong usage gives 2, a
 * missing file or display 1, and otherwise the event loop's own code is returned. vorda_gui_run is
 * the C-linkage entry that passes its caller's arguments on to GuiCommand.
 */
#include "host/gui/GuiCommand.h"

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <type_traits>

#include "host/HostSession.h"
#include "host/gui/HostWindow.h"
#include "host/gui/QtTranslation.h"
#include "host/gui/QtUser.h"

namespace vorda::gui {

int GuiCommand(std::span<const std::string> args, host::CommandOutput& output)
{
    if (args.size() != 1) {
        output.err << "usage: vorda-host gui FILE\n";
        return 2;
    }
    if (!std::filesystem::exists(args[0])) {
        output.err << "vorda-host gui: " << host::NoHostDatabase(args[0]) << "\n";
        return 1;
    }
    // Without a display Qt would abort the process: say what is missing instead.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) {
        output.err << "vorda-host gui: no display (set DISPLAY or WAYLAND_DISPLAY, or QT_QPA_PLATFORM=offscreen)\n";
        return 1;
    }
    // QApplication keeps references to argc and argv, so both must live at least as long as it
    // does.
    static int argc = 1;
    static char name[] = "vorda-host";
    static char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName("vorda-host");
    if (!InstallPortuguese(application))
        output.err << "vorda-host gui: Qt's own texts stay in English: its Portuguese translation is not installed "
                      "(the Debian package qt6-translations-l10n)\n";
    // Destruction runs backwards through these declarations: the window, whose destructor still
    // calls the plug-ins, goes before the session and the installed user.
    QtUser user;
    user.SetDatabaseFile(args[0]);
    ui::ScopedUser installed(user);
    host::HostSession session(args[0]);
    HostWindow window(session, args[0]);
    window.show();
    return QApplication::exec();
}

}  // namespace vorda::gui

extern "C" __attribute__((visibility("default"))) int vorda_gui_run(const std::string* args, std::size_t count,
                                                                    vorda::host::CommandOutput* output)
{
    static_assert(std::is_same_v<decltype(vorda_gui_run), vorda::host::GuiEntry>);
    return vorda::gui::GuiCommand(std::span<const std::string>(args, count), *output);
}
