// The Trafegus provider: a trip-monitoring REST API with basic credentials and the integration's
// application code on every request. Before a load's trip is inserted its vehicle, driver, first
// helper and carrier are looked up by plate or document, and registered when Trafegus does not
// know them; the trip is then inserted, confirmed and, later, cancelled. Each step moves the
// load's monitoring state once Trafegus answered it as the step expects.
#include "frame_comum/CodigosIntegracao.h"
#include "monitoramento/Chamada.h"
#include "monitoramento/LeituraPorCarga.h"
#include "monitoramento/LogIntegracao.h"
#include "monitoramento/Provedor.h"
#include "monitoramento/SqlMonitoramento.h"
#include "monitoramento/U_IntegracaoMonitoramentoViagens.h"
#include "platform/text/DateTime.h"
#include "platform/text/NumberFormat.h"

namespace vorda::monitoramento {

namespace {

using Janela = TF_IntegracaoMonitoramentoViagens;
using J = Janela;
using namespace pecas;
using Membros = std::vector<std::pair<std::string, Chamada::Valor>>;
using Veredicto = std::function<Veredito(Janela&, int, const net::Json*)>;

// Where the Trafegus ids of the host's rows are kept: a driver's or helper's on every staff row of
// its entity, a vehicle's on the vehicle.
constexpr ColunaDeId kIdPessoa{"VORDA_RH.FUNCIONARIO", "ID_MOTORISTA_TRAFEGUS", "ID_ENTIDADE"};
// The three parts are the table, the column written and the column that picks the row, the same
// order GravaViagem uses for the load's own row.
constexpr ColunaDeId kIdVeiculo{"VORDA_FRO.EQUIPAMENTO", "ID_INTEGRACAO_TRAFEGUS", "CODIGO_EQUIPAMENTO"};

// Fills the :id_viagem marker in the addresses of the confirmation and the cancellation with the
// trip id that GravaViagem stored. It reads whatever row Q_Romaneio has open, which is why both of
// those calls name AbreCarga as their abre. The second parameter is ignored; it only makes the
// function fit the marker's signature.
std::string ViagemDaCarga(Janela& j, const std::string& = {})
{
    return Campo(&Janela::Q_Romaneio, j, "id_viagem_trafegus");
}

// For queries that need just the company and the load number under these lower-case names. Queries
// that also depend on a client or a transport document call sql::Reabre themselves with the third
// value.
void Reabre(Janela& j, ui::QueryComponent* consulta)
{
    sql::Reabre(*consulta, {{"codigo_empresa", db::Variant::Integer(j.vCodigoEmpresa)},
                            {"sequencial_romaneio", db::Variant::Double(j.vSequencialRomaneio)}});
}

// Rereads the load's row before a status change. An insertion earlier in the same send may have
// stored the trip id after Q_Romaneio was last opened, and ViagemDaCarga would otherwise put the
// old value in the address.
void AbreCarga(Janela& j)
{
    Reabre(j, j.Q_Romaneio);
}

// Reopens the trip header, which also holds the carrier's document and name. BuscarTransportador
// uses it as its abre because its address ends in DOCUMENTO_TRANSPORTADOR; EnviarTransportador has
// no abre and reads the row left open here.
void AbreViagem(Janela& j)
{
    sql::Reabre(*j.Q_InserirViagemTrafegus, {{"SEQUENCIAL_ROMANEIO", db::Variant::Double(j.vSequencialRomaneio)},
                                             {"CODIGO_EMPRESA", db::Variant::Integer(j.vCodigoEmpresa)}});
}

// Nothing is put between the prefix and the load number, so a blank has to come from the prefix:
// for load 1234, "EnviarMotorista Romaneio: " gives "EnviarMotorista Romaneio: 1234", while
// "BuscarAjudante Romaneio:" gives "BuscarAjudante Romaneio:1234".
std::string Romaneio(const char* prefixo, Janela& j)
{
    return prefixo + text::FloatToStr(j.vSequencialRomaneio);
}

// The call table is built once but serves many loads, so this returns a function that builds the
// text at each call instead of the text itself. Only the pointer is captured: prefixo must outlive
// the table, as the string literals passed here do.
Chamada::Texto DaCarga(const char* prefixo)
{
    return [prefixo](Janela& j, const std::string&) { return Romaneio(prefixo, j); };
}

// Like DaCarga, but the text ends in the plate, read from the row Q_Romaneio is on when the
// function is called, not when the table is built.
Chamada::Texto DaPlaca(const char* prefixo)
{
    return [prefixo](Janela& j, const std::string&) { return prefixo + Campo(&J::Q_Romaneio, j, "placa_veiculo"); };
}

// Drops both arguments and gives an empty text. The vehicle and driver look-ups use it as their
// envioNaFalha, while the helper and carrier look-ups use VazioNoLog there.
std::string NadaNaFalha(const std::string&, const std::string&)
{
    return {};
}

// Drops both arguments and gives an empty JSON object as text. The confirmation and the
// cancellation use it for envioNoLog and envioNaFalha alike, so the status body from NovoStatus
// appears in neither.
std::string VazioNoLog(const std::string&, const std::string&)
{
    return "{}";
}

// A look-up carries its plate or document in the address and has only "{}" as body, so the address
// is the part that tells one request from another; the second argument is dropped.
std::string OEnderecoTrafegus(const std::string& endereco, const std::string&)
{
    return endereco;
}

// Gives the reply as it came and ignores the status. Unlike FalhaCom it adds no "Falha! " and has
// no text of its own for an empty reply, which stays empty.
std::string ARespostaEmVermelhoTrafegus(int, const std::string& resposta)
{
    return resposta;
}

// A body that does not depend on the load; the look-ups use it for "{}". Only the pointer is
// captured, so texto must be a literal or live just as long.
std::function<std::string(Janela&)> Literal(const char* texto)
{
    return [texto](Janela&) { return std::string(texto); };
}

// The literal bodies of the trip's status changes, as Trafegus has them (a blank first).
std::function<std::string(Janela&)> NovoStatus(int status)
{
    // For status 1 the body is {"status_viagem": {"id_novo_status": 1}} after the leading blank.
    // These numbers are not the host's monitoring states: the confirmation sends 1 and passes 2 to
    // Estado, the cancellation sends 2 and passes 3.
    return [status](Janela&) { return " {\"status_viagem\": {\"id_novo_status\": " + std::to_string(status) + "}}"; };
}

// A registration's body: one list holding one object, written without blanks.
std::function<std::string(Janela&)> Lista(const char* nome, Membros membros)
{
    // The member list is moved into the returned function, but each value is read from the window
    // when the body is built, so the body follows the rows open at that moment. With nome
    // "motorista" the result has the form {"motorista":[{"cpf_motorista":"...","nome":"..."}]}.
    return [nome, membros = std::move(membros)](Janela& j) {
        net::Json objeto = net::Json::object();
        for (const auto& [membro, valor] : membros) objeto[membro] = valor(j);
        net::Json corpo = net::Json::object();
        corpo[nome] = net::Json::array({objeto});
        return corpo.dump();
    };
}

// Found: the member search gives a value; otherwise the record is not known to Trafegus.
Veredicto Encontrado(const char* membro)
{
    // The status is not looked at here: a reply with the member is a success under any status this
    // check is asked about, and a 200 without it is a refusal. A missing object is tested first
    // because dump needs one, and it also counts as a refusal. An empty value counts the same as
    // an absent member.
    return [membro](Janela&, int, const net::Json* objeto) {
        return objeto && !getCamposJsonString(objeto->dump(), membro).empty() ? Veredito::Sucesso : Veredito::Recusa;
    };
}

// As Encontrado, where a top-level `error` that is there must be an array.
Veredicto EncontradoComErros(const char* membro)
{
    // Separates a malformed reply from a refused record. {"error":"x"} is a failure;
    // {"error":["x"]}, or a reply with no error member, goes on to Encontrado, which gives success
    // if the id member has a value and a refusal if not.
    return [membro](Janela& j, int status, const net::Json* objeto) {
        if (objeto && objeto->contains("error") && !(*objeto)["error"].is_array()) return Veredito::Falha;
        return Encontrado(membro)(j, status, objeto);
    };
}

// Only status 200 counts, and then the reply must carry the id it stores: its top-level member,
// or the first member of that name anywhere.
Veredicto AtualizadoCom(const char* membro, bool noTopo)
{
    // A 404, or even a 201 carrying the id, is a refusal; a 200 without the id is a failure,
    // because grava would have nothing to store. noTopo has to agree with the grava of the same
    // table row: true goes with GravaDoTopo, false with Grava, so that the id checked is found by
    // the matching search.
    return [membro, noTopo](Janela&, int status, const net::Json* objeto) {
        if (status != 200) return Veredito::Recusa;
        const bool id = noTopo ? IdDoTopo(objeto, membro).has_value()
                               : objeto && !getCamposJsonString(objeto->dump(), membro).empty();
        return id ? Veredito::Sucesso : Veredito::Falha;
    };
}

// The reply's top-level id member; a reply without one fails the step.
std::string MembroDoTopo(const std::string& resposta, const char* membro)
{
    const net::Json objeto = net::ParseJsonObjectReply(resposta);
    const auto id = IdDoTopo(&objeto, membro);
    // Throwing here means GravaId is never entered, since this function runs while its arguments
    // are being prepared. The id already stored for the person is left as it was instead of being
    // overwritten with an empty one.
    if (!id) throw std::runtime_error(std::string("a resposta não traz ") + membro);
    return *id;
}

// Builds a grava that takes the id only from the top level of the reply. The destination and the
// key function are kept inside it; the key is evaluated at the time of the write, so it names the
// row of the load being handled then.
Chamada::Gravacao GravaDoTopo(const char* membro, ColunaDeId destino, Chave chave)
{
    return [membro, destino, chave = std::move(chave)](Janela& j, const std::string& resposta) {
        GravaId(destino, db::Variant::String(MembroDoTopo(resposta, membro)), chave(j));
    };
}

// An empty result is not a problem for the caller: FalhaCom takes it as "no error given" and falls
// back to the whole reply.
std::string ErroEncontrado(const std::string& resposta)
{
    return getCamposJsonString(resposta, "error");
}

// "Falha! " and the reply's error; a reply without one (not JSON, cut off, empty) is shown itself.
std::function<std::string(int, const std::string&)> FalhaCom(std::function<std::string(const std::string&)> erro)
{
    // There are three outcomes. If erro finds "CPF inválido", the line is "Falha! CPF inválido".
    // If it finds nothing and the reply is "<html>", the line is "Falha! <html>". If the reply is
    // empty too and the status is 502, the line is "Falha! A resposta (HTTP 502) veio vazia", so a
    // failure line always has a text after the prefix.
    return [erro](int status, const std::string& resposta) {
        const std::string motivo = erro(resposta);
        if (!motivo.empty()) return "Falha! " + motivo;
        return "Falha! " +
               (resposta.empty() ? "A resposta (HTTP " + std::to_string(status) + ") veio vazia" : resposta);
    };
}

// The messages of a trip insertion's reply, as its red lines show them.
std::string Mensagens(const std::string& resposta)
{
    // A reply that does not parse is handed on as null. That case, and a reply from which
    // MensagensDaViagem draws nothing, both end as an empty text here, whereas ViagemInserida
    // turns the same absence into a failure.
    const auto objeto = net::ParseJsonReply(resposta);
    return MensagensDaViagem(objeto ? &*objeto : nullptr).value_or(std::string());
}

// The messages are asked for first, so a reply without them is a failure even when it carries
// cod_viagem. Once they are there, cod_viagem decides: with a value the trip was inserted, without
// one it was refused, and the refusal line then shows the same messages through Mensagens.
Veredicto ViagemInserida()
{
    return [](Janela& j, int status, const net::Json* objeto) {
        if (!MensagensDaViagem(objeto)) return Veredito::Falha;
        return Encontrado("cod_viagem")(j, status, objeto);
    };
}

// ---- The trip's body

// One object per row of the query from its first row: {member: column}.
net::Json Linhas(ui::QueryComponent& consulta, const char* membro, const char* coluna)
{
    // No rows give an empty list, not a missing member; two drivers give
    // [{"cpf_moto":"111"},{"cpf_moto":"222"}]. The loop leaves the query at its end, so a caller
    // that needs a current row afterwards has to position it again.
    net::Json linhas = net::Json::array();
    for (consulta.First(); !consulta.Eof(); consulta.Next()) {
        net::Json linha = net::Json::object();
        linha[membro] = Texto(consulta, coluna);
        linhas.push_back(std::move(linha));
    }
    return linhas;
}

// The members of a place: the origin names its city, the places of delivery and the destination
// the city's code.
net::Json Lugar(ui::QueryComponent& q, bool origem)
{
    // Reads the current row and does not move the query, so the caller positions it first. The
    // origin's query and the delivery queries name their columns differently (UF against ESTADO,
    // refe_latitude against LATITUDE), so origem must match the query passed in. Texto turns a
    // null column into an empty string, which keeps every member present in the object.
    net::Json lugar = net::Json::object();
    lugar["vloc_descricao"] = Texto(q, "NOME_FANTASIA");
    lugar["logradouro"] = Texto(q, "ENDERECO");
    lugar["complemento"] = "";
    lugar["cep"] = Texto(q, "CEP");
    lugar["numero"] = Texto(q, "NUMERO");
    lugar["bairro"] = Texto(q, "BAIRRO");
    lugar["cida_descricao_ibge"] = Texto(q, origem ? "CIDADE" : "CODIGO_MUNICIPIO_IBGE");
    lugar["sigla_estado"] = Texto(q, origem ? "UF" : "ESTADO");
    lugar["pais"] = "";
    lugar["refe_latitude"] = Texto(q, origem ? "refe_latitude" : "LATITUDE");
    lugar["refe_longitude"] = Texto(q, origem ? "refe_longitude" : "LONGITUDE");
    return lugar;
}

// A transport document of the current row of `conhecimentos`, with the invoices it covers.
net::Json Conhecimento(Janela& j, ui::QueryComponent& conhecimentos)
{
    // The invoice query is shared by all documents and is reopened here for the id_cte of the
    // current one, so the rows of the previous document are lost. The document query itself is not
    // moved, which lets Conhecimentos keep looping over it. ID_CTE is passed as the field's own
    // value, with no detour through text.
    sql::Reabre(*j.Q_NFeConhecimentosTrafegus, {{"sequencial_romaneio", db::Variant::Double(j.vSequencialRomaneio)},
                                                {"codigo_empresa", db::Variant::Integer(j.vCodigoEmpresa)},
                                                {"id_cte", conhecimentos.FieldByName("ID_CTE").Value()}});
    // The invoices are copied out before the query is reopened for the next document. A document
    // without invoices gets an empty list.
    net::Json notas = net::Json::array();
    ui::QueryComponent& nfe = *j.Q_NFeConhecimentosTrafegus;
    for (nfe.First(); !nfe.Eof(); nfe.Next())
        notas.push_back({{"vnfi_numero", Texto(nfe, "vnfi_numero")},
                         {"vnfi_pedido", Texto(nfe, "vnfi_pedido")},
                         {"vnfi_valor", Texto(nfe, "vnfi_valor")}});
    return {{"vlco_numero", Texto(conhecimentos, "NUMERO_DOCUMENTO")},
            {"vlco_valor", Texto(conhecimentos, "VALOR_PRESTACAO_SERVICO_TOTAL")},
            {"notas_fiscais", std::move(notas)}};
}

// Every transport document of the query, or nothing when it has none.
std::optional<net::Json> Conhecimentos(Janela& j, ui::QueryComponent& conhecimentos)
{
    // Returning nothing, rather than an empty list, lets Locais leave the conhecimentos member out
    // of a place altogether.
    if (conhecimentos.IsEmpty()) return std::nullopt;
    net::Json lista = net::Json::array();
    // Safe to loop while Conhecimento works, because that reopens only the invoice query and
    // leaves this cursor where it is.
    for (conhecimentos.First(); !conhecimentos.Eof(); conhecimentos.Next())
        lista.push_back(Conhecimento(j, conhecimentos));
    return lista;
}

// Builds three levels: each delivery place, the documents of its client, and the invoices of each
// document. Every inner query is reopened for the current row of the one outside it, and the outer
// cursor advances only when the entry is complete. A load without delivery places gives an empty
// list.
net::Json Locais(Janela& j)
{
    Reabre(j, j.Q_LocalEntregaTrafegus);
    net::Json locais = net::Json::array();
    ui::QueryComponent& q = *j.Q_LocalEntregaTrafegus;
    for (q.First(); !q.Eof(); q.Next()) {
        net::Json local = Lugar(q, false);
        // Depends on CODIGO_CLIENTE of the current place, so it has to be reopened on every pass;
        // opened once before the loop, it would give all places the documents of a single client.
        sql::Reabre(*j.Q_ConhecimentosTrafegus, {{"codigo_empresa", db::Variant::Integer(j.vCodigoEmpresa)},
                                                 {"sequencial_romaneio", db::Variant::Double(j.vSequencialRomaneio)},
                                                 {"codigo_cliente", q.FieldByName("CODIGO_CLIENTE").Value()}});
        if (auto lista = Conhecimentos(j, *j.Q_ConhecimentosTrafegus)) local["conhecimentos"] = std::move(*lista);
        locais.push_back(std::move(local));
    }
    return locais;
}

// Expects Q_ClienteUltimaEntregaTrafegus to be open already, through AbreDadosDaViagem, and moves
// it to its first row because Lugar reads the current one. Only the document query is opened here.
net::Json Destino(Janela& j)
{
    ui::QueryComponent& q = *j.Q_ClienteUltimaEntregaTrafegus;
    q.First();
    net::Json destino = Lugar(q, false);
    ui::QueryComponent& cte = *j.Q_ConhecimentoUltimaEntregaTrafegus;
    Reabre(j, &cte);
    // Takes just the row the query opens on, without a loop as in Locais, so the destination
    // carries at most one document; still inside a list, the form the places use. With no document
    // the member is left out.
    if (!cte.IsEmpty()) destino["conhecimentos"] = net::Json::array({Conhecimento(j, cte)});
    return destino;
}

// The trip: one object, with the members of each row of the trip header appended to it. Every
// list starts from its query's first row, whatever an earlier step read of it.
std::string CorpoDaViagem(Janela& j)
{
    // Declared outside the loop, so the request always holds a single trip object, however many
    // header rows there are. With no header row the loop does not run and the list holds one empty
    // object.
    net::Json viagem = net::Json::object();
    ui::QueryComponent& cabecalho = *j.Q_InserirViagemTrafegus;
    for (cabecalho.First(); !cabecalho.Eof(); cabecalho.Next()) {
        viagem["viag_codigo_externo"] = Texto(cabecalho, "VIAG_CODIGO_EXTERNO");
        viagem["viag_ttra_codigo"] = Texto(cabecalho, "VIAG_TTRA_CODIGO");
        viagem["viag_pgpg_codigo"] = Texto(cabecalho, "VIAG_PGPG_CODIGO");
        viagem["documento_transportador"] = Texto(cabecalho, "DOCUMENTO_TRANSPORTADOR");
        viagem["cnpj_emba"] = Texto(cabecalho, "CNPJ_EMBA");
        viagem["viag_valor_carga"] = ComPonto(Texto(cabecalho, "VIAG_VALOR_CARGA"));
        viagem["veiculos"] = Linhas(*j.Q_VeiculoTrafegus, "placa", "placa");
        viagem["motoristas"] = Linhas(*j.Q_MotoristaTrafegus, "cpf_moto", "cpf_moto");
        // The clock is read once so both forecasts share one base. The value counts days: 600.0 /
        // 86400.0 is 600 seconds, or ten minutes, and 1.0 is a full day. Built at 10:00, the trip
        // is forecast to start at 10:10 and to end at 10:00 the next day.
        const double agora = text::Now();
        viagem["viag_previsao_inicio"] = text::DateToIso8601Local(agora + 600.0 / 86400.0);
        viagem["viag_previsao_fim"] = text::DateToIso8601Local(agora + 1.0);
        viagem["coordenadas"] = Campo(&J::Q_Romaneio, j, "polyline_roteirizador");
        // Lugar reads the current row without positioning the query, so that is done here for the
        // origin; Destino does it for itself.
        j.Q_OrigemEmpresaTrafegus->First();
        viagem["origem"] = Lugar(*j.Q_OrigemEmpresaTrafegus, true);
        // Locais and Destino both go through Conhecimento and reopen the same invoice query. That
        // works because each copies its rows into JSON before the other starts.
        viagem["locais"] = Locais(j);
        viagem["destino"] = Destino(j);
    }
    net::Json corpo = net::Json::object();
    corpo["viagem"] = net::Json::array({viagem});
    // Indented by two blanks, unlike the compact bodies that Lista builds for the registrations.
    return corpo.dump(2);
}

// Opens what CorpoDaViagem walks through but does not open itself. The delivery places, the
// documents and the invoices are absent on purpose: Locais, Destino and Conhecimento reopen those
// as they go. Q_Romaneio, from which the route's polyline is read, is not reopened here and must
// already be on the load.
void AbreDadosDaViagem(Janela& j)
{
    AbreViagem(j);
    for (ui::QueryComponent* consulta :
         {j.Q_VeiculoTrafegus, j.Q_MotoristaTrafegus, j.Q_OrigemEmpresaTrafegus, j.Q_ClienteUltimaEntregaTrafegus})
        Reabre(j, consulta);
}

// Two writes to the same load row, both needed by the steps that follow: state 1 is the one the
// Resolve step in kPassosTrafegus accepts, and the trip id is what ViagemDaCarga puts in the
// address of the confirmation and the cancellation. ViagemInserida reports success only when
// cod_viagem has a value, so the id written here comes from a reply that had one.
void GravaViagem(Janela& j, const std::string& resposta)
{
    const db::Variant carga = db::Variant::Double(j.vSequencialRomaneio);
    GravaId({"VORDA_VEN.ROMANEIO", "STATUS_MONITORAMENTO", "SEQUENCIAL_ROMANEIO"}, db::Variant::Integer(1), carga);
    GravaId({"VORDA_VEN.ROMANEIO", "ID_VIAGEM_TRAFEGUS", "SEQUENCIAL_ROMANEIO"},
            db::Variant::String(getCamposJsonString(resposta, "cod_viagem")), carga);
}

// A look-up's registration, whose result the look-up does not use (unless it aborts).
std::function<bool(Janela&, double)> Registra(bool (Janela::*registro)(double, const std::string&), const char* recurso,
                                              bool usaResultado)
{
    // Lets a look-up's row start the matching registration through a pointer to the window's
    // method, with the same API id but the registration's own resource name. With usaResultado
    // false a registration that returns false still yields true, so from here only an exception
    // can hold up the chain. The vehicle look-up alone passes true.
    return [registro, recurso, usaResultado](Janela& j, double idApi) {
        const bool resultado = (j.*registro)(idApi, recurso);
        return usaResultado ? resultado : true;
    };
}

// These keys pick the row an id is written to, and each belongs to one destination: kVeiculo gives
// the vehicle code for kIdVeiculo, while kMotorista and kAjudante give an entity id for kIdPessoa.
// Crossing them would write an id to an unrelated row. They are functions, evaluated at the time
// of the write.
const Chave kVeiculo = ChaveCampo(&J::Q_Romaneio, "codigo_veiculo");
const Chave kMotorista = ChaveCampo(&J::Q_Romaneio, "id_entidade_motorista");
// Read from the helper query, not from Q_Romaneio, so that query must be on the helper's row when
// the id is stored.
const Chave kAjudante = ChaveCampo(&J::Q_BuscaAjudanteRomaneio, "id_entidade_entregador");

// Each key must equal the name of the window method that runs it, because the macro at the end
// looks its row up by that name. The table is created on the first call and shared by all later
// ones, so its entries hold functions that read the window, never values taken from one load.
const TabelaDeChamadas& ChamadasTrafegus()
{
    // The designated initializers must follow the order in which Chamada declares its members, so
    // a new entry goes in its declared place, not at the end; an entry left out keeps its default.
    // The verdict has a different meaning by group: for a look-up a refusal means "not registered"
    // and leads to aposRecusa, while for a registration or the trip it is an error whose reason
    // linhaRecusa shows.
    static const TabelaDeChamadas chamadas = {
        // ---- The look-ups: GET with the plate or document after the address.
        {"BuscarVeiculoTrafegus",
         {.relatorio = "BuscarVeiculo",
          .progresso = Fixo("Buscando veículo"),
          .metodo = net::Method::Get,
          .sufixo = DoCampo(&J::Q_Romaneio, "placa_veiculo"),
          .grava = Grava("codigo", kIdVeiculo, kVeiculo),
          .linhaSucesso = Fixo("Veículo encontrado, iniciando atualização do veículo"),
          .identificador = DaPlaca("BuscarVeiculo Placa: "),
          .chave = Carga,
          .operacao = 2,
          .pendenteDaCarga = DaPlaca("BuscarVeiculo Placa: "),
          .falha = "Atenção! Falha na Busca de Veículo - ",
          .cauda = "",
          .corpoTexto = Literal("{}"),
          .exigeObjeto = false,
          .veredito = Encontrado("codigo"),
          .linhaRecusa =
              [](int, const std::string&) {
                  // Not an error message: Encontrado saw no codigo, and this line announces the
                  // registration that aposRecusa starts. EnviarVeiculoTrafegus then stores the id
                  // itself, from codigo_veiculo instead of codigo. Its result is passed back by
                  // Registra, so a vehicle that could not be registered is not reported as done.
                  return std::string("Veículo não encontrado, iniciando inclusão do veículo");
              },
          .corRecusa = ui::colors::Black,
          .aposRecusa = Registra(&J::EnviarVeiculoTrafegus, "EnviarVeiculo", true),
          .verificaStatus = true,
          .envioNoLog = OEnderecoTrafegus,
          .envioNaFalha = NadaNaFalha,
          .aoFalhar = AoFalhar::Levanta,
          .mensagemAntes = "",
          .mensagemSucesso = "Sucesso",
          .mensagemFalha = "Falha"}},
        {"BuscarMotorista",
         {.relatorio = "BuscarMotorista",
          .progresso = Fixo("Buscando motorista"),
          .metodo = net::Method::Get,
          .sufixo = DoCampo(&J::Q_Romaneio, "cpf_cnpj_motorista"),
          .grava = Grava("codigo", kIdPessoa, kMotorista),
          .linhaSucesso = Fixo("Motorista encontrado, iniciando atualização do motorista"),
          .identificador = DaCarga("BuscarMotorista Romaneio: "),
          .chave = DoCampo(&J::Q_Romaneio, "id_entidade_motorista"),
          .operacao = 2,
          .pendenteDaCarga = DaCarga("BuscarMotorista Romaneio: "),
          .falha = "Atenção! Falha na Busca de Motorista - ",
          .cauda = "",
          .corpoTexto = Literal("{}"),
          .exigeObjeto = false,
          .veredito = Encontrado("codigo"),
          .linhaRecusa =
              [](int, const std::string&) {
                  // EnviarMotorista follows, and it stores the id from codigo_motorista on the
                  // same staff rows this look-up would have written. Its result is dropped by
                  // Registra, unlike the vehicle's.
                  return std::string("Motorista não encontrado, iniciando inclusão do motorista");
              },
          .corRecusa = ui::colors::Black,
          .aposRecusa = Registra(&J::EnviarMotorista, "EnviarMotorista", false),
          .verificaStatus = true,
          .recursoAusenteLevanta = true,
          .envioNoLog = OEnderecoTrafegus,
          .envioNaFalha = NadaNaFalha,
          .aoFalhar = AoFalhar::Levanta,
          .mensagemAntes = "",
          .mensagemSucesso = "Sucesso",
          .mensagemFalha = "Falha"}},
        // Only the first helper is looked up; its log row is written whatever the reply says.
        {"BuscarAjudante",
         {.relatorio = "BuscarAjudante",
          .progresso = Fixo("Buscando Ajudante"),
          .metodo = net::Method::Get,
          .sufixo = DoCampo(&J::Q_BuscaAjudanteRomaneio, "cpf_cnpj_entregador"),
          .grava = GravaDoTopo("codigo", kIdPessoa, kAjudante),
          .linhaSucesso = Fixo("Ajudante encontrado, iniciando atualização do ajudante"),
          .identificador = DaCarga("BuscarAjudante Romaneio:"),
          .chave = DoCampo(&J::Q_BuscaAjudanteRomaneio, "id_entidade_entregador"),
          .operacao = 2,
          .pendenteDaCarga = DaCarga("BuscarAjudante Romaneio:"),
          .falha = "Atenção! Falha na Busca do Ajudante - ",
          .cauda = "",
          .corpoTexto = Literal("{}"),
          .exigeObjeto = false,
          .veredito = Encontrado("codigo"),
          .linhaRecusa =
              [](int, const std::string&) {
                  // The look-up and the EnviarAjudante that follows read the document, the name
                  // and the entity from the same row of Q_BuscaAjudanteRomaneio. Neither opens
                  // that query, so it must be on the helper's row; TemAjudante checks that there
                  // is one before the send reaches this step.
                  return std::string("Ajudante não encontrado, iniciando inclusão do ajudante");
              },
          .corRecusa = ui::colors::Green,
          .aposRecusa = Registra(&J::EnviarAjudante, "EnviarAjudante", false),
          .registraAoLer = true,
          .verificaStatus = true,
          .corSucesso = ui::colors::Black,
          .envioNoLog = OEnderecoTrafegus,
          .envioNaFalha = VazioNoLog,
          .aoFalhar = AoFalhar::Levanta}},
        {"BuscarTransportador",
         {.relatorio = "BuscarTransportador",
          .progresso = Fixo("Buscando Transportador"),
          .metodo = net::Method::Get,
          .sufixo = DoCampo(&J::Q_InserirViagemTrafegus, "DOCUMENTO_TRANSPORTADOR"),
          .linhaSucesso = Fixo("Transportador encontrado"),
          .identificador = DaCarga("BuscarTransportador Romaneio: "),
          .chave = DoCampo(&J::Q_InserirViagemTrafegus, "DOCUMENTO_TRANSPORTADOR"),
          .operacao = 2,
          .pendenteDaCarga = DaCarga("BuscarTransportador Romaneio: "),
          .falha = "Atenção! Falha na Busca do Transportador - ",
          .cauda = "",
          .abre = AbreViagem,
          .corpoTexto = Literal("{}"),
          .exigeObjeto = false,
          .veredito = Encontrado("codigo"),
          .linhaRecusa =
              [](int, const std::string&) {
                  // Neither this look-up nor EnviarTransportador has a grava, so no Trafegus id is
                  // kept for the carrier and its document is looked up again on each send. The
                  // registration reads the header row that AbreViagem opened for this look-up.
                  return std::string("Transportador não encontrado, iniciando inclusão do transportador");
              },
          .corRecusa = ui::colors::Green,
          .aposRecusa = Registra(&J::EnviarTransportador, "EnviarTransportador", false),
          .verificaStatus = true,
          .envioNoLog = OEnderecoTrafegus,
          .envioNaFalha = VazioNoLog,
          .aoFalhar = AoFalhar::Levanta,
          .mensagemAntes = "",
          .mensagemSucesso = "Sucesso",
          .mensagemFalha = "Falha"}},
        // ---- The registrations: POST of one list holding the record. A reply that is not a JSON
        // object (a proxy's page, a body cut off) is a failure, not a "not registered".
        {"EnviarVeiculoTrafegus",
         {.relatorio = "BuscarVeiculo",
          .progresso = Fixo("Enviando veículo"),
          .grava = Grava("codigo_veiculo", kIdVeiculo, kVeiculo),
          .linhaSucesso = Fixo("Veículo enviado com sucesso!"),
          .identificador = DaPlaca("EnviarVeiculo Placa: "),
          .chave = Carga,
          .pendenteDaCarga = DaPlaca("EnviarVeiculo Placa: "),
          .falha = "Atenção! Falha no Envio de Veículo - ",
          .cauda = "",
          .relatorioVerificacao = "EnviarVeiculo",
          .corpoTexto = Lista("veiculo", {{"placa", Membro(&J::Q_Romaneio, "placa_veiculo")},
                                          {"tipo_veiculo", Membro(&J::Q_Romaneio, "tipo_rodado")}}),
          .veredito = Encontrado("codigo_veiculo"),
          .linhaRecusa = FalhaCom(ErroDoTopo),
          .recusaMarcaErro = true,
          .detalheDaFalha = ErroDoTopo,
          .mensagemAntes = "",
          .mensagemSucesso = "Sucesso",
          .mensagemRecusa = "Falha",
          .mensagemFalha = "Falha"}},
        {"EnviarMotorista",
         {.relatorio = "EnviarMotorista",
          .progresso = Fixo("Enviando Motorista"),
          .grava = Grava("codigo_motorista", kIdPessoa, kMotorista),
          .linhaSucesso = Fixo("Motorista enviado com sucesso!"),
          .identificador = DaCarga("EnviarMotorista Romaneio: "),
          .chave = DoCampo(&J::Q_Romaneio, "id_entidade_motorista"),
          .pendenteDaCarga = DaCarga("EnviarMotorista Romaneio: "),
          .falha = "Atenção! Falha no Envio do Motorista - ",
          .cauda = "",
          .corpoTexto = Lista("motorista", {{"cpf_motorista", Membro(&J::Q_Romaneio, "cpf_cnpj_motorista")},
                                            {"nome", Membro(&J::Q_Romaneio, "nome")}}),
          .veredito = EncontradoComErros("codigo_motorista"),
          .linhaRecusa = FalhaCom(ErroDoTopo),
          .registraRecusa = true,
          .statusDaRecusa = 999,
          .recusaMarcaErro = true,
          .detalheDaFalha = ErroDoTopo,
          .mensagemAntes = "",
          .mensagemSucesso = "Sucesso",
          .mensagemRecusa = "Falha",
          .mensagemFalha = "Falha"}},
        // A helper not registered does not stop the chain.
        {"EnviarAjudante",
         {.relatorio = "EnviarAjudante",
          .progresso = Fixo("Enviando ajudante"),
          .grava = Grava("codigo_embarcador", kIdPessoa, kAjudante),
          .linhaSucesso = Fixo("Ajudante enviado com sucesso!"),
          .identificador = DaCarga("EnviarAjudante Romaneio: "),
          .chave = DoCampo(&J::Q_BuscaAjudanteRomaneio, "id_entidade_entregador"),
          .pendenteDaCarga = DaCarga("EnviarAjudante Romaneio: "),
          .falha = "Atenção! Falha no Envio do Ajudante - ",
          .cauda = "",
          .corpoTexto = Lista("ajudante", {{"cpf_ajudante", Membro(&J::Q_BuscaAjudanteRomaneio, "cpf_cnpj_entregador")},
                                           {"nome", Membro(&J::Q_BuscaAjudanteRomaneio, "entregador_nome")}}),
          .exigeObjeto = false,
          .veredito = Encontrado("codigo_embarcador"),
          .linhaRecusa = FalhaCom(ErroEncontrado),
          .registraRecusa = true,
          .statusDaRecusa = 999,
          .registraAoLer = true,
          .detalheDaFalha = ErroEncontrado}},
        {"EnviarTransportador",
         {.relatorio = "EnviarTransportador",
          .progresso = Fixo("Enviando Transportador"),
          .linhaSucesso = Fixo("Transportador enviado com sucesso!"),
          .identificador = DaCarga("EnviarTransportador Romaneio: "),
          .chave = DoCampo(&J::Q_InserirViagemTrafegus, "DOCUMENTO_TRANSPORTADOR"),
          .pendenteDaCarga = DaCarga("EnviarTransportador Romaneio: "),
          .falha = "Atenção! Falha no Envio do Transportador - ",
          .cauda = "",
          .corpoTexto = Lista("transportador", {{"documento_transportador",
                                                 Membro(&J::Q_InserirViagemTrafegus, "DOCUMENTO_TRANSPORTADOR")},
                                                {"tipo_pessoa", [](J&) { return net::Json("pjur"); }},
                                                {"nome", Membro(&J::Q_InserirViagemTrafegus, "RAZAO_SOCIAL")},
                                                {"razao_social", Membro(&J::Q_InserirViagemTrafegus, "RAZAO_SOCIAL")}}),
          .veredito = Encontrado("codigo_transportador"),
          .linhaRecusa = FalhaCom(ErroEncontrado),
          .registraRecusa = true,
          .statusDaRecusa = 999,
          .recusaMarcaErro = true,
          .detalheDaFalha = ErroEncontrado,
          .mensagemAntes = "",
          .mensagemSucesso = "Sucesso",
          .mensagemRecusa = "Falha",
          .mensagemFalha = "Falha"}},
        // ---- The trip.
        {"InserirViagem",
         {.relatorio = "enviarViagem",
          .progresso = Fixo("Enviando Viagem"),
          .grava = GravaViagem,
          .linhaSucesso = Fixo("Viagem enviado com sucesso!"),
          .identificador = DaCarga("InserirViagem Romaneio: "),
          .chave = Carga,
          .pendenteDaCarga = DaCarga("InserirViagem Romaneio: "),
          .falha = "Atenção! Falha no Envio de Viagem - ",
          .cauda = "",
          .relatorioVerificacao = "InserirViagem",
          .abre = AbreDadosDaViagem,
          .corpoTexto = CorpoDaViagem,
          .veredito = ViagemInserida(),
          .linhaRecusa = [](int, const std::string& resposta) { return Mensagens(resposta); },
          .registraRecusa = true,
          .statusDaRecusa = 999,
          .recusaMarcaErro = true,
          .verificaStatus = true,
          .detalheDaFalha = Mensagens,
          .aoFalhar = AoFalhar::Levanta,
          .mensagemAntes = "",
          .mensagemSucesso = "Sucesso",
          .mensagemRecusa = "Falha",
          .mensagemFalha = "Falha"}},
        {"AtualizarViagem",
         {.relatorio = "efetivarviagem",
          .progresso = Fixo("Efetivando Viagem"),
          .metodo = net::Method::Put,
          .marcadores = {{":id_viagem", ViagemDaCarga}},
          .grava = Estado(2),
          .linhaSucesso = Fixo("Viagem Efetivada com sucesso!"),
          .identificador = Fixo("Efetivando viagem"),
          .chave = Carga,
          .pendente = "Efetivando viagem Pendente",
          .falha = "Atenção! Falha na efetivação da viagem - ",
          .cauda = "",
          .relatorioVerificacao = "AtualizarViagem",
          .abre = AbreCarga,
          .corpoTexto = NovoStatus(1),
          .veredito = StatusEsperadoOuRecusa(201),
          .linhaRecusa = ARespostaEmVermelhoTrafegus,
          .registraRecusa = true,
          .envioNoLog = VazioNoLog,
          .envioNaFalha = VazioNoLog,
          .mensagemAntes = "",
          .mensagemSucesso = "Sucesso",
          .mensagemRecusa = "Falha",
          .mensagemFalha = "Falha"}},
        {"CancelarViagem",
         {.relatorio = "CancelarViagem",
          .progresso = Fixo("CancelarViagem"),
          .metodo = net::Method::Put,
          .marcadores = {{":id_viagem", ViagemDaCarga}},
          .grava = Estado(3),
          .linhaSucesso = Fixo("Viagem Cancelada com sucesso!"),
          .identificador = Fixo("Cancelamento viagem"),
          .chave = Carga,
          .pendente = "Cancelamento viagem Pendente",
          .falha = "Atenção! Falha no cancelamento da viagem - ",
          .cauda = ", verique no console de integração",
          .abre = AbreCarga,
          .corpoTexto = NovoStatus(2),
          .veredito = StatusEsperadoOuRecusa(201),
          .linhaRecusa = ARespostaEmVermelhoTrafegus,
          .envioNoLog = VazioNoLog,
          .envioNaFalha = VazioNoLog,
          .aoFalhar = AoFalhar::Retorna}},
        // ---- The updates of a registered record: only a 200 counts, anything else is silent.
        {"AtualizarAjudante",
         {.relatorio = "AtualizarAjudante",
          .progresso = Fixo("Atualizando judante"),
          .metodo = net::Method::Put,
          .sufixo = DoCampo(&J::Q_BuscaAjudanteRomaneio, "cpf_cnpj_entregador"),
          .corpo = {{"cpf_ajudante", Membro(&J::Q_BuscaAjudanteRomaneio, "cpf_cnpj_entregador")},
                    {"nome", Membro(&J::Q_BuscaAjudanteRomaneio, "entregador_nome")}},
          .grava = GravaDoTopo("codigo_embarcador", kIdPessoa, kAjudante),
          .linhaSucesso = Fixo("Atualizando motorista"),
          .identificador = Carga,
          .chave = DoCampo(&J::Q_BuscaAjudanteRomaneio, "id_entidade_entregador"),
          .operacao = 1,
          .pendenteDaCarga = Carga,
          .falha = "Atenção! Falha na Atualização do Ajudante - ",
          .cauda = "",
          .veredito = AtualizadoCom("codigo_embarcador", true),
          .corSucesso = ui::colors::Black}},
        {"AtualizarMotorista",
         {.relatorio = "AtualizarMotorista",
          .progresso = Fixo("Atualizando motorista"),
          .metodo = net::Method::Put,
          .sufixo = DoCampo(&J::Q_Romaneio, "id_motorista_trafegus"),
          .corpo = {{"cpf_motorista", Membro(&J::Q_Romaneio, "cpf_cnpj_motorista")},
                    {"nome", Membro(&J::Q_Romaneio, "nome")}},
          .grava = GravaDoTopo("codigo", kIdPessoa, kMotorista),
          .linhaSucesso = Fixo("Atualizando motorista"),
          .identificador = Carga,
          .chave = DoCampo(&J::Q_Romaneio, "id_entidade_motorista"),
          .operacao = 1,
          .pendenteDaCarga = Carga,
          .falha = "Atenção! Falha na Atualização do Motorista - ",
          .cauda = "",
          .veredito = AtualizadoCom("codigo", true),
          .corSucesso = ui::colors::Black}},
        {"AtualizarVeiculo",
         {.relatorio = "AtualizarVeiculo",
          .progresso = Fixo("Atualizando veículo"),
          .metodo = net::Method::Put,
          .sufixo = DoCampo(&J::Q_Romaneio, "placa_veiculo"),
          .corpo = {{"placa", Membro(&J::Q_Romaneio, "placa_veiculo")},
                    {"tipo_veiculo", Membro(&J::Q_Romaneio, "tipo_rodado")}},
          .grava = Grava("codigo", kIdVeiculo, kVeiculo),
          .linhaSucesso = Fixo("Atualizando veículo"),
          .identificador = DoCampo(&J::Q_Romaneio, "placa_veiculo"),
          .chave = Carga,
          .operacao = 1,
          .pendenteDaCarga = Carga,
          .falha = "Atenção! Falha na Busca de Veículo - ",
          .cauda = "",
          .veredito = AtualizadoCom("codigo", false),
          .corSucesso = ui::colors::Black}},
    };
    return chamadas;
}

// The order of the tests matters: the query must be open before it is asked for rows, and must
// have a row before possui_entregador is read. A closed or empty query, or a value other than 1,
// means the load has no helper and BuscarAjudante is left out.
bool TemAjudante(const Janela& j)
{
    ui::QueryComponent& q = *j.Q_BuscaAjudanteRomaneio;
    return q.Active() && !q.IsEmpty() && q.FieldByName("possui_entregador").AsInteger() == 1;
}

// The order of the Envia steps is part of the logic: vehicle, driver, helper and carrier must be
// known to Trafegus before the trip names them, and the confirmation needs the id the insertion
// stored. estados lists monitoring states one digit each: "1" is an inserted trip, "12" an
// inserted or a confirmed one. Resolve thus confirms a load left at 1, and a cancelled load, at 3,
// matches no entry. recurso is a name of its own, not the table key: cancelarViagem runs the row
// CancelarViagem.
constexpr PassoDeAcao kPassosTrafegus[] = {
    {.acao = Acao::Envia, .operacao = &J::BuscarVeiculoTrafegus, .recurso = "BuscarVeiculo"},
    {.acao = Acao::Envia, .operacao = &J::BuscarMotorista, .recurso = "BuscarMotorista"},
    {.acao = Acao::Envia, .operacao = &J::BuscarAjudante, .recurso = "BuscarAjudante", .condicao = TemAjudante},
    {.acao = Acao::Envia, .operacao = &J::BuscarTransportador, .recurso = "BuscarTransportador"},
    {.acao = Acao::Envia, .operacao = &J::InserirViagem, .recurso = "InserirViagem"},
    {.acao = Acao::Envia, .operacao = &J::AtualizarViagem, .recurso = "AtualizarViagem"},
    {.acao = Acao::Resolve, .estados = "1", .operacao = &J::AtualizarViagem, .recurso = "AtualizarViagem"},
    {.acao = Acao::Cancela, .estados = "12", .operacao = &J::CancelarViagem, .recurso = "cancelarViagem"},
};

}  // namespace

// Describes the provider to the common code: the calls, the steps and how requests are
// authenticated. It is created once and returned by reference. chamadas receives the function
// rather than its result, so the call table is not built until it is asked for. The application
// code is not written here, only the name of the setting that holds it and the header it belongs
// to.
const Provedor& Trafegus()
{
    static const Provedor trafegus{.letra = frame_comum::layout_monitoramento::Trafegus,
                                   .nome = "Trafegus",
                                   .colunaApi = "ID_API_CARGA_TRAFEGUS",
                                   .acesso = Acesso::Basica,
                                   .dadosDaCarga = DadosDaCarga::CabecalhoTripulacaoViagem,
                                   .mensagemPropriaNoLog = true,
                                   .chamadas = ChamadasTrafegus,
                                   .passos = kPassosTrafegus,
                                   .cabecalhoDoAplicativo = "X-App-Trafegus",
                                   .configuracaoDoAplicativo = "VORDA_TRAFEGUS_APP_CODE"};
    return trafegus;
}

// Each operation is its row of the table, run by the per-load frame.
#define VORDA_OPERACAO_TRAFEGUS(nome)                                                        \
    bool TF_IntegracaoMonitoramentoViagens::nome(double AIdAPI, const std::string& ARecurso) \
    {                                                                                        \
        return ChamaPorCarga(ChamadasTrafegus()[#nome], AIdAPI, ARecurso);                   \
    }
// Each use expands to one method whose own name, turned into text by #nome, is the table key:
// BuscarMotorista runs the row "BuscarMotorista". ARecurso is passed separately since it comes
// from the caller, be it kPassosTrafegus or Registra. A new operation therefore needs three things
// under the same name: a declaration in the window class, a row in the table and a use here.
VORDA_OPERACAO_TRAFEGUS(BuscarVeiculoTrafegus)
VORDA_OPERACAO_TRAFEGUS(EnviarVeiculoTrafegus)
VORDA_OPERACAO_TRAFEGUS(BuscarMotorista)
VORDA_OPERACAO_TRAFEGUS(EnviarMotorista)
VORDA_OPERACAO_TRAFEGUS(BuscarAjudante)
VORDA_OPERACAO_TRAFEGUS(EnviarAjudante)
VORDA_OPERACAO_TRAFEGUS(BuscarTransportador)
VORDA_OPERACAO_TRAFEGUS(EnviarTransportador)
VORDA_OPERACAO_TRAFEGUS(InserirViagem)
VORDA_OPERACAO_TRAFEGUS(AtualizarViagem)
VORDA_OPERACAO_TRAFEGUS(CancelarViagem)
VORDA_OPERACAO_TRAFEGUS(AtualizarAjudante)
VORDA_OPERACAO_TRAFEGUS(AtualizarMotorista)
VORDA_OPERACAO_TRAFEGUS(AtualizarVeiculo)
#undef VORDA_OPERACAO_TRAFEGUS

}  // namespace vorda::monitoramento
