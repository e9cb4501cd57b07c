// The ApisulLog provider: ApisulLog's risk-management service watches a load's trip through a
// monitoring request (SMP) that the load's send inserts over SOAP, its resolve looks up and its
// cancel withdraws. The per-load actions press the window's ApisulLog buttons; the load keeps its
// SMP as "number/year" in ID_INTEGRACAO_APISUL with the monitoring state 7.
#include <cmath>
#include <cstdio>
#include <regex>

#include "frame_comum/CodigosIntegracao.h"
#include "monitoramento/ApisulLogProd.h"
#include "monitoramento/ConsultasMonitoramento.h"
#include "monitoramento/LogIntegracao.h"
#include "monitoramento/Provedor.h"
#include "monitoramento/SqlMonitoramento.h"
#include "monitoramento/U_IntegracaoMonitoramentoViagens.h"
#include "platform/base/Abort.h"
#include "platform/text/NumberFormat.h"

namespace vorda::monitoramento {

namespace {

using Janela = TF_IntegracaoMonitoramentoViagens;
namespace smp = ApisulLogProd;

// The joins to company and carrier are inner ones, so a load without either yields no row. The
// departure date and time of day are separate columns, which InicioDaViagem puts together.
constexpr std::string_view kRomaneioApisul =
    "SELECT R.SEQUENCIAL_ROMANEIO, R.CODIGO_VEICULO, R.CODIGO_MOTORISTA, "
    "REPLACE(REPLACE(R.PLACA_VEICULO, ' ', ''), '-', '') PLACA_VEICULO, "
    "NVL(R.STATUS_MONITORAMENTO, 0) STATUS_MONITORAMENTO, T.RAZAO_SOCIAL TRANSPORTADORA_NOME, "
    "T.CGC TRANSPORTADORA_CNPJ, R.DATA_SAIDA ESTIMATIVAINICIO, E.CGC CNPJ_EMPRESA, R.DATA_SAIDA, R.HORARIO_SAIDA, "
    "R.OBSERVACOES, E.UF, R.ID_TIPO_OPERACAO_TRANSP "
    "FROM VORDA_VEN.ROMANEIO R JOIN VORDA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = R.CODIGO_EMPRESA "
    "JOIN VORDA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA "
    "WHERE R.CODIGO_EMPRESA = :codigo_empresa AND R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio";

// Translates the load's own operation type to the service's code; MontaSMP sends 0 when there is
// no row.
constexpr std::string_view kTipoOperacaoApisul =
    "SELECT T.CODIGO_INTEGRACAO_APISULLOG FROM VORDA_VEN.TIPO_OPERACAO_TRANSP T "
    "WHERE T.ID_TIPO_OPERACAO_TRANSP = :id_tipo_operacao_transp";

// The load's vehicle, one row per plate that it has: the tractor first, then its trailers.
constexpr std::string_view kVeiculoApisul =
    "WITH V AS (SELECT R.CODIGO_VEICULO, "
    "NULLIF(REPLACE(REPLACE(R.PLACA_VEICULO, ' ', ''), '-', ''), '') PLACA_VEICULO, "
    "NULLIF(REPLACE(REPLACE(R.PLACA_CARRETA, ' ', ''), '-', ''), '') PLACA_CARRETA, "
    "NULLIF(REPLACE(REPLACE(R.PLACA_CARRETA2, ' ', ''), '-', ''), '') PLACA_CARRETA2, "
    "E.UF_PLACA, E.CODIGO_TIPO, TF.DESCRICAO TIPOFROTA, T.CGC TRANSPORTADORA_CNPJ, "
    "E.RASTREADOR, E.ID_FABRICANTE, E.ID_TIPO_COMUNICACAO "
    "FROM VORDA_VEN.ROMANEIO R "
    "JOIN VORDA_FRO.EQUIPAMENTO E ON E.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO "
    "JOIN VORDA_FRO.TIPO_FROTA TF ON TF.CODIGO_TIPO = E.CODIGO_TIPO "
    "JOIN VORDA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA "
    "WHERE E.CODIGO_EQUIPAMENTO IS NOT NULL AND R.CODIGO_EMPRESA = :codigo_empresa "
    "AND R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio) "
    "SELECT V.*, 'PLACA_VEICULO' TIPO, V.PLACA_VEICULO PLACA FROM V WHERE V.PLACA_VEICULO IS NOT NULL "
    "UNION ALL SELECT V.*, 'PLACA_CARRETA' TIPO, V.PLACA_CARRETA PLACA FROM V WHERE V.PLACA_CARRETA IS NOT NULL "
    "UNION ALL SELECT V.*, 'PLACA_CARRETA2' TIPO, V.PLACA_CARRETA2 PLACA FROM V WHERE V.PLACA_CARRETA2 IS NOT NULL";

// The CASE yields 2 for an entity of type 'J' and 1 for the rest. Despite its alias, MontaSMP
// sends that column as the document type, not as the driver type. The quotes keep the alias in
// mixed case. A driver without a linked entity yields no row.
constexpr std::string_view kMotoristaApisul =
    "SELECT M.NOME MOTORISTA_NOME, E.CPF_CNPJ CPF_CNPJ_MOTO, "
    "CASE WHEN E.TIPO_ENTIDADE = 'J' THEN 2 ELSE 1 END \"TipoMotorista\" "
    "FROM VORDA_VEN.ROMANEIO R JOIN VORDA_RH.FUNCIONARIO M ON M.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA "
    "JOIN VORDA_VEN.ENTIDADE E ON E.ID_ENTIDADE = M.ID_ENTIDADE "
    "WHERE R.CODIGO_EMPRESA = :codigo_empresa AND R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio";

// The points of the trip: the company (its loading order is null, so it comes first), then one
// row per customer address of the load's orders, by descending loading order.
#define VORDA_APISUL_SEM_ACENTO(x) "REPLACE(REPLACE(REPLACE(" x ", 'Ç', 'C'), 'Ã', 'A'), 'Õ', 'O')"
// The choice rests on whether the order has a delivery place, not on whether the column is filled.
// A null in the delivery place therefore stays null and is not taken from the customer, so one
// address never mixes the two sources.
#define VORDA_APISUL_DO_LOCAL(coluna) \
    "CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN L." coluna " ELSE C." coluna " END"
// Street and number are held to 50 characters by cutting the street. A street of 60 with a number
// of 4 would take 65, so the street is cut to 49 - 4 = 45, and 45 plus the comma plus 4 makes 50.
// Invoice values are summed per address and loading order, so one customer with two loading orders
// gives two points. Orders without invoices have a null value. Addresses in state 'EX' are left
// out. MontaSMP relies on the final sort, as it takes the first row for the origin.
constexpr std::string_view kLocalEntregaApisul =
    "SELECT CODIGO_CLIENTE, NOME_FANTASIA, ENDERECO, NUMERO, MUNICIPIO, BAIRRO, ESTADO, CEP, LATITUDE, LONGITUDE, "
    "CNPJ, CODIGO_MUNICIPIO_IBGE, PROJETO, TIPO_CARGA, VALOR, ORDEM_CARREGAMENTO FROM ("
    "SELECT E.CODIGO_EMPRESA CODIGO_CLIENTE, E.RAZAO_SOCIAL NOME_FANTASIA, E.ENDERECO || ',' || E.NUMERO ENDERECO, "
    "E.NUMERO, E.CIDADE MUNICIPIO, NULL BAIRRO, E.UF ESTADO, E.CEP, NULL LATITUDE, NULL LONGITUDE, NULL CNPJ, "
    "NULL CODIGO_MUNICIPIO_IBGE, 'DEMAIS PERCURSOS' PROJETO, 'DIVERSOS' TIPO_CARGA, NULL VALOR, "
    "NULL ORDEM_CARREGAMENTO FROM VORDA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :codigo_empresa "
    "UNION ALL "
    "SELECT CODIGO_CLIENTE, NOME_FANTASIA, "
    "CASE WHEN LENGTH(TRIM(RUA) || ',' || TRIM(NUMERO)) > 50 THEN SUBSTR(TRIM(RUA), 1, "
    "CASE WHEN LENGTH(TRIM(RUA)) < 49 THEN LENGTH(TRIM(RUA)) ELSE 49 END - NVL(LENGTH(TRIM(NUMERO)), 0)) "
    "ELSE TRIM(RUA) END || ',' || TRIM(NUMERO) ENDERECO, "
    "NUMERO, MUNICIPIO, BAIRRO, ESTADO, CEP, LATITUDE, LONGITUDE, CNPJ, CODIGO_MUNICIPIO_IBGE, "
    "'DEMAIS PERCURSOS' PROJETO, 'DIVERSOS' TIPO_CARGA, SUM(VALOR) VALOR, ORDEM_CARREGAMENTO FROM ("
    "SELECT C.CODIGO_CLIENTE, SUBSTR(" VORDA_APISUL_SEM_ACENTO("C.RAZAO_SOCIAL") ", 1, 60) NOME_FANTASIA, "
    VORDA_APISUL_SEM_ACENTO(VORDA_APISUL_DO_LOCAL("ENDERECO")) " RUA, "
    VORDA_APISUL_DO_LOCAL("NUMERO") " NUMERO, "
    "SUBSTR(" VORDA_APISUL_DO_LOCAL("CIDADE") ", 1, 30) MUNICIPIO, "
    "SUBSTR(" VORDA_APISUL_DO_LOCAL("BAIRRO") ", 1, 30) BAIRRO, "
    VORDA_APISUL_DO_LOCAL("UF") " ESTADO, "
    "VORDA.SO_NUMERO(" VORDA_APISUL_DO_LOCAL("CEP") ") CEP, "
    "SUBSTR(" VORDA_APISUL_DO_LOCAL("LATITUDE") ", 1, 10) LATITUDE, "
    "SUBSTR(" VORDA_APISUL_DO_LOCAL("LONGITUDE") ", 1, 10) LONGITUDE, "
    "SUBSTR(REPLACE(REPLACE(REPLACE(C.CGC, '.', ''), '/', ''), '-', ''), 1, 14) CNPJ, "
    "CI.CODIGO_MUNICIPIO_IBGE, P.ORDEM_CARREGAMENTO, "
    "(SELECT SUM(NVL(N.VALOR_TOTAL, 0)) FROM VORDA_MAT.NOTA_SAIDA N "
    "WHERE N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) VALOR "
    "FROM VORDA_VEN.ROMANEIO R JOIN VORDA_VEN.PEDIDO P ON P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO "
    "JOIN VORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NVL(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE) "
    "LEFT JOIN VORDA_FIN.LOCAL_ENTREGA L ON L.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA "
    "LEFT JOIN VORDA_FIN.TIPO_CADASTRO TC ON TC.ID_TIPO_CADASTRO = C.ID_TIPO_CADASTRO "
    "LEFT JOIN VORDA_FIN.CIDADE CI ON CI.ID_CIDADE = C.ID_CIDADE "
    "WHERE R.CODIGO_EMPRESA = :codigo_empresa AND R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio "
    "AND UPPER(" VORDA_APISUL_DO_LOCAL("UF") ") <> 'EX') "
    "GROUP BY CODIGO_CLIENTE, NOME_FANTASIA, RUA, NUMERO, MUNICIPIO, BAIRRO, ESTADO, CEP, LATITUDE, LONGITUDE, "
    "CNPJ, CODIGO_MUNICIPIO_IBGE, ORDEM_CARREGAMENTO) "
    "ORDER BY ORDEM_CARREGAMENTO DESC NULLS FIRST";
#undef VORDA_APISUL_DO_LOCAL
#undef VORDA_APISUL_SEM_ACENTO

constexpr std::string_view kFusoHorario = "SELECT FUSO_HORARIO FROM VORDA_MAT.ESTADO WHERE UF = :pUF";

// State and identifier change in one statement, so a load never has the one without the other
// through this update. kLiberaSMP is its reverse.
constexpr std::string_view kGravaSMP =
    "UPDATE VORDA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 7, ID_INTEGRACAO_APISUL = :id_integracao_apisul "
    "WHERE SEQUENCIAL_ROMANEIO = :sequencial_romaneio";
// Run both by the lookup, for a status in kStatusEncerrados, and by a confirmed cancel. Clearing
// the identifier along with the state is what lets a later send get past its check for an existing
// SMP.
constexpr std::string_view kLiberaSMP =
    "UPDATE VORDA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = 0, ID_INTEGRACAO_APISUL = NULL "
    "WHERE SEQUENCIAL_ROMANEIO = :sequencial_romaneio";

// An SMP that the service spent: the load may ask for a new one.
constexpr std::string_view kStatusEncerrados[] = {"Cancelada", "Não aprovada", "Recusada"};

bool SemTexto(const db::DataSet& dados, const char* campo)
{
    return Texto(dados, campo).empty();
}

// Reads a numeric column as an integer of the wanted width, with null as 0. The value goes through
// its text form, so the conversion to the target type is left to IntegerFromXS instead of a plain
// cast.
template <class Int>
Int Inteiro(const db::DataSet& dados, const char* campo)
{
    const db::Field& f = dados.FieldByName(campo);
    if (f.IsNull()) return 0;
    return soap::IntegerFromXS<Int>(text::FloatToStr(f.AsFloat()));
}

// Set's result is dropped on purpose, and the cast to void says so. Forwarding lets the arrays,
// which own their elements through unique_ptr, be moved in, as they can't be copied.
template <class T, class V>
void Define(T& propriedade, V&& valor)
{
    static_cast<void>(propriedade.Set(std::forward<V>(valor)));
}

// The trip start as the service takes it: the departure date, "T" and the departure time of day
// (kept as a fraction of a day), without a zone.
std::unique_ptr<soap::TXSDateTime> InicioDaViagem(const db::DataSet& romaneio)
{
    const db::Field& data = romaneio.FieldByName("DATA_SAIDA");
    const db::Field& hora = romaneio.FieldByName("HORARIO_SAIDA");
    // Just the whole day is taken from the date column, so a time stored in it can't compete with
    // the one in HORARIO_SAIDA. A null date counts as day zero.
    const double dia = std::floor(data.IsNull() ? 0.0 : data.AsFloat());
    // Removing the whole part leaves the time of day whatever date the column carries: 2.75 gives
    // 0.75, which is 64800 seconds or 18:00:00.
    const double fracao = hora.IsNull() ? 0.0 : hora.AsFloat() - std::floor(hora.AsFloat());
    // Rounding can reach a full day: 0.999999 of a day rounds to 86400 seconds. The remainder
    // turns that into 00:00:00, since an hour of 24 must not be written.
    const auto segundos = static_cast<long>(std::lround(fracao * 86400.0)) % 86400;
    char horario[16];
    std::snprintf(horario, sizeof horario, "T%02ld:%02ld:%02ld", segundos / 3600, segundos / 60 % 60, segundos % 60);
    // The first ten characters of the XML form are the date; cutting there drops its time and any
    // zone before the departure time is appended.
    const std::string texto = soap::TXSDateTime::FromDateTime(dia).ToXS().substr(0, 10) + horario;
    return std::make_unique<soap::TXSDateTime>(soap::TXSDateTime::FromXS(texto));
}

// The load's value as xsd:decimal: its first comma becomes a point.
std::unique_ptr<soap::TXSDecimal> ValorDaCarga(std::string valor)
{
    // The string is a copy, so the caller's text is untouched: "1234,56" is parsed as "1234.56",
    // and text without a comma is parsed as it is.
    if (const auto virgula = valor.find(','); virgula != std::string::npos) valor[virgula] = '.';
    return std::make_unique<soap::TXSDecimal>(soap::TXSDecimal::FromXS(valor));
}

// "Código: <code> - <text>", and for errors "Código: <code> - Mensagem: <text>".
void LogaMensagens(Janela& j, const soap::Opt<smp::ArrayOfRetornoMensagem>& mensagens, std::string_view separador,
                   ui::Color cor)
{
    // Null entries in the list are skipped, and an empty list logs nothing.
    for (const auto& m : mensagens.Get())
        if (m)
            j.exibirLog("Código: " + std::to_string(m->Codigo.Get()) + std::string(separador) + m->Mensagem.Get(), cor);
}

using J = Janela;
// Ties each generic action to the window method that carries it out. The provider returned by
// ApisulLog points at this table, so it has to live as long as the program.
constexpr PassoDeAcao kPassosApisulLog[] = {
    {.acao = Acao::Envia, .operacao = &J::ApisulEnvia},
    {.acao = Acao::Resolve, .operacao = &J::ApisulBusca},
    {.acao = Acao::Cancela, .operacao = &J::ApisulCancela},
};

}  // namespace

namespace consultas {
// Each name is that of the window's query component which the code below opens, so renaming one
// means changing both.
const ConsultaDaJanela kConsultasApisul[] = {
    {"Q_RomaneioApisul", kRomaneioApisul},         {"Q_TipoOPeracaoApisul", kTipoOperacaoApisul},
    {"Q_VeiculoApisul", kVeiculoApisul},           {"Q_MotoristaApisul", kMotoristaApisul},
    {"Q_LocalEntregaApisul", kLocalEntregaApisul},
};
// The count is exported beside the table because code that sees just a declaration of the array
// can't work out its size.
const std::size_t kTotalConsultasApisul = std::size(kConsultasApisul);
}  // namespace consultas

const Provedor& ApisulLog()
{
    // Built on the first call and shared after that, so the returned reference stays valid for
    // callers to keep.
    static const Provedor apisul{.letra = frame_comum::layout_monitoramento::Apisul,
                                 .nome = "ApisulLog",
                                 .colunaApi = "ID_API_APISUL",
                                 .transporte = Transporte::Soap,
                                 .recursoDeLogin = "SMP",
                                 .validaAntesDaAcao = false,
                                 .passos = kPassosApisulLog};
    return apisul;
}

// Works through the button so that the action and a person's click run the same code. Both
// arguments are ignored: the click handler takes the load from vCodigoEmpresa and
// vSequencialRomaneio, which must be set beforehand. The result is true whenever Click returns and
// says nothing about the outcome, which is found in the log. The lookup and cancel methods below
// follow the same pattern.
bool TF_IntegracaoMonitoramentoViagens::ApisulEnvia(double, const std::string&)
{
    btnApisulEnvia->Click();
    return true;
}

bool TF_IntegracaoMonitoramentoViagens::ApisulBusca(double, const std::string&)
{
    btnApisulBusca->Click();
    return true;
}

bool TF_IntegracaoMonitoramentoViagens::ApisulCancela(double, const std::string&)
{
    btnApisulCancela->Click();
    return true;
}

// Writes the log row for all three operations. Callers pass 200 for a finished operation and 400
// for a refusal by the service. A call that failed is 500 for the send and the lookup, and 400 for
// the cancel. Mind the order of the texts: here the reply comes before the request, while
// GravarLogIntegracao takes the request first. Both are strings, so a swap would compile.
void TF_IntegracaoMonitoramentoViagens::LogApisul(const std::string& identificador, int status,
                                                  const std::string& retorno, const std::string& envio)
{
    GravarLogIntegracao(Texto(*Q_ParametrosIntegracao, "nome_recurso"), 0,
                        Q_ParametrosIntegracao->FieldByName("id_integracao_api").AsFloat(), status,
                        text::FloatToStr(vSequencialRomaneio), envio, retorno, identificador);
}

// Refreshes the token member from the integration parameters. Each click calls this before it
// calls the service, so a changed parameter takes effect without reopening the window.
void TF_IntegracaoMonitoramentoViagens::LeTokenApisul()
{
    token = soap::IntegerFromXS<std::int32_t>(Texto(*Q_ParametrosIntegracao, "token"));
}

// Reopens a query for the current load. It fits queries whose parameters are exactly these two
// names; the operation type query has another one and is opened directly.
void TF_IntegracaoMonitoramentoViagens::AbreCargaApisul(ui::QueryComponent& consulta)
{
    sql::Reabre(consulta, {{"codigo_empresa", db::Variant::Integer(vCodigoEmpresa)},
                           {"sequencial_romaneio", db::Variant::Double(vSequencialRomaneio)}});
}

// Builds the request for the current load: first the trip's own data, then vehicles, drivers and
// points. Each of the three lists is set just when its query has rows, so a missing one is left
// unset instead of being sent as an empty list. Nothing is sent or stored here, and the finished
// request belongs to the caller.
std::unique_ptr<ApisulLogProd::SMPModeloIntegracao2> TF_IntegracaoMonitoramentoViagens::MontaSMP()
{
    // This query must be open first, as the trip start, the operation type, the carrier and the
    // notes are all read from its row.
    AbreCargaApisul(*Q_RomaneioApisul);
    auto pedido = std::make_unique<smp::SMPModeloIntegracao>();
    Define(pedido->DataInicioViagem, InicioDaViagem(*Q_RomaneioApisul));
    // The key is passed on as a variant, so a load without an operation type binds null. That
    // matches no row, and the code sent is 0.
    sql::Reabre(*Q_TipoOPeracaoApisul,
                {{"id_tipo_operacao_transp", Q_RomaneioApisul->FieldByName("ID_TIPO_OPERACAO_TRANSP").Value()}});
    Define(pedido->IdTipoOperacao, Q_TipoOPeracaoApisul->IsEmpty()
                                       ? std::int16_t{0}
                                       : Inteiro<std::int16_t>(*Q_TipoOPeracaoApisul, "CODIGO_INTEGRACAO_APISULLOG"));
    Define(pedido->CNPJEmbarcador, Texto(*Q_Parametros, "CNPJ_EMBARCADOR_APISULLOG"));
    // Kept in a variable because each vehicle and the tracker name the same carrier as their
    // issuer.
    const std::string transportadora = Texto(*Q_RomaneioApisul, "TRANSPORTADORA_CNPJ");
    Define(pedido->CNPJTransportadora, transportadora);
    Define(pedido->Observacao, Texto(*Q_RomaneioApisul, "OBSERVACOES"));

    AbreCargaApisul(*Q_VeiculoApisul);
    if (!Q_VeiculoApisul->IsEmpty()) {
        smp::ArrayOfVeiculoModeloIntegracao veiculos;
        // Each row is one plate of the load, with TIPO telling which. A tractor with two trailers
        // gives three vehicles, classified 1, 2 and 2.
        for (Q_VeiculoApisul->First(); !Q_VeiculoApisul->Eof(); Q_VeiculoApisul->Next()) {
            auto veiculo = std::make_unique<smp::VeiculoModeloIntegracao>();
            const bool cavalo = Texto(*Q_VeiculoApisul, "TIPO") == "PLACA_VEICULO";
            Define(veiculo->EmitenteCNPJ, transportadora);
            // Both branches are already int16_t, so the braces accept the result; a conditional
            // between plain int values chosen at run time would be rejected as narrowing.
            Define(veiculo->IdTipoClassificacao, std::int16_t{cavalo ? std::int16_t{1} : std::int16_t{2}});
            Define(veiculo->TipoVeiculo, Texto(*Q_VeiculoApisul, "TIPOFROTA"));
            Define(veiculo->IdPerfil, std::int16_t{1});
            Define(veiculo->IdTipoFaturamento, std::uint8_t{2});
            Define(veiculo->Placa, Texto(*Q_VeiculoApisul, "PLACA"));
            Define(veiculo->Autonomo, true);
            // The query repeats the tractor's equipment data on the trailer rows, so without this
            // test each trailer would be sent with the tractor's tracker.
            if (cavalo) {
                auto rastreador = std::make_unique<smp::RastreadorModeloIntegracao>();
                Define(rastreador->IdFabricante, Inteiro<std::int32_t>(*Q_VeiculoApisul, "ID_FABRICANTE"));
                Define(rastreador->EmitenteCNPJ, transportadora);
                Define(rastreador->Numero, Texto(*Q_VeiculoApisul, "RASTREADOR"));
                Define(rastreador->IdTipoComunicacao, Inteiro<std::uint8_t>(*Q_VeiculoApisul, "ID_TIPO_COMUNICACAO"));
                smp::ArrayOfRastreadorModeloIntegracao rastreadores;
                rastreadores.push_back(std::move(rastreador));
                // The list owns its elements, so it is moved into the vehicle; the same holds for
                // the vehicle, driver, point and cargo lists.
                Define(veiculo->Rastreadores, std::move(rastreadores));
            }
            veiculos.push_back(std::move(veiculo));
        }
        Define(pedido->Veiculos, std::move(veiculos));
    }

    AbreCargaApisul(*Q_MotoristaApisul);
    if (!Q_MotoristaApisul->IsEmpty()) {
        smp::ArrayOfMotoristaModeloIntegracao motoristas;
        for (Q_MotoristaApisul->First(); !Q_MotoristaApisul->Eof(); Q_MotoristaApisul->Next()) {
            auto motorista = std::make_unique<smp::MotoristaModeloIntegracao2>();
            Define(motorista->Nome, Texto(*Q_MotoristaApisul, "MOTORISTA_NOME"));
            Define(motorista->IdTipoMotorista, std::int16_t{1});
            Define(motorista->NumeroDocumento, Texto(*Q_MotoristaApisul, "CPF_CNPJ_MOTO"));
            // The document type follows the query's 1 or 2, while the driver type above is fixed
            // at 1.
            Define(motorista->IdTipoDocumento, Inteiro<std::int16_t>(*Q_MotoristaApisul, "TipoMotorista"));
            motoristas.push_back(std::move(motorista));
        }
        Define(pedido->Motoristas, std::move(motoristas));
    }

    AbreCargaApisul(*Q_LocalEntregaApisul);
    if (!Q_LocalEntregaApisul->IsEmpty()) {
        smp::ArrayOfSMPPontoModeloIntegracao pontos;
        for (Q_LocalEntregaApisul->First(); !Q_LocalEntregaApisul->Eof(); Q_LocalEntregaApisul->Next()) {
            // The list is empty on the first row alone, which makes that row the origin. With
            // three customer addresses the points have types 1, 2, 2 and 2. A different sort in
            // the query would change which point is the origin.
            const bool origem = pontos.empty();
            auto ponto = std::make_unique<smp::SMPPontoModeloIntegracao2>();
            Define(ponto->Identificador, Texto(*Q_LocalEntregaApisul, "CODIGO_CLIENTE") + " - " +
                                             Texto(*Q_LocalEntregaApisul, "NOME_FANTASIA"));
            Define(ponto->Apelido, Texto(*Q_LocalEntregaApisul, "NOME_FANTASIA"));
            Define(ponto->Endereco, Texto(*Q_LocalEntregaApisul, "ENDERECO"));
            Define(ponto->Cidade, Texto(*Q_LocalEntregaApisul, "MUNICIPIO"));
            Define(ponto->Estado, Texto(*Q_LocalEntregaApisul, "ESTADO"));
            Define(ponto->Pais, std::string("BR"));
            Define(ponto->CEP, Texto(*Q_LocalEntregaApisul, "CEP"));
            Define(ponto->TempoPermanencia, 1);
            Define(ponto->IdTipoPontoSMP, std::uint8_t{origem ? std::uint8_t{1} : std::uint8_t{2}});
            // The origin carries no cargo; every later point gets exactly one cargo entry holding
            // the summed value of its invoices.
            if (!origem) {
                auto carga = std::make_unique<smp::SMPPontoCargaModeloIntegracao>();
                Define(carga->Projeto, Texto(*Q_LocalEntregaApisul, "PROJETO"));
                Define(carga->TipoCarga, Texto(*Q_LocalEntregaApisul, "TIPO_CARGA"));
                // A point without invoices has no value: no reader of xsd:decimal takes an empty one.
                if (!SemTexto(*Q_LocalEntregaApisul, "VALOR"))
                    Define(carga->ValorCarga, ValorDaCarga(Texto(*Q_LocalEntregaApisul, "VALOR")));
                smp::ArrayOfSMPPontoCargaModeloIntegracao cargas;
                cargas.push_back(std::move(carga));
                Define(ponto->Cargas, std::move(cargas));
            }
            pontos.push_back(std::move(ponto));
        }
        Define(pedido->Pontos, std::move(pontos));
    }
    return pedido;
}

void TF_IntegracaoMonitoramentoViagens::btnApisulEnviaClick(ui::Component*)
{
    // The status is read again from the database at each click, so an SMP stored since the window
    // last looked is seen and no second one is inserted.
    AbreCargaApisul(*Q_ValidaStatusRomaneio);
    if (!SemTexto(*Q_ValidaStatusRomaneio, "AnoSMP")) {
        exibirLog("Romaneio já possui SMP", ui::colors::Green);
        return;
    }
    // Reports a failed send in one way for both catch blocks below. The message goes through
    // Mascara before it is shown or logged, and the request text comes from the memo that
    // HTTPRIOBeforeExecute fills.
    const auto falha = [this](const std::string& mensagem) {
        const std::string texto = "Erro: " + Mascara(mensagem);
        exibirLog(texto, ui::colors::Red);
        LogApisul("InsereSMP", 500, texto, mmRequest->Text());
    };
    try {
        exibirLog("Enviando Romaneio:" + text::FloatToStr(vSequencialRomaneio), ui::colors::Black);
        // Token and request are read inside the outer try, so a bad parameter or a problem with
        // the load's data is logged as a failed send too.
        LeTokenApisul();
        const auto pedido = MontaSMP();
        std::unique_ptr<smp::RetornoInsereSMP2> retorno;
        try {
            // The send goes through the window's HTTPRIO, so that the request reaches mmRequest
            // for the log row. The lookup and the cancel pass no such object and log an empty
            // request.
            retorno = smp::GetISMP(false, {}, &HTTPRIO)->InsereSMP(token, *pedido);
        } catch (const std::exception& e) {
            falha(MotivoDaFalha(e));
            app::Abort();
        }
        // A reply without a result is turned into an error here, which the catch below reports, so
        // RespostaInsereSMP can take a reference.
        if (!retorno) throw soap::SoapError("resposta de InsereSMP sem InsereSMPResult");
        RespostaInsereSMP(*retorno);
    } catch (const std::exception& e) {
        falha(MotivoDaFalha(e));
    }
}

// Handles the reply to a send in a fixed order: a refusal is logged and ends here; otherwise
// success and warning messages are shown, number and year are checked, the load is updated and the
// success is logged. It runs inside the caller's try, so an exception from here is reported as a
// failed send.
void TF_IntegracaoMonitoramentoViagens::RespostaInsereSMP(const ApisulLogProd::RetornoInsereSMP2& retorno)
{
    // A refused transaction leaves the load unchanged, so it can be sent again.
    if (!retorno.TransacaoOk.Get()) {
        LogaMensagens(*this, retorno.MensagensErro, " - Mensagem: ", ui::colors::Red);
        LogApisul("InsereSMP", 400, memoRetorno->Text(), mmRequest->Text());
        return;
    }
    LogaMensagens(*this, retorno.MensagensSucesso, " - ", ui::colors::Green);
    LogaMensagens(*this, retorno.MensagensAviso, " - ", ui::colors::Blue);
    // Only a reply that names the SMP stores it; without its number and year the load could not
    // be looked up nor cancelled, so the send is a refusal.
    if (!retorno.NumeroSMP.Specified() || !retorno.AnoSMP.Specified()) {
        exibirLog("Resposta de InsereSMP sem NumeroSMP e AnoSMP: SMP não gravado no romaneio", ui::colors::Red);
        LogApisul("InsereSMP", 400, memoRetorno->Text(), mmRequest->Text());
        return;
    }
    // Number 1234 and year 2024 are stored as "1234/2024". The update comes before the success
    // message and the 200 row, so an update that throws leaves no record of success.
    sql::Executa(kGravaSMP, {{"id_integracao_apisul", db::Variant::String(std::to_string(retorno.NumeroSMP.Get()) +
                                                                          "/" + std::to_string(retorno.AnoSMP.Get()))},
                             {"sequencial_romaneio", db::Variant::Double(vSequencialRomaneio)}});
    exibirLog("SMP Inserido", ui::colors::Green);
    LogApisul("InsereSMP", 200, memoRetorno->Text(), mmRequest->Text());
}

// Looks up the load's SMP and shows its status. A status in kStatusEncerrados frees the load for a
// new send; any other leaves it as it is.
void TF_IntegracaoMonitoramentoViagens::btnApisulBuscaClick(ui::Component*)
{
    AbreCargaApisul(*Q_ValidaStatusRomaneio);
    if (SemTexto(*Q_ValidaStatusRomaneio, "NumeroSMP")) {
        exibirLog("Romaneio não possui SMP, necessita ser enviado", ui::colors::Blue);
        return;
    }
    exibirLog("Iniciando Busca Romaneio:" + text::FloatToStr(vSequencialRomaneio), ui::colors::Black);
    LeTokenApisul();
    smp::BuscaSMPModeloIntegracao busca;
    // Number and year together identify the SMP, so both parts of the stored identifier are sent,
    // each converted to the width of its field.
    Define(busca.NumeroSMP, soap::IntegerFromXS<std::int32_t>(Texto(*Q_ValidaStatusRomaneio, "NumeroSMP")));
    Define(busca.AnoSMP, soap::IntegerFromXS<std::int16_t>(Texto(*Q_ValidaStatusRomaneio, "AnoSMP")));
    std::unique_ptr<smp::RetornoBuscaSMP2> retorno;
    try {
        retorno = smp::GetISMP(false, {})->BuscaSMP(token, busca);
        // Thrown inside the try so that a missing result takes the same path as a failed call.
        if (!retorno) throw soap::SoapError("resposta de BuscaSMP sem BuscaSMPResult");
    } catch (const std::exception& e) {
        const std::string texto = "Erro: " + Mascara(MotivoDaFalha(e));
        exibirLog(texto, ui::colors::Red);
        LogApisul("BuscaSMP", 500, texto, {});
        // The lines below dereference retorno, which is null after a failed call, so this handler
        // depends on Abort not returning.
        app::Abort();
    }
    if (!retorno->TransacaoOk.Get()) {
        LogaMensagens(*this, retorno->MensagensErro, " - Mensagem: ", ui::colors::Red);
        LogApisul("BuscaSMP", 400, memoRetorno->Text(), {});
        return;
    }
    // Without the SMP there is no status to compare: the load stays as it is.
    if (!retorno->SMP.Get()) {
        exibirLog("Resposta de BuscaSMP sem o SMP do romaneio", ui::colors::Red);
        LogApisul("BuscaSMP", 400, memoRetorno->Text(), {});
        return;
    }
    const std::string status = retorno->SMP.Get()->Status.Get();
    exibirLog(status, ui::colors::Green);
    // The status is compared as a whole, with case and accents, so these spellings must match the
    // service's exactly.
    if (std::find(std::begin(kStatusEncerrados), std::end(kStatusEncerrados), status) != std::end(kStatusEncerrados)) {
        exibirLog("Executando update para reutilização do SMP", ui::colors::Blue);
        // The identifier goes along with the state; left in place, it would make the next send
        // stop at "Romaneio já possui SMP".
        sql::Executa(kLiberaSMP, {{"sequencial_romaneio", db::Variant::Double(vSequencialRomaneio)}});
        exibirLog("Update concluído", ui::colors::Green);
    }
    LogApisul("BuscaSMP", 200, memoRetorno->Text(), {});
}

// Withdraws the load's SMP at the service and then frees the load. The database is changed after
// the service has confirmed, so a failed or refused cancel keeps the identifier and can be tried
// again.
void TF_IntegracaoMonitoramentoViagens::btnApisulCancelaClick(ui::Component*)
{
    LeTokenApisul();
    AbreCargaApisul(*Q_ValidaStatusRomaneio);
    if (SemTexto(*Q_ValidaStatusRomaneio, "NumeroSMP")) {
        exibirLog("Romaneio não possui SMP, necessita ser enviado", ui::colors::Blue);
        return;
    }
    exibirLog("Cancelando Romaneio:" + text::FloatToStr(vSequencialRomaneio), ui::colors::Black);
    smp::CancelaSMPModeloIntegracao cancela;
    Define(cancela.NumeroSMP, soap::IntegerFromXS<std::int32_t>(Texto(*Q_ValidaStatusRomaneio, "NumeroSMP")));
    Define(cancela.AnoSMP, soap::IntegerFromXS<std::int16_t>(Texto(*Q_ValidaStatusRomaneio, "AnoSMP")));
    std::unique_ptr<smp::RetornoCancelaSMP2> retorno;
    try {
        retorno = smp::GetISMP(false, {})->CancelaSMP(token, cancela);
        if (!retorno) throw soap::SoapError("resposta de CancelaSMP sem CancelaSMPResult");
    } catch (const std::exception& e) {
        const std::string texto = "Erro: " + Mascara(MotivoDaFalha(e));
        exibirLog(texto, ui::colors::Red);
        LogApisul("CancelamentoSMP", 400, texto, {});
        // As in the lookup, retorno is dereferenced right below, so the click must end here.
        app::Abort();
    }
    if (!retorno->TransacaoOk.Get()) {
        LogaMensagens(*this, retorno->MensagensErro, " - Mensagem: ", ui::colors::Red);
        LogApisul("CancelamentoSMP", 400, memoRetorno->Text(), {});
        return;
    }
    // An accepted transaction is not yet a cancellation: unless the reply says that the SMP was
    // cancelled, the load keeps its identifier and state.
    if (!retorno->SMPCancelada.Get()) return;
    sql::Executa(kLiberaSMP, {{"sequencial_romaneio", db::Variant::Double(vSequencialRomaneio)}});
    LogApisul("CancelamentoSMP", 200, memoRetorno->Text(), {});
    exibirLog("Cancelamento SMP Concluído", ui::colors::Green);
}

// Copies the outgoing request into mmRequest with the token's content replaced. SOAPRequest is a
// writable reference, and changing it here would change what is sent, so the replacement works on
// a copy.
void TF_IntegracaoMonitoramentoViagens::HTTPRIOBeforeExecute(const std::string&, std::string& SOAPRequest)
{
    // The request travels as built; the memo, and the log row it feeds, never hold the token.
    static const std::regex elementoToken(R"((<(?:[A-Za-z_][\w.-]*:)?token(?:\s[^>]*)?>)[^<]*(</))");
    // The first group keeps the opening tag with any prefix and attributes, and the second keeps
    // the start of the closing tag: "<n:token>123</n:token>" becomes "<n:token>****</n:token>".
    mmRequest->SetText(std::regex_replace(SOAPRequest, elementoToken, "$1****$2"));
}

// A null time zone comes back as an empty string, so the caller has to be ready for one.
std::string TF_IntegracaoMonitoramentoViagens::ObterFusoHorario(const std::string& UF)
{
    const db::Variant fuso = sql::Valor(kFusoHorario, {{"pUF", db::Variant::String(UF)}});
    return fuso.IsNull() ? std::string() : fuso.AsString();
}

}  // namespace vorda::monitoramento
