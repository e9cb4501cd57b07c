// The host's load screen played by `vorda-host run` on the demo database: the monitoring window
// opened on a load of each provider's company ("show carga N"), Envia, Resolve and Cancela
// (answered No, then Yes) pressed against fakes of the providers on 127.0.0.1; what the fakes
// received, the load's state and ids and the log rows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "monitoramento/RavexFalso.h"
#include "platform/net/Json.h"
#include "platform/soap/XmlCodec.h"
#include "support/Command.h"
#include "support/LocalHttpServer.h"
#include "support/TestHost.h"

namespace vorda::test {
namespace {

namespace fs = std::filesystem;
using Linhas = std::vector<std::string>;

// VORDA_BUILD_DIR names the build tree; without it the path starts at ".", so the program is
// looked for under the directory the tests are started from.
fs::path Programa()
{
    const char* build = std::getenv("VORDA_BUILD_DIR");
    return fs::path(build ? build : ".") / "host" / "vorda-host";
}

// Used twice and it must agree both times: Roda hands it to the host through the environment, and
// SmpFalso puts it on its replies. The expected envelopes below spell the same namespace out by
// hand, so a change here has to be made there too.
constexpr const char* kNamespaceSmp = "http://apisullog.example/smp/";

// The provider's resources at the demo's addresses, each answering with its success.
const std::vector<RecursoRavex> kPathFind = {
    {"Authenticate", "POST", "", "/api/login", R"({"token":"tok-pathfind"})"},
    {"confirmarCarregamento", "POST", "", "/api/carregamento", R"({"ok":true})"},
    {"reverterliberacaoViagem", "POST", "", "/api/rota/[^/]+/liberacao/reverter", R"({"status":"REVERTED"})"},
    {"consultaliberacaoViagem", "GET", "", "/api/rota/[^/]+/liberacao/status", R"({"status":"DONE"})"},
    {"liberacao", "POST", "", "/api/rota/[^/]+/liberacao", "{}", 202},
};
// The 9876 answered to InserirViagem is followed through the test: it has to come back in the path
// of the two status calls and in the load's ID_VIAGEM_TRAFEGUS.
const std::vector<RecursoRavex> kTrafegus = {
    {"BuscarVeiculo", "GET", "", "/ws/veiculo/.+", R"({"codigo":811})"},
    {"BuscarMotorista", "GET", "", "/ws/motorista/.+", R"({"codigo":57})"},
    {"BuscarAjudante", "GET", "", "/ws/ajudante/.+", R"({"codigo":58})"},
    {"BuscarTransportador", "GET", "", "/ws/transportador/.+", R"({"codigo":4})"},
    {"InserirViagem", "POST", "", "/ws/viagem", R"({"cod_viagem":9876})"},
    {"status", "PUT", "", "/ws/viagem/[^/]+/status", R"({"ok":true})", 201},
};
// Both look-ups answer success false, so the host finds neither trip nor delivery and goes on to
// create them. The ids answered here (VF-1, EN-1, NF-1) become segments of the later paths, which
// is how the test sees that each step used the answer of the one before.
const std::vector<RecursoRavex> kRavex = {
    {"Authenticate", "POST", "", "/token", R"({"access_token":"tok-ravex","token_type":"bearer"})"},
    {"localizarViagemFaturadaIdentificador", "GET", "", "/api/viagem-faturada/identificador/.*",
     R"({"success":false})"},
    {"localizarEntrega", "GET", "", "/api/viagem-faturada/[^/]+/entrega/[^/]+", R"({"success":false})"},
    {"enviarItensNotasFiscais", "POST", "", "/api/viagem-faturada/[^/]+/entrega/[^/]+/nota-fiscal/[^/]+/item",
     R"({"success":true,"data":"IT-X"})"},
    {"enviarNotasFiscais", "POST", "", "/api/viagem-faturada/[^/]+/entrega/[^/]+/nota-fiscal",
     R"({"success":true,"data":"NF-1"})"},
    {"enviarEntregas", "POST", "", "/api/viagem-faturada/[^/]+/entrega", R"({"success":true,"data":"EN-1"})"},
    {"cancelarViagemFaturada", "PUT", "", "/api/viagem-faturada/[^/]+/cancelar", R"({"success":true})"},
    {"enviarViagemFaturada", "POST", "", "/api/viagem-faturada", R"({"success":true,"data":"VF-1"})"},
};

// The forms of the times a body carries: the machine's local time with its offset (Z where it is
// UTC), the server's time with the suffix Z.
constexpr const char* kDataHoraLocal = R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}(Z|[+-]\d\d:\d\d))";
// Stricter than the local form: a time ending in "-03:00" passes kDataHoraLocal but fails here,
// and the three digits of milliseconds are required in both.
constexpr const char* kDataHoraUtc = R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)";

// The bodies the Parts give for the demo's loads.
constexpr const char* kViagemTrafegus = R"x({"viagem": [{
    "viag_codigo_externo": "3", "viag_ttra_codigo": "1", "viag_pgpg_codigo": "1",
    "documento_transportador": "41.414.141/0001-41", "cnpj_emba": "77.888.999/0001-50", "viag_valor_carga": "1250.4",
    "veiculos": [{"placa": "DEF 4G56"}], "motoristas": [{"cpf_moto": "123.456.789-09"}],
    "viag_previsao_inicio": "(varia)", "viag_previsao_fim": "(varia)", "coordenadas": "",
    "origem": {"vloc_descricao": "Vorda Frigoríficos", "logradouro": "Avenida Perimetral Norte", "complemento": "",
      "cep": "74445-190", "numero": "4000", "bairro": "Setor Urias Magalhães", "cida_descricao_ibge": "Goiânia",
      "sigla_estado": "GO", "pais": "", "refe_latitude": "", "refe_longitude": ""},
    "locais": [{"vloc_descricao": "Sabor Caseiro", "logradouro": "Avenida T-63,455", "complemento": "", "cep": "74230100",
      "numero": "455", "bairro": "Setor Bueno", "cida_descricao_ibge": "5208707", "sigla_estado": "GO", "pais": "",
      "refe_latitude": "-16.7050", "refe_longitude": "-49.2700"}],
    "destino": {"vloc_descricao": "Sabor Caseiro", "logradouro": "Avenida T-63", "complemento": "", "cep": "74230100",
      "numero": "455", "bairro": "Setor Bueno", "cida_descricao_ibge": "5208707", "sigla_estado": "GO", "pais": "",
      "refe_latitude": "-16.7050", "refe_longitude": "-49.2700"}}]})x";
