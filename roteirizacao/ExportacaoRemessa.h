#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/db/Query.h"
#include "platform/text/RecordLayout.h"

// What the writers of the remittance files share: the field formatter of the fixed-width files,
// the layout fields built from it, the file-name date, the progress panel of the route-planning
// form and the way a failure is reported.
namespace vorda::roteirizacao {

// The value trimmed of blanks and control characters at both ends, then: mode 'A' blanks
// appended up to the width (text), mode 'N' zeros put in front of the whole text up to the width
// (number, sign and decimal point included: -5.00 in 7 gives 00-5.00), any other mode no padding;
// with `cortar`, cut to its first `largura` characters.
std::string CompletarCampo(std::string_view texto, char modo, int largura, bool cortar);

// Layout fields formatted as CompletarCampo formats them (always cut). `converte` runs before
// the trimming.
using Conversao = std::function<std::string(std::string_view)>;
text::Field CampoA(std::string nome, std::size_t largura, Conversao converte = {});
text::Field CampoN(std::string nome, std::size_t largura, Conversao converte = {});
// Fillers: blanks passed in mode 'A' stay blanks, in mode 'N' they become zeros.
text::Field BrancosA(std::size_t largura);
text::Field ZerosN(std::size_t largura);
// A field of a delimited record: the column as it stands, through `converte` when given.
text::Field Coluna(std::string nome, Conversao converte = {});
// A constant written as it stands.
text::Field Literal(std::string texto);

// The accent and symbol removal of the customer fields.
std::string SemAcentosNemSimbolos(std::string_view texto);

// The server's date as the remittance file names carry it: 14-12-2026.
std::string DataDoArquivo();

// The dataset's fields for the named fields of a layout, in layout order (nullptr for fillers);
// a missing column fails here, before any record is written.
std::vector<const db::Field*> CamposDoLayout(const text::RecordLayout& layout, const db::DataSet& dados);

// What a fixed-width record holds in the named field of its layout.
std::string_view CampoDoRegistro(std::string_view registro, const text::RecordLayout& layout, std::string_view nome);

// Appends a fixed-width record of the current row.
void AcrescentaRegistro(std::string& linha, const text::RecordLayout& layout,
                        const std::vector<const db::Field*>& campos);

// What the send, the initial loads and the writers show of their progress: the route-planning form
// shows it on its progress panel (pnlProgressBar with cxLblProgressBar and cxProgressBar), and
// hands itself to them as the display.
class ProgressoRemessa {
public:
    virtual ~ProgressoRemessa() = default;
    // The panel shown with `legenda`, its bar at the start.
    virtual void Mostra(const std::string& legenda) = 0;
    virtual void Legenda(const std::string& texto) = 0;
    virtual void Maximo(int maximo) = 0;
    virtual void Posicao(int posicao) = 0;
    virtual void OcultaPainel() = 0;
    // The windows repainted with the panel as it stands, the user's input held: also from inside
    // a statement's work, where nothing may use the connection.
    virtual void Repinta() = 0;
    // The database's work (WorkProgress units) that the step of this key took the last time it
    // ran, 0 before its first run: the measure of its next bar, kept by the display.
    virtual std::size_t& TrabalhoAnterior(const std::string& chave) = 0;
};

// A name of a send's file that could not be given: the folder, the name, and the system's words
// (what()).
class NomeNaoDado : public std::runtime_error {
public:
    NomeNaoDado(const std::filesystem::path& arquivo, const std::string& detalhe);
    std::string pasta, nome;
};

// The files of one send appear in the export folder together with its marks, or neither does, as
// nearly as one folder allows. While the send lives, each file is written whole under a hidden
// name that carries the send's id, and the send's list (a hidden file locked while the send lives)
// names them; before the marks it records which files take which names, the order file last, and
// which order file the marks carry. The names are given after the marks are written and before
// they are committed (Nomeia), each one first noted in the list, so that a mark is never committed
// for a file that did not take its name: when a name cannot be given (the folder gone, renamed,
// made read-only, full), the marks are rolled back and the names already given are taken back.
// Confirmed once the marks are committed, the list goes and the writers' success messages show in
// their order; discarded (a refusal, before its box) or destroyed unconfirmed (a failure), it
// removes every hidden file and every name it gave, and puts back a file it replaced. What a
// killed send left is settled by the next send into the folder, and before that by any program
// that opens the company's send (Arruma), from the send's own list: a send whose marks were
// committed gets whatever names it had not given, any other has the names it gave taken back and
// its hidden files removed. Files written outside a send (Avulsos) each take their name when
// whole, and a success message shows at once. A writer reaches its files through the
// ContextoDaRemessa it is handed (below), and notes there each order its order file holds.
class ArquivosDaRemessa {
public:
    // The files of a send.
    ArquivosDaRemessa() = default;
    // The files of no send.
    struct Avulsos {};
    explicit ArquivosDaRemessa(Avulsos) : daRemessa_(false) {}
    ~ArquivosDaRemessa();
    ArquivosDaRemessa(const ArquivosDaRemessa&) = delete;
    ArquivosDaRemessa& operator=(const ArquivosDaRemessa&) = delete;
    // The send's files are whole, `arquivoPedidos` is its order file and its marks will name
    // `marcaPedidos` (the order file's name as the marks carry it): recorded before the marks are
    // written.
    void Prepara(const std::filesystem::path& arquivoPedidos, const std::string& marcaPedidos);
    // Gives every whole file its name, the order file last: after the marks are written, before
    // they are committed. Fails with a message for the person that names the folder and the file,
    // the system's words after it.
    void Nomeia();
    // The marks are committed: what the names replaced goes, the list goes, the success messages show.
    void Confirma();
    // The send will not be confirmed: its hidden files, the names it gave and its list are removed
    // now (a replaced file put back), before the refusal that says so is shown, rather than when
    // the send ends.
    void Descarta();

