/*
 * Starts the host: registers the GUI command in GUI builds, sets the version and runs the command
 * line.
 */
#include "HostCommit.h"
#include "host/HostCommands.h"
#ifdef VORDA_WITH_GUI
#include "host/GuiLoader.h"
#endif

int main(int argc, char** argv)
{
#ifdef VORDA_WITH_GUI
    vorda::host::AddHostCommand(vorda::host::kGuiCommand);
#endif
    vorda::host::SetHostVersion(VORDA_HOST_VERSION " (commit " VORDA_HOST_COMMIT ")");
    return vorda::host::RunHostCommand(argc, argv);
}