// Ravex's sign-in: the password grant, form-encoded, with the password init-demo drew.
constexpr const char* kLoginRavex = "password=[^&]+&username=vorda\\.demo&grant_type=password";
// The identifier "4" is the load's own number. The gross weight 36 is the sum of the two items
// below, 12 and 24, and the 3 boxes are their quantities, 1 and 2. The comparison is exact in type
// and text: amounts travel as strings with a point, while kmEstimado has a comma.
constexpr const char* kViagemRavex =
    R"x({"identificador": "4", "estimativaInicio": "(varia)", "estimativaFim": "(varia)",
    "temperaturaMinima": "0", "temperaturaMaxima": "0", "produto": "", "observacoes": "", "tipo": "DIS",
    "pesoBrutoTotal": "36", "pesoLiquidoTotal": "32.4", "valor": "810", "numeroOrdemCarregamento": "",
    "kmEstimado": "210,5", "quantidadeCaixas": "3", "possuiOrdemEspecial": false, "divisaoEmpresarial": "0",
    "computarIndicador": true, "origemId": "0", "destinoId": "0", "tabelaFreteId": "0", "motoristaId": "0",
    "embarcadorId": "66", "unidadeId": "1", "cooperativaId": "TR-DEMO-1", "transportadoraId": "TR-DEMO-1",
    "veiculoId": "VE-DEMO-4", "viagemPlanejadaId": "0", "projetoId": "0"})x";
// A member that is null here must be sent as null, since a body that leaves it out compares as
// different. In the same way cubagem has to be the number 0 and not the string "0".
constexpr const char* kEntregaRavex = R"({"sequencia": "1", "quantidadeEstimadaNotasFiscais": "1",
    "latitude": "-15.8050", "longitude": "-47.9520", "dataEstimadaInicioEntrega": null, "dataEstimadaFimEntrega": null,
    "pesoBruto": "36", "pesoLiquido": "32.4", "cubagem": 0, "tipoCliente": "Supermercado", "cidade": "Brasília/DF",
    "bairro": "Zona Industrial", "pontoReferenciaId": "PR-DEMO-105", "agendamentoDataHora": null})";
// The invoice has no transport document: no numeroCte, dataEmissaoCte or valorCte.
constexpr const char* kNotaRavex = R"({"sequencia": "1", "numero": "7401", "serie": "1", "tipoOperacao": "E",
    "estimativaInicio": null, "estimativaFim": null, "pesoBruto": "36", "pesoLiquido": "32.4", "cubagem": 0,
    "valor": "810", "quantidadeCaixas": "3", "observacoes": null, "numeroOrdem": null, "ordemEspecial": false,
    "remetenteId": "66", "quantidadeEstimadaItens": "3", "gerenteId": 0, "supervisorId": 0, "vendedorId": 0,
    "numeroPedido": "EN-1"})";
// Items sold by the kilo weigh their quantity.
constexpr const char* kItensRavex[] = {
    R"({"sequencia": "1", "referenciaItem": "10010", "descricaoItem": "PICANHA BOVINA RESFRIADA KG", "unidade": "KG",
        "valorUnitario": "67.5", "quantidade": "1", "pesoBruto": "12", "pesoLiquido": "12", "prioridade": "1",
        "validoAte": null, "dataFabricacao": null, "produtoId": "PROD-DEMO-1"})",
    R"({"sequencia": "2", "referenciaItem": "10010", "descricaoItem": "PICANHA BOVINA RESFRIADA KG", "unidade": "KG",
        "valorUnitario": "67.5", "quantidade": "2", "pesoBruto": "24", "pesoLiquido": "24", "prioridade": "2",
        "validoAte": null, "dataFabricacao": null, "produtoId": "PROD-DEMO-1"})"};