    // Finishes or takes back what killed sends left in the folder (see above); sends that live are
    // left alone. A folder that does not exist holds nothing.
    static void Arruma(const std::filesystem::path& pasta);

    // The send's export folder, made tidy of what an earlier send left (see above).
    void Pasta(const std::filesystem::path& pasta);
    // For the writers: a record file that takes the first free name of STEM.EXT in the folder; the
    // name under which to write a file whose name is `arquivo` (replacing one there); the file
    // named is whole; a success message.
    text::RecordFile Arquivo(const std::filesystem::path& pasta, std::string_view stem, std::string_view extensao);
    std::filesystem::path Reserva(const std::filesystem::path& arquivo);
    void Escrito(const std::filesystem::path& arquivo);
    void Sucesso(const std::string& mensagem);

    // For the order writers: the order number as the order file holds it (padding and all).
    void PedidoEscrito(std::string_view numero);
    // The orders of `pedidos` that no order file of the send holds, in their order.
    std::vector<std::int64_t> ForaDosArquivos(const std::vector<std::int64_t>& pedidos) const;

private:
    // A file of the send: written under `oculto`, named `nome` when the send is confirmed; `dado`
    // the name it took, `anterior` where the file it replaced waits for the marks.
    struct Pendente {
        std::filesystem::path oculto, nome;
        bool substitui = false;
        bool inteiro = false;
        std::filesystem::path dado, anterior;
    };
    std::filesystem::path Oculto(const std::filesystem::path& nome) const;
    void Varre(const std::filesystem::path& pasta);
    void Abre(const std::filesystem::path& pasta);
    void DaNome(Pendente& arquivo);
    std::vector<Pendente> arquivos_;
    std::vector<std::string> mensagens_;
    std::unordered_set<std::int64_t> pedidosEscritos_;
    std::string id_;
    text::FileLock lista_;
    bool daRemessa_ = true;
    bool varrida_ = false;
    bool confirmada_ = false;
};

// What a writer is handed by whoever runs it: the display of its progress and the send its files
// belong to. The send hands both, an initial load its display alone; without a display nothing is
// shown, and without a send the writer's files are of no send (ArquivosDaRemessa::Avulsos).
class ContextoDaRemessa {
public:
    explicit ContextoDaRemessa(ProgressoRemessa* exibicao = nullptr, ArquivosDaRemessa* remessa = nullptr)
        : exibicao_(exibicao), arquivos_(remessa ? *remessa : avulsos_)
    {}

    void Legenda(const std::string& texto);
    void Maximo(int maximo);
    // The bar moves with the work and the window stays responsive: the pending messages are
    // processed at each hundredth of the records, not at every record.
    void Posicao(int posicao);
    void OcultaPainel();

    // A step of the send that must run whole (a walk over a list, the orders selected, checked
    // or marked under the write lock): the panel shown with `legenda`, its bar from 0 to `passos`
    // as Avanca tells it, the window repainted at each hundredth with the user's input held.
    void Etapa(const std::string& legenda, int passos);
    void Avanca(int feitos);
    // A step that waits on the database's statements (`instrucoes`): the panel shows `legenda`
    // and its bar moves with the statements' work, measured against what the step of `chave`
    // took its last time (one step short of the end until it ends; the first time it approaches
    // the end), the window repainted as it moves, the user's input held.
    void Aguarda(const std::string& legenda, const std::string& chave, const std::function<void()>& instrucoes);

