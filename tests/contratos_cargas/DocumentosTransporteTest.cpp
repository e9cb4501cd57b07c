// The transport-document port: its registrations as the service describes them, the look-ups of
// its identities beside the loads port's, and its contracts written and read back.
#include <gtest/gtest.h>

#include <algorithm>

#include "ContratosTeste.h"
#include "contratos_cargas/WSCTe.h"
#include "contratos_cargas/WSNFe.h"
#include "platform/soap/InvokeRegistry.h"

namespace vorda::contratos_cargas {
namespace {

using namespace webservice_cte;
using namespace embarcador_cte;

// Checks the transport-document port from its registrations up to whole contracts on the wire. One
// set-up registers four modules in the shared registries, and the tests then go two ways. The
// first tests compare registry content with tables: literals, identities, operations with their
// parameters, and property flags. The last ones build owned object trees, write them with
// Mensagem, look at the text and read it back through Le or VoltaIgual, which depend on the same
// registrations.
class DocumentosTransporte : public ::testing::Test {
protected:
    // The loads port is registered beside this one on purpose: the look-up test asks for types of
    // both, and a clash between equal names can show only when both are in the registry.
    static void SetUpTestSuite()
    {
        WSCargasInitialization();
        WSNFeInitialization();
        WSCTeInitialization();
        WSMDFeInitialization();
    }
};

// Date-time members own their value through a unique_ptr, so the helper answers a new object
// parsed from XML text, as Decimal does for decimal members.
std::unique_ptr<soap::TXSDateTime> Data(const char* texto)
{
    return std::make_unique<soap::TXSDateTime>(soap::TXSDateTime::FromXS(texto));
}

// Compares every literal at its position, not just the number of them. IntegradoraAverbacao and
// SeguradoraAverbacao show why: both have six literals and differ only in the third, Quorum
// against Bradesco, so a count could not tell them apart.
TEST_F(DocumentosTransporte, ItsEnumerationsHaveTheServicesLiteralsInOrder)
{
    using namespace dominio_enumeradores;
    using namespace embarcador_enumeradores;
    const struct {
        const soap::EnumInfo* info;
        std::string_view nome;
        std::vector<std::string_view> literais;
    } esperadas[] = {
        {&EnumInfoOf(IntegradoraAverbacao{}),
         "IntegradoraAverbacao",
         {"NaoDefinido", "ATM", "Quorum", "PortoSeguro", "ELT", "Senig"}},
        {&EnumInfoOf(ResponsavelSeguro{}), "ResponsavelSeguro", {"Transportador", "Embarcador"}},
        {&EnumInfoOf(SeguradoraAverbacao{}),
         "SeguradoraAverbacao",
         {"NaoDefinido", "ATM", "Bradesco", "PortoSeguro", "ELT", "Senig"}},
        {&EnumInfoOf(SituacaoAverbacaoFechamento{}),
         "SituacaoAverbacaoFechamento",
         {"Todas", "EmAberto", "EmFechamento", "Finalizada"}},
        {&EnumInfoOf(SituacaoDocumento{}),
         "SituacaoDocumento",
         {"NaoLocalizado", "Aprovado", "Rejeitado", "Inconsistente"}},
        {&EnumInfoOf(SituacaoFatura{}),
         "SituacaoFatura",
         {"EmAntamento", "Fechado", "Cancelado", "Liquidado", "EmFechamento", "EmCancelamento", "SemRegraAprovacao",
          "AguardandoAprovacao", "AprovacaoRejeitada"}},
        {&EnumInfoOf(StatusCCe{}), "StatusCCe", {"EmDigitacao", "Pendente", "Enviado", "Autorizado", "Rejeicao"}},
        {&EnumInfoOf(StatusTitulo{}),
         "StatusTitulo",
         {"Todos", "EmAberto", "Atrazada", "Quitada", "Cancelado", "EmNegociacao", "Bloqueado"}},
        {&EnumInfoOf(TipoCampoCCe{}), "TipoCampoCCe", {"Texto", "Inteiro", "Decimal", "Selecao", "Data"}},
        {&EnumInfoOf(TipoDocumentoRetorno{}), "TipoDocumentoRetorno", {"Nenhum", "PDF", "XML", "Todos"}},
    };
    for (const auto& e : esperadas) {
        EXPECT_EQ(e.info->name, e.nome);
        // Vector equality covers length, order and spelling at once. Spellings such as EmAntamento
        // and Atrazada are what the service sends, so correcting them here or in the registration
        // would break the exchange.
        EXPECT_EQ(e.info->literals, e.literais) << e.nome;
    }
}

// Each identity answers the class of its own namespace, whichever module registered it first.
TEST_F(DocumentosTransporte, AnIdentityAnswersTheTypeOfItsNamespace)
{
    // The first column is the part that Contrato turns into a full namespace. Equal names are
    // listed in pairs: "CTe" must answer CTe4 under WebService.CTe but CTe3 under Embarcador.CTe,
    // and "CTeComplementar" must answer CTeComplementar3 and CTeComplementar2 in the same way.
    const struct {
        std::string_view clr, nome;
        std::type_index tipo;
    } casos[] = {
        {"Dominio.ObjetosDeValor.WebService.Ocorrencia", "Pedido", typeid(webservice_ocorrencia::Pedido2)},
        {"Dominio.ObjetosDeValor.WebService.Carga", "Pedido", typeid(webservice_carga::Pedido7)},
        {"Dominio.ObjetosDeValor.WebService.Ocorrencia", "ArrayOfPedido", typeid(webservice_ocorrencia::ArrayOfPedido)},
        {"Dominio.ObjetosDeValor.WebService.Carga", "ArrayOfPedido", typeid(webservice_carga::ArrayOfPedido)},
        {"Dominio.ObjetosDeValor.WebService.CTe", "CTeComplementar", typeid(CTeComplementar3)},
        {"Dominio.ObjetosDeValor.Embarcador.CTe", "CTeComplementar", typeid(CTeComplementar2)},
        {"Dominio.ObjetosDeValor.WebService.CTe", "CTe", typeid(CTe4)},
        {"Dominio.ObjetosDeValor.Embarcador.CTe", "CTe", typeid(CTe3)},
        {"Dominio.ObjetosDeValor.Embarcador.CTe", "DadosAverbacao", typeid(DadosAverbacao2)},
        {"Dominio.ObjetosDeValor.Embarcador.Escrituracao", "RetornoIntegracaoPagamento",
         typeid(embarcador_escrituracao::RetornoIntegracaoPagamento2)},
        {"DIZ.WebService", "RetornoOfArrayOfDadosAverbacao_S2VakUsz",
         typeid(diz_webservice::RetornoOfArrayOfDadosAverbacao_S2VakUsz2)},
        {"DIZ.WebService", "PaginacaoOfCTepIzbOyUQ", typeid(diz_webservice::PaginacaoOfCTepIzbOyUQ2)},
        {"Dominio.ObjetosDeValor.Embarcador.Enumeradores", "TipoDocumentoRetorno",
         typeid(embarcador_enumeradores::TipoDocumentoRetorno)},
        {"Dominio.Enumeradores", "IntegradoraAverbacao", typeid(dominio_enumeradores::IntegradoraAverbacao)},
    };
    for (const auto& c : casos) {
        // The name is copied into a std::string because a string_view does not convert to one
        // implicitly. The ASSERT that follows guards the dereference of an empty answer.
        const auto tipo = soap::RemClassRegistry().TypeByXml({Contrato(c.clr), std::string(c.nome)});
        ASSERT_TRUE(tipo) << c.clr << " " << c.nome;
        EXPECT_EQ(*tipo, c.tipo) << c.clr << " " << c.nome;
    }
    // The port's own record of the unit enumeration travels under its XML name.
    bool achou = false;
    // The loads port registers this enumeration too, so a look-up by type would not say whose
    // record it found. Walking the records and filtering by unit reaches the one made by WSCTe.
    for (const auto& r : soap::RemClassRegistry().Records())
        if (r.unit == "WSCTe" && r.type == typeid(dominio_enumeradores::UnidadeMedida2)) {
            EXPECT_EQ(r.XmlTypeName(), "UnidadeMedida");
            achou = true;
        }
    // Without this, a registry with no matching record would pass, because the loop would then
    // check nothing.
    EXPECT_TRUE(achou);
}

// Initializes only WSCTe again and compares sizes. Besides the number of types it counts the
// methods of ICTe, since a repeated registration could add methods to an interface already known
// and leave the number of interfaces unchanged.
TEST_F(DocumentosTransporte, ASecondInitializationRegistersNothing)
{
    const auto tipos = soap::RemClassRegistry().Count();
    const auto metodos = soap::InvRegistry().Find(typeid(ICTe))->methods.size();
    WSCTeInitialization();
    EXPECT_EQ(soap::RemClassRegistry().Count(), tipos);
    EXPECT_EQ(soap::InvRegistry().Find(typeid(ICTe))->methods.size(), metodos);
    // Pairs with the initialization made in this test. The tests after it still need the port's
    // registrations, so these must survive the call.
    WSCTeFinalization();
}

// The parameter entries of the operations whose registration differs from the rest: integers and
// decimals have none, the document-return choice and the stream have no flags.
TEST_F(DocumentosTransporte, TheOperationsRegisterTheirParametersAsTheServiceDescribesThem)
{
    const std::string enumeradores =
        "[Namespace=\"" + Contrato("Dominio.ObjetosDeValor.Embarcador.Enumeradores") + "\"]";
    const std::string cteEmbarcador = Contrato("Dominio.ObjetosDeValor.Embarcador.CTe");
    // Each list is the complete parameter list, so an extra entry fails as surely as a missing
    // one. Two operations differ by a single letter and must not be mixed up:
    // IntegrarDadosCTesAnteriores takes protocolo and Ctes, IntegrarDadosCTeAnteriores only
    // dadosCtes. The last row takes no input, which leaves the result alone in its list.
    const struct {
        std::string_view operacao;
        std::vector<std::string> parametros;  // names, the result last
    } casos[] = {
        {"QuitarTituloCTe", {"dataPagamento", "observacao", "QuitarTituloCTeResult"}},
        {"AnularCTe",
         {"dataEventoDesacordo", "cnpjTomador", "observacaoCTeAnulacao", "observacaoCTeSustituicao",
          "AnularCTeResult"}},
        {"BuscarCTesPorPeriodoTk",
         {"dataInicial", "dataFinal", "tipoDocumentoRetorno", "codigoTipoOperacao", "situacao", "token",
          "BuscarCTesPorPeriodoTkResult"}},
        {"IntegrarDadosCTesAnteriores", {"protocolo", "Ctes", "IntegrarDadosCTesAnterioresResult"}},
        {"IntegrarDadosCTeAnteriores", {"dadosCtes", "IntegrarDadosCTeAnterioresResult"}},
        {"EnviarCTe", {"cte", "EnviarCTeResult"}},
        {"BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta",
         {"BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsultaResult"}},
    };
    const auto intf = soap::InvRegistry().Find(typeid(ICTe));
    ASSERT_TRUE(intf);
    for (const auto& c : casos) {
        // An operation that is not registered gives the end iterator, which must not be
        // dereferenced, so the ASSERT stops the test before the parameters are read.
        const auto metodo = std::find_if(intf->methods.begin(), intf->methods.end(),
                                         [&](const soap::MethodInfo& m) { return m.name == c.operacao; });
        ASSERT_NE(metodo, intf->methods.end()) << c.operacao;
        std::vector<std::string> nomes;
        for (const auto& p : metodo->params) nomes.push_back(p.name);
        EXPECT_EQ(nomes, c.parametros) << c.operacao;
        // The result's name is registered twice, as the last parameter and in the method's
        // options, and the two must agree: EnviarCTe needs [ReturnName="EnviarCTeResult"].
        EXPECT_EQ(metodo->optionsText, "[ReturnName=\"" + c.parametros.back() + "\"]");
    }
    // The operation's name has 58 letters and "Result" adds 6, which makes 64, the longest name in
    // the table. The check pins the length of the literal written here; the registered name was
    // compared in the loop above.
    EXPECT_EQ(std::string_view("BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsultaResult").size(), 64U);

    // Each row pins the exact options text and flags of one entry. Enumerations and contracts
    // carry the namespace of their type, and arrays add the name of their item element, "string"
    // for chavesCTe and "TokenCte" for TokensXMLCtes. The result is an entry like the others, so
    // EnviarCTeResult is looked up in the same way.
    const struct {
        std::string_view operacao, parametro;
        std::string opcoes;
        soap::XmlOptions xmlOptions;
    } entradas[] = {
        {"BuscarCTes", "tipoDocumentoRetorno", enumeradores, 0},
        {"BuscarCTes", "protocolo", "[Namespace=\"" + Contrato("Dominio.ObjetosDeValor.WebService.Carga") + "\"]", 4},
        {"EnviarArquivoXMLCTe", "arquivo", "[Namespace=\"" + std::string(MessageNamespace) + "\"]", 0},
        {"VerificarSituacaoCTe", "chavesCTe",
         "[Namespace=\"" + std::string(ArraysNamespace) + "\", ArrayItemName=\"string\"]", 4},
        {"IntegrarCTesAnteriores", "TokensXMLCtes", "[Namespace=\"" + cteEmbarcador + "\", ArrayItemName=\"TokenCte\"]",
         4},
        {"RetornarIntegracaoPagamento", "retornoIntegracaoPagamento",
         "[Namespace=\"" + Contrato("Dominio.ObjetosDeValor.Embarcador.Escrituracao") + "\"]", 4},
        {"QuitarTituloCTe", "observacao", "", 4},
        {"EnviarCTe", "EnviarCTeResult", "[Namespace=\"" + Contrato("DIZ.WebService") + "\"]", 4},
    };
    const auto call = [&](std::string_view op) { return soap::InvRegistry().CallInfoFor(typeid(ICTe), op); };
    for (const auto& e : entradas) {
        // The answer stays in a local because the parameter pointer is obtained from it and is
        // used until the end of the loop body.
        const auto info = call(e.operacao);
        ASSERT_TRUE(info) << e.operacao;
        const auto* p = info->Param(e.parametro);
        ASSERT_TRUE(p) << e.operacao << "." << e.parametro;
        EXPECT_EQ(p->optionsText, e.opcoes) << e.operacao << "." << e.parametro;
        EXPECT_EQ(p->xmlOptions, e.xmlOptions) << e.operacao << "." << e.parametro;
    }
    // Only the twelve document-return choices and the stream go without the nillable flag.
    int semFlags = 0;
    for (const auto& m : intf->methods) {
        EXPECT_EQ(m.xmlOptions, soap::xoOptional | soap::xoNillable) << m.name;
        // The total runs over all methods of the interface, results included, because a result is
        // also an entry in params.
        for (const auto& p : m.params) semFlags += p.xmlOptions == 0 ? 1 : 0;
    }
    // Twelve choices and one stream make 13. A new operation with a document-return choice raises
    // the total, so this number has to change with it.
    EXPECT_EQ(semFlags, 13);
}

// The flags that differ from the rest of their kind, as the service describes them.
TEST_F(DocumentosTransporte, ThePropertiesKeepTheirFlags)
{
    // Answers the flags of a property found by name. GoogleTest's fatal macros cannot be used in a
    // lambda that returns a value, so an unknown name records a failure and answers 0, and the
    // remaining rows still run.
    const auto flags = [](const soap::ClassInfo& classe, std::string_view nome) -> soap::XmlOptions {
        for (const auto& p : classe.Properties())
            if (p.name == nome) return p.options;
        ADD_FAILURE() << "no property " << nome;
        return 0;
    };
    constexpr soap::XmlOptions ambos = soap::xoOptional | soap::xoNillable;
    // Flags belong to the single property, not to its class or its name. DadosAverbacao2 has
    // Percentual with both flags but Desconto with only the optional one, and Objeto is only
    // optional in the boolean envelope while it is also nillable in the two others listed. The
    // rows hold references, so StaticClass must answer an object that outlives the table.
    const struct {
        const soap::ClassInfo& classe;
        std::string_view propriedade;
        soap::XmlOptions esperado;
    } casos[] = {
        {Faturas2::StaticClass(), "SituacaoFatura", ambos},
        {CTeFatura2::StaticClass(), "SituacaoFatura", ambos},
        {Titulo2::StaticClass(), "StatusPagamento", soap::xoOptional},
        {DadosAverbacao2::StaticClass(), "Percentual", ambos},
        {DadosAverbacao2::StaticClass(), "Desconto", soap::xoOptional},
        {ApoliceSeguro2::StaticClass(), "FimVigencia", soap::xoOptional},
        {ApoliceSeguro2::StaticClass(), "DataUltimoAlerta", ambos},
        {FaturasCTe2::StaticClass(), "ValorTotal", soap::xoOptional},
        {CCe2::StaticClass(), "DataRetornoSefaz", ambos},
        {diz_webservice::RetornoOfboolean2::StaticClass(), "Objeto", soap::xoOptional},
        {diz_webservice::RetornoOfCTepIzbOyUQ2::StaticClass(), "Objeto", ambos},
        {diz_webservice::RetornoOfArrayOfSituacaoCTepIzbOyUQ2::StaticClass(), "Objeto", ambos},
    };
    for (const auto& c : casos) EXPECT_EQ(flags(c.classe, c.propriedade), c.esperado) << c.propriedade;
    // The endorsement's members in wire order: the small-lettered one last.
    const auto& propriedades = DadosAverbacao2::StaticClass().Properties();
    // The size must be right before the properties are indexed, since operator[] does not check
    // its bounds. Index 15 is the sixteenth property and, with 23 of them, the last has index 22.
    ASSERT_EQ(propriedades.size(), 23U);
    EXPECT_EQ(propriedades[15].name, "NummeroBooking");
    EXPECT_EQ(propriedades.back().name, "tentativasIntegracao");
}

// An endorsement with its policy, insurer and CT-e: every kind of member, nillable enumerations
// and the wire spellings of the service.
TEST_F(DocumentosTransporte, AnEndorsementTreeComesBackEqual)
{
    auto dados = std::make_unique<DadosAverbacao2>();
    dados->Adicional.Set(Decimal("12.34"));
    dados->NummeroBooking.Set("BK-1");
    // Zero is set on purpose: a member set to zero must still be written, and the check on the
    // last child below would fail if it were dropped as a default.
    dados->tentativasIntegracao.Set(0);
    // The member is called SeguradoraAverbacao but its type here is IntegradoraAverbacao, while
    // the policy's member of the same name uses the enumeration SeguradoraAverbacao. Quorum and
    // Bradesco each exist in only one of the two, so finding both in the text shows that each
    // member used its own list.
    dados->SeguradoraAverbacao.Set(dominio_enumeradores::IntegradoraAverbacao::Quorum);
    dados->Forma.Set(dominio_enumeradores::FormaAverbacaoCTE{});
    dados->DataRetorno.Set(Data("2025-12-09T08:30:00-03:00"));
    auto apolice = std::make_unique<ApoliceSeguro2>();
    apolice->SeguradoraAverbacao.Set(embarcador_enumeradores::SeguradoraAverbacao::Bradesco);
    apolice->Responsavel.Set(embarcador_enumeradores::ResponsavelSeguro::Embarcador);
    auto seguradora = std::make_unique<Seguradora2>();
    seguradora->Nome.Set("Seguradora");
    // An object with none of its members set, so that the round trip also covers a nested contract
    // without content. The CT-e below plays the same part.
    seguradora->ClienteSeguradora.Set(std::make_unique<embarcador_pessoas::Pessoa2>());
    apolice->Seguradora.Set(std::move(seguradora));
    dados->ApoliceSeguroAverbacao.Set(std::move(apolice));
    auto cte = std::make_unique<CTe3>();
    dados->CTe.Set(std::move(cte));
    const auto texto = Mensagem(dados);
    EXPECT_NE(texto.find(">Quorum<"), std::string::npos) << texto;
    EXPECT_NE(texto.find(">Bradesco<"), std::string::npos) << texto;
    // The colon before the name requires a namespace prefix on the member's element, and the
    // doubled m is the service's own spelling.
    EXPECT_NE(texto.find(":NummeroBooking>BK-1<"), std::string::npos) << texto;
    const auto filhos = Filhos(texto);
    // Calling back() on an empty vector is undefined, so the list is checked first.
    ASSERT_FALSE(filhos.empty());
    EXPECT_EQ(filhos.back(), "tentativasIntegracao") << texto;
    VoltaIgual(dados);

    auto faturas = std::make_unique<webservice_cte::Faturas2>();
    // Members never set leave no element behind, so a new contract has no children at all.
    EXPECT_TRUE(Filhos(Mensagem(faturas)).empty());
    faturas->SituacaoFatura.Set(embarcador_enumeradores::SituacaoFatura::EmAntamento);
    faturas->PDFFatura.Set("");
    // SituacaoFatura was set first but comes second: elements follow the order of the properties,
    // not the order of the calls.
    EXPECT_EQ(Filhos(Mensagem(faturas)), (std::vector<std::string>{"PDFFatura", "SituacaoFatura"}));
    EXPECT_NE(Mensagem(faturas).find(">EmAntamento<"), std::string::npos);
    VoltaIgual(faturas);
}

TEST_F(DocumentosTransporte, EnvelopesAndPagesComeBackEqualWithTheirItemElements)
{
    using namespace diz_webservice;
    auto retorno = std::make_unique<RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2>();
    auto pagina = std::make_unique<PaginacaoOfTitulopIzbOyUQ2>();
    ArrayOfTitulo titulos;
    // The due date is plain text on this contract, not a date-time object, so it must come back
    // exactly as given. Each title enters the array first and is then filled in place through
    // back().
    for (const char* vencimento : {"10/01/2026", "10/02/2026"}) {
        titulos.push_back(std::make_unique<Titulo2>());
        titulos.back()->DataVencimento.Set(vencimento);
        titulos.back()->StatusPagamento.Set(embarcador_enumeradores::StatusTitulo::Atrazada);
        titulos.back()->ValorTitulo.Set(Decimal("99.90"));
        titulos.back()->CTe.Set(std::make_unique<CTe4>());
    }
    // The array owns its titles through unique_ptr and cannot be copied, so it is moved into the
    // page, and the page into the envelope once it is complete. The moved variables must not be
    // read afterwards.
    pagina->Itens.Set(std::move(titulos));
    pagina->NumeroTotalDeRegistro.Set(2);
    retorno->Objeto.Set(std::move(pagina));
    retorno->Status.Set(true);
    const auto texto = Mensagem(retorno);
    // The item element takes the XML name Titulo, not the C++ name Titulo2. The match also
    // requires the tag to close without attributes and another tag to follow at once, which works
    // because Mensagem saves without indentation.
    EXPECT_NE(texto.find(":Titulo><"), std::string::npos) << texto;
    EXPECT_NE(texto.find(">Atrazada<"), std::string::npos) << texto;
    VoltaIgual(retorno);

    // Here the envelope holds the array directly, with no page between them, so the item elements
    // are tested on the other path as well.
    auto averbacoes = std::make_unique<RetornoOfArrayOfDadosAverbacao_S2VakUsz2>();
    ArrayOfDadosAverbacao itens;
    itens.push_back(std::make_unique<DadosAverbacao2>());
    itens.back()->Protocolo.Set("P-1");
    averbacoes->Objeto.Set(std::move(itens));
    EXPECT_NE(Mensagem(averbacoes).find(":DadosAverbacao><"), std::string::npos) << Mensagem(averbacoes);
    VoltaIgual(averbacoes);

    // The occurrence's orders are its own two-field contract, never the loads port's.
    auto complementar = std::make_unique<CTeComplementar3>();
    auto ocorrencia = std::make_unique<webservice_ocorrencia::Ocorrencia2>();
    webservice_ocorrencia::ArrayOfPedido pedidos;
    pedidos.push_back(std::make_unique<webservice_ocorrencia::Pedido2>());
    pedidos.back()->NumeroEmbarcador.Set("PED-7");
    ocorrencia->Pedidos.Set(std::move(pedidos));
    complementar->Ocorrencia.Set(std::move(ocorrencia));
    const auto comPedido = Mensagem(complementar);
    EXPECT_NE(comPedido.find(":Pedido><"), std::string::npos) << comPedido;
    // Read with Le instead of VoltaIgual because the object itself is needed: the check below
    // concerns its class, not only its content.
    const auto lido = Le<CTeComplementar3>(comPedido);
    ASSERT_TRUE(lido && lido->Ocorrencia.Get());
    const auto& lidos = lido->Ocorrencia.Get()->Pedidos.Get();
    // Guards the access to the first item. The list is a reference into the tree that lido owns,
    // so lido must live until the last check.
    ASSERT_EQ(lidos.size(), 1U);
    // Applied to a dereferenced pointer, typeid gives the class of the object actually built. The
    // name Pedido is also registered by the loads port as Pedido7, so this confirms that the
    // occurrence's namespace decided the type.
    EXPECT_EQ(typeid(*lidos[0]), typeid(webservice_ocorrencia::Pedido2));
    EXPECT_EQ(lidos[0]->NumeroEmbarcador.Get(), "PED-7");
}

}  // namespace
}  // namespace vorda::contratos_cargas