// ApisulLog's requests, with prefixes of their own. The elements of a contract go in the order of
// their names; the point of a customer whose order has no invoice carries no ValorCarga (an empty
// xsd:decimal is no value).
constexpr const char* kInsereSmp = R"x(<e:Envelope xmlns:e="http://schemas.xmlsoap.org/soap/envelope/"><e:Body>
  <InsereSMP xmlns="http://apisullog.example/smp/" xmlns:m="http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo">
    <token>918273645</token>
    <smp>
      <m:CNPJEmbarcador>66777888000135</m:CNPJEmbarcador>
      <m:CNPJTransportadora>41.414.141/0001-41</m:CNPJTransportadora>
      <m:DataInicioViagem>(varia)</m:DataInicioViagem>
      <m:IdTipoOperacao>3</m:IdTipoOperacao>
      <m:Motoristas><m:MotoristaModeloIntegracao>
        <m:IdTipoDocumento>1</m:IdTipoDocumento><m:IdTipoMotorista>1</m:IdTipoMotorista>
        <m:Nome>Josué Pereira da Silva</m:Nome><m:NumeroDocumento>123.456.789-09</m:NumeroDocumento>
      </m:MotoristaModeloIntegracao></m:Motoristas>
      <m:Observacao>Carga refrigerada</m:Observacao>
      <m:Pontos>
        <m:SMPPontoModeloIntegracao>
          <m:Apelido>Vorda Exportadora Ltda</m:Apelido><m:CEP>74063-300</m:CEP><m:Cidade>Goiânia</m:Cidade>
          <m:Endereco>Rua 44,10</m:Endereco><m:Estado>GO</m:Estado><m:IdTipoPontoSMP>1</m:IdTipoPontoSMP>
          <m:Identificador>6 - Vorda Exportadora Ltda</m:Identificador><m:Pais>BR</m:Pais>
          <m:TempoPermanencia>1</m:TempoPermanencia>
        </m:SMPPontoModeloIntegracao>
        <m:SMPPontoModeloIntegracao>
          <m:Apelido>Supermercado Bom Preço Ltda</m:Apelido><m:CEP>74110060</m:CEP>
          <m:Cargas><m:SMPPontoCargaModeloIntegracao>
            <m:Projeto>DEMAIS PERCURSOS</m:Projeto><m:TipoCarga>DIVERSOS</m:TipoCarga>
          </m:SMPPontoCargaModeloIntegracao></m:Cargas>
          <m:Cidade>Goiânia</m:Cidade><m:Endereco>Rua 7,120</m:Endereco><m:Estado>GO</m:Estado>
          <m:IdTipoPontoSMP>2</m:IdTipoPontoSMP><m:Identificador>101 - Supermercado Bom Preço Ltda</m:Identificador>
          <m:Pais>BR</m:Pais><m:TempoPermanencia>1</m:TempoPermanencia>
        </m:SMPPontoModeloIntegracao>
      </m:Pontos>
      <m:Veiculos>
        <m:VeiculoModeloIntegracao>
          <m:Autonomo>true</m:Autonomo><m:EmitenteCNPJ>41.414.141/0001-41</m:EmitenteCNPJ><m:IdPerfil>1</m:IdPerfil>
          <m:IdTipoClassificacao>1</m:IdTipoClassificacao><m:IdTipoFaturamento>2</m:IdTipoFaturamento>
          <m:Placa>DEF4G56</m:Placa>
          <m:Rastreadores><m:RastreadorModeloIntegracao>
            <m:EmitenteCNPJ>41.414.141/0001-41</m:EmitenteCNPJ><m:IdFabricante>12</m:IdFabricante>
            <m:IdTipoComunicacao>1</m:IdTipoComunicacao><m:Numero>8841207</m:Numero>
          </m:RastreadorModeloIntegracao></m:Rastreadores>
          <m:TipoVeiculo>Truck refrigerado</m:TipoVeiculo>
        </m:VeiculoModeloIntegracao>
        <m:VeiculoModeloIntegracao>
          <m:Autonomo>true</m:Autonomo><m:EmitenteCNPJ>41.414.141/0001-41</m:EmitenteCNPJ><m:IdPerfil>1</m:IdPerfil>
          <m:IdTipoClassificacao>2</m:IdTipoClassificacao><m:IdTipoFaturamento>2</m:IdTipoFaturamento>
          <m:Placa>MNO3P45</m:Placa><m:TipoVeiculo>Truck refrigerado</m:TipoVeiculo>
        </m:VeiculoModeloIntegracao>
        <m:VeiculoModeloIntegracao>
          <m:Autonomo>true</m:Autonomo><m:EmitenteCNPJ>41.414.141/0001-41</m:EmitenteCNPJ><m:IdPerfil>1</m:IdPerfil>
          <m:IdTipoClassificacao>2</m:IdTipoClassificacao><m:IdTipoFaturamento>2</m:IdTipoFaturamento>
          <m:Placa>QRS6T78</m:Placa><m:TipoVeiculo>Truck refrigerado</m:TipoVeiculo>
        </m:VeiculoModeloIntegracao>
      </m:Veiculos>
    </smp>
  </InsereSMP></e:Body></e:Envelope>)x";
// The look-up and the cancellation name the SMP that the insertion was answered with.
constexpr const char* kBuscaSmp = R"(<e:Envelope xmlns:e="http://schemas.xmlsoap.org/soap/envelope/"><e:Body>
  <s:BuscaSMP xmlns:s="http://apisullog.example/smp/"><s:token>918273645</s:token>
    <s:buscaSMPModeloIntegracao xmlns:c="http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Chamada">
      <c:AnoSMP>2025</c:AnoSMP><c:NumeroSMP>50123</c:NumeroSMP></s:buscaSMPModeloIntegracao>
  </s:BuscaSMP></e:Body></e:Envelope>)";
// It differs from the look-up in the operation and in the element that wraps the year and number;
// the wrapper belongs to the service's namespace and its two children to the contract's, and
// ArvoreXml compares both.
constexpr const char* kCancelaSmp = R"(<e:Envelope xmlns:e="http://schemas.xmlsoap.org/soap/envelope/"><e:Body>
  <s:CancelaSMP xmlns:s="http://apisullog.example/smp/"><s:token>918273645</s:token>
    <s:cancelaSMPModeloIntegracao xmlns:c="http://schemas.datacontract.org/2004/07/ApisulLog.Integracao.Modelo.Chamada">
      <c:AnoSMP>2025</c:AnoSMP><c:NumeroSMP>50123</c:NumeroSMP></s:cancelaSMPModeloIntegracao>
  </s:CancelaSMP></e:Body></e:Envelope>)";

