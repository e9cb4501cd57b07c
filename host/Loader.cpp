/*
 * Loads the plug-in libraries, resolves their exports by name and turns each call into a bool. A
 * failing export calls back into the host while it runs, through the C function at the end, which
 * records the message in process-wide state, shows it and passes it to the listener. CallExport
 * clears that record before the call and reads it afterwards, so it speaks for the latest call
 * only.
 */
#include "host/Loader.h"

#include <utility>

#include "platform/app/HostProtocol.h"
#include "platform/app/Settings.h"
#include "platform/text/CodePage.h"
#include "platform/ui/Dialogs.h"

namespace vorda::host {
namespace {

std::string& LastFailure()
{
    // One record for all loaded libraries. Nothing locks it, so exports must run and report on one
    // thread at a time.
    static std::string failure;
    return failure;
}

std::function<void(const std::string&)>& FailureListener()
{
    static std::function<void(const std::string&)> listener;
    return listener;
}

}  // namespace

void HearExportFailure(const std::string& message)
{
    // The test matters because calling an empty std::function throws.
    if (FailureListener()) FailureListener()(message);
}

namespace {

// The error box in which the host shows a failure of a plug-in's export.
void ShowExportFailure(const char* message)
{
    ui::MessageBoxRequest box;
    box.text = message;
    box.caption = "vorda-host";
    box.kind = ui::mtError;
    box.buttons = {ui::mrOk};
    box.defaultButton = ui::mrOk;
    ui::AskUser(box);
}

// Calls an export and tells whether it reported a failure meanwhile.
template <class Call>
bool CallExport(Call&& call)
{
    // Without this, an earlier failure would make a successful call return false.
    LastFailure().clear();
    call();
    return LastFailure().empty();
}

}  // namespace

RoutingPlugin::RoutingPlugin(const std::filesystem::path& library) : library_(library.string(), "the plug-in")
{
    // The member's own type is passed to Resolve, so each signature stands once, in the header,
    // and must match what the library exports.
    dbSync_ = library_.Resolve<decltype(dbSync_)>("DBSync");
    showForm_ = library_.Resolve<decltype(showForm_)>("Ex_F_IntegracaoPedidosRoteirizacao");
    libExit_ = library_.Resolve<decltype(libExit_)>("LibExit");
}

RoutingPlugin::~RoutingPlugin() = default;

bool RoutingPlugin::DBSync(sqlite3* session) const
{
    return CallExport([&] { dbSync_(nullptr, session, nullptr); });
}

bool RoutingPlugin::ShowForm(bool modal) const
{
    return CallExport([&] { showForm_(nullptr, modal ? 1 : 0); });
}

bool RoutingPlugin::LibExit() const
{
    return CallExport([&] { libExit_(); });
}

ParametersPlugin::ParametersPlugin(const std::filesystem::path& library) : library_(library.string(), "the plug-in")
{
    dbSyncXE_ = library_.Resolve<decltype(dbSyncXE_)>("DBSyncXE");
    setEmpresa_ = library_.Resolve<decltype(setEmpresa_)>("SetEmpresa");
    showForm_ = library_.Resolve<decltype(showForm_)>("Ex_F_ParametrosVenda");
    libExit_ = library_.Resolve<decltype(libExit_)>("LibExit");
}

ParametersPlugin::~ParametersPlugin() = default;

bool ParametersPlugin::DBSyncXE(const std::string& connectionText) const
{
    // Kept in a local so that the pointer from c_str() stays valid for the whole call; it dies
    // when this method returns.
    const std::string text = text::Utf8ToCp1252(connectionText);
    return CallExport([&] { dbSyncXE_(nullptr, nullptr, text.c_str()); });
}

bool ParametersPlugin::SetEmpresa(double company) const
{
    return CallExport([&] { setEmpresa_(company); });
}

bool ParametersPlugin::ShowForm(bool modal) const
{
    return CallExport([&] { showForm_(nullptr, modal ? 1 : 0); });
}

bool ParametersPlugin::LibExit() const
{
    return CallExport([&] { libExit_(); });
}

MonitoringLibrary::MonitoringLibrary(const std::filesystem::path& library)
    : library_(library.string(), "the monitoring library")
{
    dbSync_ = library_.Resolve<decltype(dbSync_)>("DBSync");
    showLoad_ = library_.Resolve<decltype(showLoad_)>("Ex_F_IntegracaoMonitoramentoViagens");
    libExit_ = library_.Resolve<decltype(libExit_)>("LibExit");
}

MonitoringLibrary::~MonitoringLibrary() = default;

bool MonitoringLibrary::DBSync(sqlite3* session) const
{
    return CallExport([&] { dbSync_(nullptr, session, nullptr); });
}

bool MonitoringLibrary::ShowLoad(int company, double load) const
{
    return CallExport([&] { showLoad_(nullptr, company, load); });
}

bool MonitoringLibrary::LibExit() const
{
    return CallExport([&] { libExit_(); });
}

std::filesystem::path RoutingPlugin::Locate(std::string_view fileName)
{
    namespace fs = std::filesystem;
    // A configured folder wins outright, without a check that the file is there.
    if (const auto folder = app::SettingIfSet("VORDA_PLUGIN_DIR")) return fs::path(*folder) / fileName;
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    fs::path beside = program.parent_path() / fileName;
    // For a program /opt/app/bin/host this tries /opt/app/bin first, then /opt/app. If the link
    // could not be read, program is empty and the bare file name is returned. The last candidate
    // is returned unchecked.
    if (error || fs::exists(beside, error)) return beside;
    return program.parent_path().parent_path() / fileName;
}

const std::string& LastExportFailure()
{
    return LastFailure();
}

// Installs the new listener and keeps the one it displaces, so listeners nest and only the
// innermost hears. They must be destroyed in reverse order of creation, or a destructor would
// reinstate a listener whose owner is gone.
ExportFailureListener::ExportFailureListener(std::function<void(const std::string& message)> hear)
    : previous_(std::exchange(FailureListener(), std::move(hear)))
{}

ExportFailureListener::~ExportFailureListener()
{
    FailureListener() = std::move(previous_);
}

}  // namespace vorda::host

// The host's side of the plug-in protocol: a failing export hands its message here.
extern "C" __attribute__((visibility("default"))) void vorda_host_export_failed(const char* exportName,
                                                                                const char* message)
{
    // A null or empty message becomes "DBSync failed", for example. The record must not be empty,
    // since CallExport takes an empty one for success.
    const std::string text = message && *message ? message : std::string(exportName) + " failed";
    vorda::host::LastFailure() = text;
    try {
        vorda::host::ShowExportFailure(text.c_str());
    } catch (...) {
        // The user could not be shown the failure (a script that did not expect it); the failure
        // stays recorded for the caller of the export.
    }
    // A separate try, so that the listener hears the failure even when showing the box threw.
    try {
        vorda::host::HearExportFailure(text);
    } catch (...) {
        // No exception may cross back into the plug-in; the failure stays recorded.
    }
}
