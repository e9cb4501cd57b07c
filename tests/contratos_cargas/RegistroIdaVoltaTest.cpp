// Every class that the load-management and fiscal-document modules register, walked through the
// registry: with nothing set and with every property set, each comes back equal through the SOAP
// runtime (enumerations take no sample here: their own tests hold their literals).
#include <gtest/gtest.h>

#include "contratos_cargas/Modulos.h"
#include "support/IdaVoltaContratos.h"

namespace vorda::contratos_cargas {
namespace {

TEST(RegistroIdaVolta, EveryRegisteredClassOfEveryModuleComesBackEqual)
{
    WSCargasInitialization();
    WSNFeInitialization();
    WSCTeInitialization();
    WSMDFeInitialization();
    InvoiceCareServicesInitialization();
    WS_MDEInitialization();
    U_AverbacaoSeguroATMInitialization();
    std::size_t classes = 0, semAmostra = 0;
    for (const char* modulo :
         {"WSCargas", "WSNFe", "WSCTe", "WSMDFe", "InvoiceCareServices1", "WS_MDE", "U_AverbacaoSeguroATM"}) {
        SCOPED_TRACE(modulo);
        for (const auto& r : soap::RemClassRegistry().Records()) classes += r.unit == modulo && r.create ? 1 : 0;
        std::size_t doModulo = 0;
        for (const auto& falha : test::IdaVoltaDoModulo(modulo, &doModulo)) ADD_FAILURE() << falha;
        semAmostra += doModulo;
    }
    // Each module keeps its own record of what it shares, so a shared class is walked once per module.
    EXPECT_GT(classes, 600U);
    RecordProperty("classes", static_cast<int>(classes));
    RecordProperty("enumerations_without_sample", static_cast<int>(semAmostra));
}

}  // namespace
}  // namespace vorda::contratos_cargas