// ApisulLog's SMP service: each operation answered with its success; the requests kept.
class SmpFalso {
public:
    // The handler captures this and runs on the server's threads while the test's thread waits for
    // the host, so what it records goes through mutex_. The object must stay where it was built
    // for as long as the server answers.
    SmpFalso()
    {
        // The three operations share one address, so the path can't tell them apart and the
        // SOAPAction header has to.
        servidor.Server().Post("/ApisulLog.Integracao.SMP.svc", [this](const httplib::Request& req,
                                                                       httplib::Response& res) {
            const std::string acao = req.get_header_value("SOAPAction");
            // The header's value comes in quotes, so the name lies between the last slash and the
            // closing quote. For "x/BuscaSMP" with its quotes, 12 characters with the slash at 2,
            // it takes 12 - 2 - 2 = 8 characters from position 3: BuscaSMP.
            const std::string operacao = acao.substr(acao.rfind('/') + 1, acao.size() - acao.rfind('/') - 2);
            {
                // Both lists grow under one lock, so index i of operacoes_ and of corpos_ speaks
                // of the same request. The lock is let go before the reply is built, which needs
                // nothing but the local name.
                const std::lock_guard trava(mutex_);
                operacoes_.push_back(operacao);
                corpos_.push_back(req.body);
            }
            // An operation that is neither the insertion nor the look-up gets the cancellation's
            // answer. The prefixes a, b and c used here are declared on the Result element that
            // wraps these members below.
            const std::string membros =
                operacao == "InsereSMP"  ? "<b:TransacaoOk>true</b:TransacaoOk><a:AnoSMP>2025</a:AnoSMP>"
                                           "<a:NumeroSMP>50123</a:NumeroSMP>"
                : operacao == "BuscaSMP" ? "<b:TransacaoOk>true</b:TransacaoOk><a:SMP><c:Status>Em andamento</c:Status>"
                                           "</a:SMP>"
                                         : "<b:TransacaoOk>true</b:TransacaoOk><a:SMPCancelada>true</a:SMPCancelada>";
            // The wrapper's names are made from the operation's: InsereSMP is answered with
            // InsereSMPResponse holding InsereSMPResult, both in the service's namespace through
            // the default xmlns.
            res.set_content(
                std::string(R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body><)") + operacao +
                    "Response xmlns=\"" + kNamespaceSmp + "\"><" + operacao +
                    "Result xmlns:a=\"http://schemas.datacontract.org/2004/07/"
                    "ApisulLog.Integracao.Modelo.Retorno\" xmlns:b=\"http://schemas.datacontract.org/"
                    "2004/07/ApisulLog.Modelo.Retorno\" xmlns:c=\"http://schemas.datacontract.org/2004/"
                    "07/ApisulLog.Integracao.Modelo\">" +
                    membros + "</" + operacao + "Result></" + operacao + "Response></s:Body></s:Envelope>",
                "text/xml; charset=utf-8");
        });
        // Started last, once the route is in place; by then the mutex and the lists that the
        // handler uses are built as well, since members are constructed before this body runs.
        servidor.Start();
    }
    // Gives back a copy made under the lock, so the caller can compare it while the server is
    // still up.
    Linhas Operacoes()
    {
        const std::lock_guard trava(mutex_);
        return operacoes_;
    }
    // The i-th body in order of arrival, matching the i-th entry of Operacoes(). An index past the
    // last request makes at() throw, which fails the test instead of reading beyond the list.
    std::string Corpo(std::size_t i)
    {
        const std::lock_guard trava(mutex_);
        return corpos_.at(i);
    }
    // Public because the fixture needs its Url() to tell the host where the service is.
    LocalHttpServer servidor;

private:
    // Guards operacoes_ and corpos_, which the server's threads write and the test's thread reads.
    std::mutex mutex_;
    Linhas operacoes_;
    Linhas corpos_;
};

// The demo database with its providers' API rows pointed at the fakes.
class TelaCargas : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so every test starts from a database and
    // fakes of its own. The checks are EXPECT because a fatal assertion can't be used in a
    // constructor; a failure here is recorded and the test body still runs.
    TelaCargas()
    {
        const auto criada = Roda("init-demo '" + banco + "'");
        EXPECT_EQ(criada.code, 0) << criada.output;
        // The row numbers are the API ids that Situacoes takes: 1 Ravex, 3 PathFind, 4 Trafegus.
        // ELSE URL matters, as the UPDATE has no WHERE and other rows would otherwise be set to
        // null. ApisulLog, row 2, gets its address from the environment in Roda instead.
        Sql("UPDATE \"VORDA_MAT.INTEGRACAO_API\" SET URL = CASE ID_INTEGRACAO_API WHEN 1 THEN '" +
            ravex.servidor.Url() + "' WHEN 3 THEN '" + pathFind.servidor.Url() + "' WHEN 4 THEN '" +
            trafegus.servidor.Url() + "' ELSE URL END");
        // The expected envelopes carry this same token, so the two must be changed together.
        Sql("UPDATE \"VORDA_MAT.INTEGRACAO_API\" SET TOKEN = '918273645' WHERE ID_INTEGRACAO_API = 2");
    }

    // Runs the host with one command line and gives back its exit code and its output, with the
    // error stream joined in so that the tests can look for messages on either.
    CommandResult Roda(const std::string& argumentos)
    {
        // VORDA_HOST_COMPANY is taken out so that a value left in the developer's shell can't make
        // the host refuse the loads, which belong to different companies. The application code set
        // here is the one the Trafegus test expects on each call.
        const std::string ambiente = "env -u VORDA_HOST_COMPANY VORDA_TRAFEGUS_APP_CODE=DXE VORDA_APISULLOG_URL='" +
                                     smp.servidor.Url() + "' VORDA_APISULLOG_NAMESPACE='" + kNamespaceSmp + "' ";
        return RunShellCommand(ambiente + "'" + Programa().string() + "' " + argumentos + " 2>&1");
    }
    // Runs a statement through the host's own sql command and gives back what it printed, so a
    // query's result is text: the column's name, a rule and then the rows. The tests search that
    // text for their values.
    std::string Sql(const std::string& comando)
    {
        // The statement stands in double quotes for the shell, as it is full of single-quoted
        // literals; Escapa deals with what the shell would still read inside them.
        const auto r = Roda("sql '" + banco + "' \"" + Escapa(comando) + "\"");
        EXPECT_EQ(r.code, 0) << comando << "\n" << r.output;
        return r.output;
    }
    // Inside double quotes a POSIX shell still gives meaning to these four characters, so each
    // gets a backslash. The table name "VORDA_VEN.ROMANEIO" is passed as \"VORDA_VEN.ROMANEIO\"
    // and reaches the host with its quotes, while single quotes go through as they are.
    static std::string Escapa(const std::string& texto)
    {
        std::string escapado;
        for (char c : texto) {
            if (c == '"' || c == '\\' || c == '$' || c == '`') escapado += '\\';
            escapado += c;
        }
        return escapado;
    }
    // Envia, Resolve, Cancela answered No and then Yes, on the load; the log printed.
    CommandResult Joga(int carga)
    {
        // The load's number is part of the script's name, for example carga3.vscript, in the
        // test's own temporary folder.
        const fs::path roteiro = pasta / ("carga" + std::to_string(carga) + ".vscript");
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before the host opens it. In the script an answer comes before the press
        // whose question it replies to: No belongs to the first btnCancela and Yes to the second.
        // memoRetorno is printed before the window closes, and its text is part of what the tests
        // search.
        std::ofstream(roteiro) << "show carga " << carga
                               << "\npress btn_Envia\npress btnCorrige\nanswer No\npress btnCancela\nanswer Yes\n"
                                  "press btnCancela\nprint memoRetorno\nclose F_IntegracaoMonitoramentoViagens\n";
        return Roda("run '" + banco + "' '" + roteiro.string() + "'");
    }
    // The value of one column of the load, as `sql` prints it under the column's name and its rule.
    std::string ValorDaCarga(int carga, const char* coluna)
    {
        // Each getline overwrites the one before: the first reads the column's name, the second
        // the rule, and the third leaves the value. It therefore suits a query for one column of
        // one load.
        std::istringstream linhas(Carga(carga, coluna));
        std::string linha;
        for (int i = 0; i < 3; ++i) std::getline(linhas, linha);
        return linha;
    }
    // The text of colunas goes into the SELECT as it stands, so it may be an expression. Callers
    // join columns with || into one value and look for it between line breaks: "\n3 9876\n"
    // matches the whole row, where a bare "3 9876" would also be found in "13 9876".
    std::string Carga(int carga, const char* colunas)
    {
        return Sql(std::string("SELECT ") + colunas +
                   " FROM \"VORDA_VEN.ROMANEIO\" WHERE SEQUENCIAL_ROMANEIO = " + std::to_string(carga));
    }
    // The situations of the log rows of the API, in order.
    std::string Situacoes(int api)
    {
        // A log row names its resource and not its API, hence the join. Each row is printed as
        // "identifier | situation", the form in which the tests search for it.
        return Sql(
            "SELECT L.IDENTIFICADOR || ' | ' || L.SITUACAO FROM \"VORDA_MAT.INTEGRACAO_LOG\" L JOIN "
            "\"VORDA_MAT.INTEGRACAO_RECURSO\" R ON R.ID_INTEGRACAO_RECURSO = L.ID_INTEGRACAO_RECURSO WHERE "
            "R.ID_INTEGRACAO_API = " +
            std::to_string(api) + " ORDER BY L.ID_INTEGRACAO_LOG");
    }
    // Method and target of each call in the order received, as in "GET /ws/veiculo/DEF4G56".
    // Comparing the whole list checks the order of the calls and also that there were no others.
    static Linhas Alvos(const RavexFalso& falso)
    {
        Linhas alvos;
        for (const auto& c : falso.Chamadas()) alvos.push_back(c.metodo + " " + c.alvo);
        return alvos;
    }

    // Declared ahead of banco, which is made from it: members are initialised in the order of
    // their declaration.
    TempDir pasta;
    const std::string banco = (pasta / "demo.db").string();
    RavexFalso pathFind{kPathFind};
    RavexFalso trafegus{kTrafegus};
    RavexFalso ravex{kRavex};
    // Like the other fakes it exists before the constructor's body runs. That is needed because
    // the first Roda, for init-demo, already asks it for its address.
    SmpFalso smp;
};

