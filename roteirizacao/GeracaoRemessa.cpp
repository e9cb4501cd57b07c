#include "roteirizacao/GeracaoRemessa.h"

#include <algorithm>
#include <cstdint>
#include <system_error>
#include <unordered_set>
#include <utility>

#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/RotinasHost.h"
#include "monitoramento/U_IntegracaoMonitoramentoViagens.h"
#include "platform/app/Abort.h"
#include "platform/db/SortMemory.h"
#include "platform/db/Transaction.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Dialogs.h"
#include "roteirizacao/ConsultasRemessa.h"
#include "roteirizacao/GravarArquivoRoteirizador.h"
#include "roteirizacao/U_ConsultaClienteSefazMultiSelecao.h"
#include "roteirizacao/U_ExportacaoPathFindClientes.h"
#include "roteirizacao/U_ExportacaoPathFindPedidos.h"
#include "roteirizacao/U_ExportacaoPathFindProdutos.h"
#include "roteirizacao/U_ExportacaoRoadnetClientes.h"
#include "roteirizacao/U_ExportacaoRoadnetPedidos.h"
#include "roteirizacao/U_IntegracaoPedidosRoteirizacao.h"
#include "roteirizacao/remessa/ArquivosDaRemessa.h"

namespace vorda::roteirizacao {

using namespace frame_roteirizacao;

namespace {

constexpr const char* kSucesso = "Arquivo gerado com sucesso!";
constexpr const char* kSemPedido =
    "OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos um pedido. Por favor verifique.";
constexpr const char* kSemPedidoRavex = "É necessário selecionar ao menos um pedido. Por favor verifique.";
constexpr const char* kMontandoRegistros = "Montando os registros da remessa...";
// The memory each sort of the writers keeps, in KiB; the rest goes through temporary files.
constexpr int kMemoriaDasOrdenacoes = 256;

constexpr const char* kAtualizaMarcaPedido =
    "UPDATE VORDA_VEN.PEDIDO_INTEGRACAO SET SITUACAO_PEDIDO = :SITUACAO_PEDIDO, "
    "SITUACAO_INTEGRACAO = :SITUACAO_INTEGRACAO, NOME_ARQUIVO = :NOME_ARQUIVO "
    "WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO";
constexpr const char* kInsereMarcaPedido =
    "INSERT INTO VORDA_VEN.PEDIDO_INTEGRACAO (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO, SITUACAO_PEDIDO, "
    "SITUACAO_INTEGRACAO, NOME_ARQUIVO) VALUES (:ID_PEDIDO_INTEGRACAO, :SEQUENCIAL_PEDIDO, :SITUACAO_PEDIDO, "
    ":SITUACAO_INTEGRACAO, :NOME_ARQUIVO)";
constexpr const char* kAtualizaMarcaCliente =
    "UPDATE VORDA_VEN.CLIENTE_INTEGRACAO SET SITUACAO_INTEGRACAO = :SITUACAO_INTEGRACAO, "
    "NOME_ARQUIVO = :NOME_ARQUIVO WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE";
constexpr const char* kInsereMarcaCliente =
    "INSERT INTO VORDA_VEN.CLIENTE_INTEGRACAO (ID_CLIENTE_INTEGRACAO, CODIGO_CLIENTE, SITUACAO_INTEGRACAO, "
    "NOME_ARQUIVO) VALUES (:ID_CLIENTE_INTEGRACAO, :CODIGO_CLIENTE, :SITUACAO_INTEGRACAO, :NOME_ARQUIVO)";
constexpr const char* kVerificaCliente =
    "SELECT SITUACAO_INTEGRACAO FROM VORDA_VEN.CLIENTE_INTEGRACAO WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE";

// What another send left on an order since the list was read: a pending order has no mark at all;
// a sent one has its last mark in the file the list showed.
constexpr const char* kAlgumaMarca =
    "SELECT NOME_ARQUIVO FROM VORDA_VEN.PEDIDO_INTEGRACAO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO";
constexpr const char* kUltimaMarcaEnviada =
    "SELECT NOME_ARQUIVO FROM VORDA_VEN.PEDIDO_INTEGRACAO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO "
    "AND SITUACAO_INTEGRACAO = 'E' ORDER BY ID_PEDIDO_INTEGRACAO DESC";

constexpr const char* kPastasExportacao =
    "SELECT DISTINCT CAMINHO_GRAVACAO_ARQUIVO_EXP FROM VORDA_VEN.PARAMETROS WHERE CAMINHO_GRAVACAO_ARQUIVO_EXP IS NOT "
    "NULL";

std::string Texto(const db::Field* campo)
{
    return !campo || campo->IsNull() ? std::string() : campo->AsString();
}

// A field's text on a row of the list, read where the row lies, without moving the list.
std::string TextoDaLinha(const db::DataSet& lista, db::DataSet::Bookmark linha, const db::Field* campo)
{
    const db::Variant* valores = campo ? lista.RecordValues(linha) : nullptr;
    return !valores || valores[campo->Index()].IsNull() ? std::string() : valores[campo->Index()].AsString();
}

// The marked rows of a list: those the grid shows in display order, then those a column filter
// hides, so that every order written is also marked and no marked order is left out. The walk
// leaves the list on its last row.
std::vector<GeracaoRemessa::Marcada> LinhasMarcadas(ContextoDaEtapa& contexto, ui::GridTableView& grade)
{
    db::DataSet& dados = *grade.DataSet();
    std::vector<GeracaoRemessa::Marcada> marcadas;
    if (!dados.Active()) return marcadas;
    const db::Field& selecionado = dados.FieldByName("SELECIONADO");
    const db::Field& pedido = dados.FieldByName("SEQUENCIAL_PEDIDO");
    marcadas.reserve(static_cast<std::size_t>(std::max(0, dados.RecordCount())));
    std::unordered_set<std::int64_t> tomados;
    auto toma = [&] {
        if (selecionado.IsNull() || selecionado.AsInteger() != 1) return;
        if (tomados.insert(pedido.AsLargeInt()).second) marcadas.push_back({dados.GetBookmark(), pedido.AsLargeInt()});
    };
    grade.FullExpand();
    const std::vector<std::uint64_t> mostradas = grade.ShownBookmarks();
    const int passos = static_cast<int>(mostradas.size()) + dados.RecordCount();
    contexto.Etapa("Separando os pedidos marcados...", passos);
    int feitos = 0;
    for (const auto linha : mostradas) {
        contexto.Avanca(++feitos);
        dados.GotoBookmark(linha);
        toma();
    }
    for (dados.First(); !dados.Eof(); dados.Next()) {
        contexto.Avanca(++feitos);
        toma();
    }
    return marcadas;
}

std::vector<std::int64_t> Numeros(const std::vector<GeracaoRemessa::Marcada>& marcadas)
{
    std::vector<std::int64_t> numeros;
    numeros.reserve(marcadas.size());
    for (const auto& m : marcadas) numeros.push_back(m.pedido);
    return numeros;
}

template <class Pedido>
MarcaPedido MarcaDe(std::int64_t numero, const Pedido& pedido)
{
    return {numero, pedido.situacaoPedido, pedido.situacaoIntegracao};
}

// The mark of a marked row that no record of the send carries: the order sent as the list showed it
// (its SITUACAO, `situacao` of the list).
MarcaPedido MarcaDaLinha(const db::DataSet& lista, const db::Field* situacao, const GeracaoRemessa::Marcada& marcada)
{
    return {marcada.pedido, TextoDaLinha(lista, marcada.linha, situacao), kSituacaoEnviado};
}

// A value given as a number or as text.
struct Valor {
    const char* nome;
    db::Variant valor;
};

// Runs the update; when it changed no row, the insert. Each statement takes the values it names.
void AtualizaOuInsere(db::Query& atualiza, db::Query& insere, const std::vector<Valor>& valores)
{
    auto executa = [&](db::Query& instrucao) {
        for (const auto& v : valores)
            if (db::Param* p = instrucao.Params.FindParam(v.nome)) p->SetValue(v.valor);
        instrucao.ExecSQL();
        return instrucao.RowsAffected();
    };
    if (executa(atualiza) == 0) executa(insere);
}

// The orders of the send that another send marked since `lista` was read: for a send again, those
// whose last mark is not in the file the list showed.
std::vector<std::int64_t> MarcadosPorOutraRemessa(ContextoDaEtapa& contexto, db::DataSet& lista,
                                                  const std::vector<GeracaoRemessa::Marcada>& marcadas, bool reenvio)
{
    RotinasPreparadas rotinas;
    db::Query& marca = rotinas.Instrucao(reenvio ? kUltimaMarcaEnviada : kAlgumaMarca);
    const db::Field* listado = lista.FindField("NOME_ARQUIVO");
    std::vector<std::int64_t> outros;
    contexto.Etapa("Conferindo os pedidos da remessa...", static_cast<int>(marcadas.size()));
    int feitos = 0;
    for (const auto& m : marcadas) {
        contexto.Avanca(++feitos);
        marca.Close();
        marca.ParamByName("SEQUENCIAL_PEDIDO").SetAsFloat(static_cast<double>(m.pedido));
        marca.Open();
        const bool outra = reenvio ? marca.IsEmpty() || Texto(&marca.FieldByName("NOME_ARQUIVO")) !=
                                                            TextoDaLinha(lista, m.linha, listado)
                                   : !marca.IsEmpty();
        if (outra) outros.push_back(m.pedido);
    }
    marca.Close();
    return outros;
}

// A refusal names the first few orders and counts the others, so that its box stays readable when
// another send took thousands.
constexpr std::size_t kPedidosNomeados = 10;

std::string Enumera(const std::vector<std::int64_t>& pedidos)
{
    const std::size_t nomeados = std::min(pedidos.size(), kPedidosNomeados);
    std::string lista;
    for (std::size_t i = 0; i < nomeados; ++i) lista += (i == 0 ? "" : ", ") + std::to_string(pedidos[i]);
    if (pedidos.size() > nomeados) lista += " e outros " + std::to_string(pedidos.size() - nomeados);
    return lista;
}

}  // namespace

int selecionarPedidos(ContextoDaEtapa& contexto, const std::vector<std::int64_t>& pedidos)
{
    // The whole selection in one transaction (one commit, not one per order).
    db::Savepoint selecao(BancoDaBiblioteca());
    RotinasPreparadas rotinas;
    rotinas.LimpaClausulaIn(1);
    contexto.Etapa("Preparando os pedidos da remessa...", static_cast<int>(pedidos.size()));
    int feitos = 0;
    for (const auto pedido : pedidos) {
        contexto.Avanca(++feitos);
        // As a double, which holds every ten-digit order number whole.
        rotinas.InsereClausulaIn(1, db::Variant::Double(static_cast<double>(pedido)));
    }
    rotinas.Libera();
    selecao.Release();
    return static_cast<int>(pedidos.size());
}

void marcarPedidosIntegrados(ContextoDaEtapa& contexto, std::size_t quantos,
                             const std::function<MarcaPedido(std::size_t)>& marcaDe, const std::string& arquivo)
{
    const std::string nome(text::Left(arquivo, 100));
    RotinasPreparadas rotinas;
    db::Query& atualiza = rotinas.Instrucao(kAtualizaMarcaPedido);
    db::Query& insere = rotinas.Instrucao(kInsereMarcaPedido);
    contexto.Etapa("Marcando os pedidos enviados...", static_cast<int>(quantos));
    for (std::size_t i = 0; i < quantos; ++i) {
        contexto.Avanca(static_cast<int>(i + 1));
        const MarcaPedido marca = marcaDe(i);
        // A value is drawn for every order, also when its mark is only updated.
        const double id = rotinas.ProximoSequencial("VORDA_VEN.SQ_PEDIDO_INTEGRACAO");
        AtualizaOuInsere(atualiza, insere,
                         {{"ID_PEDIDO_INTEGRACAO", db::Variant::Double(id)},
                          {"SEQUENCIAL_PEDIDO", db::Variant::Double(static_cast<double>(marca.pedido))},
                          {"SITUACAO_PEDIDO", db::Variant::String(marca.situacaoPedido)},
                          {"SITUACAO_INTEGRACAO", db::Variant::String(marca.situacaoIntegracao)},
                          {"NOME_ARQUIVO", db::Variant::String(nome)}});
    }
}

void marcarClientesIntegrados(ContextoDaEtapa& contexto, const ListaRemessa& clientes, const std::string& arquivo)
{
    RotinasPreparadas rotinas;
    db::Query& atualiza = rotinas.Instrucao(kAtualizaMarcaCliente);
    db::Query& insere = rotinas.Instrucao(kInsereMarcaCliente);
    contexto.Etapa("Marcando os clientes enviados...", static_cast<int>(clientes.Count()));
    for (std::size_t i = 0; i < clientes.Count(); ++i) {
        contexto.Avanca(static_cast<int>(i) + 1);
        const auto& cliente = std::get<TClienteRastreador>(clientes.Registro(i));
        const double id = rotinas.ProximoSequencial("VORDA_VEN.SQ_CLIENTE_INTEGRACAO");
        AtualizaOuInsere(atualiza, insere,
                         {{"ID_CLIENTE_INTEGRACAO", db::Variant::Double(id)},
                          {"CODIGO_CLIENTE", db::Variant::String(cliente.CNPJ)},
                          {"SITUACAO_INTEGRACAO", db::Variant::String(cliente.situacaoIntegracao)},
                          {"NOME_ARQUIVO", db::Variant::String(arquivo)}});
    }
}

bool MarcasDaRemessaGravadas(const std::string& marca)
{
    return !Busca("VORDA_VEN.PEDIDO_INTEGRACAO", "SEQUENCIAL_PEDIDO", "NOME_ARQUIVO", "", db::Variant::String(marca))
                .IsNull();
}

void TerminaRemessasInterrompidas(const std::string& pasta)
{
    if (text::Trim(pasta).empty()) return;
    try {
        ArquivosDaRemessa::Arruma(pasta, MarcasDaRemessaGravadas);
    } catch (const std::system_error&) {}
}

void TerminaRemessasInterrompidas()
{
    RotinasPreparadas rotinas;
    db::Query& pastas = rotinas.Instrucao(kPastasExportacao);
    pastas.Open();
    for (; !pastas.Eof(); pastas.Next()) TerminaRemessasInterrompidas(pastas.Fields(0).AsString());
    pastas.Close();
}

GeracaoRemessa::GeracaoRemessa(TF_IntegracaoPedidosRoteirizacao& form, ProgressoDaEtapa& progresso)
    : form_(form), progresso_(progresso), layout_(LayoutDe(form.Layout()))
{}

void GeracaoRemessa::Executa()
{
    progresso_.Mostra("");
    Application().ProcessMessages();
    try {
        // The lists show again once, at the end, however the send ends.
        const db::DisabledControls pendentes(*form_.Q_Pedidos);
        const db::DisabledControls enviados(*form_.Q_PedidosEnviados);
        ui::TabSheet* pagina = form_.pgPedidos->ActivePage();
        if (layout_.envio == Envio::Ravex) {
            enviarPedidosRavex();
        } else if (pagina == form_.tabPedidoPendente) {
            ContextoDaEtapa consulta(&progresso_);
            consultarClientesSefaz(consulta);
            gerarArquivos(false);
            form_.B_LocalizarClick(form_.B_Localizar);
        } else if (pagina == form_.tabPedidoEnviado) {
            gerarArquivos(true);
            form_.B_LocalizarClick(form_.B_Localizar);
        }
        progresso_.OcultaPainel();
    } catch (...) {
        progresso_.OcultaPainel();
        throw;
    }
}

// The customers of the marked orders checked at SEFAZ; the check unmarks the orders of the
// customers it blocks, so that the send leaves them out.
void GeracaoRemessa::consultarClientesSefaz(ContextoDaEtapa& contexto)
{
    // Released when the check ends, also when it fails; the global is cleared with it.
    const ui::Owned<TF_ConsultaClienteSefazMultiSelecao> consulta(
        ui::Create<TF_ConsultaClienteSefazMultiSelecao>(&form_, &F_ConsultaClienteSefazMultiSelecao));
    consulta->gerenciaConsultaClienteSefaz(*form_.Q_Pedidos, contexto);
}

db::DataSet& GeracaoRemessa::Lista(bool reenvio) const
{
    return reenvio ? static_cast<db::DataSet&>(*form_.Q_PedidosEnviados) : *form_.Q_Pedidos;
}

void GeracaoRemessa::gerarArquivos(bool reenvio)
{
    const char* pergunta =
        reenvio ? "Confima a geração dos Arquivos de Remessa para os pedidos selecionados?"
                : "Confirma a geração dos Arquivos de Roteirização de Remessa para os pedidos selecionados?";
    if (ui::MessageDlg(pergunta, ui::mtConfirmation, ui::mbYesNo) != ui::mrYes) return;
    // Every file of the send goes, unless its marks are committed.
    ArquivosDaRemessa arquivos(MarcasDaRemessaGravadas);
    ContextoDaRemessa contexto(&progresso_, &arquivos);
    const auto marcadas = LinhasMarcadas(contexto, reenvio ? *form_.cxGridEnviadosDBTV : *form_.cxGridPendentesDBTV);
    db::DataSet& lista = Lista(reenvio);
    std::optional<Escrita> escrita;
    if (layout_.envio == Envio::Generico)
        escrita = enviaGenerico(contexto, lista, marcadas);
    else if (layout_.envio == Envio::Visilog)
        escrita = enviaVisilog(contexto, lista, marcadas, reenvio);
    else
        escrita = enviaPorConsultas(contexto, marcadas, layout_.envio == Envio::Roadnet);
    if (!escrita) return;
    arquivos.Prepara(escrita->arquivoPedidos, std::string(text::Left(escrita->arquivoPedidos, 100)));
    Marca(contexto, marcadas, *escrita, reenvio);
    arquivos.Confirma();
}

std::optional<GeracaoRemessa::Escrita> GeracaoRemessa::enviaGenerico(ContextoDaRemessa& contexto, db::DataSet& lista,
                                                                     const std::vector<Marcada>& marcadas)
{
    Escrita escrita;
    ListaRemessa pedidos, clientes;
    contexto.Etapa(kMontandoRegistros, static_cast<int>(marcadas.size()));
    for (const auto& marcada : marcadas) {
        contexto.Avanca(static_cast<int>(escrita.pedidos.size()) + 1);
        lista.GotoBookmark(marcada.linha);
        TPedidoRoteirizador pedido = PedidoRoteirizador(lista);
        escrita.pedidos.push_back(MarcaDe(marcada.pedido, pedido));
        std::string chave = pedido.numeroPedido;
        pedidos.Add(std::move(chave), std::move(pedido));
        std::string cliente = ChaveClienteRoteirizador(lista);
        if (clientes.IndexOf(cliente) < 0) clientes.Add(std::move(cliente), ClienteRoteirizador(lista));
    }
    if (pedidos.Count() == 0) return std::nullopt;
    const std::string pasta = form_.PastaExportacao();
    contexto.Arquivos().Pasta(pasta);
    std::string arquivoClientes;
    gravarArquivoRoteirizador(contexto, clientes, kClientesTexto, arquivoClientes, pasta);
    gravarArquivoRoteirizador(contexto, pedidos, kPedidosTexto, escrita.arquivoPedidos, pasta);
    contexto.Arquivos().Sucesso(kSucesso);
    return escrita;
}

std::optional<GeracaoRemessa::Escrita> GeracaoRemessa::enviaVisilog(ContextoDaRemessa& contexto, db::DataSet& lista,
                                                                    const std::vector<Marcada>& marcadas, bool reenvio)
{
    RotinasPreparadas rotinas;
    // 'I' for a customer the route-planning system does not know, 'A' for one whose data must
    // be sent again; empty for one already sent.
    auto entrada = [&](const std::string& cliente) -> std::string {
        if (reenvio) return "A";
        db::Query& verifica = rotinas.Instrucao(kVerificaCliente);
        verifica.ParamByName("CODIGO_CLIENTE").SetAsString(cliente);
        verifica.Open();
        if (verifica.IsEmpty()) return "I";
        return verifica.FieldByName("SITUACAO_INTEGRACAO").AsString() == "P" ? "A" : "";
    };
    Escrita escrita;
    ListaRemessa pedidos;
    contexto.Etapa(kMontandoRegistros, static_cast<int>(marcadas.size()));
    for (const auto& marcada : marcadas) {
        contexto.Avanca(static_cast<int>(escrita.pedidos.size()) + 1);
        lista.GotoBookmark(marcada.linha);
        TPedidoRastreador pedido = PedidoRastreador(lista, reenvio);
        escrita.pedidos.push_back(MarcaDe(marcada.pedido, pedido));
        std::string chave = pedido.Documento;
        pedidos.Add(std::move(chave), std::move(pedido));
        std::string cliente = lista.FieldByName("CODIGO_CLIENTE").AsString();
        if (escrita.clientes.IndexOf(cliente) >= 0) continue;
        if (std::string id = entrada(cliente); !id.empty())
            escrita.clientes.Add(cliente, ClienteRastreador(lista, std::move(id), reenvio));
    }
    rotinas.Libera();
    if (pedidos.Count() == 0) return std::nullopt;
    const std::string pasta = form_.PastaExportacao();
    contexto.Arquivos().Pasta(pasta);
    if (escrita.clientes.Count() > 0)
        gravarArquivoRoteirizador(contexto, escrita.clientes, kClientesVisilog, escrita.arquivoClientes, pasta);
    gravarArquivoRoteirizador(contexto, pedidos, kPedidosVisilog, escrita.arquivoPedidos, pasta);
    // A workbook that was not written sends nothing.
    if (escrita.arquivoPedidos.empty()) return std::nullopt;
    contexto.Arquivos().Sucesso(kSucesso);
    return escrita;
}

std::optional<GeracaoRemessa::Escrita> GeracaoRemessa::enviaPorConsultas(ContextoDaRemessa& contexto,
                                                                         const std::vector<Marcada>& marcadas,
                                                                         bool roadnet)
{
    const std::string pasta = form_.ExigePastaExportacao();
    contexto.Arquivos().Pasta(pasta);
    Escrita escrita;
    if (selecionarPedidos(contexto, Numeros(marcadas)) <= 0) Recusa(kSemPedido);
    // The writers' statements sort every selected row, two or three sorts open at once: each
    // keeps a small part in memory, so that the send holds little beyond the list it sends.
    const db::SortMemory ordenacoes(BancoDaBiblioteca(), kMemoriaDasOrdenacoes);
    const int empresa = form_.EmpresaSelecionada();
    db::Query clientes, produtos, ordens, itens;
    consultas::Define(clientes, consultas::RemessaCliente());
    consultas::Define(produtos, consultas::RemessaProduto());
    consultas::Define(ordens, consultas::RemessaPedido());
    consultas::Define(itens, consultas::RemessaItensPedido());
    std::string arquivoClientes;
    if (roadnet) {
        ExportarClientesRoadnet(contexto, pasta, empresa, clientes, arquivoClientes);
        ExportarPedidosRoadnet(contexto, pasta, empresa, ordens, itens, escrita.arquivoPedidos);
    } else {
        ExportarClientesPathFind(contexto, pasta, empresa, clientes, arquivoClientes);
        ExportarProdutosPathFind(contexto, pasta, empresa, false, produtos);
        ExportarPedidosPathFind(contexto, pasta, empresa, ordens, itens, escrita.arquivoPedidos);
    }
    return escrita;
}

void GeracaoRemessa::Marca(ContextoDaRemessa& contexto, const std::vector<Marcada>& marcadas, const Escrita& escrita,
                           bool reenvio)
{
    ConfereArquivoDePedidos(contexto, marcadas, escrita);
    std::vector<std::int64_t> outros;
    std::optional<NomeNaoDado> semNome;
    {
        // The check and the marks under the write lock, so that no other send marks these
        // orders in between; the lock is let go before any message.
        db::Savepoint marcas(BancoDaBiblioteca());
        db::DataSet& lista = Lista(reenvio);
        outros = MarcadosPorOutraRemessa(contexto, lista, marcadas, reenvio);
        if (outros.empty()) {
            if (!escrita.arquivoClientes.empty())
                marcarClientesIntegrados(contexto, escrita.clientes, escrita.arquivoClientes);
            const db::Field* situacao = lista.FindField("SITUACAO");
            if (escrita.pedidos.empty())
                marcarPedidosIntegrados(
                    contexto, marcadas.size(),
                    [&](std::size_t i) { return MarcaDaLinha(lista, situacao, marcadas[i]); }, escrita.arquivoPedidos);
            else
                marcarPedidosIntegrados(
                    contexto, escrita.pedidos.size(), [&](std::size_t i) { return escrita.pedidos[i]; },
                    escrita.arquivoPedidos);
            // The files take their names before the marks are committed: a name that cannot be
            // given rolls the marks back, each one as it was before the send.
            try {
                contexto.Arquivos().Nomeia();
                marcas.Release();
            } catch (const NomeNaoDado& falha) {
                semNome = falha;
            }
        }
    }
    if (semNome) {
        contexto.Arquivos().Descarta();
        Recusa("Não foi possível dar ao arquivo \"" + semNome->nome + "\" o seu nome na pasta \"" + semNome->pasta +
               "\". Nenhum pedido foi marcado: os pedidos continuam pendentes e os arquivos desta remessa foram "
               "removidos. Verifique a pasta e gere a remessa novamente.\r\rDetalhe: " +
               semNome->what());
    }
    if (!outros.empty()) {
        contexto.Arquivos().Descarta();
        Recusa("OPERAÇÃO NÃO PERMITIDA! " + std::string(outros.size() == 1 ? "O pedido " : "Os pedidos ") +
               Enumera(outros) + (outros.size() == 1 ? " foi enviado" : " foram enviados") +
               " por outra remessa depois da pesquisa. Nenhum pedido foi marcado e os arquivos desta remessa "
               "foram removidos. Localize os pedidos novamente.");
    }
}

// The orders to be marked are those the send's order file holds, as it was written: an order that
// is not there (its items gone since the search, the writers' statements reading other orders)
// refuses the whole send before anything is marked. An order written and not marked does not.
void GeracaoRemessa::ConfereArquivoDePedidos(ContextoDaRemessa& contexto, const std::vector<Marcada>& marcadas,
                                             const Escrita& escrita)
{
    std::vector<std::int64_t> aMarcar;
    if (escrita.pedidos.empty())
        aMarcar = Numeros(marcadas);
    else
        for (const auto& marca : escrita.pedidos) aMarcar.push_back(marca.pedido);
    const std::vector<std::int64_t> fora = contexto.Arquivos().ForaDosArquivos(aMarcar);
    if (fora.empty()) return;
    contexto.Arquivos().Descarta();
    const bool um = fora.size() == 1;
    Recusa("OPERAÇÃO NÃO PERMITIDA! O arquivo de pedidos \"" + escrita.arquivoPedidos + "\" não contém " +
           (um ? "o pedido " : "os pedidos ") + Enumera(fora) + ", marcado" + (um ? "" : "s") +
           " para esta remessa. Nenhum pedido foi marcado e os arquivos desta remessa foram removidos. Localize os "
           "pedidos novamente.");
}

void GeracaoRemessa::Recusa(const std::string& mensagem)
{
    ui::MessageDlg(mensagem, ui::mtError, ui::mbOK);
    progresso_.OcultaPainel();
    app::Abort();
}

// The Ravex 2.0 layout sends the marked pending orders, whatever page is in front, through the
// trip-monitoring window; the list is searched again afterwards.
void GeracaoRemessa::enviarPedidosRavex()
{
    ContextoDaEtapa contexto(&progresso_);
    if (selecionarPedidos(contexto, Numeros(LinhasMarcadas(contexto, *form_.cxGridPendentesDBTV))) <= 0) {
        ui::MessageDlg(kSemPedidoRavex, ui::mtWarning, ui::mbOK);
        progresso_.OcultaPainel();
        app::Abort();
    }
    // The walk left the list on its last row, the order the window starts from.
    const double pedido = form_.Q_Pedidos->FieldByName("SEQUENCIAL_PEDIDO").AsFloat();
    monitoramento::ExecutaAcaoMonitoramento(&form_, form_.ContextoMonitoramento(pedido),
                                            [](auto& janela) { janela.btnEnviaPedidosClick(nullptr); });
    form_.B_LocalizarClick(form_.B_Localizar);
}

}  // namespace vorda::roteirizacao
