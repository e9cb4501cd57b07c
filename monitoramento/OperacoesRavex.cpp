// The Ravex route-planning operations of the monitoring window: orders out, routes back as loads,
// vehicles out, and the cancellation of a route.
#include <stdexcept>

#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/RotinasHost.h"
#include "monitoramento/ConsultasMonitoramento.h"
#include "monitoramento/LeituraRavex.h"
#include "monitoramento/LogIntegracao.h"
#include "monitoramento/SqlMonitoramento.h"
#include "monitoramento/U_IntegracaoMonitoramentoViagens.h"
#include "platform/app/Abort.h"
#include "platform/db/Transaction.h"
#include "platform/net/NetError.h"
#include "platform/net/Url.h"
#include "platform/text/DateTime.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Utf8.h"

namespace vorda::monitoramento {

namespace {

using Janela = TF_IntegracaoMonitoramentoViagens;

// A NULL column comes back as empty text, so callers cannot tell it from a stored empty string.
std::string Campo(const db::DataSet& dados, const char* nome)
{
    const db::Field& f = dados.FieldByName(nome);
    return f.IsNull() ? std::string() : f.AsString();
}

// NULL, an empty string and blanks alone all count as missing. This is the test that decides
// whether a Ravex id still has to be obtained.
bool Vazio(const db::DataSet& dados, const char* nome)
{
    return text::Trim(Campo(dados, nome)).empty();
}

// Both the route's transaction and the savepoint of each order are opened on this database, which
// is what lets a single order be undone inside its route.
db::Database& Sessao()
{
    return frame_roteirizacao::BancoDaBiblioteca();
}

}  // namespace

// What the items of one route left: how many orders were linked, whether one was refused, and
// the failure that stopped them, if any.
struct TF_IntegracaoMonitoramentoViagens::ItensDaRota {
    // Decides the fate of the route: above zero ProcessaRota commits, at zero it rolls back the
    // load and the return record too.
    int vinculados = 0;
    // Turns false for an order of another company or one already linked to a load, not for a
    // cancelled one. ProcessaRota returns it, and false ends the fetch.
    bool resultado = true;
    // Kept here instead of being thrown at once, so that ProcessaRota can first commit what was
    // linked and write the log rows.
    std::exception_ptr falha;
};

// ---- Orders out

std::string TF_IntegracaoMonitoramentoViagens::OperacaoEnviaPedido(double AIdAPI, const std::string& AIntegracao)
{
    vErro = false;
    // The sign-in is tried only once the parameters have passed their check; when either fails the
    // operation ends with empty text.
    if (!ValidaParametrizacao(AIdAPI, AIntegracao) || !Autenticacao(AIdAPI, "Authenticate")) return {};
    std::vector<double> pedidos;
    {
        // The order numbers are copied to memory and the query ends with this block, so its cursor
        // is not open while the orders are being sent.
        db::Query lista(frame_roteirizacao::SessaoPadrao(), "Data_Base");
        lista.SQL.SetText(consultas::kPedidosSelecionados);
        lista.Open();
        for (lista.First(); !lista.Eof(); lista.Next())
            pedidos.push_back(lista.FieldByName("SEQUENCIAL_PEDIDO").AsFloat());
    }
    for (const double pedido : pedidos) {
        // The first order that returns false ends the batch: the later ones are not tried, while
        // those already sent stay as they are.
        if (!EnviaPedidoAtual(pedido, AIdAPI)) break;
    }
    return {};
}

// One order with what it needs at Ravex; False ends the dispatch.
bool TF_IntegracaoMonitoramentoViagens::EnviaPedidoAtual(double pedido, double AIdAPI)
{
    // Must be set before the queries and sends below, which receive no order number; the item
    // parameters and MarcaPedidoIntegrado read it from this member.
    vSequencialPedido = pedido;
    exibirLog("Integrando Pedido " + text::FloatToStr(pedido) + "...", ui::colors::Black);
    // Dependencies go first: customer group, state, city, customer, products, then the order and
    // its items. A step is skipped when its Ravex id is already stored, so a run repeated after a
    // failure resumes at the first id still blank.
    openQuerys("EnviaPedidoRavex");
    if (Vazio(*Q_ValidaClienteRavex, "tipo_cliente_integracao_ravex") &&
        !enviarGrupoReferencia(AIdAPI, "enviarGrupoReferencia"))
        return false;
    // The rows are read again because the group may just have been sent, and the tests below must
    // not use values from before it.
    openQuerys("EnviaPedidoRavex");
    if (Vazio(*Q_Pedido, "id_cidade_Ravex")) {
        // The state matters only while the city id is blank. With a blank city id and a state id
        // present, ObterEstado is skipped and only ObterCidade runs.
        if (Vazio(*Q_Pedido, "id_uf_ravex")) {
            if (!ObterEstado(AIdAPI, "obterEstado")) return false;
            openQuerys("EnviaPedidoRavex");
        }
        // The city id is tested a second time because the reopening after ObterEstado may have
        // brought it in, and then no city call is needed.
        if (Vazio(*Q_Pedido, "id_cidade_Ravex") && !ObterCidade(AIdAPI, "obterCidade")) return false;
    } else {
        exibirLog("Cidade e Estado já parametrizados...", ui::colors::Black);
    }
    if (Vazio(*Q_ValidaClienteRavex, "cliente_integracao_ravex")) {
        openQuerys("EnviaPedidoRavex");
        if (!enviarPontoReferencia(AIdAPI, "enviarPontoReferencia")) return false;
    }
    // Shared by the two passes over the items, so that both read the same order: the first pass
    // sends products, the second sends the items themselves.
    const sql::Parametros doPedido = {{"codigo_empresa", db::Variant::Integer(vCodigoEmpresa)},
                                      {"sequencial_pedido", db::Variant::Double(vSequencialPedido)}};
    sql::Reabre(*Q_ItemPedido, doPedido);
    for (Q_ItemPedido->First(); !Q_ItemPedido->Eof(); Q_ItemPedido->Next()) {
        // enviarProdutos takes no product argument, so the current product is handed over through
        // this member, before the id check and the send.
        vSequencialProduto = Q_ItemPedido->FieldByName("sequencial_produto").AsFloat();
        // A product of two items is sent once: its id is read again before each send.
        const db::Variant id =
            sql::Valor(consultas::kIdProduto, {{"sequencial_produto", db::Variant::Double(vSequencialProduto)}});
        if ((id.IsNull() || text::Trim(id.AsString()).empty()) && !enviarProdutos(AIdAPI, "enviarProdutos"))
            return false;
    }
    // Reads the order afresh after the customer and product sends, so that the test of its own
    // Ravex id sees the stored state.
    openQuerys("EnviaPedidoRavex");
    // The order goes before its items, and only once: with an id already stored, the run moves
    // straight on to the items.
    if (Vazio(*Q_Pedido, "ped_integracao_ravex") && !enviarPedido(AIdAPI, "enviarPedido")) return false;
    // Reopened so that the second pass starts from current rows, and so that total_registro below
    // is read from the first of them.
    sql::Reabre(*Q_ItemPedido, doPedido);
    int contador = 0;
    // The expected count is a column of the first row. With no rows no field is read and the total
    // is 0.
    const int total = Q_ItemPedido->IsEmpty() ? 0 : Q_ItemPedido->FieldByName("total_registro").AsInteger();
    for (Q_ItemPedido->First(); !Q_ItemPedido->Eof(); Q_ItemPedido->Next()) {
        vSequencialItemPedido = Q_ItemPedido->FieldByName("sequencial_item_pedido").AsFloat();
        if (Vazio(*Q_ItemPedido, "item_integracao_ravex") && !enviarItensPedido(AIdAPI, "enviarItensPedido"))
            return false;
        // Counts items that already had an id as well as those sent now, so an order completed
        // over two runs still reaches its total.
        ++contador;
    }
    // The order is marked only when the pass covered the expected number of items, for example 3
    // of 3. An order without items gives 0 and 0 and is marked as well.
    if (contador == total) MarcaPedidoIntegrado();
    exibirLog("....................................", ui::colors::Black);
    return true;
}

// Keeps one integration record per order: an existing one is updated unless its situation is
// already "E", and a missing one is inserted with a new sequence number. The success line is shown
// in all three cases.
void TF_IntegracaoMonitoramentoViagens::MarcaPedidoIntegrado()
{
    sql::Reabre(*Q_PedidoIntegracao, {{"sequencial_pedido", db::Variant::Double(vSequencialPedido)}});
    if (!Q_PedidoIntegracao->IsEmpty()) {
        if (Campo(*Q_PedidoIntegracao, "situacao_integracao") != "E")
            sql::Executa(consultas::kAtualizaPedidoIntegracao,
                         {{"id_pedido_integracao", Q_PedidoIntegracao->FieldByName("id_pedido_integracao").Value()}});
    } else {
        sql::Executa(consultas::kInserePedidoIntegracao,
                     {{"id_pedido_integracao", db::Variant::Double(Sequence("vorda_ven.sq_pedido_integracao"))},
                      {"sequencial_pedido", db::Variant::Double(vSequencialPedido)}});
    }
    exibirLog("Pedido " + text::FloatToStr(vSequencialPedido) + " integrado com sucesso...", ui::colors::Green);
}

// ---- Routes back as loads

std::string TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorRetorno(double AIdAPI,
                                                                           const std::string& AIntegracao)
{
    vErro = false;
    if (!ValidaParametrizacao(AIdAPI, AIntegracao) || !Autenticacao(AIdAPI, "Authenticate")) return {};
    // The result is not used: a fetch that stopped at a refused route and a complete one both end
    // with empty text. Failures leave as exceptions instead.
    obterRotas(AIdAPI, "obterRotas");
    return {};
}

// A value set in vFretePadrao wins over the parameter row, even when it is blank; the row is read
// only if its query is open and not empty. Whatever the source, a blank result becomes "0", so the
// load always gets a freight code.
std::string TF_IntegracaoMonitoramentoViagens::FretePadrao() const
{
    const std::string frete = vFretePadrao ? *vFretePadrao
                              : Q_Parametros->Active() && !Q_Parametros->IsEmpty()
                                  ? Campo(*Q_Parametros, "FRETE_PADRAO")
                                  : std::string();
    return text::Trim(frete).empty() ? "0" : frete;
}

// Fetches the routes of the registered period and turns each into a load. It returns true when it
// ends, even if a refused route cut it short; failures from the request onwards are turned into an
// abort after the log members have been filled.
bool TF_IntegracaoMonitoramentoViagens::obterRotas(double AIdAPI, const std::string& ARecurso)
{
    exibirLog("Localizando Rotas", ui::colors::Black);
    ReabreParametrosIntegracao(AIdAPI, ARecurso);
    if (FalhaDeRegistro("obterRotas", AIdAPI, ARecurso)) app::Abort();
    const auto inicio = LeDataHora(Campo(*Q_ParametrosIntegracao, "dataInicial"));
    const auto fim = LeDataHora(Campo(*Q_ParametrosIntegracao, "dataFinal"));
    // Both ends of the period must be readable before any request goes out. This is thrown outside
    // the try below, so it keeps its own message instead of becoming an abort.
    if (!inicio || !fim)
        throw std::runtime_error("'" + Campo(*Q_ParametrosIntegracao, "dataInicial") +
                                 "' is not a valid date and time: the route period of obterRotas has no start");
    // Taken now because obterItensRota reopens this same query for its own resource. Read after
    // the routes, it would stamp the wrong resource.
    const double recursoRotas = Q_ParametrosIntegracao->FieldByName("id_integracao_recurso").AsFloat();
    // The parameters are appended as they are, so the registered address has to end where the
    // first parameter name can follow.
    const std::string endereco =
        Campo(*Q_ParametrosIntegracao, "recurso") + "pDataInicial=" + DataIso(*inicio) + "&pDataFinal=" + DataIso(*fim);

    Resposta resposta;
    // Separates a failure of the list request itself from one that comes later, while the routes
    // are being processed; the handler below picks the status to report by it.
    bool respondeu = false;
    try {
        resposta = Executa(net::Method::Get, endereco, "{}");
        respondeu = true;
        if (!Sucesso(resposta)) {
            vStatusCode = resposta.status;
            // A refusal such as 404 is logged with its own status, while a 200 whose body is not a
            // success is logged with 0 and so stays to be resolved.
            GravarLogIntegracao(ARecurso, 0, AIdAPI, StatusDaFalha(vStatusCode),
                                getCamposJsonString(resposta.texto, "id"), "{}", resposta.texto, "Rotas Pendente");
            if (!StatusDizAFalha(vStatusCode)) textoDaFalha_ = resposta.texto;
            // Caught by the handler below, which leaves the failure text alone for an abort, so
            // the reply stored just above survives.
            app::Abort();
        }
        vStatusCode = 200;
        // Every route is read before any is written: a broken list writes nothing.
        const auto rotas = LeRotas(resposta.texto);
        // No value means that the list could not be read, which is a failure. A list that was read
        // but is empty is a normal answer, handled below.
        if (!rotas) {
            textoDaFalha_ = resposta.texto;
            app::Abort();
        }
        std::string identificador;
        if (rotas->empty()) {
            exibirLog("Nenhuma Roteirização Disponível...", ui::colors::Highlight);
            identificador = "Roteirização id: " + vIdRota + " concluída...";
        } else {
            exibirLog("Rotas Localizadas", ui::colors::Black);
            for (const auto& rota : *rotas) {
                // A refused order ends the fetch here: routes already committed stay, but the
                // resource is not stamped and the closing log row is not written.
                if (!ProcessaRota(rota, AIdAPI)) return true;
                identificador = "Roteirização id: " + vIdRota + " concluída...";
                exibirLog(identificador, ui::colors::Green);
            }
            // Stamped only after the whole list went through. An empty list does not move the
            // stamp.
            sql::Executa(consultas::kCarimbaRecurso,
                         {{"ponteiro_integracao", db::Variant::String(TextoDataHora(text::Now()))},
                          {"id_integracao_recurso", db::Variant::Double(recursoRotas)}});
        }
        GravarLogIntegracao("obterRotas", 0, AIdAPI, 200, getCamposJsonString(resposta.texto, "id"), "{}",
                            resposta.texto, identificador);
        return true;
    } catch (const std::exception& e) {
        // The status error is looked for first because it carries the reply's status and body. An
        // abort is left out of the text branch since whoever raised it has already stored the
        // text.
        if (const auto* http = dynamic_cast<const net::HttpStatusError*>(&e))
            resposta = {http->Status(), http->Body()};
        else if (!dynamic_cast<const app::EAbort*>(&e))
            textoDaFalha_ = MotivoDaFalha(e);  // a time-out, a database error: only its own text tells it
        // Once the route list has come, the status is already that of the last reply: a route's
        // items that failed left theirs (a time-out none), which the failure's log row must show
        // rather than the list's 200.
        if (!respondeu) vStatusCode = resposta.status;
        // These replace what obterItensRota may have left, so the failure is reported under the
        // route fetch even when it began in a route's items.
        vRecurso = "obterRotas";
        vJsonEnvio = "{}";
        vIdentificador = "Atualização de Rotas Pendente";
        exibirLog("Atenção! Falha na Atualização de Rotas", ui::colors::Red);
        app::Abort();
    }
}

// One route as one load, in a transaction of its own: its return record and load stay only when
// one of its orders is linked; each order is linked whole or not at all. The route's log rows are
// written once its transaction has ended, so that a rollback keeps them. False ends the fetch.
bool TF_IntegracaoMonitoramentoViagens::ProcessaRota(const RotaRavex& rota, double AIdAPI)
{
    exibirLog("Iniciando Roteirização", ui::colors::Black);
    const std::string frete = FretePadrao();
    // Drawn before the vehicle check because the record of an unregistered vehicle refers to this
    // load number, although the load itself is then not created.
    vSequencialRomaneio = Sequence("VORDA_VEN.SQ_ROMANEIO");
    const std::string& placa = rota.placa;
    // The route's length comes in metres and the load keeps kilometres: 12500 becomes 12.5.
    const double km = rota.metros / 1000;
    // Does not return for a plate without an active vehicle. It runs before the route's
    // transaction begins, so nothing of the load has been written when it aborts.
    const std::int64_t codigoVeiculo = RegistrarVeiculoNaoCadastrado(placa, vCodigoEmpresa, vSequencialRomaneio);
    vIdRota = rota.id;
    exibirLog("Rota " + vIdRota, ui::colors::Blue);

    std::vector<LogAdiado> logs;
    ItensDaRota itens;
    {
        auto transacao = db::Transaction::BeginOrTakeOver(Sessao());
        const double retorno = Sequence("VORDA_VEN.SQ_RETORNO_ROTEIRIZADOR");
        // One server time is used for both the return record and the load, so that the two agree.
        const db::Variant agora = db::Variant::DateTime(frame_roteirizacao::DataServidor());
        sql::Executa(consultas::kInsereRetorno, {{"id_retorno_roteirizador", db::Variant::Double(retorno)},
                                                 {"codigo_empresa", db::Variant::Integer(vCodigoEmpresa)},
                                                 {"data_importacao", agora}});
        sql::Executa(consultas::kInsereRomaneio, {{"id_integracao_ravex", db::Variant::String(vIdRota)},
                                                  {"id_retorno_roteirizador", db::Variant::Double(retorno)},
                                                  {"sequencial_romaneio", db::Variant::Double(vSequencialRomaneio)},
                                                  {"codigo_empresa", db::Variant::Integer(vCodigoEmpresa)},
                                                  {"codigo_modalidade_frete", db::Variant::String(frete)},
                                                  {"data", agora},
                                                  {"km", db::Variant::Double(km)},
                                                  {"usuario", db::Variant::String(frame_roteirizacao::UsuarioAtual())},
                                                  {"codigo_veiculo", db::Variant::Int64(codigoVeiculo)}});
        // While this points to the local list, log rows are gathered there instead of being
        // written inside the transaction. It has to be cleared on both ways out, since the list
        // dies with this method.
        logsAdiados_ = &logs;
        try {
            itens = obterItensRota(AIdAPI, "obterItensRota", placa, retorno);
        } catch (...) {
            logsAdiados_ = nullptr;
            throw;
        }
        logsAdiados_ = nullptr;
        // A failure does not by itself undo the route: if two orders were linked and the third
        // failed, the two are committed and the failure is raised afterwards.
        if (itens.vinculados > 0)
            transacao.Commit();
        else
            transacao.Rollback();
    }
    for (const auto& log : logs) GravaLog(log, log.recurso != "obterRotas");
    // Raised only after the commit and the log rows, so neither is lost. The handler in obterRotas
    // receives it and ends the fetch.
    if (itens.falha) std::rethrow_exception(itens.falha);
    return itens.resultado;
}

// Fails in two ways: a list that cannot be obtained or read aborts at once, whereas a failing item
// is handed back in the result together with the count linked so far. The caller must have set
// vIdRota and vSequencialRomaneio and opened the transaction.
TF_IntegracaoMonitoramentoViagens::ItensDaRota TF_IntegracaoMonitoramentoViagens::obterItensRota(
    double AIdAPI, const std::string& ARecurso, const std::string& APlaca, double idRetornoRoterizador)
{
    ItensDaRota itens;
    exibirLog("Localizando Ítens Rotas...", ui::colors::Black);
    ReabreParametrosIntegracao(AIdAPI, ARecurso);
    if (FalhaDeRegistro("obterItensRotas", AIdAPI, ARecurso)) app::Abort();
    net::UrlBuilder endereco(Campo(*Q_ParametrosIntegracao, "recurso"));
    endereco.Replace(":id_rota", vIdRota);

    Resposta resposta;
    // Leaves the status, text and identifier of the failure in the window's members and always
    // ends by aborting, so code after a call to it does not run.
    auto falhaDosItens = [&] {
        vStatusCode = resposta.status;
        if (!StatusDizAFalha(vStatusCode)) textoDaFalha_ = resposta.texto;
        vRecurso = "obterRotas";
        vJsonEnvio = "{}";
        vIdentificador = "Atualização de Ítens Rotas Pendente";
        exibirLog(
            "Atenção! Falha na Atualização de Ítens Rotas - " + resposta.texto + ", verifique no console de integração",
            ui::colors::Red);
        app::Abort();
    };
    // Stays without a value for a refused status, an unreadable body or no reply at all, so that
    // one test below covers the three.
    std::optional<std::vector<ItemRotaRavex>> lista;
    try {
        resposta = Executa(net::Method::Get, endereco.Str(), "{}");
        if (Sucesso(resposta)) lista = LeItensRota(resposta.texto);
    } catch (const net::HttpStatusError& e) {
        resposta = {e.Status(), e.Body()};
    } catch (const net::NetError& e) {
        // Only the text is filled in: a request without a reply has no status to report.
        resposta.texto = MotivoDaFalhaDeRede(e);
    }
    if (!lista) falhaDosItens();
    vStatusCode = 200;
    // Every item's log row carries the key and text of this one reply, so the key is searched for
    // once.
    const std::string chave = getCamposJsonString(resposta.texto, "id");
    // One item: its order checked and linked to the load whole, or refused with its log row.
    auto vinculaItem = [&](const ItemRotaRavex& item) {
        const double pedido = item.pedido;
        auto registra = [&](const std::string& identificador) {
            GravarLogIntegracao(ARecurso, 0, AIdAPI, vStatusCode, chave, "{}", resposta.texto, identificador);
        };
        // The second check runs only for an order of the current company. A refusal does not stop
        // the remaining items: with one order refused and one linked, the load is kept but the
        // fetch ends after this route.
        if (ValidarPedidoEmpresa(vCodigoEmpresa, pedido) || ValidarPedidoVinculado(vCodigoEmpresa, pedido)) {
            itens.resultado = false;
            registra("Atualização de Ítens Rotas Pendente");
            return;
        }
        // A cancelled order is left out without counting as a refusal. If all the orders are
        // cancelled nothing is linked, so the route is rolled back and the fetch goes on to the
        // next one.
        if (ValidarPedidoCancelado(vCodigoEmpresa, pedido, vSequencialRomaneio)) {
            registra("O Pedido " + text::FloatToStr(pedido) + " está cancelado e não será vinculado ao Romaneio " +
                     text::FloatToStr(vSequencialRomaneio));
            return;
        }
        // Covers the two writes of one order. If the second fails, the savepoint is left
        // unreleased and the return row goes with it, while earlier orders are untouched.
        db::Savepoint doPedido(Sessao());
        sql::Executa(consultas::kInsereRetornoPedido,
                     {{"id_retorno_roteirizador_pedido",
                       db::Variant::Double(Sequence("VORDA_VEN.SQ_RETORNO_ROTEIRIZADOR_PEDIDO"))},
                      {"id_retorno_roteirizador", db::Variant::Double(idRetornoRoterizador)},
                      {"codigo_empresa", db::Variant::Integer(vCodigoEmpresa)},
                      {"placa", db::Variant::String(APlaca)},
                      {"ordem_carregamento", db::Variant::Double(item.sequencia)},
                      {"sequencial_pedido", db::Variant::Double(pedido)}});
        sql::Executa(consultas::kVinculaPedido, {{"sequencial_romaneio", db::Variant::Double(vSequencialRomaneio)},
                                                 {"usuario", db::Variant::String(frame_roteirizacao::UsuarioAtual())},
                                                 {"data", db::Variant::DateTime(frame_roteirizacao::DataServidor())},
                                                 {"sequencial_pedido", db::Variant::Double(pedido)}});
        doPedido.Release();
        // Counted only after the release, so the number that decides the commit holds fully linked
        // orders only.
        ++itens.vinculados;
        registra("Atualização de Ítens Rotas Concluído");
    };
    for (const auto& item : *lista) {
        try {
            vinculaItem(item);
        } catch (const std::exception&) {
            // A check or a link that fails ends the route here: what was linked before stays.
            itens.falha = std::current_exception();
            break;
        }
    }
    if (itens.falha) {
        // Called just to fill the members and show the message. Its abort is swallowed because the
        // original exception, already kept in the result, is the one to raise later.
        try {
            falhaDosItens();
        } catch (...) {}
    }
    return itens;
}

// Returns the code of the active vehicle with this plate, or records the inconsistency and aborts;
// it has no other way out.
std::int64_t TF_IntegracaoMonitoramentoViagens::RegistrarVeiculoNaoCadastrado(const std::string& placa, double empresa,
                                                                              double romaneio)
{
    const db::Variant codigo = sql::Valor(consultas::kVeiculoAtivoDaPlaca, {{"placa", db::Variant::String(placa)}});
    if (!codigo.IsNull()) return codigo.AsInt64();
    {
        auto transacao = db::Transaction::BeginOrTakeOver(Sessao());
        sql::Executa(consultas::kInsereInconsistencia,
                     {{"id_inconsistencia", db::Variant::Double(Sequence("VORDA_VEN.SQ_RETORNO_ROTEIRIZADOR_INCON"))},
                      {"sequencial_romaneio", db::Variant::Double(romaneio)},
                      {"codigo_empresa", db::Variant::Double(empresa)},
                      {"data_importacao", db::Variant::DateTime(frame_roteirizacao::DataServidor())},
                      {"placa", db::Variant::String(placa)}});
        // Committed before the abort below, so that the record remains to be consulted although
        // the route is given up.
        transacao.Commit();
    }
    exibirLog("Atenção! Veículo não cadastrado, verifique no console de integração", ui::colors::Red);
    app::Abort();
}

// True means refused: no row was found for this order in this company.
bool TF_IntegracaoMonitoramentoViagens::ValidarPedidoEmpresa(double empresa, double pedido)
{
    if (!sql::Valor(consultas::kPedidoDaEmpresa, {{"sequencial_pedido", db::Variant::Double(pedido)},
                                                  {"codigo_empresa", db::Variant::Double(empresa)}})
             .IsNull())
        return false;
    exibirLog("Pedido não é da empresa corrente", ui::colors::Red);
    return true;
}

// True means refused, here because a row was found: the order already belongs to a load.
bool TF_IntegracaoMonitoramentoViagens::ValidarPedidoVinculado(double empresa, double pedido)
{
    if (sql::Valor(consultas::kPedidoVinculado, {{"sequencial_pedido", db::Variant::Double(pedido)},
                                                 {"codigo_empresa", db::Variant::Double(empresa)}})
            .IsNull())
        return false;
    exibirLog("Pedido já está vinculado a um romaneio", ui::colors::Red);
    return true;
}

// True when the order is cancelled. The load number serves only the message, not the query.
bool TF_IntegracaoMonitoramentoViagens::ValidarPedidoCancelado(double empresa, double pedido, double romaneio)
{
    if (sql::Valor(consultas::kPedidoCancelado, {{"sequencial_pedido", db::Variant::Double(pedido)},
                                                 {"codigo_empresa", db::Variant::Double(empresa)}})
            .IsNull())
        return false;
    exibirLog("O Pedido " + text::FloatToStr(pedido) + " está cancelado e não será vinculado ao Romaneio " +
                  text::FloatToStr(romaneio),
              ui::colors::Red);
    return true;
}

// ---- Vehicles out

std::string TF_IntegracaoMonitoramentoViagens::OperacaoEnviaCarga(double AIdAPI, const std::string& AIntegracao)
{
    vErro = false;
    if (!ValidaParametrizacao(AIdAPI, AIntegracao) || !Autenticacao(AIdAPI, "Authenticate")) return {};
    const sql::Parametros doVeiculo = {{"CODIGO_EQUIPAMENTO", db::Variant::Double(vCodigoEquipamento)}};
    sql::Reabre(*Q_TipoVeiculo, doVeiculo);
    // The vehicle type goes before the vehicle, and a failure there ends the operation before any
    // vehicle is sent.
    if (Vazio(*Q_TipoVeiculo, "Id_Integracao_Ravex") && !enviarTipoVeiculo(AIdAPI, "enviarTipoVeiculo")) return {};
    sql::Reabre(*Q_Veiculo, doVeiculo);
    // Cleared so that a carrier found in an earlier run does not keep this vehicle from being
    // sent.
    vExisteTransportadora = false;
    if (!Vazio(*Q_TipoVeiculo, "CNPJ_CPF")) {
        if (!localizarTransportadora(AIdAPI, "localizarTransportadora")) return {};
        if (!vExisteTransportadora) exibirLog("Transportadora não localizada", ui::colors::Highlight);
    }
    // The vehicle is sent only when no carrier was found, or none was looked for because the tax
    // number is blank, and it has no equipamentoId yet.
    if (!vExisteTransportadora && Vazio(*Q_Veiculo, "equipamentoId")) enviarVeiculoRavex(AIdAPI, "enviarVeiculo");
    return {};
}

// ---- Cancellation

std::string TF_IntegracaoMonitoramentoViagens::RotaACancelar()
{
    // The route stored on the load comes first. Without a load, or when the query gives NULL, the
    // return number is used instead, and 0 there means none, giving empty text.
    if (vSequencialRomaneio != 0) {
        const db::Variant rota =
            sql::Valor(consultas::kRotaDoRomaneio, {{"codigo_empresa", db::Variant::Integer(vCodigoEmpresa)},
                                                    {"sequencial_romaneio", db::Variant::Double(vSequencialRomaneio)}});
        if (!rota.IsNull()) return rota.AsString();
    }
    return vidRetornoRoteirizador != 0 ? text::FloatToStr(vidRetornoRoteirizador) : std::string();
}

std::string TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorCancelaRotas(double AIdAPI,
                                                                                const std::string& AIntegracao)
{
    vErro = false;
    if (!ValidaParametrizacao(AIdAPI, AIntegracao) || !Autenticacao(AIdAPI, "Authenticate")) return {};
    vIdRota = RotaACancelar();
    // Without a route there is nothing to name in the request, so the operation ends with a
    // message and makes no cancellation call.
    if (text::Trim(vIdRota).empty()) {
        exibirLog("Atenção, nenhuma rota da Ravex informada para o cancelamento.", ui::colors::Red);
        return {};
    }
    cancelarRota(AIdAPI, "cancelarRota");
    return {};
}

std::string TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorCancelaPedidos(double, const std::string&)
{
    return {};
}

}  // namespace vorda::monitoramento