// A body whose members that vary from run to run (the times taken at the send, a drawn password)
// are checked for their form and then read as "(varia)": the rest is compared whole.
net::Json SemOQueVaria(net::Json corpo, const Linhas& ponteiros, const std::string& forma)
{
    // The paths are JSON pointers: "/viagem/0/viag_previsao_inicio" is that member of the first
    // element of viagem. The body is taken by value, so the changes below are made on a copy.
    const std::regex padrao(forma);
    for (const std::string& caminho : ponteiros) {
        const net::Json::json_pointer ponteiro(caminho);
        // A missing member is reported and skipped. Without this, indexing by the pointer below
        // would add the member, and the comparison would no longer show that it was missing.
        if (!corpo.contains(ponteiro)) {
            ADD_FAILURE() << caminho << " is missing from " << corpo.dump();
            continue;
        }
        // A value that isn't a string is read as empty, which none of the forms in use accepts, so
        // a number or a null in its place is reported too.
        const std::string valor = corpo[ponteiro].is_string() ? corpo[ponteiro].get<std::string>() : "";
        // regex_match needs the whole value to fit the form, not a part of it. The check doesn't
        // stop the test, and the value is replaced either way, so a bad time is reported here once
        // and the caller's comparison shows what else differs.
        EXPECT_TRUE(std::regex_match(valor, padrao)) << caminho << ": " << corpo[ponteiro].dump();
        corpo[ponteiro] = "(varia)";
    }
    return corpo;
}

// An XML element as a tree that reads the same whatever prefixes the writer chose: each element a
// one-member object, "{namespace}name", holding its attributes (the xmlns declarations left out)
// and its child elements in order, or its text.
net::Json ArvoreXml(pugi::xml_node elemento)
{
    // The prefix is resolved at this element, with the declarations in force there, and a name
    // without a prefix takes the default namespace. So <m:Placa> and a <Placa> under a matching
    // default xmlns both become "{namespace}Placa".
    const auto expandido = [elemento](std::string_view nome) {
        const auto doisPontos = nome.find(':');
        const std::string_view prefixo = doisPontos == std::string_view::npos ? "" : nome.substr(0, doisPontos);
        return "{" + soap::XmlReader::NamespaceOf(elemento, prefixo) + "}" +
               std::string(doisPontos == std::string_view::npos ? nome : nome.substr(doisPontos + 1));
    };
    // An array and not an object, because the order of the elements is part of what is checked and
    // names repeat, as with the three VeiculoModeloIntegracao. As members of an object they would
    // fall on one key.
    net::Json conteudo = net::Json::array();
    for (const pugi::xml_attribute a : elemento.attributes()) {
        // The declarations are left out since their effect is already in the expanded names; kept,
        // they would make two documents differ just for their choice of prefixes.
        const std::string_view nome = a.name();
        if (nome == "xmlns" || nome.substr(0, 6) == "xmlns:") continue;
        // A type named by an attribute (xsi:type) names it with a prefix of its own as well.
        const std::string valor = expandido(nome).ends_with("}type") ? expandido(a.value()) : a.value();
        conteudo.push_back({{"@" + expandido(nome), valor}});
    }
    bool filhos = false;
    // Nodes that aren't elements, such as comments, are passed over. The indentation of the
    // expected envelopes doesn't count either, as pugixml drops text made of white space alone by
    // default.
    for (pugi::xml_node f = elemento.first_child(); f; f = f.next_sibling())
        if (f.type() == pugi::node_element) {
            conteudo.push_back(ArvoreXml(f));
            filhos = true;
        }
    // Text is kept for an element without child elements. An empty one adds nothing, so <a/> and
    // <a></a> give the same tree.
    if (!filhos && !std::string_view(elemento.text().get()).empty()) conteudo.push_back(elemento.text().get());
    return {{expandido(elemento.name()), conteudo}};
}