    ArquivosDaRemessa& Arquivos() { return arquivos_; }

private:
    // At a new hundredth of the bar, true once for it.
    bool NovoCentesimo(int posicao);
    ProgressoRemessa* exibicao_;
    ArquivosDaRemessa avulsos_{ArquivosDaRemessa::Avulsos{}};
    ArquivosDaRemessa& arquivos_;
    int maximo_ = 0;
    int centesimoMostrado_ = -1;
};

// What keeps the files of a send out of the company's export folder, as the user is told it: an
// empty parameter, a folder that does not exist (with `cria`, one that cannot be created with its
// parents, as the writers of the fixed-width files create it), a file in its place, a folder the
// user may not write into; empty when the folder takes files. The message names the folder and
// the parameter.
std::string ProblemaDaPastaExportacao(const std::string& pasta, bool cria);

// Runs a writer's work. A failure (a database error, a folder or file that cannot be made or
// written, a missing column) is shown as "Não foi possível gerar o arquivo de remessa para
// `oQue`! " CR "Ocorreu o seguinte erro: " and the error's message, and then ends the caller's
// step with the silent abort: the writer's files are never left half-written, and the caller
// marks nothing as sent.
void ExecutaGeracao(std::string_view oQue, const std::function<void()>& trabalho);

// One file of one record per row of a query, named KIND-DATE.txt (KIND-DATE_1.txt ... while the
// name is taken). The query is closed, given `empresa` as :CODIGO_EMPRESA with `ligaEmpresa`, and opened;
// the export folder is created with its parents; the records are written with the progress shown
// and the file takes its name when whole. Returns the file's full name.
struct ArquivoDeRegistros {
    std::string_view tipo;  // "REMESSA_CLIENTE"
    const text::RecordLayout& layout;
    bool ligaEmpresa = true;
    // Fields separated by ';' (each followed by one when `separadorNoFim`) instead of fixed widths.
    bool delimitado = false;
    bool separadorNoFim = false;
};
std::string EscreveArquivoDeRegistros(ContextoDaRemessa& contexto, const std::string& pasta, int empresa,
                                      db::Query& consulta, const ArquivoDeRegistros& arquivo);

// Opens a query for a writer: closed, given :CODIGO_EMPRESA when asked, opened to be read forward
// (FechaAoSair gives it back as it was).
void AbreConsulta(ContextoDaRemessa& contexto, db::Query& consulta, int empresa, bool ligaEmpresa);
// The rows of a writer's query as the server counts them with its parameters, for the progress
// bar (which moves with the count's work): the query read forward holds its current row alone.
int RegistrosDaConsulta(ContextoDaRemessa& contexto, db::Query& consulta);

// The record file of a kind in the export folder (created with its parents when missing).
text::RecordFile CriaArquivo(ContextoDaRemessa& contexto, const std::string& pasta, std::string_view tipo);

// The progress display before the first record: caption "...", the bar's maximum, then
// "Gerando arquivo NAME...".
void IniciaProgresso(ContextoDaRemessa& contexto, int registros, const std::filesystem::path& arquivo);

// Closes the queries when the writer ends, however it ends, each read as it was read before.
class FechaAoSair {
public:
    explicit FechaAoSair(std::initializer_list<db::Query*> consultas);
    ~FechaAoSair();
    FechaAoSair(const FechaAoSair&) = delete;
    FechaAoSair& operator=(const FechaAoSair&) = delete;

private:
    std::vector<std::pair<db::Query*, bool>> consultas_;  // with its UniDirectional
};

// The items of a send's orders, read forward by one join (given :CODIGO_EMPRESA) in the order
// of the orders themselves: a writer walks each order's items when it reaches the order, without
// a query of its own per order and without holding the items.
class ItensDosPedidos {
public:
    ItensDosPedidos(ContextoDaRemessa& contexto, db::Query& itens, int empresa);
    db::Query& Consulta() { return itens_; }
    // Stands the query on each item of the order in turn, calling `visita` for each: the orders
    // asked for one after the other in the order query's order.
    void Percorre(std::int64_t pedido, const std::function<void()>& visita);
    // After the last order: fails when an order's items were not read in its turn (the two
    // queries disagreed on the order), rather than leave a file without them.
    void Termina() const;

private:
    db::Query& itens_;
    const db::Field* pedido_;
};

// The separator of the delimited files and what a separator inside a value becomes.
inline constexpr char kSeparador = ';';
inline constexpr char kSubstitutoDoSeparador = ',';

}  // namespace vorda::roteirizacao
