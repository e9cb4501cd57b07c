/*
 * Reads a fixed-width return file line by line and turns it into loads, order updates, route
 * polylines, coordinates and toll expenses. Both public entry points go through importa to
 * leRotas, which first refuses an unusable file, then inserts the return and walks the lines. A
 * header line sets the current load, vehicle and plate, and the polyline and order lines below it
 * work on that state, so line order matters. Problems are counted in inconsistencias rather than
 * stopping the loop, so one run can report many. The count goes back to executaCorrida with the
 * return's id.
 */
#include "roteirizacao/U_ImportacaoPathFindRotas.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/RotinasHost.h"
#include "platform/db/Query.h"
#include "platform/text/RecordReader.h"
#include "platform/text/Utf8.h"
#include "roteirizacao/Formularios.h"
#include "roteirizacao/retorno/LayoutsRetornoPathFind.h"

namespace vorda::roteirizacao {

using namespace frame_roteirizacao;

TF_ImportacaoPathFindRotas* F_ImportacaoPathFindRotas = nullptr;

namespace {

constexpr const char* kTamanhoCabecalho = "O arquivo selecionado não é válido. Cabeçalho com tamanho diferente de 90";
constexpr const char* kSemHeader =
    "O arquivo selecionado não é um arquivo de retorno. Cabeçalho não inicia como HEADER";
constexpr const char* kSemPedidosImportacaoPathFindRotas = "O arquivo selecionado não traz nenhum pedido.";
constexpr const char* kMesmoIdRoute = "Atenção, todos os pedidos devem ter o mesmo idRoute.";

db::Variant Numero(double v)
{
    return db::Variant::Double(v);
}
db::Variant Texto(std::string_view v)
{
    return db::Variant::String(v);
}

// The first row of a query, or none.
struct Linha {
    // A reference, not a copy: the query handed over by abre must stay open on the same row for as
    // long as the Linha is read.
    const db::Query& q;
    bool Existe() const { return !q.IsEmpty(); }
    // Null stands both for a missing row and for a null column; callers that must tell them apart
    // ask Existe first.
    db::Variant Valor(const char* campo) const { return Existe() ? q.FieldByName(campo).Value() : db::Variant::Null(); }
    double NumeroOu(const char* campo, double nulo) const
    {
        // The fallback covers a missing row as well as a null, so a setting that was never
        // recorded reads like an empty one.
        const db::Variant v = Valor(campo);
        return v.IsNull() ? nulo : v.AsFloat();
    }
};

// Why the file as a whole is refused, or null: a first line that is no header, or no order line
// at all (a planner still writing the file, a copy cut after its header).
const char* MotivoDeRecusa(const std::vector<std::string>& linhas)
{
    // The empty test comes first because front() needs at least one line. The length is checked
    // before the header mark, so a line of the wrong size gets the size message whatever it starts
    // with.
    if (linhas.empty() || text::Length(linhas.front()) != kTamanhoCabecalhoPathFind) return kTamanhoCabecalho;
    if (!EhCabecalhoPathFind(linhas.front())) return kSemHeader;
    // An order line has no mark of its own: it is whatever is neither header nor polyline. A file
    // with one header and one polyline therefore has no orders and is refused here.
    if (std::none_of(linhas.begin(), linhas.end(),
                     [](const std::string& l) { return !EhCabecalhoPathFind(l) && !EhPolylinePathFind(l); }))
        return kSemPedidosImportacaoPathFindRotas;
    return nullptr;
}

}  // namespace

TF_ImportacaoPathFindRotas::~TF_ImportacaoPathFindRotas()
{
    // Clears the global pointer only if it still refers to this form, so destroying an older
    // instance leaves a newer one reachable.
    if (F_ImportacaoPathFindRotas == this) F_ImportacaoPathFindRotas = nullptr;
}

void TF_ImportacaoPathFindRotas::Publish(ui::Publisher& p)
{
    using T = TF_ImportacaoPathFindRotas;
    TF_ImportacaoRotas::Publish(p);
    p.Resource(Formulario("U_ImportacaoPathFindRotas.form"));
    // The member starts as null and lancarDespesaViagem uses it directly, so the toll posting
    // depends on this binding.
    p.Field("Q_VerificaLancamento", &T::Q_VerificaLancamento);
}

const char* TF_ImportacaoPathFindRotas::ComparacaoPlaca() const
{
    // Turns hyphens into spaces on both sides, so "ABC-1234" matches "ABC 1234", while "ABC1234"
    // stays different from both. The text is a fragment: the statement that takes it must supply
    // the alias E and the parameter :placa.
    return "REPLACE(TRIM(E.NUMERO_PLACA),'-', ' ') = REPLACE(TRIM(:placa),'-', ' ')";
}

double TF_ImportacaoPathFindRotas::processaRetorno(const std::string& caminho, int codigo_empresa)
{
    return importa(caminho, codigo_empresa, false);
}

double TF_ImportacaoPathFindRotas::processaRetorno14_6(const std::string& caminho, int codigo_empresa)
{
    return importa(caminho, codigo_empresa, true);
}

double TF_ImportacaoPathFindRotas::importa(const std::string& caminho, int empresa, bool comRotas)
{
    // leRotas does its work as a callback of executaCorrida, so its inserts and updates belong to
    // the run and share its outcome.
    return executaCorrida({{kChaveInconsistencias, kChaveRomaneios}, true},
                          [&] { return leRotas(caminho, empresa, comRotas); });
}

TF_ImportacaoRotas::Desfecho TF_ImportacaoPathFindRotas::leRotas(const std::string& caminho, int empresa, bool comRotas)
{
    const text::RecordReader cabecalho = text::RecordReader::Fixed(CabecalhoRetornoPathFind());
    const text::RecordReader polyline = text::RecordReader::Fixed(PolylineRetornoPathFind());
    // The flag must agree with the file: the same order line is cut by a different column layout
    // in each case, and ROTA_ID, ROTA_CODIGO and POI are read only with comRotas.
    const text::RecordReader detalhe =
        text::RecordReader::Fixed(comRotas ? PedidoRetornoPathFindRotas() : PedidoRetornoPathFind());
    std::string conteudo = text::ReadRecordFile(caminho);
    const std::vector<std::string> linhas = text::DecodeRecordLines(conteudo);
    if (const char* motivo = MotivoDeRecusa(linhas)) recusaArquivo(motivo);
    std::string frete = fretePadrao(empresa);
    if (frete.empty()) frete = "0";
    const double retorno = insereRetorno(empresa, std::filesystem::path(caminho).filename().string(),
                                         comRotas ? kRetornoPathFindRotas : kRetornoPathFind);
    // A company without a parameter row, or with a null there, counts as 0 and leaves the
    // coordinates alone.
    const bool atualizaCoordenadas =
        Linha{abre("select atualizar_coordenadas_cliente from vorda_ven.parametros where codigo_empresa = "
                   ":codigo_empresa",
                   {{"codigo_empresa", db::Variant::Integer(empresa)}})}
            .NumeroOu("ATUALIZAR_COORDENADAS_CLIENTE", 0) == 1;
    // The whole part is the day and the fraction the time: 45000.75 becomes 45000, so trip dates
    // carry no time of day.
    const double hoje = std::floor(rotinas.DataServidor());
    const std::string usuario = rotinas.UsuarioAtual();

    int inconsistencias = 0;
    // These hold the current route between lines: a header replaces them and the lines below use
    // them. The route id rotaDaCorrida, by contrast, is kept across headers for the whole file.
    double romaneio = 0;
    std::int64_t veiculo = 0;
    std::string placaRota, rotaDaCorrida;
    bool ultimaRotaDifere = false;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const std::string& linha = linhas[i];
        // Line numbers passed to the readers count from 1, as a person would count them in the
        // file.
        const std::size_t numero = i + 1;
        const bool ehCabecalho = EhCabecalhoPathFind(linha);
        const bool ehPolyline = EhPolylinePathFind(linha);
        if (ehCabecalho) {
            // The list of accepted orders starts again with each load, while the list under
            // kChaveRomaneios keeps growing through the run.
            rotinas.LimpaClausulaIn(kChavePedidosRota);
            romaneio = rotinas.ProximoSequencial("VORDA_VEN.SQ_ROMANEIO");
            const text::Record h = cabecalho.Read(linha, numero);
            placaRota = h.Text("PLACA");
            const double distancia = h.Number("DISTANCIA");
            const double pedagio = h.NumberOr("PEDAGIO", 0);
            // Both conditions are needed: with a toll of 12.50 but no expense type configured, or
            // with a type but a toll of 0, no expense is posted and a missing delivery count is
            // taken as 0.
            const bool lancaPedagio = idTipoDespesaPedagio.AsFloat() > 0 && pedagio > 0;
            // The deliveries count only for the toll's expense.
            const double entregas = lancaPedagio ? h.Number("ENTREGAS") : h.NumberOr("ENTREGAS", 0);
            // A result below 1 means no usable vehicle. The load is still inserted, with a null
            // vehicle, and its orders are then refused one by one below, so the rest of the file
            // still gets examined.
            veiculo = codigoVeiculo(romaneio, empresa, placaRota);
            RomaneioImportado carga;
            carga.sequencial = romaneio;
            carga.retorno = retorno;
            carga.empresa = empresa;
            carga.tipoTransporte = "PR";
            carga.frete = Texto("E");
            carga.modalidadeFrete = frete;
            carga.kmFinal = carga.kmTotal = Numero(distancia);
            carga.valorPedagio = Numero(pedagio);
            carga.veiculo = veiculo > 0 ? db::Variant::Int64(veiculo) : db::Variant::Null();
            // The load goes in before its expense, polyline and orders, since all of them refer to
            // its number.
            insereRomaneio(carga);
            rotinas.InsereClausulaIn(kChaveRomaneios, Numero(romaneio));
            if (lancaPedagio)
                lancarDespesaViagem(placaRota, inconsistencias, hoje, hoje, pedagio, entregas, distancia, 0, empresa,
                                    codigoVeiculo(romaneio, empresa, placaRota), romaneio);
        }
        // Written to the load of the latest header, so a polyline line has to come after the
        // header of its own route.
        if (ehPolyline) {
            executa(
                "UPDATE VORDA_VEN.ROMANEIO SET POLYLINE_ROTEIRIZADOR = :POLYLINE_ROTEIRIZADOR "
                "WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO",
                {{"POLYLINE_ROTEIRIZADOR", Texto(polyline.Read(linha, numero).Text("POLYLINE"))},
                 {"SEQUENCIAL_ROMANEIO", Numero(romaneio)}});
        }
        if (ehCabecalho || ehPolyline) continue;

        const text::Record d = detalhe.Read(linha, numero);
        const double pedido = d.Number("SEQUENCIAL_PEDIDO");
        const double ordem = d.Number("ORDEM_CARREGAMENTO");
        // Coordinates are read only where they are written: a planner may leave them out.
        if (atualizaCoordenadas) {
            (void)d.Number("LATITUDE");
            (void)d.Number("LONGITUDE");
        }
        const std::string rotaDaLinha = comRotas ? d.Text("ROTA_ID") : std::string();
        // The first non-empty route id becomes the one for the file. With ids "", "7", "7", "8",
        // the first line passes because both sides are still empty, the second sets "7", the third
        // matches and the fourth is refused.
        if (comRotas && rotaDaCorrida.empty() && !rotaDaLinha.empty()) rotaDaCorrida = rotaDaLinha;
        // Set anew on each order line, so after the loop it speaks for the last one; earlier lines
        // that differed are still counted as refusals.
        ultimaRotaDifere = comRotas && rotaDaLinha != rotaDaCorrida;
        // pedidoRecusado stands first so that it runs for every order, even when the vehicle or
        // the route id would refuse the line anyway. A line adds one to the count here, however
        // many of the three conditions hold.
        if (pedidoRecusado(romaneio, pedido, empresa, placaRota) || veiculo < 1 || ultimaRotaDifere) {
            ++inconsistencias;
            continue;
        }
        inserePedidoRetorno(retorno, empresa, d.Text("PLACA"), ordem, pedido);
        rotinas.InsereClausulaIn(kChavePedidosRota, Numero(pedido));
        // Must precede the update below, which overwrites the load number and inclusion data that
        // the order had until now.
        guardaValoresAnteriores(pedido);
        // The longer layout also stores the monitoring route. An accepted line has the same id as
        // rotaDaCorrida, because a differing one was refused above, so either value would write
        // the same.
        if (comRotas)
            executaPorPedido(
                "UPDATE VORDA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO, "
                "USUARIO_INCLUSAO_ROMANEIO = :USUARIO, DATA_INCLUSAO_ROMANEIO = SYSDATE, "
                "ROTA_MONITORAMENTO_ID = :ROTA_ID, ROTA_MONITORAMENTO_CODIGO = :ROTA_CODIGO, "
                "ROTA_MONITORAMENTO_POI = :POI WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO",
                {{"SEQUENCIAL_ROMANEIO", Numero(romaneio)},
                 {"USUARIO", Texto(usuario)},
                 {"ROTA_ID", Texto(rotaDaCorrida)},
                 {"ROTA_CODIGO", Texto(d.Text("ROTA_CODIGO"))},
                 {"POI", Texto(d.Text("POI"))},
                 {"SEQUENCIAL_PEDIDO", Numero(pedido)}});
        else
            executaPorPedido(
                "UPDATE VORDA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO, "
                "USUARIO_INCLUSAO_ROMANEIO = :USUARIO, DATA_INCLUSAO_ROMANEIO = SYSDATE "
                "WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO",
                {{"SEQUENCIAL_ROMANEIO", Numero(romaneio)},
                 {"USUARIO", Texto(usuario)},
                 {"SEQUENCIAL_PEDIDO", Numero(pedido)}});
        // The order's delivery place matters only to the coordinates; the update above
        // leaves it as it was.
        if (!atualizaCoordenadas) continue;
        // No delivery place reads as 0, which sends the coordinates to the customer instead.
        const double localEntrega = Linha{abre("SELECT SEQUENCIAL_LOCAL_ENTREGA FROM VORDA_VEN.PEDIDO WHERE "
                                               "SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO",
                                               {{"SEQUENCIAL_PEDIDO", Numero(pedido)}})}
                                        .NumeroOu("SEQUENCIAL_LOCAL_ENTREGA", 0);
        // Stored as the text found in the file; the Number calls earlier in the loop serve only to
        // check that it is numeric.
        const db::Variant latitude = Texto(d.Text("LATITUDE")), longitude = Texto(d.Text("LONGITUDE"));
        if (localEntrega > 0) {
            gravaCoordenadas(kLocalEntregaComCoordenadas, localEntrega, latitude, longitude);
        } else if (!d.Text("CODIGO_CLIENTE").empty()) {
            // The customer is the fallback: a blank code updates nothing, and a code with no
            // customer row is passed over without counting as a refusal.
            const double cliente = d.Number("CODIGO_CLIENTE");
            if (Linha{abre("select codigo_cliente, latitude, longitude from vorda_fin.cliente where "
                           "codigo_cliente = :codigo_cliente",
                           {{"codigo_cliente", Numero(cliente)}})}
                    .Existe())
                gravaCoordenadas(kClienteComCoordenadas, cliente, latitude, longitude);
        }
    }