// The tree holds copies of the names and values, so it stays valid after the document, local to
// this function, is gone. Text that doesn't parse is reported with its content.
net::Json ArvoreXml(const std::string& texto)
{
    pugi::xml_document documento;
    EXPECT_TRUE(documento.load_string(texto.c_str())) << texto;
    return ArvoreXml(documento.document_element());
}

// Checks that the host ended with code 0 and that each fragment is somewhere in its output, in
// whatever order. A failure prints the whole output, which is where the host's own message would
// be.
void EsperaNaSaida(const CommandResult& r, const Linhas& trechos)
{
    EXPECT_EQ(r.code, 0) << r.output;
    for (const auto& trecho : trechos)
        EXPECT_NE(r.output.find(trecho), std::string::npos) << trecho << "\n" << r.output;
}

// Load 1 goes to PathFind. The one reversal in the list of calls shows that the cancellation
// answered No sent nothing; had it gone through, the reversal would be there twice.
TEST_F(TelaCargas, PathFindConfirmsReleasesQueriesAndRevertsTheLoadsTrip)
{
    EsperaNaSaida(Joga(1), {"form shown modally: F_IntegracaoMonitoramentoViagens", "Liberação de Viagem Cancelada"});
    EXPECT_EQ(Alvos(pathFind),
              (Linhas{"POST /api/login", "POST /api/carregamento", "POST /api/rota/RT-DEMO-1/liberacao",
                      "GET /api/rota/RT-DEMO-1/liberacao/status", "POST /api/rota/RT-DEMO-1/liberacao/reverter"}));
    const auto chamadas = pathFind.Chamadas();
    // Fatal on purpose: the lines below index the calls up to 4, and a shorter list would be read
    // past its end.
    ASSERT_EQ(chamadas.size(), 5U);
    // The sign-in, whatever password init-demo drew; the loading's route and points; the release,
    // its query and its reversal with an empty object.
    EXPECT_EQ(SemOQueVaria(net::Json::parse(chamadas[0].corpo), {"/uuid"}, ".+"),
              net::Json::parse(R"x({"operationCode":"vorda","userCode":"vorda.demo","uuid":"(varia)"})x"));
    EXPECT_EQ(net::Json::parse(chamadas[1].corpo), net::Json::parse(R"([{"idRoute":"RT-DEMO-1","pois":["POI-101"]}])"));
    // The token is the one the fake gave at sign-in, so this shows that the host took it from that
    // answer and sent it on.
    EXPECT_EQ(chamadas[1].autorizacao, "Bearer tok-pathfind");
    for (std::size_t i : {2U, 4U}) EXPECT_EQ(net::Json::parse(chamadas[i].corpo), net::Json::object()) << i;
    EXPECT_EQ(chamadas[3].corpo, "") << "a query carries no body";
    // After the reversal the load is back at status 0. The line breaks around the figure make it
    // the whole row, so a 10 wouldn't pass.
    EXPECT_NE(Carga(1, "STATUS_MONITORAMENTO").find("\n0\n"), std::string::npos) << Carga(1, "STATUS_MONITORAMENTO");
    const std::string logs = Situacoes(3);
    // Five rows for the five calls, the sign-in included. Each is searched for on its own, so
    // their order in the log isn't checked.
    for (const char* linha :
         {"Atualização Token INCLUSÃO | Integração Concluida",
          "Confirmação de Careregamento Concluído INCLUSÃO | "
          "Integração Concluida",
          "Liberação de Viagem Concluído INCLUSÃO | Integração Concluida",
          "Processo de Liberação de Viagem Concluído INCLUSÃO | Integração Concluida",
          "Processo de Cancelamento da Liberação de Viagem Concluído INCLUSÃO | Integração Concluida"})
        EXPECT_NE(logs.find(linha), std::string::npos) << linha << "\n" << logs;
}

