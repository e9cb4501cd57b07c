// Loading a plug-in again in one process: its unload withdraws every SOAP interface and type its
// units registered, so the registries (which outlive the library) refer to no unloaded code and
// a reload registers the same contracts again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/roteirizacao/PluginHost.h"
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/TypeRegistry.h"

namespace vorda::test {
namespace {

struct Registros {
    std::vector<std::string> interfaces;
    std::vector<std::string> tipos;
    bool operator==(const Registros&) const = default;
};

Registros Registrados()
{
    Registros r{soap::InvRegistry().InterfaceNames(), {}};
    for (const auto& record : soap::RemClassRegistry().Records()) r.tipos.push_back(record.ns + " " + record.name);
    return r;
}

TEST(RecargaPlugin, TheRoutingPluginsUnloadWithdrawsWhatItRegisteredAndAReloadRegistersItAgain)
{
    const auto antes = Registrados();
    Registros carregado;
    {
        PluginHost h;
        carregado = Registrados();
        EXPECT_GT(carregado.interfaces.size(), antes.interfaces.size());
        EXPECT_GT(carregado.tipos.size(), antes.tipos.size());
    }
    EXPECT_EQ(Registrados(), antes);
    {
        PluginHost h;
        EXPECT_EQ(Registrados(), carregado);
        h.HandOver({{"LANGUAGE", "2"}});
        h.plugin->DBSync(h.host.db());
    }
    EXPECT_EQ(Registrados(), antes);
}

}  // namespace
}  // namespace vorda::test
