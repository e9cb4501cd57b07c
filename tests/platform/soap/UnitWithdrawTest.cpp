// A unit's finalisation withdraws exactly what its initialisation registered, keeping the
// order and the lookups of what other units registered.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/soap/Contract.h"
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/TypeRegistry.h"
#include "platform/soap/UnitInitCounter.h"

namespace unit_withdraw {
// Pessoa and OutraPessoa sit in a named namespace and are told apart by C++ type, which is how the
// tests see which of two records answered a lookup.
class Pessoa : public vorda::soap::TRemotable {
    VORDA_SOAP_CLASS(Pessoa)
    vorda::soap::Opt<std::string> Nome;
};
const vorda::soap::ClassInfo& Pessoa::StaticClass()
{
    // The description is built on the first call and the same object is returned from then on, so
    // the reference stays valid for the whole run.
    static const auto info = vorda::soap::Describe<Pessoa>({VORDA_SOAP_PROP(Pessoa, Nome)});
    return info;
}
// Inherits StaticClass, so it has the same properties as Pessoa but another typeid. That lets two
// records compete for one XML name.
class OutraPessoa : public Pessoa {};
struct IPrimeiro {
    static constexpr std::string_view kInterfaceName = "IPrimeiro";
    static constexpr std::string_view kGuid = "{11111111-0000-0000-0000-000000000001}";
};
struct ISegundo {
    static constexpr std::string_view kInterfaceName = "ISegundo";
    static constexpr std::string_view kGuid = "{11111111-0000-0000-0000-000000000002}";
};
}  // namespace unit_withdraw

namespace vorda::soap::testing {
namespace {

using namespace unit_withdraw;
constexpr std::string_view kNs = "urn:unit-withdraw";

bool Has(const std::vector<std::string>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(UnitWithdraw, TheLastFinalizationRemovesExactlyTheUnitsInterfacesAndTypes)
{
    UnitInitCounter primeiro;
    UnitInitCounter segundo;
    // The registry is shared by the whole process, so the test compares counts with this starting
    // value and never with fixed numbers.
    const auto antes = RemClassRegistry().Count();
    primeiro.Initialize([] {
        InvRegistry().RegisterInterface(InterfaceOf<IPrimeiro>(), kNs, "utf-8");
        RemClassRegistry().RegisterXSClass<Pessoa>(kNs, "Pessoa");
    });
    segundo.Initialize([] {
        InvRegistry().RegisterInterface(InterfaceOf<ISegundo>(), kNs, "utf-8");
        // Uses the XML identity that primeiro has already registered for Pessoa. The later record
        // is kept behind the first one and does not replace it.
        RemClassRegistry().RegisterXSClass<OutraPessoa>(kNs, "Pessoa");
        RemClassRegistry().RegisterXSInfo<std::vector<Pessoa>>(kNs, "ArrayOfPessoa");
    });
    // Three class records: Pessoa, OutraPessoa and the array. The interfaces go to the other
    // registry and do not count here.
    ASSERT_EQ(RemClassRegistry().Count(), antes + 3);
    // The first record of an XML identity answers while its unit is there.
    EXPECT_TRUE(dynamic_cast<Pessoa*>(RemClassRegistry().CreateByXml({std::string(kNs), "Pessoa"}).get()));
    // The cast to Pessoa alone would pass for both types, because OutraPessoa derives from it.
    // This one shows that the object is a plain Pessoa.
    EXPECT_FALSE(dynamic_cast<OutraPessoa*>(RemClassRegistry().CreateByXml({std::string(kNs), "Pessoa"}).get()));

    // The second call only raises the count to two; its function must not run. Two Finalize calls
    // are then needed before anything is withdrawn.
    primeiro.Initialize([] { FAIL() << "a unit initialises once"; });
    primeiro.Finalize();  // not the last: nothing goes
    EXPECT_TRUE(InvRegistry().Find(typeid(IPrimeiro)));
    primeiro.Finalize();

    EXPECT_FALSE(InvRegistry().Find(typeid(IPrimeiro)));
    // Asks by C++ type, since the XML name "Pessoa" still has the record of segundo behind it.
    EXPECT_FALSE(RemClassRegistry().IdentityOf(typeid(Pessoa)));
    EXPECT_TRUE(InvRegistry().Find(typeid(ISegundo)));
    EXPECT_EQ(RemClassRegistry().Count(), antes + 2);
    // The other unit's record of the identity answers now, and its array still does.
    EXPECT_TRUE(dynamic_cast<OutraPessoa*>(RemClassRegistry().CreateByXml({std::string(kNs), "Pessoa"}).get()));
    // The array belongs to segundo, so it outlives the record of its element class, which belonged
    // to primeiro.
    EXPECT_EQ(RemClassRegistry().TypeByXml({std::string(kNs), "ArrayOfPessoa"}), typeid(std::vector<Pessoa>));

    segundo.Finalize();
    EXPECT_FALSE(Has(InvRegistry().InterfaceNames(), "ISegundo"));
    EXPECT_EQ(RemClassRegistry().Count(), antes);
    EXPECT_FALSE(RemClassRegistry().TypeByXml({std::string(kNs), "Pessoa"}));

    // A unit initialised again after its finalisation registers its contracts anew.
    primeiro.Initialize([] { InvRegistry().RegisterInterface(InterfaceOf<IPrimeiro>(), kNs, "utf-8"); });
    EXPECT_TRUE(InvRegistry().Find(typeid(IPrimeiro)));
    primeiro.Finalize();
    EXPECT_FALSE(InvRegistry().Find(typeid(IPrimeiro)));
}

TEST(UnitWithdraw, RegistrationsOutsideAnyUnitStay)
{
    // Registered outside any Initialize call, so no Finalize takes it out and it remains after
    // this test. Its XML name differs from those the other test expects to find empty.
    RemClassRegistry().RegisterXSClass<OutraPessoa>(kNs, "SemUnidade");
    UnitInitCounter unidade;
    unidade.Initialize([] { RemClassRegistry().RegisterXSClass<Pessoa>(kNs, "ComUnidade"); });
    unidade.Finalize();
    EXPECT_TRUE(RemClassRegistry().TypeByXml({std::string(kNs), "SemUnidade"}));
    EXPECT_FALSE(RemClassRegistry().TypeByXml({std::string(kNs), "ComUnidade"}));
}

}  // namespace
}  // namespace vorda::soap::testing
