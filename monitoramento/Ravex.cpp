// The Ravex provider: a route-planning and monitoring REST API signed in with a bearer token from
// an OAuth2 password grant, and the rows of its calls.
#include "frame_comum/CodigosIntegracao.h"
#include "frame_roteirizacao/RotinasHost.h"
#include "monitoramento/Chamada.h"
#include "monitoramento/LogIntegracao.h"
#include "monitoramento/Provedor.h"
#include "monitoramento/SqlMonitoramento.h"
#include "monitoramento/U_IntegracaoMonitoramentoViagens.h"
#include "platform/app/Abort.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Utf8.h"

namespace vorda::monitoramento {

namespace {

using Janela = TF_IntegracaoMonitoramentoViagens;
using J = Janela;
using namespace pecas;

// Where the Ravex ids of the host's rows are kept.
constexpr ColunaDeId kIdTipoCliente{"VORDA_FIN.TIPO_CLIENTE", "ID_INTEGRACAO_RAVEX", "SEQUENCIAL_TIPO_CLIENTE"};
// State ids live in one of two places, the client's row or the delivery place's, under the same
// column name. GravaLugar gets both descriptions and picks one for each reply.
constexpr ColunaDeId kIdUfCliente{"VORDA_FIN.CLIENTE", "ID_UF_RAVEX", "CODIGO_CLIENTE"};
constexpr ColunaDeId kIdUfLocalEntrega{"VORDA_FIN.LOCAL_ENTREGA", "ID_UF_RAVEX", "SEQUENCIAL_LOCAL_ENTREGA"};
// The city pair follows the state pair: the same two tables and keys, another column. Keep the
// client version first when passing them to GravaLugar, since both parameters have the same type
// and a swap would compile.
constexpr ColunaDeId kIdCidadeCliente{"VORDA_FIN.CLIENTE", "ID_CIDADE_RAVEX", "CODIGO_CLIENTE"};
constexpr ColunaDeId kIdCidadeLocalEntrega{"VORDA_FIN.LOCAL_ENTREGA", "ID_CIDADE_RAVEX", "SEQUENCIAL_LOCAL_ENTREGA"};
// Written by both reference point calls, which find the id in different members: the insert's
// reply holds it in data, the update's in id.
constexpr ColunaDeId kIdCliente{"VORDA_FIN.CLIENTE", "ID_INTEGRACAO_RAVEX", "CODIGO_CLIENTE"};
constexpr ColunaDeId kIdProduto{"VORDA_VEN.PRODUTO", "ID_INTEGRACAO_RAVEX", "SEQUENCIAL_PRODUTO"};
// The order keeps two Ravex ids in separate columns: this one comes from enviarPedido, while
// kIdEntrega further down holds the delivery of the invoiced trip. Cancelling the trip clears only
// the latter.
constexpr ColunaDeId kIdPedido{"VORDA_VEN.PEDIDO", "ID_INTEGRACAO_RAVEX", "SEQUENCIAL_PEDIDO"};
constexpr ColunaDeId kIdItemPedido{"VORDA_VEN.ITEM_PEDIDO", "ID_INTEGRACAO_RAVEX", "SEQUENCIAL_ITEM_PEDIDO"};
// The key is the type's own code, read from Q_TipoVeiculo at the time of the reply, not a sequence
// held in a window field.
constexpr ColunaDeId kIdTipoFrota{"VORDA_FRO.TIPO_FROTA", "ID_INTEGRACAO_RAVEX", "CODIGO_TIPO"};
constexpr ColunaDeId kIdProprietario{"VORDA_FRO.PROPRIETARIO", "ID_INTEGRACAO_RAVEX", "CODIGO_PROPRIETARIO"};
// Shared by the vehicle insert and update. The update also needs an id already there, because it
// takes id_integracao_ravex from Q_Veiculo to end its address.
constexpr ColunaDeId kIdEquipamento{"VORDA_FRO.EQUIPAMENTO", "ID_INTEGRACAO_RAVEX", "CODIGO_EQUIPAMENTO"};

// The state and city are looked up for the delivery place when it has a state, otherwise for the
// client, and their ids are stored on the same row that the order's query reads them back from.
Chamada::Gravacao GravaLugar(ColunaDeId cliente, ColunaDeId local)
{
    // Both columns are captured by copy: the function is kept in a static table and runs long
    // after the parameters of GravaLugar are gone, so a capture by reference would dangle.
    return [cliente, local](Janela& j, const std::string& resposta) {
        // Read when the reply arrives, so it follows the order then current in Q_Pedido. Only the
        // exact text localEntrega selects the delivery place; any other value, empty included,
        // selects the client.
        const bool noLocal = Campo(&Janela::Q_Pedido, j, "identificaUF") == "localEntrega";
        // The column and the key field must follow the same choice. With identificaUF at
        // localEntrega and sequencial_local_entrega 12, the id goes to row 12 of LOCAL_ENTREGA;
        // mixing the two would use a client code as the key of a delivery place.
        GravaId(noLocal ? local : cliente, db::Variant::String(getCamposJsonString(resposta, "id")),
                j.Q_Pedido->FieldByName(noLocal ? "sequencial_local_entrega" : "codigo_cliente").Value());
    };
}

// Builds the body shared by the insert and the update of a reference point. The list is made once,
// with the table of calls, but its values are functions that read Q_Pedido when they are called,
// so it holds no client's data.
std::vector<std::pair<std::string, Chamada::Valor>> PontoDeReferencia(bool comCidade)
{
    // The member names are those of the request and the quoted names on the right are columns of
    // Q_Pedido. A new member that both calls must send belongs here; one for the insert alone goes
    // under the condition below.
    std::vector<std::pair<std::string, Chamada::Valor>> membros = {
        {"codigo", Membro(&J::Q_Pedido, "CODIGO_CLIENTE")},
        {"tipoPessoa", [](J&) { return net::Json("F"); }},
        {"cnPjCpf", Membro(&J::Q_Pedido, "CGC")},
        {"numeroIdentificacao", Membro(&J::Q_Pedido, "INSCRICAO_ESTADUAL")},
        {"nome", Membro(&J::Q_Pedido, "RAZAO_SOCIAL")},
        {"telefone", Membro(&J::Q_Pedido, "TELEFONE")},
        {"email", Membro(&J::Q_Pedido, "E_MAIL")},
        {"contato", Membro(&J::Q_Pedido, "E_MAIL")},
        {"endereco", Membro(&J::Q_Pedido, "ENDERECO")},
        {"complemento", Vazio()},
        {"bairro", Membro(&J::Q_Pedido, "BAIRRO")},
        {"cep", Membro(&J::Q_Pedido, "CEP")},
        {"latitude", Membro(&J::Q_Pedido, "latitude")},
        {"longitude", Membro(&J::Q_Pedido, "longitude")},
        {"grupoReferenciaId", Membro(&J::Q_Pedido, "grupoReferenciaId")},
    };
    // Only the insert asks for the city. This is why enviarPontoReferencia refuses to run without
    // id_cidade_Ravex while alterarPontoReferencia makes no such check.
    if (comCidade) membros.emplace_back("cidadeId", Membro(&J::Q_Pedido, "id_cidade_Ravex"));
    return membros;
}

// The first row of the order's weights, with its decimals after a point.
net::Json PesoDoPedido(Janela& j)
{
    // Reopened on each call with the window's current company and order, so vSequencialPedido must
    // already name the order being sent; a stale value would bring another order's weight.
    sql::Reabre(*j.Q_Peso, {{"codigo_empresa", db::Variant::Integer(j.vCodigoEmpresa)},
                            {"sequencial_pedido", db::Variant::Double(j.vSequencialPedido)}});
    // An order with no weight rows counts as 0 and is sent as 0.00; the emptiness test keeps the
    // field from being read when there is no row.
    const double peso = j.Q_Peso->IsEmpty() ? 0 : j.Q_Peso->FieldByName("peso_bruto").AsFloat();
    // Two decimals are forced before the separator is changed: where the decimal separator is a
    // comma, 1234.5 becomes 1234,50 and then 1234.50.
    return net::Json(ComPonto(text::FormatFloat("0.00", peso)));
}

// Gives a date column of the current order in the ISO form the body needs. A missing date becomes
// an empty text, so the member is still present in the request.
net::Json DataDoPedido(Janela& j, const char* campo)
{
    // The null test must come before the conversion, otherwise a date that was never filled in
    // would be turned into some calendar day. The number passed on is the field's day count.
    const db::Field& f = j.Q_Pedido->FieldByName(campo);
    return net::Json(f.IsNull() ? std::string() : DataIso(f.AsFloat()));
}

// The vehicle key of the cancellation rows: the vehicle dispatched in the same window, if any.
std::string ChaveDoVeiculo(Janela& j, const std::string&)
{
    // Active is tested first, so a query that was never opened gives an empty key without being
    // asked for its rows. An open query without rows gives the same empty key.
    return j.Q_Veiculo->Active() && !j.Q_Veiculo->IsEmpty() ? Campo(&Janela::Q_Veiculo, j, "CODIGO_EQUIPAMENTO")
                                                            : std::string();
}

// Fills the route marker in the addresses of cancelarRota and cancelarPedido. vIdRota is read when
// the call is made, so it must be set before either starts and stay unchanged between them, since
// the first runs the second.
std::string RotaEmTrabalho(Janela& j, const std::string&)
{
    return j.vIdRota;
}

// These four columns hold the ids of the invoiced trip, from the load down to the invoice item.
// LimpaViagemFaturada must clear every one of them; a level added here needs a matching step
// there.
constexpr ColunaDeId kIdViagem{"VORDA_VEN.ROMANEIO", "ID_VIAGEM_MONITORAMENTO", "SEQUENCIAL_ROMANEIO"};
constexpr ColunaDeId kIdEntrega{"VORDA_VEN.PEDIDO", "ID_ENTREGA_MONITORAMENTO", "SEQUENCIAL_PEDIDO"};
// Keyed by the invoice's own id, taken from vSequencialNota both when the id is stored and when it
// is cleared.
constexpr ColunaDeId kIdNotaFiscal{"VORDA_NFE.NOTA_FISCAL", "ID_INTEGRACAO_MONITORAMENTO", "ID_NOTA_FISCAL"};
constexpr ColunaDeId kIdItemNota{"VORDA_NFE.ITEM_NOTA", "ID_INTEGRACAO_MONITORAMENTO", "ID_ITEM_NOTA"};

// Loads the trip header of the current load. The cancellation row names it as its opening step
// because id_monitoramento and the other trip values are read from Q_ViagemFaturada, which must
// then show this load and not an earlier one.
void AbreViagemFaturada(Janela& j)
{
    sql::Reabre(*j.Q_ViagemFaturada, {{"sequencial_romaneio", db::Variant::Double(j.vSequencialRomaneio)},
                                      {"codigo_empresa", db::Variant::Integer(j.vCodigoEmpresa)}});
}

// The cancelled trip leaves no Ravex id on the load, its deliveries, invoices and items, so that
// the next send sends everything again.
void LimpaViagemFaturada(Janela& j, const std::string&)
{
    // The same null is written at every level below; a null, unlike an empty text or 0, leaves the
    // column with no id at all.
    const db::Variant nulo = db::Variant::Null();
    // The load is cleared first and by its own key, so this step does not depend on any query
    // being open.
    GravaId(kIdViagem, nulo, db::Variant::Double(j.vSequencialRomaneio));
    // Must come before the loops: they walk Q_Entregas and Q_NotasFiscais, and nothing else in
    // this function opens those two queries.
    j.openQuerys("MonitoramentoRavex");
    // Starts from the first row because the cursor may have been left anywhere by earlier work. A
    // load without deliveries simply skips the loop.
    for (j.Q_Entregas->First(); !j.Q_Entregas->Eof(); j.Q_Entregas->Next()) {
        // The window's own field is used as the loop variable, so after the loop vSequencialPedido
        // holds the last delivery's order and not the one it had before. Code that runs afterwards
        // must set it again.
        j.vSequencialPedido = j.Q_Entregas->FieldByName("sequencial_pedido").AsFloat();
        GravaId(kIdEntrega, nulo, db::Variant::Double(j.vSequencialPedido));
    }
    // Invoices are walked over the whole load, apart from the deliveries: the loop above does not
    // restrict this one to an order.
    for (j.Q_NotasFiscais->First(); !j.Q_NotasFiscais->Eof(); j.Q_NotasFiscais->Next()) {
        // Set before the items are reopened, since it is both the key of the row being cleared and
        // a parameter of the items query.
        j.vSequencialNota = j.Q_NotasFiscais->FieldByName("id_nota_fiscal").AsFloat();
        GravaId(kIdNotaFiscal, nulo, db::Variant::Double(j.vSequencialNota));
        // The items query covers one invoice, so it is reopened on every pass. For a load with two
        // invoices of three items each, it opens twice and six item ids are cleared; opened once
        // outside the loop, it would leave the second invoice's items untouched.
        sql::Reabre(*j.Q_ItensNotasFiscais, {{"sequencial_romaneio", db::Variant::Double(j.vSequencialRomaneio)},
                                             {"codigo_empresa", db::Variant::Integer(j.vCodigoEmpresa)},
                                             {"id_nota_fiscal", db::Variant::Double(j.vSequencialNota)}});
        for (j.Q_ItensNotasFiscais->First(); !j.Q_ItensNotasFiscais->Eof(); j.Q_ItensNotasFiscais->Next()) {
            // Like the order and the invoice above, the item's field keeps the last row's value
            // when the loop ends.
            j.vSequencialItemNota = j.Q_ItensNotasFiscais->FieldByName("id_item_nota").AsFloat();
            GravaId(kIdItemNota, nulo, db::Variant::Double(j.vSequencialItemNota));
        }
    }
}

// ---- The invoiced trip

Chamada::Valor Nulo()
{
    // For members the body must carry with no value: they go out as a JSON null instead of being
    // left out or sent as an empty text.
    return [](Janela&) { return net::Json(nullptr); };
}

// Sends the number 0, not the text "0", for a measure that is not computed for deliveries.
Chamada::Valor Zero()
{
    return [](Janela&) { return net::Json(0); };
}

// A date counted from the database server's, so that the clock of the workstation does not matter.
// The trip uses 0 for its estimated start and 1 for its end: a trip sent on the 14th is announced
// to finish on the 15th.
Chamada::Valor DataDoServidor(double dias)
{
    // The server's date is asked for inside the function. Taken outside, it would be fixed when
    // the static table is built, and a window left open overnight would go on sending the first
    // day's date.
    return [dias](Janela&) { return net::Json(DataIso(frame_roteirizacao::DataServidor() + dias)); };
}

// Adapts VereditoRavex to the signature of a row's verdict, dropping the window it does not need.
// Rows that use it keep all the outcomes apart, whereas the invoice row reduces them to success or
// failure.
std::function<Veredito(Janela&, int, const net::Json*)> ConfirmadoPelaRavex()
{
    return [](Janela&, int status, const net::Json* objeto) { return VereditoRavex(status, objeto); };
}

// The refusal line for the sends of trips, deliveries and invoice items: the provider's reply is
// passed on whole, whatever the status, so the operator reads its reason and not a fixed sentence.
std::string ARespostaEmVermelhoRavex(int, const std::string& resposta)
{
    return resposta;
}

// Text used as the body of the two lookups that find a trip or a delivery. Their values travel in
// the address, so the object is empty and the rows list no members.
std::string VazioNoEnvio(Janela&)
{
    return "{}";
}

// The invoice of the current row of the invoice list; its transport document only when it has one.
std::string NotaFiscal(Janela& j)
{
    // The query itself is needed only where text is not enough: to tell a null from an empty value
    // and to read a date as a number.
    ui::QueryComponent& q = *j.Q_NotasFiscais;
    // Reads the row the cursor is on. The caller must have placed Q_NotasFiscais on the invoice
    // named by vSequencialNota, because the body comes from the cursor and the stored id goes to
    // the field's key.
    auto texto = [&](const char* nome) { return Campo(&J::Q_NotasFiscais, j, nome); };
    net::Json nota = net::Json::object();
    nota["sequencia"] = texto("Sequencia");
    nota["numero"] = texto("numero");
    nota["serie"] = texto("serie");
    nota["tipoOperacao"] = texto("tipoOcorrencia");
    // The estimates are sent as explicit nulls, so the members are always present in the invoice.
    nota["estimativaInicio"] = nullptr;
    nota["estimativaFim"] = nullptr;
    // Amounts are taken as text and only their separator is changed: 1250,75 goes out as 1250.75.
    // Any new decimal member needs the same treatment.
    nota["pesoBruto"] = ComPonto(texto("pesoBruto"));
    nota["pesoLiquido"] = ComPonto(texto("pesoLiquido"));
    // A real JSON number, unlike the weights around it, which are sent as text.
    nota["cubagem"] = 0;
    nota["valor"] = ComPonto(texto("valor"));
    nota["quantidadeCaixas"] = ComPonto(texto("quantidadeCaixas"));
    nota["observacoes"] = nullptr;
    nota["numeroOrdem"] = nullptr;
    nota["ordemEspecial"] = false;
    // Without a transport document the three members are left out altogether, not sent as null.
    // The condition also keeps a null issue date from being converted below.
    if (!q.FieldByName("numeroCte").IsNull()) {
        nota["numeroCte"] = texto("numeroCte");
        // Read as a day number because DataIso works on that, not on the text the other members
        // use.
        nota["dataEmissaoCte"] = DataIso(q.FieldByName("dataEmissaoCte").AsFloat());
        nota["valorCte"] = ComPonto(texto("valorCte"));
    }
    nota["remetenteId"] = texto("remetendeId");
    nota["quantidadeEstimadaItens"] = ComPonto(texto("quantidadeEstimadaItens"));
    // These three people are not known to the invoice query, so each invoice carries the number 0
    // for them.
    nota["gerenteId"] = 0;
    nota["supervisorId"] = 0;
    nota["vendedorId"] = 0;
    nota["numeroPedido"] = texto("numeroPedido");
    // Returned as text because the row takes it through corpoTexto, in place of a member list. A
    // plain list would have no way to leave out the transport document for some invoices and send
    // it for others.
    return nota.dump();
}

// Fills the delivery marker for invoices and for their items. vIdEntregaEmTrabalho must hold the
// delivery of the invoice's own order before the invoice is sent, and must not change until its
// items are done.
std::string EntregaEmTrabalho(Janela& j, const std::string&)
{
    return j.vIdEntregaEmTrabalho;
}

// Fills the invoice marker in the items' address. The value is set when the invoice's reply is
// stored, or must already be in the field if items are sent without sending the invoice first.
std::string NotaEmTrabalho(Janela& j, const std::string&)
{
    return j.vIdNotaEmTrabalho;
}

// Rows describe calls as data: address markers, body, what to store and what to log. The routines
// below pick one by name and hand it to Chama or ChamaPorCarga. The name is not always the text in
// relatorio: enviarVeiculoRavex has enviarVeiculo, and cancelarViagemFaturada has
// enviarViagemFaturada with its own relatorioVerificacao. Change one without assuming the other
// follows.
const TabelaDeChamadas& ChamadasRavex()
{
    // Built once, on first use, and kept until the program ends, so rows may hold functions but
    // never values of a load. Designated initialisers must follow the order in which Chamada
    // declares its fields; a field left out keeps its default. Ids come back in different members:
    // the inserts use data, while the lookups of state, city and carrier, and the reference
    // point's update, use id.
    static const TabelaDeChamadas chamadas = {
        {"enviarGrupoReferencia",
         {.relatorio = "enviarGrupoReferencia",
          .progresso = Fixo("Enviando Tipo de Cliente..."),
          .corpo = {{"nome", Membro(&J::Q_ValidaClienteRavex, "descricao_tipo_cliente")}},
          .grava = Grava("data", kIdTipoCliente, ChaveNumero(&J::vSequencialTipoCliente)),
          .linhaSucesso = Fixo("Tipo de Cliente enviado com sucesso..."),
          .identificador = Fixo("Confirmação de Envio do Grupo de Referência Concluído"),
          .chave = DoCampo(&J::Q_ValidaClienteRavex, "tipo_cliente_integracao_ravex"),
          .pendente = "Envio de Grupo de Referência Pendente",
          .falha = "Atenção! Falha no Envio do Grupo de Referência - ",
          .naoEncontrado = [](J&) {}}},
        {"ObterEstado",
         {.relatorio = "ObterEstado",
          .progresso = Fixo("Buscando Estado..."),
          .metodo = net::Method::Get,
          .marcadores = {{":sigla", DoCampo(&J::Q_Pedido, "UF")}, {":pais", Fixo("Brasil")}},
          .grava = GravaLugar(kIdUfCliente, kIdUfLocalEntrega),
          .linhaSucesso = Fixo("Estado encontrado com sucesso..."),
          .identificador = Fixo("ObterEstado"),
          .chave = DoCampo(&J::Q_Pedido, "sequencial_pedido"),
          .pendente = "Localiza ObterEstado Pendente",
          .falha = "Atenção! Falha no ObterEstado - ",
          .abortaNaFalha = false,
          .naoEncontrado = [](J& j) { j.exibirLog("Estado não encontrada", ui::colors::Highlight); },
          .consulta = true}},
        {"ObterCidade",
         {.relatorio = "obterCidade",
          .progresso = Fixo("Buscando Cidade..."),
          .metodo = net::Method::Get,
          .marcadores = {{":estadoId", DoCampo(&J::Q_Pedido, "id_uf_ravex")},
                         {":nome", DoCampo(&J::Q_Pedido, "cidade")}},
          .grava = GravaLugar(kIdCidadeCliente, kIdCidadeLocalEntrega),
          .linhaSucesso = Fixo("Cidade encontrado com sucesso..."),
          .identificador = Fixo("ObterCidade"),
          .chave = DoCampo(&J::Q_Pedido, "sequencial_pedido"),
          .pendente = "Localiza ObterCidade Pendente",
          .falha = "Atenção! Falha no ObterCidade - ",
          .abortaNaFalha = false,
          .falhaSegueAoChamador = true,
          .naoEncontrado = [](J& j) { j.exibirLog("Cidade não encontrada", ui::colors::Highlight); },
          .consulta = true,
          .progressoAposVerificacao = true}},
        {"enviarPontoReferencia",
         {.relatorio = "enviarPontoReferencia",
          .progresso = Fixo("Enviando Ponto de Referencia..."),
          .corpo = PontoDeReferencia(true),
          .grava = Grava("data", kIdCliente, ChaveNumero(&J::vCodigoCliente)),
          .linhaSucesso = Fixo("Ponto de Referência enviado com sucesso..."),
          .identificador = Fixo("Envio de Ponto de Referência Concluído"),
          .chave = DaResposta("data"),
          .pendente = "Envio de Ponto de Referência Pendente",
          .falha = "Atenção! Falha no Envio do Ponto de Referência - "}},
        {"alterarPontoReferencia",
         {.relatorio = "AlterarPontoReferencia",
          .progresso = Fixo("Alterando Ponto de Referência..."),
          .metodo = net::Method::Put,
          .sufixo = DoCampo(&J::Q_Pedido, "pontoReferenciaId"),
          .corpo = PontoDeReferencia(false),
          .grava = Grava("id", kIdCliente, ChaveNumero(&J::vCodigoCliente)),
          .linhaSucesso = Fixo("Ponto de Referência alterado com sucesso..."),
          .identificador = Fixo("Update de Ponto de Referência Concluído"),
          .chave = DaResposta("id"),
          .operacao = 1,
          .pendente = "AlterarPontoReferencia",
          .falha = "Atenção! Falha na Alteração do Ponto de Referência - "}},
        {"enviarProdutos",
         {.relatorio = "enviarProdutos",
          .progresso = [](J& j,
                          const std::string&) { return "Enviando Produto: " + text::FloatToStr(j.vSequencialProduto); },
          .corpo = {{"codigo", Membro(&J::Q_ItemPedido, "codigo_produto")},
                    {"descricao", Membro(&J::Q_ItemPedido, "descricao")},
                    {"unidade", Membro(&J::Q_ItemPedido, "unidade_medida_indea")},
                    {"pesoLiquido", Membro(&J::Q_ItemPedido, "peso_liquido")},
                    {"pesoBruto", Membro(&J::Q_ItemPedido, "peso_bruto")}},
          .grava = Grava("data", kIdProduto, ChaveNumero(&J::vSequencialProduto)),
          .linhaSucesso =
              [](J& j, const std::string&) {
                  // Shows the window's sequence, not the code sent in the body: for sequence 57
                  // the line reads Produto: 57 enviado com sucesso!
                  return "Produto: " + text::FloatToStr(j.vSequencialProduto) + " enviado com sucesso!";
              },
          .identificador = Fixo("Envio de Produto Concluído"),
          .chave = Numero(&J::vSequencialProduto),
          .pendente = "Envio de Produto Pendente",
          .falha = "Atenção! Falha no Envio do Produto - ",
          .abortaNaFalha = false}},
        {"enviarPedido",
         {.relatorio = "enviarPedido",
          .progresso = Fixo("Enviando Pedido"),
          .corpo = {{"numero", Membro(&J::Q_Pedido, "SEQUENCIAL_PEDIDO")},
                    {"estimativaEntrega", [](J& j) { return DataDoPedido(j, "DATA_ENTREGA"); }},
                    {"dataPedido", [](J& j) { return DataDoPedido(j, "DATA_EMISSAO"); }},
                    {"pesoBruto", PesoDoPedido},
                    {"pesoLiquido", PesoDoPedido},
                    {"valorPedido", MembroComPonto(&J::Q_Pedido, "valor")},
                    {"observacoes", Membro(&J::Q_Pedido, "OBSERVACAO")},
                    {"unidadeId", Membro(&J::Q_Parametros, "id_empresa_ravex")},
                    {"pontoReferenciaId", Membro(&J::Q_Pedido, "pontoReferenciaId")}},
          .grava = Grava("data", kIdPedido, ChaveNumero(&J::vSequencialPedido)),
          .identificador = Fixo("Confirmação de Envio do Pedido Concluído"),
          .chave = DaResposta("data"),
          .pendente = "Envio de Pedido Pendente",
          .falha = "Atenção! Falha no Envio do Pedido - ",
          .cauda = ", verique no console de integração",
          .abortaNaFalha = false}},
        {"enviarItensPedido",
         {.relatorio = "enviarItensPedido",
          .progresso = [](J& j,
                          const std::string&) { return "Enviando Item: " + text::FloatToStr(j.vSequencialItemPedido); },
          .marcadores = {{":id_pedido", DoCampo(&J::Q_ItemPedido, "ped_integracao_ravex")}},
          .corpo = {{"quantidade", Membro(&J::Q_ItemPedido, "quantidade")},
                    {"valorUnitario", MembroComPonto(&J::Q_ItemPedido, "valor_unitario")},
                    {"produtoId", Membro(&J::Q_ItemPedido, "prod_integracao_ravex")}},
          .grava = Grava("data", kIdItemPedido, ChaveNumero(&J::vSequencialItemPedido)),
          .linhaSucesso =
              [](J& j, const std::string&) {
                  // One line for each item although the text is plural; with sequence 812 it reads
                  // Itens do Pedido: 812 enviado com sucesso...
                  return "Itens do Pedido: " + text::FloatToStr(j.vSequencialItemPedido) + " enviado com sucesso...";
              },
          .identificador = Fixo("Confirmação de Envio de Itens do Pedido Concluído"),
          .chave = Numero(&J::vSequencialItemPedido),
          .pendente = "Envio de Itens do Pedido Pendente",
          .falha = "Atenção! Falha no Envio de Itens do Pedido - ",
          .abortaNaFalha = false}},
        {"enviarTipoVeiculo",
         {.relatorio = "enviarTipoVeiculo",
          .progresso = Fixo("Enviando Tipo Veículo..."),
          .corpo = {{"nome", Membro(&J::Q_TipoVeiculo, "nome")},
                    {"peso", Membro(&J::Q_TipoVeiculo, "peso")},
                    {"cubagem", Membro(&J::Q_TipoVeiculo, "cubagem")},
                    {"tara", Membro(&J::Q_TipoVeiculo, "tara")},
                    {"descricao", Vazio()},
                    {"ehCavalo", Logico(false)}},
          .grava = Grava("data", kIdTipoFrota, ChaveCampo(&J::Q_TipoVeiculo, "codigo_tipo")),
          .linhaSucesso = Fixo("Tipo Veículo enviado com sucesso..."),
          .identificador = Fixo("Envio de Tipo Veículo Concluído"),
          .chave = DoCampo(&J::Q_TipoVeiculo, "codigo_tipo"),
          .pendente = "Envio de Tipo Veículo Pendente",
          .falha = "Atenção! Falha no Envio do Tipo Veículo - "}},
        {"localizarTransportadora",
         {.relatorio = "localizarTransportadora",
          .progresso = Fixo("Localizando Transportadora..."),
          .metodo = net::Method::Get,
          .sufixo = DoCampo(&J::Q_TipoVeiculo, "CNPJ_CPF"),
          .grava =
              [](J& j, const std::string& resposta) {
                  // The flag answers whether the carrier exists at the provider: it becomes true
                  // here and false in the row's naoEncontrado. A failure that reaches neither
                  // leaves it as it was, so it is only meaningful after one of these two outcomes.
                  j.vExisteTransportadora = true;
                  // Grava returns a function, which is built and called at once; wrapping it is
                  // how the flag is added to the usual storing of the id. The owner's row is found
                  // through Q_Veiculo, which must be on the vehicle being handled.
                  Grava("id", kIdProprietario, ChaveCampo(&J::Q_Veiculo, "codigo_proprietario"))(j, resposta);
              },
          .linhaSucesso = Fixo("Atualização Transportadora enviado com sucesso..."),
          .identificador = DaResposta("id"),
          .chave = DoCampo(&J::Q_Veiculo, "codigo_proprietario"),
          .pendente = "Consulta de Transportadora Pendente",
          .falha = "Atenção! Falha na Consulta da Transportadora - ",
          .naoEncontrado = [](J& j) { j.vExisteTransportadora = false; }}},
        {"enviarVeiculoRavex",
         {.relatorio = "enviarVeiculo",
          .progresso = Fixo("Enviando Veículo"),
          .corpo = {{"transportadoraId", Membro(&J::Q_Veiculo, "transportadorid")},
                    {"tipoVeiculoId", Membro(&J::Q_Veiculo, "tipoVeiculoId")},
                    {"frota", Membro(&J::Q_Veiculo, "frota")},
                    {"placa", Membro(&J::Q_Veiculo, "placa")},
                    {"peso", MembroComPonto(&J::Q_Veiculo, "peso")},
                    {"cubagem", Membro(&J::Q_Veiculo, "cubagem")},
                    {"tara", MembroComPonto(&J::Q_Veiculo, "tara")},
                    {"eixos", Membro(&J::Q_Veiculo, "tipo_rodado")},
                    {"spot", Logico(false)},
                    {"estrangeiro", Logico(false)}},
          .grava = Grava("data", kIdEquipamento, ChaveCampo(&J::Q_Veiculo, "CODIGO_EQUIPAMENTO")),
          .linhaSucesso = Fixo("Veículo enviado com sucesso..."),
          .identificador = DaResposta("data"),
          .chave = DoCampo(&J::Q_Veiculo, "CODIGO_EQUIPAMENTO"),
          .pendente = "Envio de Veículo Pendente",
          .falha = "Atenção! Falha no Envio do Veículo - "}},
        {"alterarVeiculoRavex",
         {.relatorio = "alterarVeiculo",
          .progresso = Fixo("Enviando Atualização Veículo..."),
          .metodo = net::Method::Put,
          .sufixo = DoCampo(&J::Q_Veiculo, "id_integracao_ravex"),
          .corpo = {{"tipoVeiculoId", Membro(&J::Q_Veiculo, "transportadorid")},
                    {"frota", Membro(&J::Q_Veiculo, "frota")},
                    {"peso", Membro(&J::Q_Veiculo, "peso")},
                    {"cubagem", Membro(&J::Q_Veiculo, "cubagem")},
                    {"tara", Membro(&J::Q_Veiculo, "tara")},
                    {"spot", Logico(false)}},
          .grava = Grava("data", kIdEquipamento, ChaveCampo(&J::Q_Veiculo, "CODIGO_EQUIPAMENTO")),
          .linhaSucesso = Fixo("Veículo enviado com sucesso..."),
          .identificador = DaResposta("data"),
          .chave = DoCampo(&J::Q_Veiculo, "CODIGO_EQUIPAMENTO"),
          .pendente = "Atualização de Veículo Pendente",
          .falha = "Atenção! Falha na Atualização do Veículo - "}},
        {"cancelarPedido",
         {.relatorio = "cancelarPedido",
          .progresso = Fixo("Cancelando Pedidos..."),
          .metodo = net::Method::Put,
          .marcadores = {{":roteiro_integracao_ravex", RotaEmTrabalho}},
          .linhaSucesso = Fixo("Roteirização Cancelada com sucesso..."),
          .identificador = DaResposta("data"),
          .chave = ChaveDoVeiculo,
          .pendente = "Cancelamento da Roteirização Pendente",
          .falha = "Atenção! Falha no Cancelamento da Roteirização - "}},
        {"cancelarRota",
         {.relatorio = "cancelarRota",
          .progresso = Fixo("Cancelando Rota..."),
          .metodo = net::Method::Put,
          .marcadores = {{":roteiro_integracao_ravex", RotaEmTrabalho}},
          .identificador = DaResposta("data"),
          .chave = ChaveDoVeiculo,
          .pendente = "Cancelamento da Roteirização Pendente",
          .falha = "Atenção! Falha no Cancelamento da Roteirização - ",
          .antesDoLog = [](J& j, double idApi) { return j.cancelarPedido(idApi, "cancelarPedido"); }}},
        {"localizarViagemFaturadaIdentificador",
         {.relatorio = "localizarViagemFaturadaIdentificador",
          .progresso = Fixo("Localizando Viagem Faturada"),
          .metodo = net::Method::Get,
          .sufixo = DoCampo(&J::Q_ViagemFaturada, "identificador"),
          .linhaSucesso = Fixo("Viagem Faturada encontrada"),
          .identificador = Fixo("Localiza Viagem Faturada"),
          .chave = DoCampo(&J::Q_ViagemFaturada, "identificador"),
          .pendente = "Localiza Viagem Faturada Pendente",
          .falha = "Atenção! Falha no Localiza Viagem Faturada - ",
          .marcaNaVerificacao = true,
          .corpoTexto = VazioNoEnvio,
          .exigeObjeto = false,
          .veredito = ConfirmadoPelaRavex(),
          .linhaRecusa = [](int, const std::string&) { return std::string("Viagem Faturada não encontrada"); },
          .corRecusa = ui::colors::Highlight,
          .falhaMarcaErro = true,
          .aoFalhar = AoFalhar::Retorna}},
        {"enviarViagemFaturada",
         {.relatorio = "enviarViagemFaturada",
          .progresso = Fixo("Enviando Viagem Faturada"),
          .corpo = {{"identificador", Membro(&J::Q_ViagemFaturada, "identificador")},
                    {"estimativaInicio", DataDoServidor(0)},
                    {"estimativaFim", DataDoServidor(1)},
                    {"temperaturaMinima", Membro(&J::Q_ViagemFaturada, "temperaturaMinima")},
                    {"temperaturaMaxima", Membro(&J::Q_ViagemFaturada, "temperaturaMaxima")},
                    {"produto", Vazio()},
                    {"observacoes", Vazio()},
                    {"tipo", Membro(&J::Q_ViagemFaturada, "tipo")},
                    {"pesoBrutoTotal", MembroComPonto(&J::Q_ViagemFaturada, "pesoBrutoTotal")},
                    {"pesoLiquidoTotal", MembroComPonto(&J::Q_ViagemFaturada, "pesoLiquidoTotal")},
                    {"valor", MembroComPonto(&J::Q_ViagemFaturada, "valor")},
                    {"numeroOrdemCarregamento", Vazio()},
                    {"kmEstimado", Membro(&J::Q_ViagemFaturada, "kmEstimado")},
                    {"quantidadeCaixas", Membro(&J::Q_ViagemFaturada, "quantidadeCaixas")},
                    {"possuiOrdemEspecial", Logico(false)},
                    {"divisaoEmpresarial", Membro(&J::Q_ViagemFaturada, "divisaoEmpresarial")},
                    {"computarIndicador", Logico(true)},
                    {"origemId", Membro(&J::Q_ViagemFaturada, "origemId")},
                    {"destinoId", Membro(&J::Q_ViagemFaturada, "destinoId")},
                    {"tabelaFreteId", Membro(&J::Q_ViagemFaturada, "tabelaFreteId")},
                    {"motoristaId", Membro(&J::Q_ViagemFaturada, "motoristaId")},
                    {"embarcadorId", Membro(&J::Q_ViagemFaturada, "Id_Embarcador_Ravex")},
                    {"unidadeId", Membro(&J::Q_ViagemFaturada, "unidadeId")},
                    {"cooperativaId", Membro(&J::Q_ViagemFaturada, "cooperativaId")},
                    {"transportadoraId", Membro(&J::Q_ViagemFaturada, "transportadoraId")},
                    {"veiculoId", Membro(&J::Q_ViagemFaturada, "veiculoId")},
                    {"viagemPlanejadaId", Membro(&J::Q_ViagemFaturada, "viagemPlanejadaId")},
                    {"projetoId", Membro(&J::Q_ViagemFaturada, "projetoID")}},
          .grava = Grava("data", kIdViagem, ChaveNumero(&J::vSequencialRomaneio)),
          .linhaSucesso = Fixo("Viagem Faturada enviada com sucesso"),
          .identificador = Fixo("Confirmação de Envio de Viagem Faturada Concluído"),
          .chave = Fixo(""),
          .pendente = "Envio de Viagem Faturada Pendente",
          .falha = "Atenção! Falha no Envio de Viagem Faturada - ",
          .cauda = ", verique no console de integração",
          .marcaNaVerificacao = true,
          .exigeObjeto = false,
          .veredito = ConfirmadoPelaRavex(),
          .linhaRecusa = ARespostaEmVermelhoRavex,
          .recusaMarcaErro = true,
          .falhaMarcaErro = true,
          .idExigido = "data",
          .aoFalhar = AoFalhar::Retorna}},
        {"localizarEntrega",
         {.relatorio = "localizarEntrega",
          .metodo = net::Method::Get,
          .marcadores = {{":id_viagem_monitoramento", DoCampo(&J::Q_ViagemFaturada, "id_monitoramento")},
                         {":id_integracao_ravex_pedido", DoCampo(&J::Q_Entregas, "pontoReferenciaID")}},
          .linhaSucesso = Fixo("Entrega encontrada"),
          .identificador = Fixo("Localiza Entrega"),
          .chave = DoCampo(&J::Q_ViagemFaturada, "identificador"),
          .pendente = "Localiza Entrega Pendente",
          .falha = "Atenção! Falha no Localiza Entrega - ",
          .marcaNaVerificacao = true,
          .corpoTexto = VazioNoEnvio,
          .exigeObjeto = false,
          .veredito = ConfirmadoPelaRavex(),
          .linhaRecusa = [](int, const std::string&) { return std::string("Entrega não encontrada"); },
          .corRecusa = ui::colors::Highlight,
          .falhaMarcaErro = true,
          .aoFalhar = AoFalhar::Retorna}},
        {"enviarEntrega",
         {.relatorio = "enviarEntrega",
          .marcadores = {{":id_viagem_monitoramento", DoCampo(&J::Q_ViagemFaturada, "id_monitoramento")}},
          .corpo = {{"sequencia", Membro(&J::Q_Entregas, "Sequencia")},
                    {"quantidadeEstimadaNotasFiscais", Membro(&J::Q_Entregas, "quantidadeEstimadaNotasFiscais")},
                    {"latitude", Membro(&J::Q_Entregas, "latitude")},
                    {"longitude", Membro(&J::Q_Entregas, "longitude")},
                    {"dataEstimadaInicioEntrega", Nulo()},
                    {"dataEstimadaFimEntrega", Nulo()},
                    {"pesoBruto", MembroComPonto(&J::Q_Entregas, "PESO_BRUTO")},
                    {"pesoLiquido", MembroComPonto(&J::Q_Entregas, "PESO_LIQUIDO")},
                    {"cubagem", Zero()},
                    {"tipoCliente", Membro(&J::Q_Entregas, "tipoCliente")},
                    {"cidade", Membro(&J::Q_Entregas, "cidade")},
                    {"bairro", Membro(&J::Q_Entregas, "bairro")},
                    {"pontoReferenciaId", Membro(&J::Q_Entregas, "pontoReferenciaID")},
                    {"agendamentoDataHora", Nulo()}},
          .grava = Grava("data", kIdEntrega, ChaveNumero(&J::vSequencialPedido)),
          .linhaSucesso = Fixo("Entrega enviada com sucesso"),
          .identificador = Fixo("Confirmação de Envio de Entrega Concluído"),
          .chave = Numero(&J::vSequencialPedido),
          .pendente = "Envio de Entrega Pendente",
          .falha = "Atenção! Falha no Envio de Entrega - ",
          .cauda = ", verique no console de integração",
          .marcaNaVerificacao = true,
          .exigeObjeto = false,
          .veredito = ConfirmadoPelaRavex(),
          .linhaRecusa = ARespostaEmVermelhoRavex,
          .recusaMarcaErro = true,
          .falhaMarcaErro = true,
          .idExigido = "data",
          .aoFalhar = AoFalhar::Retorna}},
        // The invoice's address names the load's trip and the delivery of the invoice's own order.
        {"enviarNotasFiscais",
         {.relatorio = "enviarNotasFiscais",
          .marcadores = {{":id_viagem_monitoramento", DoCampo(&J::Q_NotasFiscais, "id_viagem_monitoramento")},
                         {":id_entrega_monitoramento", EntregaEmTrabalho}},
          .grava =
              [](J& j, const std::string& resposta) {
                  // Kept in the window before anything else because the items sent after this
                  // invoice take it for their address through NotaEmTrabalho. With a data of 9001,
                  // each item goes to invoice 9001.
                  j.vIdNotaEmTrabalho = getCamposJsonString(resposta, "data");
                  // The same value is also written to the invoice's row, so that a later run can
                  // find the id without sending the invoice again.
                  GravaId(kIdNotaFiscal, db::Variant::String(j.vIdNotaEmTrabalho),
                          db::Variant::Double(j.vSequencialNota));
              },
          .linhaSucesso = Fixo("Nota Fiscal enviada com sucesso"),
          .identificador = Fixo("Confirmação de Envio de Nota Fiscal Concluído"),
          .chave = Numero(&J::vSequencialNota),
          .pendente = "Envio de Notas Fiscais Pendente",
          .falha = "Atenção! Falha no Envio de Notas Fiscais - ",
          .cauda = ", verique no console de integração",
          .corpoTexto = NotaFiscal,
          .exigeObjeto = false,
          .veredito =
              [](J&, int status, const net::Json* objeto) {
                  // Everything other than success becomes a failure, so an invoice that the
                  // provider refuses takes the same path as one that could not be delivered. That
                  // is why this row has no refusal line, unlike the trip, delivery and item rows.
                  return VereditoRavex(status, objeto) == Veredito::Sucesso ? Veredito::Sucesso : Veredito::Falha;
              },
          .idExigido = "data",
          .aposSucesso =
              [](J& j, double idApi) {
                  // Runs after the id has been stored, so the queries it opens can read the
                  // invoice's new id.
                  j.openQuerys("MonitoramentoRavex");
                  // Narrows the items to the invoice just sent. Without this the query could still
                  // show an earlier invoice's items, and these would be posted under the new
                  // invoice's id.
                  sql::Reabre(*j.Q_ItensNotasFiscais,
                              {{"sequencial_romaneio", db::Variant::Double(j.vSequencialRomaneio)},
                               {"codigo_empresa", db::Variant::Integer(j.vCodigoEmpresa)},
                               {"id_nota_fiscal", db::Variant::Double(j.vSequencialNota)}});
                  // Written before the items start, so their own lines appear beneath it in the
                  // log.
                  j.exibirLog("Enviando Itens da Nota Fiscal", ui::colors::Black);
                  // The items belong to the invoice's success step: they go out with the same API
                  // id and only after the invoice has an id of its own. An invoice that fails
                  // never reaches this point, so no item is sent without a parent.
                  j.EnviaItensPendentes(idApi);
              },
          .aoFalhar = AoFalhar::Retorna}},
        {"enviarItensNotasFiscais",
         {.relatorio = "enviarItensNotasFiscais",
          .marcadores = {{":id_viagem_monitoramento", DoCampo(&J::Q_NotasFiscais, "id_viagem_monitoramento")},
                         {":id_entrega_monitoramento", EntregaEmTrabalho},
                         {":id_integracao_monitoramento_nota", NotaEmTrabalho}},
          .corpo = {{"sequencia", Membro(&J::Q_ItensNotasFiscais, "Sequencia")},
                    {"referenciaItem", Membro(&J::Q_ItensNotasFiscais, "referenciaItem")},
                    {"descricaoItem", Membro(&J::Q_ItensNotasFiscais, "descricaoItem")},
                    {"unidade", Membro(&J::Q_ItensNotasFiscais, "unidade")},
                    {"valorUnitario", MembroComPonto(&J::Q_ItensNotasFiscais, "valorUnitario")},
                    {"quantidade", MembroComPonto(&J::Q_ItensNotasFiscais, "quantidade")},
                    {"pesoBruto", MembroComPonto(&J::Q_ItensNotasFiscais, "pesoBruto")},
                    {"pesoLiquido", MembroComPonto(&J::Q_ItensNotasFiscais, "pesoLiquido")},
                    {"prioridade", Membro(&J::Q_ItensNotasFiscais, "prioridade")},
                    {"validoAte", Nulo()},
                    {"dataFabricacao", Nulo()},
                    {"produtoId", Membro(&J::Q_ItensNotasFiscais, "produtoId")}},
          .grava = Grava("data", kIdItemNota, ChaveNumero(&J::vSequencialItemNota)),
          .linhaSucesso = Fixo("Itens da Nota Fiscal enviado com sucesso..."),
          .identificador = Fixo("Envio Itens da Nota Fiscal Concluído"),
          .chave = Numero(&J::vSequencialItemNota),
          .pendente = "Envio de Itens da Nota Fiscal Pendente",
          .falha = "Atenção! Falha no Envio de Itens da Nota Fiscal - ",
          .cauda = ", verique no console de integração",
          .exigeObjeto = false,
          .veredito = ConfirmadoPelaRavex(),
          .linhaRecusa = ARespostaEmVermelhoRavex,
          .idExigido = "data",
          .semIdSegue = true,
          .aoFalhar = AoFalhar::Retorna}},
        {"cancelarViagemFaturada",
         {.relatorio = "enviarViagemFaturada",
          .progresso = Fixo("Cancelando Viagem Faturada"),
          .metodo = net::Method::Put,
          .marcadores = {{":id_viagem_monitoramento", DoCampo(&J::Q_ViagemFaturada, "id_monitoramento")}},
          .corpo = {{"motivoId", [](J&) { return net::Json(20020); }}},
          .grava = LimpaViagemFaturada,
          .linhaSucesso = Fixo("Viagem Faturada cancelada com sucesso"),
          .identificador = Fixo("Cancelamento Viagem Faturada Concluído"),
          .chave = Fixo(""),
          .pendente = "Envio de Viagem Faturada Pendente",
          .falha = "Atenção! Falha no Cancelamento da Viagem Faturada - ",
          .cauda = ", verique no console de integração",
          .relatorioVerificacao = "cancelarViagemFaturada",
          .abre = AbreViagemFaturada,
          .veredito = [](J&, int status, const net::Json* objeto) { return VereditoRavex(status, objeto); },
          .linhaRecusa =
              [](int, const std::string& resposta) {
                  // Only a reply that states success as false is shown to the operator. For any
                  // other refusal, such as a reply without that member, the line is an empty text.
                  return getCamposJsonString(resposta, "success") == "false" ? resposta : std::string();
              },
          .aoFalhar = AoFalhar::Retorna}},
    };
    return chamadas;
}

// The provider keeps a span over this array, so it must have static storage, as it has here.
// Neither step lists load states, so both run at any state, and neither ignores its result. There
// is no step for Resolve: that action has no operation with this provider. Steps of one action run
// in the order written.
constexpr PassoDeAcao kPassosRavex[] = {
    {.acao = Acao::Envia, .operacao = &J::EnviaViagemFaturada},
    {.acao = Acao::Cancela, .operacao = &J::cancelarViagemFaturada, .recurso = "cancelarViagemFaturada"},
};

}  // namespace

// Returns the same object on every call, so a pointer to it, such as the one ProvedorDoLayout
// gives out, stays valid and can be compared.
const Provedor& Ravex()
{
    // Fields not named keep the defaults of Provedor: REST transport, the header alone as load
    // data, the Authenticate resource for signing in, and the checks before an action. The table
    // of calls is given as a function, not as a reference, so it is built only when a call first
    // needs it.
    static const Provedor ravex{.letra = frame_comum::layout_monitoramento::Ravex2,
                                .nome = "Ravex",
                                .colunaApi = "ID_API_RAVEX",
                                .acesso = Acesso::TokenBearer,
                                .pedidoDeToken = PedidoDeToken::Formulario,
                                .membroDoToken = "access_token",
                                .consultasDePedido = true,
                                .chamadas = ChamadasRavex,
                                .passos = kPassosRavex};
    return ravex;
}

// ---- The calls

bool TF_IntegracaoMonitoramentoViagens::enviarGrupoReferencia(double AIdAPI, const std::string& ARecurso)
{
    // Creates the group for the client type in vSequencialTipoCliente, whose row receives the id.
    // That field and Q_ValidaClienteRavex must refer to the same type. The row's naoEncontrado is
    // an empty function, so this case leaves no message of its own.
    return Chama(ChamadasRavex()["enviarGrupoReferencia"], AIdAPI, ARecurso);
}

// Goes before ObterCidade: the city's address needs the state id that this call stores. Q_Pedido
// must be read again in between, since the id is written to the table and not to the open query.
bool TF_IntegracaoMonitoramentoViagens::ObterEstado(double AIdAPI, const std::string& ARecurso)
{
    return Chama(ChamadasRavex()["ObterEstado"], AIdAPI, ARecurso);
}

// Looks the city up by name within a state, so an empty id_uf_ravex leaves the address without its
// state. Its row, unlike the state's, also sets falhaSegueAoChamador, so the result deserves a
// check by whoever calls it.
bool TF_IntegracaoMonitoramentoViagens::ObterCidade(double AIdAPI, const std::string& ARecurso)
{
    return Chama(ChamadasRavex()["ObterCidade"], AIdAPI, ARecurso);
}

// Creates the client's reference point. It is the one call in this group with a check of its own,
// since the provider's city id is part of the body and comes from an earlier lookup.
bool TF_IntegracaoMonitoramentoViagens::enviarPontoReferencia(double AIdAPI, const std::string& ARecurso)
{
    // Trimmed first, so a column holding only spaces counts as missing, just like an empty one.
    if (text::Trim(pecas::Campo(&Janela::Q_Pedido, *this, "id_cidade_Ravex")).empty()) {
        exibirLog(
            "cidadeId não encontrada, verifique se a cidade informada do cliente possui cadastro na plataforma "
            "Ravex e envie novamente.",
            ui::colors::Red);
        // Comes after the message, so that the operator already has the reason in the log when the
        // action stops and nothing is sent.
        app::Abort();
    }
    return Chama(ChamadasRavex()["enviarPontoReferencia"], AIdAPI, ARecurso);
}

// Needs a client that already has a pontoReferenciaId, because it ends the address. vCodigoCliente
// must be the client shown by Q_Pedido: the body comes from the query, the id is stored under the
// field.
bool TF_IntegracaoMonitoramentoViagens::alterarPontoReferencia(double AIdAPI, const std::string& ARecurso)
{
    return Chama(ChamadasRavex()["alterarPontoReferencia"], AIdAPI, ARecurso);
}

// The body is read from Q_ItemPedido while the key and the messages use vSequencialProduto, so
// both must be on the same product. The row turns abortaNaFalha off, so the caller has to look at
// the result.
bool TF_IntegracaoMonitoramentoViagens::enviarProdutos(double AIdAPI, const std::string& ARecurso)
{
    return Chama(ChamadasRavex()["enviarProdutos"], AIdAPI, ARecurso);
}

// Comes after the reference point, whose id is part of the body. The id in the reply is stored on
// the order; the items need it for their address, so the order must go first.
bool TF_IntegracaoMonitoramentoViagens::enviarPedido(double AIdAPI, const std::string& ARecurso)
{
    return Chama(ChamadasRavex()["enviarPedido"], AIdAPI, ARecurso);
}

// Sends one item, the one under the cursor of Q_ItemPedido. That query supplies both the order's
// id for the address and the product's id for the body, so it must be opened after those ids were
// stored.
bool TF_IntegracaoMonitoramentoViagens::enviarItensPedido(double AIdAPI, const std::string& ARecurso)
{
    return Chama(ChamadasRavex()["enviarItensPedido"], AIdAPI, ARecurso);
}

// Creates the type that the vehicle's body refers to as tipoVeiculoId, so it goes before the
// vehicle when the type has no id yet.
bool TF_IntegracaoMonitoramentoViagens::enviarTipoVeiculo(double AIdAPI, const std::string& ARecurso)
{
    return Chama(ChamadasRavex()["enviarTipoVeiculo"], AIdAPI, ARecurso);
}

// A lookup that creates nothing. When the carrier is found its id is stored on the owner's row;
// when it is not, only vExisteTransportadora tells, so read the flag and not just the result.
bool TF_IntegracaoMonitoramentoViagens::localizarTransportadora(double AIdAPI, const std::string& ARecurso)
{
    return Chama(ChamadasRavex()["localizarTransportadora"], AIdAPI, ARecurso);
}

// For a vehicle that has no Ravex id yet. The ids of its carrier and type are taken from
// Q_Veiculo, which must be reopened if either was stored after the query was read.
bool TF_IntegracaoMonitoramentoViagens::enviarVeiculoRavex(double AIdAPI, const std::string& ARecurso)
{
    return Chama(ChamadasRavex()["enviarVeiculoRavex"], AIdAPI, ARecurso);
}

// For a vehicle that already has an id: without it the address would end with nothing to identify
// the vehicle. The plate and the axles are not sent, so a change to those does not reach the
// provider through this call.
bool TF_IntegracaoMonitoramentoViagens::alterarVeiculoRavex(double AIdAPI, const std::string& ARecurso)
{
    return Chama(ChamadasRavex()["alterarVeiculoRavex"], AIdAPI, ARecurso);
}

// Also cancels the orders of the route: its row runs cancelarPedido as the step before the log,
// with the same API id. Calling both from outside would send the second cancellation twice.
bool TF_IntegracaoMonitoramentoViagens::cancelarRota(double AIdAPI, const std::string& ARecurso)
{
    return Chama(ChamadasRavex()["cancelarRota"], AIdAPI, ARecurso);
}

// Works on the route in vIdRota and not on a single order. When started by cancelarRota it
// receives the fixed resource name cancelarPedido, not the one its caller was given.
bool TF_IntegracaoMonitoramentoViagens::cancelarPedido(double AIdAPI, const std::string& ARecurso)
{
    return Chama(ChamadasRavex()["cancelarPedido"], AIdAPI, ARecurso);
}

}  // namespace vorda::monitoramento