    // linhas holds its own strings and is no longer needed, so the file's content can be moved out
    // here.
    return {retorno, inconsistencias, ultimaRotaDifere ? kMesmoIdRoute : nullptr, std::move(conteudo)};
}

// Keeps the listed reason and the count in step: each expense problem reported through here adds
// one entry and one to the caller's counter.
void TF_ImportacaoPathFindRotas::recusaDespesa(double romaneio, const std::string& texto, int empresa,
                                               const std::string& placa, int& inconsistencias)
{
    registraInconsistencia(romaneio, 0, texto, empresa, placa);
    ++inconsistencias;
}

void TF_ImportacaoPathFindRotas::lancarDespesaViagem(const std::string& placa, int& inconsistencias, double dataFinal,
                                                     double dataViagem, double valorPedagio, double entregas,
                                                     double kmFinal, double kmInicial, int empresa,
                                                     std::int64_t veiculo, double romaneio)
{
    // Repeats the test made in leRotas because this method is public and can be called on its own.
    if (!(idTipoDespesaPedagio.AsFloat() > 0)) return;
    const double tipo = idTipoDespesaPedagio.AsFloat();
    // A route without a registered vehicle (or whose vehicle has no owner) cannot carry an
    // expense: a refusal of the run like any other, not a failure. The vehicle look-up has
    // listed the unregistered plate already.
    if (veiculo < 1) {
        ++inconsistencias;
        return;
    }
    const db::Variant proprietario =
        Busca("VORDA_FRO.EQUIPAMENTO", "CODIGO_PROPRIETARIO", "CODIGO_EQUIPAMENTO", "", db::Variant::Int64(veiculo));
    // The expense row carries the owner, so there is nothing to insert without one and the posting
    // ends here.
    if (proprietario.IsNull()) {
        recusaDespesa(romaneio, "O veículo da rota não tem proprietário cadastrado.", empresa, placa, inconsistencias);
        return;
    }

    double categoria =
        Linha{abre("SELECT p.id_categoria_viagem FROM vorda_ven.parametros p WHERE p.codigo_empresa = :codigo_empresa",
                   {{"codigo_empresa", db::Variant::Integer(empresa)}})}
            .NumeroOu("ID_CATEGORIA_VIAGEM", -1);
    // -1 marks a missing row or a null, so a configured category 0 is still accepted. After the
    // refusal the work goes on with 0, which lets later problems be listed in the same run.
    if (categoria < 0) {
        recusaDespesa(romaneio, "Não foi configurado a Categoria de Viagem no Parametros de Vendas.", empresa, placa,
                      inconsistencias);
        categoria = 0;
    }
    const Linha tipoDespesa{
        abre("SELECT TD.SEQUENCIAL_TIPO_DESPESA, TD.ID_GRUPO_DESPESA, TD.NECESSITA_APROVACAO "
             "FROM VORDA_FRO.TIPO_DESPESA TD WHERE TD.SEQUENCIAL_TIPO_DESPESA = :SEQUENCIAL_TIPO_DESPESA",
             {{"SEQUENCIAL_TIPO_DESPESA", Numero(tipo)}})};
    // An expense type that is not found gives group 0 and no approval, so the item is written with
    // situation "A" instead of "P".
    const double grupo = tipoDespesa.NumeroOu("ID_GRUPO_DESPESA", 0);
    const bool aprovacao = tipoDespesa.NumeroOu("NECESSITA_APROVACAO", 0) == 1;

    // Closing before setting the parameter and opening again makes the query read the table
    // afresh; the second call relies on this to see the row just inserted.
    auto verifica = [&] {
        Q_VerificaLancamento->Close();
        Q_VerificaLancamento->ParamByName("SEQUENCIAL_ROMANEIO").SetAsFloat(romaneio);
        Q_VerificaLancamento->Open();
    };
    verifica();
    // One expense per load: an existing one is updated in place. Its owner, category and starting
    // trip date stay as they were, as the update does not name them.
    if (!Q_VerificaLancamento->IsEmpty()) {
        executa(
            "UPDATE VORDA_FRO.LANCAMENTO_DESPESA SET CODIGO_EQUIPAMENTO = :CODIGO_EQUIPAMENTO, KM_INICIAL = "
            ":KM_INICIAL, "
            "KM_FINAL = :KM_FINAL, DATA_FINAL_VIAGEM = :DATA_FINAL_VIAGEM, QUANTIDADE_ENTREGA = :QUANTIDADE_ENTREGA "
            "WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO",
            {{"CODIGO_EQUIPAMENTO", db::Variant::Int64(veiculo)},
             {"KM_INICIAL", Numero(kmInicial)},
             {"KM_FINAL", Numero(kmFinal)},
             {"DATA_FINAL_VIAGEM", db::Variant::DateTime(dataFinal)},
             {"QUANTIDADE_ENTREGA", Numero(entregas)},
             {"SEQUENCIAL_ROMANEIO", Numero(romaneio)}});
    } else {
        // A failing insert is listed as a refusal with the database's own message, and the
        // supplier check below still runs.
        try {
            executa(
                "INSERT INTO VORDA_FRO.LANCAMENTO_DESPESA (SEQUENCIAL_CONTROLE, CODIGO_EQUIPAMENTO, "
                "CODIGO_PROPRIETARIO, "
                "DATA_VIAGEM, DATA_FINAL_VIAGEM, QUANTIDADE_ENTREGA, KM_INICIAL, KM_FINAL, SEQUENCIAL_ROMANEIO, "
                "ID_CATEGORIA_VIAGEM) VALUES (VORDA_FRO.SQ_LANCAMENTO_DESPESA.NEXTVAL, :CODIGO_EQUIPAMENTO, "
                ":CODIGO_PROPRIETARIO, :DATA_VIAGEM, :DATA_FINAL_VIAGEM, :QUANTIDADE_ENTREGA, :KM_INICIAL, :KM_FINAL, "
                ":SEQUENCIAL_ROMANEIO, :ID_CATEGORIA_VIAGEM)",
                {{"CODIGO_EQUIPAMENTO", db::Variant::Int64(veiculo)},
                 {"CODIGO_PROPRIETARIO", Numero(proprietario.AsFloat())},
                 {"DATA_VIAGEM", db::Variant::DateTime(dataViagem)},
                 {"DATA_FINAL_VIAGEM", db::Variant::DateTime(dataFinal)},
                 {"QUANTIDADE_ENTREGA", Numero(entregas)},
                 {"KM_INICIAL", Numero(kmInicial)},
                 {"KM_FINAL", Numero(kmFinal)},
                 {"SEQUENCIAL_ROMANEIO", Numero(romaneio)},
                 {"ID_CATEGORIA_VIAGEM", Numero(categoria)}});
        } catch (const std::exception& erro) {
            recusaDespesa(romaneio, erro.what(), empresa, placa, inconsistencias);
        }
        // The key comes from a sequence inside the insert, so the row is read back to learn its
        // SEQUENCIAL_CONTROLE. After a failed insert the query stays empty.
        verifica();
    }

    // The company reaches its supplier record through the tax number: the company's cgc must equal
    // an entity's cpf_cnpj, and that entity must be a supplier.
    const Linha fornecedor{
        abre("SELECT f.codigo_fornecedor FROM vorda_fis.empresa emp "
             "JOIN vorda_ven.entidade et ON et.cpf_cnpj = emp.cgc "
             "JOIN vorda_mat.fornecedor f ON f.id_entidade = et.id_entidade "
             "WHERE emp.codigo_empresa = :codigo_empresa",
             {{"codigo_empresa", db::Variant::Integer(empresa)}})};
    if (!fornecedor.Existe())
        recusaDespesa(romaneio, "Não Existe nenhuma Fornecedor vinculados a Empresa.", empresa, placa, inconsistencias);
    const double codigoFornecedor = fornecedor.NumeroOu("CODIGO_FORNECEDOR", 0);
    if (Q_VerificaLancamento->IsEmpty()) return;  // the failed insert is listed already
    const double controle = Q_VerificaLancamento->FieldByName("SEQUENCIAL_CONTROLE").AsFloat();
    try {
        // Shared by the update and the insert below, so both statements must keep using exactly
        // these parameter names.
        const Valores valores = {{"DATA_OCORRENCIA", db::Variant::DateTime(std::floor(rotinas.DataServidor()))},
                                 {"VALOR_DESPESA", Numero(valorPedagio)},
                                 {"ID_GRUPO_DESPESA", Numero(grupo)},
                                 {"CODIGO_FORNECEDOR", Numero(codigoFornecedor)},
                                 {"SITUACAO_APROVACAO", Texto(aprovacao ? "P" : "A")},
                                 {"SEQUENCIAL_CONTROLE", Numero(controle)},
                                 {"SEQUENCIAL_TIPO_DESPESA", Numero(tipo)}};
        const db::Query& item = executa(
            "UPDATE VORDA_FRO.ITEM_LANCAMENTO_DESPESA SET DATA_OCORRENCIA = :DATA_OCORRENCIA, "
            "VALOR_DESPESA = :VALOR_DESPESA, ID_GRUPO_DESPESA = :ID_GRUPO_DESPESA, ORIGEM = 'A', "
            "CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR, SITUACAO_APROVACAO = :SITUACAO_APROVACAO "
            "WHERE SEQUENCIAL_CONTROLE = :SEQUENCIAL_CONTROLE AND SEQUENCIAL_TIPO_DESPESA = :SEQUENCIAL_TIPO_DESPESA",
            valores);
        // Zero rows changed means the expense has no item of this type yet. Updating first keeps
        // one toll item per expense and type when the posting is repeated.
        if (item.RowsAffected() == 0)
            executa(
                "INSERT INTO VORDA_FRO.ITEM_LANCAMENTO_DESPESA (SEQUENCIAL_ITEM_LANCAMENTO, SEQUENCIAL_CONTROLE, "
                "SEQUENCIAL_TIPO_DESPESA, DATA_OCORRENCIA, VALOR_DESPESA, ID_GRUPO_DESPESA, ORIGEM, "
                "CODIGO_FORNECEDOR, SITUACAO_APROVACAO, DATA_CRIACAO, USUARIO_CRIACAO) VALUES "
                "(VORDA_FRO.SQ_ITEM_LANCAMENTO_DESPESA.NEXTVAL, :SEQUENCIAL_CONTROLE, :SEQUENCIAL_TIPO_DESPESA, "
                ":DATA_OCORRENCIA, :VALOR_DESPESA, :ID_GRUPO_DESPESA, 'A', :CODIGO_FORNECEDOR, "
                ":SITUACAO_APROVACAO, SYSDATE, USER)",
                valores);
    } catch (const std::exception& erro) {
        recusaDespesa(romaneio, erro.what(), empresa, placa, inconsistencias);
    }
}

}  // namespace vorda::roteirizacao
