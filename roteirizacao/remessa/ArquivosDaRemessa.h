#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text/RecordLayout.h"
#include "platform/text/TextFile.h"
#include "roteirizacao/remessa/ProgressoDaEtapa.h"

// The files of a send in the export folder: written hidden, named together with the send's marks,
// and what a killed send left settled by its own list.
namespace vorda::roteirizacao {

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
    // Whether the marks that name `marca` (a send's order file as its marks carry it) were
    // committed: the one thing the file set asks of the database, handed in by the send.
    using MarcasGravadas = std::function<bool(const std::string& marca)>;

    // The files of a send.
    explicit ArquivosDaRemessa(MarcasGravadas marcasGravadas) : marcasGravadas_(std::move(marcasGravadas)) {}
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
    static void Arruma(const std::filesystem::path& pasta, const MarcasGravadas& marcasGravadas);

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
    std::vector<std::int64_t> ForaDosArquivos(const std::vector<std::int64_t>& pedidos);

private:
    // A file of the send: written under `oculto`, named `nome` when the send is confirmed;
    // `destino` the name it takes (`nome`, or the first free one after it), `anterior` where the
    // file it replaced waits for the marks.
    struct Pendente {
        std::filesystem::path oculto, nome;
        bool substitui = false;
        bool inteiro = false;
        std::filesystem::path destino, anterior;
        bool anteriorNotado = false;
        bool nomeado = false;
    };
    std::filesystem::path Oculto(const std::filesystem::path& nome) const;
    void Varre(const std::filesystem::path& pasta);
    void Abre(const std::filesystem::path& pasta);
    void DaNome(Pendente& arquivo);
    MarcasGravadas marcasGravadas_;
    std::vector<Pendente> arquivos_;
    std::vector<std::string> mensagens_;
    std::vector<std::int64_t> pedidosEscritos_;  // 8 bytes an order, sorted when asked
    std::string id_;
    text::FileLock lista_;
    bool daRemessa_ = true;
    bool varrida_ = false;
    bool confirmada_ = false;
};

// What a writer is handed by whoever runs it: the progress of its step and the send its files
// belong to. The send hands both, an initial load its display alone; without a send the writer's
// files are of no send (ArquivosDaRemessa::Avulsos).
class ContextoDaRemessa : public ContextoDaEtapa {
public:
    explicit ContextoDaRemessa(ProgressoDaEtapa* exibicao = nullptr, ArquivosDaRemessa* remessa = nullptr)
        : ContextoDaEtapa(exibicao), arquivos_(remessa ? *remessa : avulsos_)
    {}

    ArquivosDaRemessa& Arquivos() { return arquivos_; }

private:
    ArquivosDaRemessa avulsos_{ArquivosDaRemessa::Avulsos{}};
    ArquivosDaRemessa& arquivos_;
};

// What keeps the files of a send out of the company's export folder, as the user is told it: an
// empty parameter, a folder that does not exist (with `cria`, one that cannot be created with its
// parents, as the writers of the fixed-width files create it), a file in its place, a folder the
// user may not write into; empty when the folder takes files. The message names the folder and
// the parameter.
std::string ProblemaDaPastaExportacao(const std::string& pasta, bool cria);

}  // namespace vorda::roteirizacao