// Load 3 goes to Trafegus: four look-ups, then the insertion, then two changes of status.
TEST_F(TelaCargas, TrafegusLooksUpTheCrewInsertsConfirmsAndCancelsTheTrip)
{
    EsperaNaSaida(Joga(3), {"form shown modally: F_IntegracaoMonitoramentoViagens", "Viagem Cancelada com sucesso!"});
    // The slash of the carrier's document arrives as %2F, which keeps it in one segment of the
    // path. The last two calls have the same method and target, so they can be told apart by their
    // bodies alone, which are checked below.
    EXPECT_EQ(Alvos(trafegus), (Linhas{"GET /ws/veiculo/DEF4G56", "GET /ws/motorista/123.456.789-09",
                                       "GET /ws/ajudante/987.654.321-00", "GET /ws/transportador/41.414.141%2F0001-41",
                                       "POST /ws/viagem", "PUT /ws/viagem/9876/status", "PUT /ws/viagem/9876/status"}));
    const auto chamadas = trafegus.Chamadas();
    ASSERT_EQ(chamadas.size(), 7U);
    // The code set in Roda's environment has to be on every call, the look-ups included.
    for (const auto& c : chamadas) EXPECT_EQ(c.aplicativo, "DXE") << c.alvo;
    for (std::size_t i : {0U, 1U, 2U, 3U}) EXPECT_EQ(chamadas[i].corpo, "") << chamadas[i].alvo;
    // The trip carries the plate and the documents as the database holds them, as the unit does
    // (only the look-ups strip the plate); its start and end are the send's time.
    EXPECT_EQ(SemOQueVaria(net::Json::parse(chamadas[4].corpo),
                           {"/viagem/0/viag_previsao_inicio", "/viagem/0/viag_previsao_fim"}, kDataHoraLocal),
              net::Json::parse(kViagemTrafegus));
    // Status 1 goes with the confirmation and 2 with the cancellation. Both go to the trip the
    // insertion was answered with.
    EXPECT_EQ(net::Json::parse(chamadas[5].corpo), net::Json::parse(R"({"status_viagem":{"id_novo_status":1}})"));
    EXPECT_EQ(net::Json::parse(chamadas[6].corpo), net::Json::parse(R"({"status_viagem":{"id_novo_status":2}})"));
    // Unlike the Ravex and ApisulLog loads, this one still holds the provider's id after the
    // cancellation: status 3, trip 9876.
    const std::string carga = Carga(3, "STATUS_MONITORAMENTO || ' ' || ID_VIAGEM_TRAFEGUS");
    EXPECT_NE(carga.find("\n3 9876\n"), std::string::npos) << carga;
    const std::string logs = Situacoes(4);
    EXPECT_NE(logs.find("InserirViagem Romaneio: 3 INCLUSÃO | Integração Concluida"), std::string::npos) << logs;
    EXPECT_NE(logs.find("Efetivando viagem INCLUSÃO | Integração Concluida"), std::string::npos) << logs;
}

TEST_F(TelaCargas, RavexSendsTheInvoicedTripWithItsDeliveryInvoiceAndItemsAndCancelsIt)
{
    // Set before Joga, because the host plays its whole script within that call. The two answers
    // give the items different ids, where the list above would answer IT-X to both.
    ravex.RespondeUmaVez("enviarItensNotasFiscais", 200, R"({"success":true,"data":"IT-1"})");
    ravex.RespondeUmaVez("enviarItensNotasFiscais", 200, R"({"success":true,"data":"IT-2"})");
    EsperaNaSaida(Joga(4), {"form shown modally: F_IntegracaoMonitoramentoViagens", "Notas Fiscal Concluída",
                            "Viagem Faturada cancelada com sucesso"});
    // The ids in the paths tie the steps together: VF-1 comes from the trip's answer, EN-1 from
    // the delivery's and NF-1 from the invoice's. An id taken from the wrong answer would show as
    // a different path.
    const Linhas alvos = Alvos(ravex);
    const Linhas esperados = {"POST /token",
                              "GET /api/viagem-faturada/identificador/4",
                              "POST /api/viagem-faturada",
                              "GET /api/viagem-faturada/VF-1/entrega/PR-DEMO-105",
                              "POST /api/viagem-faturada/VF-1/entrega",
                              "POST /api/viagem-faturada/VF-1/entrega/EN-1/nota-fiscal",
                              "POST /api/viagem-faturada/VF-1/entrega/EN-1/nota-fiscal/NF-1/item",
                              "POST /api/viagem-faturada/VF-1/entrega/EN-1/nota-fiscal/NF-1/item",
                              "PUT /api/viagem-faturada/VF-1/cancelar"};
    EXPECT_EQ(alvos, esperados);
    const auto chamadas = ravex.Chamadas();
    // The size is taken from the expected list, nine calls, so that the indexes up to 8 below are
    // within the list.
    ASSERT_EQ(chamadas.size(), esperados.size());
    // The sign-in's form, whatever password init-demo drew; each look-up without a body; the
    // trip (its estimates are the server's time), its delivery, its invoice and the invoice's two
    // items; the cancellation's reason.
    EXPECT_TRUE(std::regex_match(chamadas[0].corpo, std::regex(kLoginRavex))) << chamadas[0].corpo;
    for (std::size_t i : {1U, 3U}) EXPECT_EQ(chamadas[i].corpo, "") << "a look-up carries no body";
    // The estimates must end in Z here, where the Trafegus trip may carry an offset; after the
    // check both read "(varia)" as in the expected body.
    EXPECT_EQ(SemOQueVaria(net::Json::parse(chamadas[2].corpo), {"/estimativaInicio", "/estimativaFim"}, kDataHoraUtc),
              net::Json::parse(kViagemRavex));
    EXPECT_EQ(net::Json::parse(chamadas[4].corpo), net::Json::parse(kEntregaRavex));
    EXPECT_EQ(net::Json::parse(chamadas[5].corpo), net::Json::parse(kNotaRavex));
    // Call 6 is compared with item 0 and call 7 with item 1, so the items must also be sent in
    // their sequence.
    for (std::size_t i : {6U, 7U})
        EXPECT_EQ(net::Json::parse(chamadas[i].corpo), net::Json::parse(kItensRavex[i - 6])) << i;
    EXPECT_EQ(net::Json::parse(chamadas[8].corpo), net::Json::parse(R"({"motivoId":20020})"));
    // The cancellation clears every Ravex id of the load.
    const std::string ids = Sql(
        "SELECT IFNULL(ID_VIAGEM_MONITORAMENTO, '-') || ' ' || (SELECT IFNULL(ID_ENTREGA_MONITORAMENTO, '-') FROM "
        "\"VORDA_VEN.PEDIDO\" WHERE SEQUENCIAL_PEDIDO = 6501) || ' ' || (SELECT IFNULL(ID_INTEGRACAO_MONITORAMENTO, "
        "'-') FROM \"VORDA_NFE.NOTA_FISCAL\" WHERE ID_NOTA_FISCAL = 4) FROM \"VORDA_VEN.ROMANEIO\" WHERE "
        "SEQUENCIAL_ROMANEIO = 4");
    // One dash for each id that is null: the load's, that of order 6501 and that of invoice 4. Had
    // one of them stayed, its place in the row would tell which.
    EXPECT_NE(ids.find("\n- - -\n"), std::string::npos) << ids;
    const std::string logs = Situacoes(1);
    EXPECT_NE(logs.find("Confirmação de Envio de Viagem Faturada Concluído INCLUSÃO | Integração Concluida"),
              std::string::npos)
        << logs;
    EXPECT_NE(logs.find("Envio Itens da Nota Fiscal Concluído INCLUSÃO | Integração Concluida"), std::string::npos)
        << logs;
    EXPECT_NE(logs.find("Cancelamento Viagem Faturada Concluído INCLUSÃO | Integração Concluida"), std::string::npos)
        << logs;
}

