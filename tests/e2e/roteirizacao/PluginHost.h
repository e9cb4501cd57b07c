#pragma once
// The routing plug-in loaded through its real exports into this process, the way the host loads
// it, over a host database file:
//
//   PluginHost h;                    // host file (companies 1 to 3), the scripted user installed,
//                                    // PluginRoteirizacao.so of the build loaded
//   h.HandOver({{"LANGUAGE", "2"}}); // the rows the host leaves for DBSync
//   h.plugin->DBSync(h.host.db());
//   h.Application();                 // the plug-in's application object, found through its forms
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/Loader.h"
#include "host/ScriptRunner.h"
#include "platform/app/Application.h"
#include "platform/db/oracle/OracleFunctions.h"
#include "platform/text/DateTime.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Form.h"
#include "platform/ui/ScriptedUser.h"
#include "support/BuildFolder.h"
#include "support/TestHost.h"

namespace vorda::test {

inline std::filesystem::path PluginFile()
{
    return BuildDir() / host::RoutingPlugin::FileName;
}

// An order's mark keeps the first 100 characters of its file's name (the column's size), which
// for a file in a long temporary folder is a cut of its path.
inline std::string MarkedFileName(const std::string& file)
{
    return std::string(text::Left(file, 100));
}

class PluginHost {
public:
    PluginHost() : host(TestHost::Schema, (dir / "host.db").string())
    {
        host.Exec(
            "INSERT INTO \"VORDA_FIS.EMPRESA\" (CODIGO_EMPRESA, RAZAO_SOCIAL, UF) VALUES "
            "(1, 'Empresa Um', 'GO'), (2, 'Empresa Dois', 'SP'), (3, 'Empresa Três', 'MG')");
        plugin = std::make_unique<host::RoutingPlugin>(PluginFile());
    }
    ~PluginHost()
    {
        plugin.reset();
        db::SetServerClock({});
        text::SetLocalClock({});
    }
    PluginHost(const PluginHost&) = delete;
    PluginHost& operator=(const PluginHost&) = delete;

    void HandOver(std::initializer_list<host::HandOverParameter> parameters) const
    {
        host::WriteHandOver(host.db(), std::vector<host::HandOverParameter>(parameters));
    }

    // The plug-in's application object: the owner of its global dialogs.
    app::Application& Application() const
    {
        for (ui::Form* form : ui::TheScreen().Forms())
            if (auto* application = dynamic_cast<app::Application*>(form->Owner())) return *application;
        throw std::logic_error("no form of the plug-in exists");
    }

    template <class T>
    T& Global(const char* ownerName, const char* name) const
    {
        ui::Component* owner = Application().FindComponent(ownerName);
        if (!owner) throw std::logic_error(std::string(ownerName) + " does not exist");
        return owner->Find<T>(name);
    }

    // Both clocks at fixed times (days since 1899-12-30).
    static void Clocks(double server, double local)
    {
        db::SetServerClock([server] { return server; });
        text::SetLocalClock([local] { return local; });
    }

    TempDir dir;
    TestHost host;
    ui::ScriptedUser user;
    ui::ScopedUser scoped{user};
    std::unique_ptr<host::RoutingPlugin> plugin;
};

}  // namespace vorda::test
