/*
 * Pins down the order in which a contract object frees the objects it owns. Marca adds its name to
 * the shared list freed when it is destroyed; a test fills a contract with such objects, lets it
 * go out of scope and compares the list with the expected order. The list outlives a test, so each
 * test clears it before it builds anything.
 */
#include <gtest/gtest.h>

#include "platform/soap/Contract.h"

namespace vorda::soap {
namespace {

std::vector<std::string> freed;  // names of the objects, in the order they were freed

class Marca2 : public TRemotable {
    VORDA_SOAP_CLASS(Marca2)
    std::string Nome;
};
// Records its destruction (only for the test: element classes of contracts add nothing).
class Marca : public Marca2 {
public:
    explicit Marca(std::string nome) { Nome = std::move(nome); }
    // Nome is still alive here, since members are destroyed after the destructor body. The base
    // destructor is virtual, so an object held as Marca2 gets here too.
    ~Marca() override { freed.push_back(Nome); }
};

class Caixa2 : public TRemotable {
    VORDA_SOAP_CLASS(Caixa2)
    Opt<std::unique_ptr<Marca2>> Primeira;
    Opt<ObjectArray<Marca2>> Itens;
    std::unique_ptr<Marca2> Segunda;  // a required member owns its object as well
    Opt<std::string> Rotulo;
};
class CaixaGrande2 : public Caixa2 {
    VORDA_SOAP_CLASS(CaixaGrande2)
    Opt<std::unique_ptr<Marca2>> Extra;
    Opt<ObjectArray<Marca2>> Mais;
};

const ClassInfo& Marca2::StaticClass()
{
    static const auto info = Describe<Marca2>({VORDA_SOAP_PROP(Marca2, Nome)});
    return info;
}
const ClassInfo& Caixa2::StaticClass()
{
    static const auto info = Describe<Caixa2>({VORDA_SOAP_PROP(Caixa2, Primeira), VORDA_SOAP_PROP(Caixa2, Itens),
                                               VORDA_SOAP_PROP(Caixa2, Segunda), VORDA_SOAP_PROP(Caixa2, Rotulo)});
    return info;
}
const ClassInfo& CaixaGrande2::StaticClass()
{
    static const auto info =
        Describe<CaixaGrande2, Caixa2>({VORDA_SOAP_PROP(CaixaGrande2, Extra), VORDA_SOAP_PROP(CaixaGrande2, Mais)});
    return info;
}

ObjectArray<Marca2> Items(std::initializer_list<const char*> names)
{
    ObjectArray<Marca2> items;
    // A null name gives a null item, which owns nothing and so leaves no entry in freed: {"i1",
    // nullptr, "i2"} makes three items but two entries.
    for (const char* n : names) items.push_back(n ? std::make_unique<Marca>(n) : nullptr);
    return items;
}

TEST(ContractOwnership, ArraysAreFreedItemByItemBeforeTheObjectMembersInPropertyOrder)
{
    freed.clear();
    {
        Caixa2 caixa;
        caixa.Primeira.Set(std::make_unique<Marca>("primeira"));
        caixa.Itens.Set(Items({"i1", nullptr, "i2", "i3"}));
        caixa.Segunda = std::make_unique<Marca>("segunda");
    }
    EXPECT_EQ(freed, (std::vector<std::string>{"i1", "i2", "i3", "primeira", "segunda"}));
}

TEST(ContractOwnership, ADerivedLevelIsFreedBeforeItsBaseAndATreeDepthFirst)
{
    freed.clear();
    {
        auto caixa = std::make_unique<CaixaGrande2>();
        caixa->Primeira.Set(std::make_unique<Marca>("primeira"));
        caixa->Itens.Set(Items({"i1"}));
        caixa->Extra.Set(std::make_unique<Marca>("extra"));
        caixa->Mais.Set(Items({"m1", "m2"}));
        // The contract is destroyed through a TRemotable pointer, so freeing Extra and Mais
        // depends on virtual destruction.
        std::unique_ptr<TRemotable> owner = std::move(caixa);
    }
    EXPECT_EQ(freed, (std::vector<std::string>{"m1", "m2", "extra", "i1", "primeira"}));
}

TEST(ContractOwnership, EmptyMembersFreeNothingAndASecondSetHandsBackTheFirstObject)
{
    freed.clear();
    {
        Caixa2 caixa;
        caixa.Itens.Set(Items({nullptr, nullptr}));
        caixa.Primeira.Set(nullptr);
        EXPECT_TRUE(caixa.Primeira.Specified());

        caixa.Primeira.Set(std::make_unique<Marca>("antes"));
        // Set returns the object it replaces. Holding it in before keeps "antes" alive until the
        // block ends; a dropped result would free it at once and put it in freed too early.
        auto before = caixa.Primeira.Set(std::make_unique<Marca>("depois"));
        EXPECT_TRUE(freed.empty());  // the setter freed nothing
        ASSERT_TRUE(before);
        EXPECT_EQ(before->Nome, "antes");
        EXPECT_EQ(caixa.Primeira.Get()->Nome, "depois");
    }
    // The caller's object goes with the caller (declared last, freed first), the other with the contract.
    EXPECT_EQ(freed, (std::vector<std::string>{"antes", "depois"}));
}

}  // namespace
}  // namespace vorda::soap
