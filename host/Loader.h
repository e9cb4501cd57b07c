#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "host/SharedLibrary.h"

struct sqlite3;

namespace vorda::host {

// The routing plug-in loaded into the host process, called the way the host calls it: DBSync once
// with the host's open session, the form export any number of times, LibExit before the unload.
// Destroying the object unloads the library.
//
// An export never lets an exception out: a failing export hands its message to the host through
// vorda_host_export_failed (platform/app/HostProtocol.h), which shows it as the host does (an error box)
// and remembers it; each call below returns false when its export reported a failure.
class RoutingPlugin {
public:
    static constexpr std::string_view FileName = "PluginRoteirizacao.so";

    explicit RoutingPlugin(const std::filesystem::path& library);
    ~RoutingPlugin();
    RoutingPlugin(const RoutingPlugin&) = delete;
    RoutingPlugin& operator=(const RoutingPlugin&) = delete;

    bool DBSync(sqlite3* session) const;
    bool ShowForm(bool modal) const;
    bool LibExit() const;

    // Where the host finds a plug-in: the folder of $VORDA_PLUGIN_DIR when set, else beside the
    // host program, else in the folder above it (a build tree keeps the plug-ins there).
    static std::filesystem::path Locate(std::string_view fileName = FileName);

private:
    SharedLibrary library_;
    void (*dbSync_)(void*, void*, void*) = nullptr;
    void (*showForm_)(void*, unsigned char) = nullptr;
    void (*libExit_)() = nullptr;
};

// The parameters plug-in loaded into the host process, called the way the host calls it: DBSyncXE
// with the host's connection text, SetEmpresa when the host's company changes, the form export
// any number of times, LibExit before the unload. Failures are reported as for RoutingPlugin.
class ParametersPlugin {
public:
    static constexpr std::string_view FileName = "PluginParametrosVenda.so";

    explicit ParametersPlugin(const std::filesystem::path& library);
    ~ParametersPlugin();
    ParametersPlugin(const ParametersPlugin&) = delete;
    ParametersPlugin& operator=(const ParametersPlugin&) = delete;

    // The NAME=value lines ("SERVER NAME", "USER NAME", "PASSWORD", "DEFAULT COMPANY"), in UTF-8;
    // the plug-in receives them in the host's 8-bit code page.
    bool DBSyncXE(const std::string& connectionText) const;
    bool SetEmpresa(double company) const;
    bool ShowForm(bool modal) const;
    bool LibExit() const;

private:
    SharedLibrary library_;
    void (*dbSyncXE_)(void*, void*, const char*) = nullptr;
    void (*setEmpresa_)(double) = nullptr;
    void (*showForm_)(void*, unsigned char) = nullptr;
    void (*libExit_)() = nullptr;
};

// The host's door to the per-load trip monitoring (MonitoramentoCarga.so), which the host's load
// screen plays: DBSync once with the host's open session, the window export for each load the
// user opens, LibExit before the unload. Failures are reported as for RoutingPlugin.
class MonitoringLibrary {
public:
    static constexpr std::string_view FileName = "MonitoramentoCarga.so";

    explicit MonitoringLibrary(const std::filesystem::path& library);
    ~MonitoringLibrary();
    MonitoringLibrary(const MonitoringLibrary&) = delete;
    MonitoringLibrary& operator=(const MonitoringLibrary&) = delete;

    bool DBSync(sqlite3* session) const;
    // The monitoring window on load `load` of company `company`, modal until the user closes it.
    bool ShowLoad(int company, double load) const;
    bool LibExit() const;

private:
    SharedLibrary library_;
    void (*dbSync_)(void*, void*, void*) = nullptr;
    void (*showLoad_)(void*, int, double) = nullptr;
    void (*libExit_)() = nullptr;
};

// The last failure that an export reported to the host (empty when the last call succeeded).
const std::string& LastExportFailure();

// Hands a failure that an export reported to the listener below, if one lives.
void HearExportFailure(const std::string& message);

// While it lives, hears every failure that an export reports, once its error box is answered.
class ExportFailureListener {
public:
    explicit ExportFailureListener(std::function<void(const std::string& message)> hear);
    ~ExportFailureListener();
    ExportFailureListener(const ExportFailureListener&) = delete;
    ExportFailureListener& operator=(const ExportFailureListener&) = delete;

private:
    std::function<void(const std::string&)> previous_;
};

}  // namespace vorda::host
