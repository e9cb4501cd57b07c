#include "roteirizacao/retorno/ImportacaoRotas.h"

#include <stdexcept>

#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/RotinasHost.h"
#include "platform/app/Abort.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/db/datasets/InsertRow.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Dialogs.h"

namespace vorda::roteirizacao {

using namespace frame_roteirizacao;

namespace {

constexpr const char* kVeiculoNaoCadastrado = "Veículo não cadastrado.";

db::Variant Numero(double v)
{
    return db::Variant::Double(v);
}
db::Variant Texto(const std::string& v)
{
    return db::Variant::String(v);
}

// The values are mostly given in the order of the statement's parameters: each is tried at its
// own position before the parameters are searched by name.
void Atribui(db::Query& consulta, std::initializer_list<std::pair<const char*, db::Variant>> valores)
{
    db::ParamList& parametros = consulta.Params;
    std::size_t posicao = 0;
    for (const auto& [nome, valor] : valores) {
        const bool emOrdem =
            posicao < parametros.Count() && text::EqualsIgnoringAsciiCase(parametros[posicao].Name(), nome);
        (emOrdem ? parametros[posicao] : parametros.ParamByName(nome)).SetValue(valor);
        ++posicao;
    }
}

constexpr const char* kColunasPathFind[] = {"SEQUENCIAL_ROMANEIO", "USUARIO_INCLUSAO_ROMANEIO",
                                            "DATA_INCLUSAO_ROMANEIO", "ORDEM_CARREGAMENTO", "ORDEM_ENTREGA"};
constexpr const char* kColunasPathFindRotas[] = {
    "SEQUENCIAL_ROMANEIO", "USUARIO_INCLUSAO_ROMANEIO", "DATA_INCLUSAO_ROMANEIO",    "ORDEM_CARREGAMENTO",
    "ORDEM_ENTREGA",       "ROTA_MONITORAMENTO_ID",     "ROTA_MONITORAMENTO_CODIGO", "ROTA_MONITORAMENTO_POI"};
constexpr const char* kColunasVisilog[] = {"SEQUENCIAL_ROMANEIO", "USUARIO_INCLUSAO_ROMANEIO", "DATA_INCLUSAO_ROMANEIO",
                                           "ORDEM_CARREGAMENTO"};

// One statement keeps every column of the order: a row per column, each with the column's value.
// The list of columns leads the join: read first, it is produced as the statement runs, where led by
// the order it would be built as a table of its own at every run, for every order of the import.
std::string GuardaAnteriores(std::span<const char* const> colunas)
{
    std::string nomes, valores;
    for (const char* coluna : colunas) {
        nomes += std::string(nomes.empty() ? "" : " UNION ALL ") + "SELECT '" + coluna + "' AS COLUNA FROM DUAL";
        valores += std::string(" WHEN '") + coluna + "' THEN P." + coluna;
    }
    return "INSERT INTO VORDA_VEN.RETORNO_ROTEIRIZADOR_ALTERACAO (ID_RETORNO_ROTEIRIZADOR, SEQUENCIAL_PEDIDO, "
           "COLUNA, VALOR_ANTERIOR) SELECT :ID_RETORNO_ROTEIRIZADOR, P.SEQUENCIAL_PEDIDO, C.COLUNA, CASE C.COLUNA" +
           valores + " END FROM (" + nomes +
           ") C CROSS JOIN VORDA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO";
}

}  // namespace

const OrigemRetorno kRetornoPathFind{"PATHFIND", "PADRAO", kColunasPathFind};
const OrigemRetorno kRetornoPathFindRotas{"PATHFIND", "ROTAS", kColunasPathFindRotas};
const OrigemRetorno kRetornoRoadnet{"ROADNET", nullptr, kColunasPathFind};
const OrigemRetorno kRetornoVisilog{"VISILOG", nullptr, kColunasVisilog};

void TF_ImportacaoRotas::Publish(ui::Publisher& p)
{
    using T = TF_ImportacaoRotas;
    TF_Single_Form5::Publish(p);
    p.Field("qryInconsistencias", &T::qryInconsistencias);
    p.Field("cxGridPendentes", &T::cxGridPendentes);
    p.Field("btnExportarExcel", &T::btnExportarExcel);
    p.Handler("FormCreate", &T::FormCreate);
    p.Handler("btnExportarExcelClick", &T::btnExportarExcelClick);
}

db::Query& TF_ImportacaoRotas::executa(std::string_view sql, Valores valores)
{
    db::Query& consulta = rotinas.Instrucao(sql);
    Atribui(consulta, valores);
    consulta.ExecSQL();
    return consulta;
}

db::Query& TF_ImportacaoRotas::abre(std::string_view sql, Valores valores)
{
    db::Query& consulta = rotinas.Instrucao(sql);
    Atribui(consulta, valores);
    consulta.Open();
    return consulta;
}

void TF_ImportacaoRotas::executaPorPedido(std::string_view sql, Valores valores)
{
    db::Statement& comando = rotinas.Comando(sql);
    comando.BindInOrder(valores);
    comando.Run();
    comando.Reset();
}

void TF_ImportacaoRotas::FormCreate(ui::Component* Sender)
{
    TF_Single_Form5::FormCreate(Sender);
    // The list is filled in memory; its description is cut to what the grid shows.
    qryInconsistencias->DeclareFieldType("DESCRICAO_INCONSISTENCIA", db::FieldType::String, 250);
}

void TF_ImportacaoRotas::btnExportarExcelClick(ui::Component*)
{
    ExportaGridExcel(*cxGridPendentes, pastaExportacao);
}

double TF_ImportacaoRotas::executaCorrida(const Regras& regras, const std::function<Desfecho()>& importa)
{
    const CorridaPreparada corrida(*this);
    try {
        db::Transaction transacao = db::Transaction::BeginOrTakeOver(BancoDaBiblioteca());
        for (const int chave : regras.chaves) rotinas.LimpaClausulaIn(chave);
        abreInconsistencias();
        const Desfecho desfecho = importa();
        if (desfecho.inconsistencias > 0 && regras.tudoOuNada) {
            transacao.Rollback();
            ui::MessageDlg(desfecho.recusaPropria ? desfecho.recusaPropria : kPedidosNaoImportados, ui::mtError,
                           ui::mbOK);
            return desfecho.recusaPropria ? -1 : 0;
        }
        if (regras.tudoOuNada) {
            guardaArquivo(desfecho.retorno, desfecho.arquivo);
            AjustaOrdemPedidos();
        }
        transacao.Commit();
        if (desfecho.inconsistencias == 0) {
            ui::MessageDlg(kImportadoComSucesso, ui::mtInformation, ui::mbOK);
            return desfecho.retorno;
        }
        ui::MessageDlg(kPedidosNaoImportados, ui::mtError, ui::mbOK);
        abreInconsistencias();
        return 0;
    } catch (const app::EAbort&) {
        return -1;
    } catch (const std::exception& erro) {
        mensagemErro(erro);
        return -1;
    }
}

void TF_ImportacaoRotas::recusaArquivo(const char* motivo)
{
    ui::MessageDlg(std::string("Não foi possível importar o arquivo!\n") + motivo, ui::mtInformation, ui::mbOK);
    app::Abort();
}

void TF_ImportacaoRotas::abreInconsistencias()
{
    qryInconsistencias->Close();
    qryInconsistencias->Open();
}

std::vector<TF_ImportacaoRotas::Inconsistencia> TF_ImportacaoRotas::Inconsistencias() const
{
    std::vector<Inconsistencia> linhas;
    if (!qryInconsistencias->Active()) return linhas;
    const auto marca = qryInconsistencias->GetBookmark();
    for (qryInconsistencias->First(); !qryInconsistencias->Eof(); qryInconsistencias->Next())
        linhas.push_back({qryInconsistencias->FieldByName("SEQUENCIAL_PEDIDO").AsFloat(),
                          qryInconsistencias->FieldByName("PLACA").AsString(),
                          qryInconsistencias->FieldByName("DESCRICAO_INCONSISTENCIA").AsString()});
    if (qryInconsistencias->BookmarkValid(marca)) qryInconsistencias->GotoBookmark(marca);
    return linhas;
}

void TF_ImportacaoRotas::listaInconsistencia(double id, double romaneio, double pedido, const std::string& descricao,
                                             double codigo_empresa, const std::string& placa)
{
    qryInconsistencias->Append();
    qryInconsistencias->FieldByName("ID_INCONSISTENCIA").SetAsFloat(id);
    qryInconsistencias->FieldByName("SEQUENCIAL_ROMANEIO").SetAsFloat(romaneio);
    qryInconsistencias->FieldByName("SEQUENCIAL_PEDIDO").SetAsFloat(pedido);
    qryInconsistencias->FieldByName("DESCRICAO_INCONSISTENCIA").SetAsString(text::Left(descricao, 250));
    qryInconsistencias->FieldByName("CODIGO_EMPRESA").SetAsFloat(codigo_empresa);
    qryInconsistencias->FieldByName("DATA_IMPORTACAO").SetAsDateTime(rotinas.DataServidor());
    qryInconsistencias->FieldByName("PLACA").SetAsString(placa);
    qryInconsistencias->Post();
}

void TF_ImportacaoRotas::registraInconsistencia(double romaneio, double pedido, const std::string& descricao,
                                                double codigo_empresa, const std::string& placa)
{
    const double id = rotinas.ProximoSequencial("VORDA_VEN.SQ_RETORNO_ROTEIRIZADOR_INCON");
    listaInconsistencia(id, romaneio, pedido, descricao, codigo_empresa, placa);
    rotinas.InsereClausulaIn(kChaveInconsistencias, Numero(id));
}

void TF_ImportacaoRotas::iniciaCorrida(bool emCorrida)
{
    rotinas.Libera();
    veiculosDaCorrida_.clear();
    emCorrida_ = emCorrida;
    retornoDaCorrida_ = 0;
    origemDaCorrida_ = nullptr;
}

std::int64_t TF_ImportacaoRotas::codigoVeiculo(double romaneio, double codigo_empresa, const std::string& placa)
{
    const auto conhecido = veiculosDaCorrida_.find(placa);
    std::int64_t veiculo = 0;
    if (conhecido != veiculosDaCorrida_.end()) {
        veiculo = conhecido->second;
    } else {
        db::Query& linhas = abre(std::string("SELECT E.CODIGO_EQUIPAMENTO FROM VORDA_FRO.EQUIPAMENTO E "
                                             "LEFT JOIN VORDA_FIS.BEM B ON E.ID_BEM = B.ID_BEM "
                                             "LEFT JOIN VORDA_FRO.MODELO M ON E.CODIGO_MODELO = M.CODIGO_MODELO "
                                             "WHERE E.ATIVO_INATIVO = 'A' AND ") +
                                     ComparacaoPlaca(),
                                 {{"placa", Texto(placa)}});
        if (!linhas.IsEmpty()) veiculo = linhas.FieldByName("CODIGO_EQUIPAMENTO").AsLargeInt();
        if (emCorrida_) veiculosDaCorrida_.emplace(placa, veiculo);
    }
    if (veiculo > 0) return veiculo;
    registraInconsistencia(romaneio, 0, kVeiculoNaoCadastrado, codigo_empresa, placa);
    return 0;
}

TF_ImportacaoRotas::PedidoLido TF_ImportacaoRotas::lePedido(double pedido, double empresa)
{
    // One row by the order's key, read as it is stepped.
    db::Statement& linha = rotinas.Comando(
        "SELECT P.SITUACAO, R.SEQUENCIAL_ROMANEIO FROM VORDA_VEN.PEDIDO P "
        "LEFT JOIN VORDA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO "
        "WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA");
    linha.Bind(1, pedido).Bind(2, empresa);
    PedidoLido lido;
    if (linha.Step()) {
        lido.daEmpresa = true;
        lido.situacao = linha.ColumnText(0);
        lido.romaneio = linha.ColumnText(1);
    }
    linha.Reset();
    return lido;
}

bool TF_ImportacaoRotas::pedidoRecusado(double romaneio, double pedido, double codigo_empresa, const std::string& placa)
{
    const PedidoLido lido = lePedido(pedido, codigo_empresa);
    return pedidoNaoEhEmpresaCorrente(lido, romaneio, pedido, codigo_empresa, placa) ||
           pedidoTemRomaneio(lido, romaneio, pedido, codigo_empresa, placa) ||
           pedidoCancelado(lido, romaneio, pedido, codigo_empresa, placa);
}

bool TF_ImportacaoRotas::recusa(double romaneio, double pedido, double codigo_empresa, const std::string& placa,
                                const std::string& descricao)
{
    limpaInconsistenciaPedido(romaneio, pedido);
    registraInconsistencia(romaneio, pedido, descricao, codigo_empresa, placa);
    return true;
}

bool TF_ImportacaoRotas::pedidoNaoEhEmpresaCorrente(const PedidoLido& lido, double romaneio, double pedido,
                                                    double codigo_empresa, const std::string& placa)
{
    if (lido.daEmpresa) return false;
    return recusa(romaneio, pedido, codigo_empresa, placa, "O pedido não é da empresa selecionada.");
}

bool TF_ImportacaoRotas::pedidoTemRomaneio(const PedidoLido& lido, double romaneio, double pedido,
                                           double codigo_empresa, const std::string& placa)
{
    if (lido.romaneio.empty()) return false;
    return recusa(romaneio, pedido, codigo_empresa, placa,
                  "O pedido já está vinculado ao romaneio " + lido.romaneio + ".");
}

bool TF_ImportacaoRotas::pedidoCancelado(const PedidoLido& lido, double romaneio, double pedido, double codigo_empresa,
                                         const std::string& placa)
{
    if (lido.situacao != "C" && lido.situacao != "R") return false;
    return recusa(romaneio, pedido, codigo_empresa, placa, "O pedido está cancelado ou reprovado.");
}

void TF_ImportacaoRotas::limpaInconsistenciaPedido(double, double pedido)
{
    // Those of other returns are kept with the run's return, whose undo gives them back.
    if (retornoDaCorrida_ > 0)
        executa(
            "INSERT INTO VORDA_VEN.RETORNO_ROTEIRIZADOR_INC_ANT (ID_RETORNO_SUBSTITUTO, ID_INCONSISTENCIA, "
            "SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, DESCRICAO_INCONSISTENCIA, CODIGO_EMPRESA, DATA_IMPORTACAO, "
            "PLACA, ID_RETORNO_ROTEIRIZADOR) SELECT :RETORNO, ID_INCONSISTENCIA, SEQUENCIAL_ROMANEIO, "
            "SEQUENCIAL_PEDIDO, DESCRICAO_INCONSISTENCIA, CODIGO_EMPRESA, DATA_IMPORTACAO, PLACA, "
            "ID_RETORNO_ROTEIRIZADOR FROM VORDA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS WHERE SEQUENCIAL_PEDIDO = "
            ":SEQUENCIAL_PEDIDO AND (ID_RETORNO_ROTEIRIZADOR IS NULL OR ID_RETORNO_ROTEIRIZADOR <> :RETORNO)",
            {{"RETORNO", Numero(retornoDaCorrida_)}, {"SEQUENCIAL_PEDIDO", Numero(pedido)}});
    executa("DELETE FROM VORDA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS WHERE SEQUENCIAL_PEDIDO =:SEQUENCIAL_PEDIDO",
            {{"SEQUENCIAL_PEDIDO", Numero(pedido)}});
}

void TF_ImportacaoRotas::AjustaOrdemPedidos()
{
    db::Query& linhas = abre("SELECT NUMERO FROM VORDA.CLAUSULA_IN WHERE CHAVE = 2", {});
    for (linhas.First(); !linhas.Eof(); linhas.Next())
        executa("begin vorda_ven.pkg_romaneio.ajusta_sequencia_pedidos(:romaneio); end;",
                {{"romaneio", Numero(linhas.FieldByName("NUMERO").AsFloat())}});
}

double TF_ImportacaoRotas::insereRetorno(int empresa, const std::string& nomeArquivo, const OrigemRetorno& origem)
{
    const double id = rotinas.ProximoSequencial("VORDA_VEN.SQ_RETORNO_ROTEIRIZADOR");
    executa(
        "INSERT INTO VORDA_VEN.RETORNO_ROTEIRIZADOR (ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, DATA_IMPORTACAO, "
        "NOME_ARQUIVO, SITUACAO, LAYOUT_IMPORTACAO, VARIANTE_IMPORTACAO) VALUES (:ID_RETORNO_ROTEIRIZADOR, "
        ":CODIGO_EMPRESA, :DATA_IMPORTACAO, :NOME_ARQUIVO, 'F', :LAYOUT_IMPORTACAO, :VARIANTE_IMPORTACAO)",
        {{"ID_RETORNO_ROTEIRIZADOR", Numero(id)},
         {"CODIGO_EMPRESA", db::Variant::Integer(empresa)},
         {"DATA_IMPORTACAO", db::Variant::DateTime(rotinas.DataServidor())},
         {"NOME_ARQUIVO", Texto(nomeArquivo)},
         {"LAYOUT_IMPORTACAO", Texto(origem.layout)},
         {"VARIANTE_IMPORTACAO", origem.variante ? Texto(origem.variante) : db::Variant::Null()}});
    retornoDaCorrida_ = id;
    origemDaCorrida_ = &origem;
    guardaAnteriores_ = GuardaAnteriores(origem.colunas);
    return id;
}

void TF_ImportacaoRotas::guardaValoresAnteriores(double pedido)
{
    if (!origemDaCorrida_) throw std::logic_error("an order is linked before its return is recorded");
    executaPorPedido(guardaAnteriores_,
                     {{"ID_RETORNO_ROTEIRIZADOR", Numero(retornoDaCorrida_)}, {"SEQUENCIAL_PEDIDO", Numero(pedido)}});
}

void TF_ImportacaoRotas::gravaCoordenadas(const CadastroComCoordenadas& cadastro, double chave,
                                          const db::Variant& latitude, const db::Variant& longitude)
{
    if (!origemDaCorrida_) throw std::logic_error("coordinates are written before their return is recorded");
    const std::string tabela = cadastro.tabela, coluna = cadastro.chave, nome = "'" + tabela + "'";
    const Valores registro = {{"ID_RETORNO_ROTEIRIZADOR", Numero(retornoDaCorrida_)}, {"CHAVE", Numero(chave)}};
    executa(
        "INSERT INTO VORDA_VEN.RETORNO_ROTEIRIZADOR_CADASTRO (ID_RETORNO_ROTEIRIZADOR, TABELA, CHAVE, COLUNA, "
        "VALOR_ANTERIOR) SELECT :ID_RETORNO_ROTEIRIZADOR, " +
            nome + ", T." + coluna +
            ", C.COLUNA, CASE C.COLUNA WHEN 'LATITUDE' THEN T.LATITUDE ELSE T.LONGITUDE END FROM " + tabela +
            " T CROSS JOIN (SELECT 'LATITUDE' AS COLUNA FROM DUAL UNION ALL SELECT 'LONGITUDE' AS COLUNA FROM "
            "DUAL) C WHERE T." +
            coluna +
            " = :CHAVE AND NOT EXISTS (SELECT 1 FROM VORDA_VEN.RETORNO_ROTEIRIZADOR_CADASTRO A WHERE "
            "A.ID_RETORNO_ROTEIRIZADOR = :ID_RETORNO_ROTEIRIZADOR AND A.TABELA = " +
            nome + " AND A.CHAVE = T." + coluna + " AND A.COLUNA = C.COLUNA)",
        registro);
    executa("UPDATE " + tabela + " SET LATITUDE = :LATITUDE, LONGITUDE = :LONGITUDE WHERE " + coluna + " = :" + coluna,
            {{"LATITUDE", latitude}, {"LONGITUDE", longitude}, {coluna.c_str(), Numero(chave)}});
    executa(
        "UPDATE VORDA_VEN.RETORNO_ROTEIRIZADOR_CADASTRO SET VALOR_GRAVADO = CASE COLUNA WHEN 'LATITUDE' THEN "
        ":LATITUDE ELSE :LONGITUDE END WHERE ID_RETORNO_ROTEIRIZADOR = :ID_RETORNO_ROTEIRIZADOR AND TABELA = " +
            nome + " AND CHAVE = :CHAVE",
        {{"LATITUDE", latitude},
         {"LONGITUDE", longitude},
         {"ID_RETORNO_ROTEIRIZADOR", Numero(retornoDaCorrida_)},
         {"CHAVE", Numero(chave)}});
}

void TF_ImportacaoRotas::insereRomaneio(const RomaneioImportado& r)
{
    // The columns that every import writes the same go into the statement as constants.
    const db::InsertColumn colunas[] = {
        {"SEQUENCIAL_ROMANEIO", Numero(r.sequencial)},
        {"CODIGO_EMPRESA", db::Variant::Integer(r.empresa)},
        {"EXPORTACAO", {}, "0"},
        {"EXPEDIDO", {}, "0"},
        {"VALOR_FRETE", {}, "0"},
        {"POSSUI_ROMANEIO_TRANSBORDO", {}, "0"},
        {"KM_INICIAL", {}, "0"},
        {"VALE", {}, "0"},
        {"SOBRA", {}, "0"},
        {"EM_EXPEDICAO", {}, "0"},
        {"IMPRESSO_FATURAMENTO", {}, "0"},
        {"IMPRESSO_ESTOQUE", {}, "0"},
        {"NAO_POSSUI_BO", {}, "0"},
        {"NAO_POSSUI_CHEQUE", {}, "0"},
        {"PAGAR_DESCARGA", {}, "0"},
        {"PAGAR_ENTREGA", {}, "0"},
        {"DESPESA_ADICIONAL_FRETE", {}, "0"},
        {"EXPEDICAO_PALM", {}, "0"},
        {"LIBERADO", {}, "1"},
        {"TIPO_TRANSPORTE", Texto(r.tipoTransporte)},
        {"LOCAL_EXPEDICAO", {}, "'L'"},
        {"FRETE", r.frete},
        {"CODIGO_MODALIDADE_FRETE", Texto(r.modalidadeFrete)},
        {"DATA", {}, "SYSDATE"},
        {"DATA_SAIDA", {}, "SYSDATE"},
        {"KM_FINAL", r.kmFinal},
        {"KM_TOTAL_VIAGEM_ROTEIRIZACAO", r.kmTotal},
        {"VALOR_PEDAGIO", r.valorPedagio},
        {"USUARIO_VISTO", Texto(rotinas.UsuarioAtual())},
        {"CODIGO_VEICULO", r.veiculo},
        {"PLACA_VEICULO", r.placa},
        {"SEQUENCIAL_TRANSPORTADORA", r.transportadora},
        {"ID_RETORNO_ROTEIRIZADOR", Numero(r.retorno)},
    };
    // The columns' names and expressions are fixed: so is the statement's text.
    static const std::string insercao = db::InsertStatement("VORDA_VEN.ROMANEIO", colunas);
    db::Query& consulta = rotinas.Instrucao(insercao);
    db::BindInsertValues(consulta, colunas);
    consulta.ExecSQL();
}

void TF_ImportacaoRotas::inserePedidoRetorno(double retorno, int empresa, const std::string& placa, double ordem,
                                             double pedido, const db::Variant& rotaVisilog)
{
    executaPorPedido(
        "INSERT INTO VORDA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO (ID_RETORNO_ROTEIRIZADOR_PEDIDO, "
        "ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, PLACA, ORDEM_CARREGAMENTO, SEQUENCIAL_PEDIDO, "
        "CODIGO_ROTA_VISILOG) VALUES (:ID, :ID_RETORNO_ROTEIRIZADOR, :CODIGO_EMPRESA, :PLACA, "
        ":ORDEM_CARREGAMENTO, :SEQUENCIAL_PEDIDO, :CODIGO_ROTA_VISILOG)",
        {{"ID", Numero(rotinas.ProximoSequencial("VORDA_VEN.SQ_RETORNO_ROTEIRIZADOR_PEDIDO"))},
         {"ID_RETORNO_ROTEIRIZADOR", Numero(retorno)},
         {"CODIGO_EMPRESA", db::Variant::Integer(empresa)},
         {"PLACA", Texto(placa)},
         {"ORDEM_CARREGAMENTO", Numero(ordem)},
         {"SEQUENCIAL_PEDIDO", Numero(pedido)},
         {"CODIGO_ROTA_VISILOG", rotaVisilog}});
}

void TF_ImportacaoRotas::guardaArquivo(double retorno, const std::string& bytes)
{
    db::Query& consulta = rotinas.Instrucao(
        "UPDATE VORDA_VEN.RETORNO_ROTEIRIZADOR SET ARQUIVO = :ARQUIVO "
        "WHERE ID_RETORNO_ROTEIRIZADOR = :ID_RETORNO_ROTEIRIZADOR");
    consulta.ParamByName("ARQUIVO").SetAsBlob(bytes);
    consulta.ParamByName("ID_RETORNO_ROTEIRIZADOR").SetAsFloat(retorno);
    consulta.ExecSQL();
}

std::string TF_ImportacaoRotas::fretePadrao(int empresa)
{
    db::Query& linha = abre("SELECT FRETE_PADRAO FROM VORDA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
                            {{"CODIGO_EMPRESA", db::Variant::Integer(empresa)}});
    if (linha.IsEmpty() || linha.FieldByName("FRETE_PADRAO").IsNull()) return {};
    return linha.FieldByName("FRETE_PADRAO").AsString();
}

void TF_ImportacaoRotas::mensagemErro(const std::exception& erro) const
{
    ui::MessageDlg(std::string(kFalhaImportacao) + erro.what(), ui::mtError, ui::mbOK);
}

}  // namespace vorda::roteirizacao
