/*
 * Runs the window's Ravex calls from a table of rows, one per call, built once and holding no
 * window of its own. Each public method picks its row by name and hands it to ChamaRavex, which
 * checks the registration, builds address and body, sends them, stores the reply's id and writes
 * the log. Values are read from the window's queries and fields while the call runs, so those
 * queries must be open on the right row beforehand. Failures leave their data in window fields
 * such as vStatusCode, vRecurso, vJsonEnvio and vErro, then end as False, as an abort or as the
 * original exception.
 */
#include "monitoramento/ChamadasRavex.h"

#include <map>
#include <stdexcept>

#include "monitoramento/ConsultasMonitoramento.h"
#include "monitoramento/LogIntegracao.h"
#include "monitoramento/SqlMonitoramento.h"
#include "monitoramento/U_IntegracaoMonitoramentoViagens.h"
#include "platform/app/Abort.h"
#include "platform/net/NetError.h"
#include "platform/net/Url.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Utf8.h"

namespace vorda::monitoramento {

namespace {

using Janela = TF_IntegracaoMonitoramentoViagens;

// Null and empty text look the same to the callers: both put an empty string into an address, a
// body or a log row. The data set must be open on the wanted row.
std::string Campo(const db::DataSet& dados, const char* nome)
{
    const db::Field& f = dados.FieldByName(nome);
    return f.IsNull() ? std::string() : f.AsString();
}

// A reply member as the frame reads it.
ChamadaRavex::Texto DaResposta(const char* membro)
{
    // Only the pointer to the member's name is captured, so it must outlive the table; the rows
    // pass literals. The text is useful only in fields evaluated after the reply, such as
    // `identificador` and `chave`, because the frame passes an empty reply to the others.
    return [membro](Janela&, const std::string& resposta) { return getCamposJsonString(resposta, membro); };
}

ChamadaRavex::Texto Fixo(std::string texto)
{
    return [texto](Janela&, const std::string&) { return texto; };
}

ChamadaRavex::Texto Numero(double Janela::*campo)
{
    // The member pointer is resolved against the window of the running call, so one shared table
    // gives each window its own current value.
    return [campo](Janela& j, const std::string&) { return text::FloatToStr(j.*campo); };
}

// Captures which query to read, not the query itself: the field is looked up when the frame asks
// for the text, on whatever row is current then.
ChamadaRavex::Texto DoCampo(ui::QueryComponent* Janela::*consulta, const char* nome)
{
    return [consulta, nome](Janela& j, const std::string&) { return Campo(*(j.*consulta), nome); };
}

// The member is sent as a JSON string whatever the column's type, and a null column as "" rather
// than null. A numeric column holding 5 therefore goes out as "5".
ChamadaRavex::Valor Membro(ui::QueryComponent* Janela::*consulta, const char* nome)
{
    return [consulta, nome](Janela& j) { return net::Json(Campo(*(j.*consulta), nome)); };
}

// As Membro, but for decimals: a field whose text is "12,5" is sent as "12.5".
ChamadaRavex::Valor MembroComPonto(ui::QueryComponent* Janela::*consulta, const char* nome)
{
    return [consulta, nome](Janela& j) { return net::Json(ComPonto(Campo(*(j.*consulta), nome))); };
}

ChamadaRavex::Valor Logico(bool valor)
{
    return [valor](Janela&) { return net::Json(valor); };
}

ChamadaRavex::Valor Vazio()
{
    return [](Janela&) { return net::Json(""); };
}

// Stores the reply member in the row that `chave` names.
std::function<void(Janela&, const std::string&)> Grava(const char* membro, std::string_view sqlTexto,
                                                       std::function<db::Variant(Janela&)> chave)
{
    // The id is bound as text and the key is evaluated only now, after the reply, so the row
    // written is the one current at that moment. `sqlTexto` is a view and must refer to text that
    // lives as long as the table; the statement has to take the parameters ID and CHAVE.
    return [membro, sqlTexto, chave](Janela& j, const std::string& resposta) {
        sql::Executa(sqlTexto,
                     {{"ID", db::Variant::String(getCamposJsonString(resposta, membro))}, {"CHAVE", chave(j)}});
    };
}

std::function<db::Variant(Janela&)> ChaveNumero(double Janela::*campo)
{
    return [campo](Janela& j) { return db::Variant::Double(j.*campo); };
}

std::function<db::Variant(Janela&)> ChaveCampo(ui::QueryComponent* Janela::*consulta, const char* nome)
{
    // Hands over the field's own value instead of its text, so the key is bound with the type the
    // query gave it.
    return [consulta, nome](Janela& j) { return (j.*consulta)->FieldByName(nome).Value(); };
}

// The state and city ids go to the delivery place when the order's state is the place's.
bool NoLocalEntrega(Janela& j)
{
    // Both conditions are needed: an order marked "localEntrega" whose sequencial_local_entrega is
    // null has no place row to update, so its ids go to the customer.
    return Campo(*j.Q_Pedido, "identificaUF") == "localEntrega" &&
           !j.Q_Pedido->FieldByName("sequencial_local_entrega").IsNull();
}

std::function<void(Janela&, const std::string&)> GravaLugar(std::string_view cliente, std::string_view local)
{
    return [cliente, local](Janela& j, const std::string& resposta) {
        // Decided once, so that statement and key name the same row. With identificaUF
        // "localEntrega" and sequencial_local_entrega 12, `local` runs with CHAVE 12; otherwise
        // `cliente` runs with the order's codigo_cliente.
        const bool noLocal = NoLocalEntrega(j);
        sql::Executa(noLocal ? local : cliente,
                     {{"ID", db::Variant::String(getCamposJsonString(resposta, "id"))},
                      {"CHAVE", noLocal ? j.Q_Pedido->FieldByName("sequencial_local_entrega").Value()
                                        : j.Q_Pedido->FieldByName("codigo_cliente").Value()}});
    };
}

// Body shared by the creation and the change of a reference point. Only the creation passes True
// and sends cidadeId, which is why only enviarPontoReferencia checks that id first.
std::vector<std::pair<std::string, ChamadaRavex::Valor>> PontoDeReferencia(bool comCidade)
{
    using J = Janela;
    std::vector<std::pair<std::string, ChamadaRavex::Valor>> membros = {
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
    if (comCidade) membros.emplace_back("cidadeId", Membro(&J::Q_Pedido, "id_cidade_Ravex"));
    return membros;
}

// The first row of the order's weights, with its decimals after a point.
net::Json PesoDoPedido(Janela& j)
{
    // The query is reopened for each member that asks for the weight, so the value belongs to the
    // window's present company and order even if Q_Peso was left on another one.
    sql::Reabre(*j.Q_Peso, {{"codigo_empresa", db::Variant::Integer(j.vCodigoEmpresa)},
                            {"sequencial_pedido", db::Variant::Double(j.vSequencialPedido)}});
    // An order with no weight rows is sent as zero instead of failing on a missing row. The format
    // keeps two decimals and ComPonto settles the separator, so 7.5 is sent as "7.50" and no rows
    // as "0.00".
    const double peso = j.Q_Peso->IsEmpty() ? 0 : j.Q_Peso->FieldByName("peso_bruto").AsFloat();
    return net::Json(ComPonto(text::FormatFloat("0.00", peso)));
}

net::Json DataDoPedido(Janela& j, const char* campo)
{
    const db::Field& f = j.Q_Pedido->FieldByName(campo);
    // A null date is sent as an empty string, so it is not converted as if it were day zero.
    return net::Json(f.IsNull() ? std::string() : DataIso(f.AsFloat()));
}

// Builds the rows in order, because some start as a copy of an earlier one and then override what
// differs. A field added to `estado`, `ponto`, `veiculo` or `cancelaPedido` is inherited by its
// copy unless it is set again there.
std::map<std::string, ChamadaRavex> MontaChamadas()
{
    using J = Janela;
    std::map<std::string, ChamadaRavex> c;

    ChamadaRavex grupo;
    grupo.relatorio = "enviarGrupoReferencia";
    grupo.progresso = Fixo("Enviando Tipo de Cliente...");
    grupo.corpo = {{"nome", Membro(&J::Q_ValidaClienteRavex, "descricao_tipo_cliente")}};
    // The key is the window's vSequencialTipoCliente, not a query field, so the caller must have
    // set it to the customer type being sent.
    grupo.grava = Grava("data", consultas::kGravaTipoCliente, ChaveNumero(&J::vSequencialTipoCliente));
    grupo.linhaSucesso = Fixo("Tipo de Cliente enviado com sucesso...");
    grupo.identificador = Fixo("Confirmação de Envio do Grupo de Referência Concluído");
    grupo.chave = DoCampo(&J::Q_ValidaClienteRavex, "tipo_cliente_integracao_ravex");
    grupo.pendente = "Envio de Grupo de Referência Pendente";
    grupo.falha = "Atenção! Falha no Envio do Grupo de Referência - ";
    // An empty handler is not the same as none: with it, a reply that is not a success ends the
    // call with True, with no red line, stored id or log row. Without it the same reply would take
    // the failure path.
    grupo.naoEncontrado = [](J&) {};
    c["enviarGrupoReferencia"] = grupo;

    ChamadaRavex estado;
    estado.relatorio = "ObterEstado";
    estado.progresso = Fixo("Buscando Estado...");
    estado.metodo = net::Method::Get;
    // The two placeholders are replaced in the registered address. A null UF gives an empty value,
    // not an error.
    estado.marcadores = {{":sigla", DoCampo(&J::Q_Pedido, "UF")}, {":pais", Fixo("Brasil")}};
    estado.grava = GravaLugar(consultas::kGravaUfCliente, consultas::kGravaUfLocalEntrega);
    estado.linhaSucesso = Fixo("Estado encontrado com sucesso...");
    estado.identificador = Fixo("ObterEstado");
    estado.chave = DoCampo(&J::Q_Pedido, "sequencial_pedido");
    estado.pendente = "Localiza ObterEstado Pendente";
    estado.falha = "Atenção! Falha no ObterEstado - ";
    estado.abortaNaFalha = false;
    // As a look-up, the call is skipped once vErro is set and sets vErro itself on a failure,
    // while abortaNaFalha set to false lets control return to the caller.
    estado.consulta = true;
    estado.naoEncontrado = [](J& j) { j.exibirLog("Estado não encontrada", ui::colors::Highlight); };
    c["ObterEstado"] = estado;

    // Starts from the state's row and so keeps its GET method, log key, look-up behaviour and
    // no-abort setting.
    ChamadaRavex cidade = estado;
    cidade.relatorio = "obterCidade";
    cidade.progresso = Fixo("Buscando Cidade...");
    // The state id is read from the current row of Q_Pedido, so that row must already show it when
    // the city is looked up.
    cidade.marcadores = {{":estadoId", DoCampo(&J::Q_Pedido, "id_uf_ravex")},
                         {":nome", DoCampo(&J::Q_Pedido, "cidade")}};
    cidade.grava = GravaLugar(consultas::kGravaCidadeCliente, consultas::kGravaCidadeLocalEntrega);
    cidade.linhaSucesso = Fixo("Cidade encontrado com sucesso...");
    cidade.identificador = Fixo("ObterCidade");
    cidade.pendente = "Localiza ObterCidade Pendente";
    cidade.falha = "Atenção! Falha no ObterCidade - ";
    cidade.progressoAposVerificacao = true;
    // A thrown failure of this look-up is passed on to the caller, without the red line and
    // without setting vErro in the frame. A reply that merely is not a success goes to
    // `naoEncontrado` instead.
    cidade.falhaSegueAoChamador = true;
    cidade.naoEncontrado = [](J& j) { j.exibirLog("Cidade não encontrada", ui::colors::Highlight); };
    c["ObterCidade"] = cidade;

    ChamadaRavex ponto;
    ponto.relatorio = "enviarPontoReferencia";
    ponto.progresso = Fixo("Enviando Ponto de Referencia...");
    ponto.corpo = PontoDeReferencia(true);
    ponto.grava = Grava("data", consultas::kGravaCliente, ChaveNumero(&J::vCodigoCliente));
    ponto.linhaSucesso = Fixo("Ponto de Referência enviado com sucesso...");
    ponto.identificador = Fixo("Envio de Ponto de Referência Concluído");
    ponto.chave = DaResposta("data");
    ponto.pendente = "Envio de Ponto de Referência Pendente";
    ponto.falha = "Atenção! Falha no Envio do Ponto de Referência - ";
    c["enviarPontoReferencia"] = ponto;

    ChamadaRavex alteraPonto = ponto;
    alteraPonto.relatorio = "AlterarPontoReferencia";
    alteraPonto.progresso = Fixo("Alterando Ponto de Referência...");
    alteraPonto.metodo = net::Method::Put;
    // The existing reference point's id is appended to the registered address, so the registry
    // must hold the address up to that id.
    alteraPonto.sufixo = DoCampo(&J::Q_Pedido, "pontoReferenciaId");
    alteraPonto.corpo = PontoDeReferencia(false);
    // This reply names the id in "id", while the creation's reply names it in "data"; `chave`
    // below has to follow the same member.
    alteraPonto.grava = Grava("id", consultas::kGravaCliente, ChaveNumero(&J::vCodigoCliente));
    alteraPonto.linhaSucesso = Fixo("Ponto de Referência alterado com sucesso...");
    alteraPonto.identificador = Fixo("Update de Ponto de Referência Concluído");
    alteraPonto.chave = DaResposta("id");
    alteraPonto.operacao = 1;
    alteraPonto.pendente = "AlterarPontoReferencia";
    alteraPonto.falha = "Atenção! Falha na Alteração do Ponto de Referência - ";
    c["alterarPontoReferencia"] = alteraPonto;

    ChamadaRavex produto;
    produto.relatorio = "enviarProdutos";
    // A lambda rather than Fixo, because the product number changes from call to call while the
    // row is built once.
    produto.progresso = [](J& j, const std::string&) {
        return "Enviando Produto: " + text::FloatToStr(j.vSequencialProduto);
    };
    produto.corpo = {{"codigo", Membro(&J::Q_ItemPedido, "codigo_produto")},
                     {"descricao", Membro(&J::Q_ItemPedido, "descricao")},
                     {"unidade", Membro(&J::Q_ItemPedido, "unidade_medida_indea")},
                     {"pesoLiquido", Membro(&J::Q_ItemPedido, "peso_liquido")},
                     {"pesoBruto", Membro(&J::Q_ItemPedido, "peso_bruto")}};
    produto.grava = Grava("data", consultas::kGravaProduto, ChaveNumero(&J::vSequencialProduto));
    produto.linhaSucesso = [](J& j, const std::string&) {
        return "Produto: " + text::FloatToStr(j.vSequencialProduto) + " enviado com sucesso!";
    };
    produto.identificador = Fixo("Envio de Produto Concluído");
    produto.chave = Numero(&J::vSequencialProduto);
    produto.pendente = "Envio de Produto Pendente";
    produto.falha = "Atenção! Falha no Envio do Produto - ";
    // A failed product returns False after its red line instead of aborting, which leaves the
    // decision to go on with the caller.
    produto.abortaNaFalha = false;
    c["enviarProdutos"] = produto;

    ChamadaRavex pedido;
    pedido.relatorio = "enviarPedido";
    pedido.progresso = Fixo("Enviando Pedido");
    pedido.corpo = {{"numero", Membro(&J::Q_Pedido, "SEQUENCIAL_PEDIDO")},
                    {"estimativaEntrega", [](J& j) { return DataDoPedido(j, "DATA_ENTREGA"); }},
                    {"dataPedido", [](J& j) { return DataDoPedido(j, "DATA_EMISSAO"); }},
                    {"pesoBruto", PesoDoPedido},
                    {"pesoLiquido", [](J& j) { return PesoDoPedido(j); }},
                    {"valorPedido", MembroComPonto(&J::Q_Pedido, "valor")},
                    {"observacoes", Membro(&J::Q_Pedido, "OBSERVACAO")},
                    {"unidadeId", Membro(&J::Q_Parametros, "id_empresa_ravex")},
                    {"pontoReferenciaId", Membro(&J::Q_Pedido, "pontoReferenciaId")}};
    pedido.grava = Grava("data", consultas::kGravaPedido, ChaveNumero(&J::vSequencialPedido));
    pedido.identificador = Fixo("Confirmação de Envio do Pedido Concluído");
    pedido.chave = DaResposta("data");
    pedido.pendente = "Envio de Pedido Pendente";
    pedido.falha = "Atenção! Falha no Envio do Pedido - ";
    pedido.cauda = ", verique no console de integração";
    pedido.abortaNaFalha = false;
    c["enviarPedido"] = pedido;

    ChamadaRavex item;
    item.relatorio = "enviarItensPedido";
    item.progresso = [](J& j, const std::string&) {
        return "Enviando Item: " + text::FloatToStr(j.vSequencialItemPedido);
    };
    // The address and produtoId use the order's and product's Ravex ids from Q_ItemPedido, so both
    // must be in its current row before the item is sent. A null one becomes empty text and does
    // not stop the call here.
    item.marcadores = {{":id_pedido", DoCampo(&J::Q_ItemPedido, "ped_integracao_ravex")}};
    item.corpo = {{"quantidade", Membro(&J::Q_ItemPedido, "quantidade")},
                  {"valorUnitario", MembroComPonto(&J::Q_ItemPedido, "valor_unitario")},
                  {"produtoId", Membro(&J::Q_ItemPedido, "prod_integracao_ravex")}};
    item.grava = Grava("data", consultas::kGravaItemPedido, ChaveNumero(&J::vSequencialItemPedido));
    item.linhaSucesso = [](J& j, const std::string&) {
        return "Itens do Pedido: " + text::FloatToStr(j.vSequencialItemPedido) + " enviado com sucesso...";
    };
    item.identificador = Fixo("Confirmação de Envio de Itens do Pedido Concluído");
    item.chave = Numero(&J::vSequencialItemPedido);
    item.pendente = "Envio de Itens do Pedido Pendente";
    item.falha = "Atenção! Falha no Envio de Itens do Pedido - ";
    item.abortaNaFalha = false;
    c["enviarItensPedido"] = item;

    ChamadaRavex tipo;
    tipo.relatorio = "enviarTipoVeiculo";
    tipo.progresso = Fixo("Enviando Tipo Veículo...");
    tipo.corpo = {{"nome", Membro(&J::Q_TipoVeiculo, "nome")},
                  {"peso", Membro(&J::Q_TipoVeiculo, "peso")},
                  {"cubagem", Membro(&J::Q_TipoVeiculo, "cubagem")},
                  {"tara", Membro(&J::Q_TipoVeiculo, "tara")},
                  {"descricao", Vazio()},
                  {"ehCavalo", Logico(false)}};
    // The key comes from Q_TipoVeiculo itself, so the query must stay on the same row from the
    // building of the body until the reply is stored.
    tipo.grava = Grava("data", consultas::kGravaTipoFrota, ChaveCampo(&J::Q_TipoVeiculo, "codigo_tipo"));
    tipo.linhaSucesso = Fixo("Tipo Veículo enviado com sucesso...");
    tipo.identificador = Fixo("Envio de Tipo Veículo Concluído");
    tipo.chave = DoCampo(&J::Q_TipoVeiculo, "codigo_tipo");
    tipo.pendente = "Envio de Tipo Veículo Pendente";
    tipo.falha = "Atenção! Falha no Envio do Tipo Veículo - ";
    c["enviarTipoVeiculo"] = tipo;

    ChamadaRavex transportadora;
    transportadora.relatorio = "localizarTransportadora";
    transportadora.progresso = Fixo("Localizando Transportadora...");
    transportadora.metodo = net::Method::Get;
    transportadora.sufixo = DoCampo(&J::Q_TipoVeiculo, "CNPJ_CPF");
    transportadora.grava = [](J& j, const std::string& resposta) {
        // Together with `naoEncontrado` below, this flag is how the caller learns the outcome,
        // since the call returns True whether the carrier was found or not. It is set before the
        // id is stored, so it stays True if that statement throws.
        j.vExisteTransportadora = true;
        Grava("id", consultas::kGravaProprietario, ChaveCampo(&J::Q_Veiculo, "codigo_proprietario"))(j, resposta);
    };
    transportadora.linhaSucesso = Fixo("Atualização Transportadora enviado com sucesso...");
    transportadora.identificador = DaResposta("id");
    transportadora.chave = DoCampo(&J::Q_Veiculo, "codigo_proprietario");
    transportadora.pendente = "Consulta de Transportadora Pendente";
    transportadora.falha = "Atenção! Falha na Consulta da Transportadora - ";
    transportadora.naoEncontrado = [](J& j) { j.vExisteTransportadora = false; };
    c["localizarTransportadora"] = transportadora;

    ChamadaRavex veiculo;
    veiculo.relatorio = "enviarVeiculo";
    veiculo.progresso = Fixo("Enviando Veículo");
    veiculo.corpo = {{"transportadoraId", Membro(&J::Q_Veiculo, "transportadorid")},
                     {"tipoVeiculoId", Membro(&J::Q_Veiculo, "tipoVeiculoId")},
                     {"frota", Membro(&J::Q_Veiculo, "frota")},
                     {"placa", Membro(&J::Q_Veiculo, "placa")},
                     {"peso", MembroComPonto(&J::Q_Veiculo, "peso")},
                     {"cubagem", Membro(&J::Q_Veiculo, "cubagem")},
                     {"tara", MembroComPonto(&J::Q_Veiculo, "tara")},
                     {"eixos", Membro(&J::Q_Veiculo, "tipo_rodado")},
                     {"spot", Logico(false)},
                     {"estrangeiro", Logico(false)}};
    veiculo.grava = Grava("data", consultas::kGravaEquipamento, ChaveCampo(&J::Q_Veiculo, "CODIGO_EQUIPAMENTO"));
    veiculo.linhaSucesso = Fixo("Veículo enviado com sucesso...");
    veiculo.identificador = DaResposta("data");
    veiculo.chave = DoCampo(&J::Q_Veiculo, "CODIGO_EQUIPAMENTO");
    veiculo.pendente = "Envio de Veículo Pendente";
    veiculo.falha = "Atenção! Falha no Envio do Veículo - ";
    c["enviarVeiculoRavex"] = veiculo;

    // Keeps the creation's storing of "data", its green line and its log identifier and key; the
    // address, method, body and failure texts are its own.
    ChamadaRavex alteraVeiculo = veiculo;
    alteraVeiculo.relatorio = "alterarVeiculo";
    alteraVeiculo.progresso = Fixo("Enviando Atualização Veículo...");
    alteraVeiculo.metodo = net::Method::Put;
    alteraVeiculo.sufixo = DoCampo(&J::Q_Veiculo, "id_integracao_ravex");
    // Replaces the copied body as a whole, so members of the creation such as placa and eixos are
    // not sent in a change.
    alteraVeiculo.corpo = {{"tipoVeiculoId", Membro(&J::Q_Veiculo, "transportadorid")},
                           {"frota", Membro(&J::Q_Veiculo, "frota")},
                           {"peso", Membro(&J::Q_Veiculo, "peso")},
                           {"cubagem", Membro(&J::Q_Veiculo, "cubagem")},
                           {"tara", Membro(&J::Q_Veiculo, "tara")},
                           {"spot", Logico(false)}};
    alteraVeiculo.pendente = "Atualização de Veículo Pendente";
    alteraVeiculo.falha = "Atenção! Falha na Atualização do Veículo - ";
    c["alterarVeiculoRavex"] = alteraVeiculo;

    // The vehicle key of the cancellation rows: the vehicle dispatched in the same window, if any.
    auto chaveVeiculo = [](J& j, const std::string&) {
        // The order of the tests matters: Active comes first so that a closed query is never asked
        // for its rows. With no vehicle the log key is empty.
        return j.Q_Veiculo->Active() && !j.Q_Veiculo->IsEmpty() ? Campo(*j.Q_Veiculo, "CODIGO_EQUIPAMENTO")
                                                                : std::string();
    };
    ChamadaRavex cancelaPedido;
    cancelaPedido.relatorio = "cancelarPedido";
    cancelaPedido.progresso = Fixo("Cancelando Pedidos...");
    cancelaPedido.metodo = net::Method::Put;
    // The route id comes from the window's vIdRota, which must be set before either cancellation.
    cancelaPedido.marcadores = {{":roteiro_integracao_ravex", [](J& j, const std::string&) { return j.vIdRota; }}};
    cancelaPedido.linhaSucesso = Fixo("Roteirização Cancelada com sucesso...");
    cancelaPedido.identificador = DaResposta("data");
    cancelaPedido.chave = chaveVeiculo;
    cancelaPedido.pendente = "Cancelamento da Roteirização Pendente";
    cancelaPedido.falha = "Atenção! Falha no Cancelamento da Roteirização - ";
    c["cancelarPedido"] = cancelaPedido;

    ChamadaRavex cancelaRota = cancelaPedido;
    cancelaRota.relatorio = "cancelarRota";
    cancelaRota.progresso = Fixo("Cancelando Rota...");
    // An empty function suppresses the copied green line; the order cancellation that follows
    // shows its own.
    cancelaRota.linhaSucesso = nullptr;
    // Cancelling the route also cancels the orders, before the route's log row is written. If that
    // returns False, cancelarRota returns False with no row; if it aborts, the abort passes
    // through the frame. The order's log row therefore comes before the route's.
    cancelaRota.antesDoLog = [](J& j, double idApi) { return j.cancelarPedido(idApi, "cancelarPedido"); };
    c["cancelarRota"] = cancelaRota;
    return c;
}

}  // namespace

// The table is built on first use and lives until the program ends, so the returned reference
// stays valid. An unknown name throws std::out_of_range, before ChamaRavex has started.
const ChamadaRavex& Chamada(const std::string& nome)
{
    static const std::map<std::string, ChamadaRavex> chamadas = MontaChamadas();
    return chamadas.at(nome);
}

std::string ComPonto(std::string texto)
{
    // "1234,5" becomes "1234.5"; text without a comma, empty text included, comes back unchanged.
    if (const auto virgula = texto.find(','); virgula != std::string::npos) texto[virgula] = '.';
    return texto;
}

// ---- The resource-call frame

TF_IntegracaoMonitoramentoViagens::Resposta TF_IntegracaoMonitoramentoViagens::Executa(net::Method metodo,
                                                                                       const std::string& endereco,
                                                                                       const std::string& corpo)
{
    // The client is a window member used again by each call, so it is reset before this call's
    // time limit and address are set. Exceptions from Execute are left to ChamaRavex, which reads
    // status and body out of an HttpStatusError.
    restClient.Reset();
    restClient.SetTimeout(tempoLimite);
    restClient.SetBaseUrl(endereco);
    net::RestRequest pedido(metodo);
    pedido.SetBody(corpo, "application/json");
    const net::RestResponse r = restClient.Execute(pedido);
    return {r.status, r.content};
}

bool TF_IntegracaoMonitoramentoViagens::Sucesso(const Resposta& resposta) const
{
    // Both tests are needed: a reply with status 200 whose "success" is false is a refusal, and so
    // is any other status, 201 included.
    return resposta.status == 200 && getCamposJsonString(resposta.texto, "success") == "true";
}

namespace {

// A reply that is not a success, carried to the frame's failure path.
struct NaoSucesso : std::runtime_error {
    // Its own type lets the catch block tell a reply that was read and refused from a request that
    // failed. The text is never shown; the red line uses the reply.
    NaoSucesso() : std::runtime_error("reply is not a success") {}
};

}  // namespace

// Returns True for a success, for a skipped look-up and for a reply handled by `naoEncontrado`, so
// True alone does not prove that an id was stored. Address and body are built before the try
// block: an exception there goes straight to the caller, without red line or failure fields.
bool TF_IntegracaoMonitoramentoViagens::ChamaRavex(const ChamadaRavex& chamada, double AIdAPI,
                                                   const std::string& ARecurso)
{
    // The skipped look-up returns True because it did not fail itself; the earlier failure stays
    // recorded in vErro.
    if (chamada.consulta && vErro) return true;
    if (!chamada.progressoAposVerificacao) exibirLog(chamada.progresso(*this, {}), ui::colors::Black);
    // Must come before the check and the address, which rely on the parameters of this API id and
    // resource. A nested call reopens the same query, so nothing below reads it again once the
    // address is built.
    ReabreParametrosIntegracao(AIdAPI, ARecurso);
    if (FalhaDeRegistro(chamada.relatorio, AIdAPI, ARecurso)) {
        if (!chamada.consulta) app::Abort();
        vErro = true;
        return false;
    }
    if (chamada.progressoAposVerificacao) exibirLog(chamada.progresso(*this, {}), ui::colors::Black);

    // The address is the registry's; every value placed into it is percent-encoded.
    net::UrlBuilder endereco(Campo(*Q_ParametrosIntegracao, "recurso") +
                             (chamada.sufixo ? net::PercentEncode(chamada.sufixo(*this, {})) : std::string()));
    for (const auto& [marcador, valor] : chamada.marcadores) endereco.Replace(marcador, valor(*this, {}));
    // A row without body members still sends an object, just an empty one. The dumped text is kept
    // because the log row and vJsonEnvio must show exactly what was sent.
    net::Json corpo = net::Json::object();
    for (const auto& [nome, valor] : chamada.corpo) corpo[nome] = valor(*this);
    const std::string envio = corpo.dump();

    Resposta resposta;
    try {
        resposta = Executa(chamada.metodo, endereco.Str(), envio);
        if (!Sucesso(resposta)) {
            // Covers each reply that Executa returns and Sucesso rejects, whatever its status.
            // Requests that throw skip this and go to the catch block.
            if (chamada.naoEncontrado) {
                chamada.naoEncontrado(*this);
                return true;
            }
            throw NaoSucesso();
        }
        vStatusCode = 200;
        // Stored before the green line and the log, so neither reports a success whose id could
        // not be saved: an exception here goes to the failure path.
        if (chamada.grava) chamada.grava(*this, resposta.texto);
        if (chamada.linhaSucesso) exibirLog(chamada.linhaSucesso(*this, resposta.texto), ui::colors::Green);
        if (chamada.antesDoLog && !chamada.antesDoLog(*this, AIdAPI)) return false;
        GravarLogIntegracao(ARecurso, chamada.operacao, AIdAPI, 200, chamada.chave(*this, resposta.texto), envio,
                            resposta.texto, chamada.identificador(*this, resposta.texto));
        return true;
    } catch (const app::EAbort&) {
        // Caught ahead of std::exception so that an abort raised inside the block, such as by the
        // nested cancelarPedido, is not reported a second time as a failure of this call.
        throw;
    } catch (const std::exception& e) {
        // Settles what the red line shows: an HTTP error gives its own status and body, a refused
        // reply stays as received, and any other exception gives its message only when no reply
        // text was read.
        if (const auto* http = dynamic_cast<const net::HttpStatusError*>(&e))
            resposta = {http->Status(), http->Body()};
        else if (!dynamic_cast<const NaoSucesso*>(&e) && resposta.texto.empty())
            resposta.texto = e.what();
        // Set before the rethrow below, because the caller's handler needs the status even when
        // this call reports nothing.
        vStatusCode = resposta.status;
        if (chamada.falhaSegueAoChamador && !dynamic_cast<const NaoSucesso*>(&e)) throw;
        // These fields describe the failure to whoever handles it after this call, so they are
        // filled before the abort, which leaves the function at once.
        vRecurso = chamada.relatorio;
        vJsonEnvio = envio;
        vIdentificador = chamada.pendente;
        exibirLog(chamada.falha + resposta.texto + chamada.cauda, ui::colors::Red);
        // Has to come before the abort test, so that later look-ups are skipped however this one
        // ends.
        if (chamada.consulta) vErro = true;
        if (chamada.abortaNaFalha) app::Abort();
        return false;
    }
}

// ---- The calls

bool TF_IntegracaoMonitoramentoViagens::enviarGrupoReferencia(double AIdAPI, const std::string& ARecurso)
{
    return ChamaRavex(Chamada("enviarGrupoReferencia"), AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::ObterEstado(double AIdAPI, const std::string& ARecurso)
{
    return ChamaRavex(Chamada("ObterEstado"), AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::ObterCidade(double AIdAPI, const std::string& ARecurso)
{
    return ChamaRavex(Chamada("ObterCidade"), AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::enviarPontoReferencia(double AIdAPI, const std::string& ARecurso)
{
    // Checked before the frame runs, so with no city id nothing is sent and no registration is
    // read. Trimming makes a value of blanks count as missing.
    if (text::Trim(Campo(*Q_Pedido, "id_cidade_Ravex")).empty()) {
        exibirLog(
            "cidadeId não encontrada, verifique se a cidade informada do cliente possui cadastro na plataforma "
            "Ravex e envie novamente.",
            ui::colors::Red);
        app::Abort();
    }
    return ChamaRavex(Chamada("enviarPontoReferencia"), AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::alterarPontoReferencia(double AIdAPI, const std::string& ARecurso)
{
    return ChamaRavex(Chamada("alterarPontoReferencia"), AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::enviarProdutos(double AIdAPI, const std::string& ARecurso)
{
    return ChamaRavex(Chamada("enviarProdutos"), AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::enviarPedido(double AIdAPI, const std::string& ARecurso)
{
    return ChamaRavex(Chamada("enviarPedido"), AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::enviarItensPedido(double AIdAPI, const std::string& ARecurso)
{
    return ChamaRavex(Chamada("enviarItensPedido"), AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::enviarTipoVeiculo(double AIdAPI, const std::string& ARecurso)
{
    return ChamaRavex(Chamada("enviarTipoVeiculo"), AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::localizarTransportadora(double AIdAPI, const std::string& ARecurso)
{
    return ChamaRavex(Chamada("localizarTransportadora"), AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::enviarVeiculoRavex(double AIdAPI, const std::string& ARecurso)
{
    return ChamaRavex(Chamada("enviarVeiculoRavex"), AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::alterarVeiculoRavex(double AIdAPI, const std::string& ARecurso)
{
    return ChamaRavex(Chamada("alterarVeiculoRavex"), AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::cancelarRota(double AIdAPI, const std::string& ARecurso)
{
    // One call here makes two requests when the first succeeds: the row's `antesDoLog` runs
    // cancelarPedido with the same API id and its own resource name.
    return ChamaRavex(Chamada("cancelarRota"), AIdAPI, ARecurso);
}

bool TF_IntegracaoMonitoramentoViagens::cancelarPedido(double AIdAPI, const std::string& ARecurso)
{
    return ChamaRavex(Chamada("cancelarPedido"), AIdAPI, ARecurso);
}

}  // namespace vorda::monitoramento
