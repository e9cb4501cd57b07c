#include "host/Loader.h"

#include <dlfcn.h>

#include <bit>
#include <utility>

#include "platform/app/HostProtocol.h"
#include "platform/app/Settings.h"
#include "platform/text/CodePage.h"
#include "platform/ui/Dialogs.h"

namespace vorda::host {
namespace {

std::string& LastFailure()
{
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

template <class Function>
Function Resolve(void* library, const char* name, const std::filesystem::path& file)
{
    void* symbol = dlsym(library, name);
    if (!symbol) throw LoaderError(file.string() + " does not export " + name);
    return std::bit_cast<Function>(symbol);
}

// Calls an export and tells whether it reported a failure meanwhile.
template <class Call>
bool CallExport(Call&& call)
{
    LastFailure().clear();
    call();
    return LastFailure().empty();
}

}  // namespace

struct RoutingPlugin::Library {
    void* handle = nullptr;
    ~Library()
    {
        if (handle) dlclose(handle);
    }
};

RoutingPlugin::RoutingPlugin(const std::filesystem::path& library) : library_(std::make_unique<Library>())
{
    library_->handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library_->handle) throw LoaderError(std::string("cannot load the plug-in: ") + dlerror());
    dbSync_ = Resolve<decltype(dbSync_)>(library_->handle, "DBSync", library);
    showForm_ = Resolve<decltype(showForm_)>(library_->handle, "Ex_F_IntegracaoPedidosRoteirizacao", library);
    libExit_ = Resolve<decltype(libExit_)>(library_->handle, "LibExit", library);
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

struct ParametersPlugin::Library {
    void* handle = nullptr;
    ~Library()
    {
        if (handle) dlclose(handle);
    }
};

ParametersPlugin::ParametersPlugin(const std::filesystem::path& library) : library_(std::make_unique<Library>())
{
    library_->handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library_->handle) throw LoaderError(std::string("cannot load the plug-in: ") + dlerror());
    dbSyncXE_ = Resolve<decltype(dbSyncXE_)>(library_->handle, "DBSyncXE", library);
    setEmpresa_ = Resolve<decltype(setEmpresa_)>(library_->handle, "SetEmpresa", library);
    showForm_ = Resolve<decltype(showForm_)>(library_->handle, "Ex_F_ParametrosVenda", library);
    libExit_ = Resolve<decltype(libExit_)>(library_->handle, "LibExit", library);
}

ParametersPlugin::~ParametersPlugin() = default;

bool ParametersPlugin::DBSyncXE(const std::string& connectionText) const
{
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

struct MonitoringLibrary::Library {
    void* handle = nullptr;
    ~Library()
    {
        if (handle) dlclose(handle);
    }
};

MonitoringLibrary::MonitoringLibrary(const std::filesystem::path& library) : library_(std::make_unique<Library>())
{
    library_->handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library_->handle) throw LoaderError(std::string("cannot load the monitoring library: ") + dlerror());
    dbSync_ = Resolve<decltype(dbSync_)>(library_->handle, "DBSync", library);
    showLoad_ = Resolve<decltype(showLoad_)>(library_->handle, "Ex_F_IntegracaoMonitoramentoViagens", library);
    libExit_ = Resolve<decltype(libExit_)>(library_->handle, "LibExit", library);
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
    if (const auto folder = app::SettingIfSet("VORDA_PLUGIN_DIR")) return fs::path(*folder) / fileName;
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    const fs::path beside = program.parent_path() / fileName;
    if (error || fs::exists(beside, error)) return beside;
    return program.parent_path().parent_path() / fileName;
}

const std::string& LastExportFailure()
{
    return LastFailure();
}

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
    const std::string text = message && *message ? message : std::string(exportName) + " failed";
    vorda::host::LastFailure() = text;
    try {
        vorda::host::ShowExportFailure(text.c_str());
    } catch (...) {
        // The user could not be shown the failure (a script that did not expect it); the failure
        // stays recorded for the caller of the export.
    }
    try {
        vorda::host::HearExportFailure(text);
    } catch (...) {
        // No exception may cross back into the plug-in; the failure stays recorded.
    }
}