// Load 2 goes to ApisulLog, whose requests are compared as XML trees instead of JSON.
TEST_F(TelaCargas, ApisulLogInsertsLooksUpAndCancelsTheLoadsMonitoringRequest)
{
    EsperaNaSaida(Joga(2), {"form shown modally: F_IntegracaoMonitoramentoViagens", "SMP Inserido",
                            "Cancelamento SMP Concluído"});
    // CancelaSMP is there once, so the first press, answered No, made no request.
    EXPECT_EQ(smp.Operacoes(), (Linhas{"InsereSMP", "BuscaSMP", "CancelaSMP"}));
    // Each request as a whole, whatever prefixes name its namespaces; the trip's start is the
    // load's departure at its hour, 07:30.
    const std::string dia = ValorDaCarga(2, "DATA_SAIDA");  // dd/mm/yyyy
    // Fatal, as substr below throws when its start lies past the end of the text, and a day of
    // another length would give a date that makes no sense.
    ASSERT_EQ(dia.size(), 10U) << dia;
    // Turns the day round into the order the request uses: 05/11/2025 becomes 2025-11-05.
    const std::string saida = dia.substr(6, 4) + "-" + dia.substr(3, 2) + "-" + dia.substr(0, 2);
    std::smatch inicio;
    // Kept in a variable because the match holds positions inside this very string; searching a
    // temporary would leave them pointing at nothing.
    const std::string insere = smp.Corpo(0);
    // The pattern starts at the element's local name, so it finds the opening tag whatever the
    // prefix, and its group takes the text up to the next tag.
    ASSERT_TRUE(std::regex_search(insere, inicio, std::regex("DataInicioViagem>([^<]*)<"))) << insere;
    EXPECT_EQ(inicio[1].str(), saida + "T07:30:00");
    // Puts "(varia)" in place of the captured time, by its position and length, so that the rest
    // can be compared with kInsereSmp. The time itself was checked just above.
    EXPECT_EQ(ArvoreXml(insere.substr(0, inicio.position(1)) + "(varia)" +
                        insere.substr(inicio.position(1) + inicio.length(1))),
              ArvoreXml(kInsereSmp));
    EXPECT_EQ(ArvoreXml(smp.Corpo(1)), ArvoreXml(kBuscaSmp));
    EXPECT_EQ(ArvoreXml(smp.Corpo(2)), ArvoreXml(kCancelaSmp));
    const std::string carga =
        Carga(2, "IFNULL(STATUS_MONITORAMENTO, 'null') || ' ' || IFNULL(ID_INTEGRACAO_APISUL, 'null')");
    // The cancellation puts the status at 0 and clears the SMP's id; IFNULL writes a missing value
    // as the word null, so that the joined text isn't null as a whole.
    EXPECT_NE(carga.find("\n0 null\n"), std::string::npos) << carga;
    const std::string logs = Situacoes(2);
    for (const char* linha : {"InsereSMP INCLUSÃO | Integração Concluida", "BuscaSMP INCLUSÃO | Integração Concluida",
                              "CancelamentoSMP INCLUSÃO | Integração Concluida"})
        EXPECT_NE(logs.find(linha), std::string::npos) << linha << "\n" << logs;
}

// A load of another company than the host's, of a company the user may not work with, or one that
// is not there, is refused before any library is loaded.
TEST_F(TelaCargas, ALoadThatIsNotTheHostCompanysIsRefused)
{
    // One script file serves the three cases; it is written again before the last.
    const fs::path roteiro = pasta / "outra.vscript";
    std::ofstream(roteiro) << "show carga 3\n";
    // Calls the program directly, because Roda takes VORDA_HOST_COMPANY out of the environment and
    // this case depends on it being set.
    const auto outra = RunShellCommand("VORDA_HOST_COMPANY=1 '" + Programa().string() + "' run '" + banco + "' '" +
                                       roteiro.string() + "' 2>&1");
    // The exit code has to tell of the refusal as well as the message, so that a script calling
    // the host can notice it.
    EXPECT_NE(outra.code, 0);
    EXPECT_NE(outra.output.find("load 3 is not a load of company 1 (VORDA_HOST_COMPANY), but of company 7"),
              std::string::npos)
        << outra.output;
    // The demo's read-only account may work with company 1 alone.
    const auto alheia = RunShellCommand("env -u VORDA_HOST_COMPANY VORDA_HOST_USER=CONSULTA '" + Programa().string() +
                                        "' run '" + banco + "' '" + roteiro.string() + "' 2>&1");
    EXPECT_NE(alheia.code, 0);
    // With no company set, the refusal comes from the user's rights, so the message names the user
    // instead of the variable.
    EXPECT_NE(alheia.output.find("load 3 is a load of company 7, which CONSULTA may not work with"), std::string::npos)
        << alheia.output;
    // Opening the stream anew empties the file, so this line replaces the earlier command instead
    // of following it.
    std::ofstream(roteiro) << "show carga 99\n";
    const auto nenhuma = Roda("run '" + banco + "' '" + roteiro.string() + "'");
    EXPECT_NE(nenhuma.output.find("there is no load 99"), std::string::npos) << nenhuma.output;
    // The PathFind fake received nothing in the three runs, not even a sign-in.
    EXPECT_TRUE(pathFind.Chamadas().empty());
}

}  // namespace
}  // namespace vorda::test