namespace vorda::monitoramento {

// The operation behind the Cancela action, which passes its own resource name. On success the row
// clears the stored ids through LimpaViagemFaturada, which also moves vSequencialPedido,
// vSequencialNota and vSequencialItemNota to the last rows visited.
bool TF_IntegracaoMonitoramentoViagens::cancelarViagemFaturada(double AIdAPI, const std::string& ARecurso)
{
    return ChamaPorCarga(ChamadasRavex()["cancelarViagemFaturada"], AIdAPI, ARecurso);
}

// Asks whether the trip is already at the provider, by its identifier. Nothing is stored, so the
// answer is the returned value alone, and a trip that is not found gives a highlighted line
// instead of the red of a refusal.
bool TF_IntegracaoMonitoramentoViagens::localizarViagemFaturadaIdentificador(double AIdAPI, const std::string& ARecurso)
{
    return ChamaPorCarga(ChamadasRavex()["localizarViagemFaturadaIdentificador"], AIdAPI, ARecurso);
}

// Stores the trip's id on the load. Deliveries read it as id_monitoramento from Q_ViagemFaturada,
// so that query has to be reopened between this call and the first delivery. A reply without data
// does not meet the row's idExigido.
bool TF_IntegracaoMonitoramentoViagens::enviarViagemFaturada(double AIdAPI, const std::string& ARecurso)
{
    return ChamaPorCarga(ChamadasRavex()["enviarViagemFaturada"], AIdAPI, ARecurso);
}

// Finds a delivery by the trip's id and the client's reference point, not by order. Like the
// trip's lookup it stores nothing, so a positive answer does not fill the order's delivery id.
bool TF_IntegracaoMonitoramentoViagens::localizarEntrega(double AIdAPI, const std::string& ARecurso)
{
    return ChamaPorCarga(ChamadasRavex()["localizarEntrega"], AIdAPI, ARecurso);
}

// The body comes from the current row of Q_Entregas and the id goes to the order in
// vSequencialPedido, so both must move together when the deliveries are walked.
bool TF_IntegracaoMonitoramentoViagens::enviarEntrega(double AIdAPI, const std::string& ARecurso)
{
    return ChamaPorCarga(ChamadasRavex()["enviarEntrega"], AIdAPI, ARecurso);
}

// Sends one invoice and then, on success, its items, so a caller should not send the items again
// for the same invoice. Before calling, set vSequencialNota and vIdEntregaEmTrabalho and place
// Q_NotasFiscais on the invoice.
bool TF_IntegracaoMonitoramentoViagens::enviarNotasFiscais(double AIdAPI, const std::string& ARecurso)
{
    return ChamaPorCarga(ChamadasRavex()["enviarNotasFiscais"], AIdAPI, ARecurso);
}

// Sends the current row of Q_ItensNotasFiscais beneath the trip, delivery and invoice in work. It
// is the one row that sets semIdSegue along with idExigido, so a reply without an id is treated
// differently here than for the trip, the delivery or the invoice.
bool TF_IntegracaoMonitoramentoViagens::enviarItensNotasFiscais(double AIdAPI, const std::string& ARecurso)
{
    return ChamaPorCarga(ChamadasRavex()["enviarItensNotasFiscais"], AIdAPI, ARecurso);
}

}  // namespace vorda::monitoramento
