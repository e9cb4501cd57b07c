// The whole registry of the load-management and fiscal-document modules as text, compared with a
// golden file: every record (type, XML identity, property options) of each module, every class's
// property table level by level (name, options, storage), and every interface with its operations
// and parameters. A change to how the contracts are written must
// leave this text as it is; a change to a contract shows here line by line.
// VORDA_REGENERATE_GOLDEN=1 writes the file anew instead of comparing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <typeindex>
#include <vector>

#include "contratos_cargas/InvoiceCareServices1.h"
#include "contratos_cargas/Modulos.h"
#include "contratos_cargas/U_AverbacaoSeguroATM.h"
#include "contratos_cargas/WSCTe.h"
#include "contratos_cargas/WSCargas.h"
#include "contratos_cargas/WSMDFe.h"
#include "contratos_cargas/WSNFe.h"
#include "contratos_cargas/WS_MDE.h"
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/TypeRegistry.h"
#include "support/BuildFolder.h"

namespace vorda::contratos_cargas {
namespace {

constexpr const char* kModulos[] = {
    "WSCargas", "WSNFe", "WSCTe", "WSMDFe", "InvoiceCareServices1", "WS_MDE", "U_AverbacaoSeguroATM"};

void InicializaTodos()
{
    WSCargasInitialization();
    WSNFeInitialization();
    WSCTeInitialization();
    WSMDFeInitialization();
    InvoiceCareServicesInitialization();
    WS_MDEInitialization();
    U_AverbacaoSeguroATMInitialization();
}

// A data-contract namespace by its CLR namespace ("dc:Dominio.Enumeradores"), any other whole.
std::string Namespace(const std::string& ns)
{
    return ns.starts_with(ContractNamespaceBase) ? "dc:" + ns.substr(ContractNamespaceBase.size()) : ns;
}

void EscreveOpcoes(std::ostream& saida, const soap::OptionList& opcoes)
{
    for (const auto& [chave, valor] : opcoes) saida << ' ' << chave << '=' << valor;
}

// The C++ types by number, in the order they are first met: a type's (mangled) name stands once, on
// a line of its own, and the lines that name it later give its number.
class Tipos {
public:
    explicit Tipos(std::ostream& saida) : saida_(saida) {}
    std::string operator()(std::type_index tipo)
    {
        auto [it, novo] = numeros_.emplace(tipo, numeros_.size() + 1);
        const std::string nome = "T" + std::to_string(it->second);
        if (novo) saida_ << "type " << nome << ' ' << tipo.name() << '\n';
        return nome;
    }
    // True the first time the type's property table is asked for.
    bool PrimeiraTabela(std::type_index tipo) { return tabelas_.insert(tipo).second; }

private:
    std::ostream& saida_;
    std::map<std::type_index, std::size_t> numeros_;
    std::set<std::type_index> tabelas_;
};

// A class's property table level by level, written out the first time the table is met; a class
// whose table was written already (an element class, another module's record) names it.
void EscreveClasse(std::ostream& saida, const soap::TRemotable& objeto, Tipos& tipos)
{
    const soap::ClassInfo& classe = objeto.Class();
    const std::string tabela = tipos(classe.Type());
    saida << "  table " << tabela << '\n';
    if (!tipos.PrimeiraTabela(classe.Type())) return;
    for (const soap::ClassInfo* nivel : classe.Levels()) {
        const std::string doNivel = tipos(nivel->Type());
        saida << "  level " << doNivel << '\n';
        for (const soap::PropInfo& p : nivel->Properties()) {
            const std::string valor = tipos(*p.valueType);
            saida << "    prop " << p.name << " options=" << p.options << " ownership=" << static_cast<int>(p.ownership)
                  << " array=" << p.isArray << " value=" << valor << '\n';
        }
    }
}

// Each module's records grouped by XML identity (namespace, XML name); records of one identity
// keep their registration order, which decides the class that a look-up by XML name creates.
void EscreveRegistros(std::ostream& saida)
{
    const auto registros = soap::RemClassRegistry().Records();
    Tipos tipos(saida);
    for (const char* modulo : kModulos) {
        saida << "unit " << modulo << '\n';
        std::vector<const soap::TypeRecord*> doModulo;
        for (const auto& r : registros)
            if (r.unit == modulo) doModulo.push_back(&r);
        std::stable_sort(doModulo.begin(), doModulo.end(), [](const auto* a, const auto* b) {
            return std::tie(a->ns, a->XmlTypeName()) < std::tie(b->ns, b->XmlTypeName());
        });
        for (const soap::TypeRecord* r : doModulo) {
            const std::string tipo = tipos(r->type);
            saida << (r->create ? "class " : "info ") << tipo << " ns=" << Namespace(r->ns) << " name=" << r->name
                  << " external=" << r->externalName << " scalar=" << r->scalar
                  << " multiref=" << static_cast<int>(r->multiRef) << '\n';
            for (const auto& [propriedade, opcoes] : r->propertyOptions) {
                saida << "  options " << propriedade;
                EscreveOpcoes(saida, opcoes);
                saida << '\n';
            }
            if (r->create) EscreveClasse(saida, *r->create(), tipos);
        }
    }
}

void EscreveInterface(std::ostream& saida, const soap::InterfaceInfo& intf)
{
    saida << "interface " << intf.name << " guid=" << intf.guid << " ns=" << intf.ns << " encoding=" << intf.encoding
          << " action=" << intf.defaultSoapAction << " options=" << intf.invokeOptions << '\n';
    for (const auto& m : intf.methods) {
        saida << "  method " << m.name << " external=" << m.externalName << " options=" << m.optionsText
              << " xml=" << m.xmlOptions << '\n';
        for (const auto& p : m.params)
            saida << "    param " << p.name << " external=" << p.externalName << " options=" << p.optionsText
                  << " xml=" << p.xmlOptions << '\n';
    }
}

std::string Registro()
{
    InicializaTodos();
    std::ostringstream saida;
    EscreveRegistros(saida);
    for (const std::type_index tipo :
         {std::type_index(typeid(ICargas)), std::type_index(typeid(INFe)), std::type_index(typeid(ICTe)),
          std::type_index(typeid(IMDFe)), std::type_index(typeid(InvoiceCareServicesSoap)),
          std::type_index(typeid(ISDM)), std::type_index(typeid(ATMWebSvrPortType))}) {
        const auto intf = soap::InvRegistry().Find(tipo);
        if (intf) EscreveInterface(saida, *intf);
    }
    return saida.str();
}

std::string Arquivo()
{
    return (test::SourceDir() / "tests" / "contratos_cargas" / "registro.golden").string();
}

TEST(RegistroDourado, TheRegistryOfEveryModuleIsTheGoldenOne)
{
    const std::string atual = Registro();
    if (std::getenv("VORDA_REGENERATE_GOLDEN")) {
        std::ofstream(Arquivo()) << atual;
        GTEST_SKIP() << "written " << Arquivo();
    }
    std::ifstream arquivo(Arquivo());
    ASSERT_TRUE(arquivo) << Arquivo();
    std::ostringstream esperado;
    esperado << arquivo.rdbuf();
    // Line by line, so that a difference names its line instead of printing both texts whole.
    std::istringstream a(atual), e(esperado.str());
    std::string linhaA, linhaE;
    for (int linha = 1; std::getline(e, linhaE); ++linha) {
        ASSERT_TRUE(std::getline(a, linhaA)) << "line " << linha << " missing: " << linhaE;
        ASSERT_EQ(linhaA, linhaE) << "line " << linha;
    }
    EXPECT_FALSE(std::getline(a, linhaA)) << "extra line: " << linhaA;
}

}  // namespace
}  // namespace vorda::contratos_cargas
