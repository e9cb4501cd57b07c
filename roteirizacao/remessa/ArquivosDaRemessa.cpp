#include "roteirizacao/remessa/ArquivosDaRemessa.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <map>
#include <random>
#include <system_error>
#include <utility>

#include "platform/text/Strings.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Dialogs.h"

namespace vorda::roteirizacao {

namespace {

constexpr std::string_view kSufixoOculto = ".remessa";
constexpr std::string_view kPrefixoLista = ".remessa-";
constexpr std::string_view kSufixoLista = ".lista";
constexpr std::size_t kTamanhoId = 16;

std::string NovoId()
{
    std::random_device sorteio;
    std::uniform_int_distribution<int> digito(0, 15);
    std::string id;
    for (std::size_t i = 0; i < kTamanhoId; ++i) id += "0123456789abcdef"[digito(sorteio)];
    return id;
}

bool EhId(std::string_view texto)
{
    return texto.size() == kTamanhoId && texto.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::filesystem::path Lista(const std::filesystem::path& pasta, const std::string& id)
{
    return pasta / (std::string(kPrefixoLista) + id + std::string(kSufixoLista));
}

// The hidden name under which the send `id` writes the file `nome`.
std::filesystem::path OcultoDe(const std::filesystem::path& nome, const std::string& id)
{
    return nome.parent_path() / ("." + nome.filename().string() + "." + id + std::string(kSufixoOculto));
}

// The send whose list a file is (".remessa-ID.lista"), or empty.
std::string IdDaLista(std::string_view nome)
{
    if (!nome.starts_with(kPrefixoLista) || !nome.ends_with(kSufixoLista)) return {};
    const std::string_view id =
        nome.substr(kPrefixoLista.size(), nome.size() - kPrefixoLista.size() - kSufixoLista.size());
    return EhId(id) ? std::string(id) : std::string();
}

// The send whose hidden file a file is (".NAME.ID.remessa", and the writers' own temporary files
// beside it, whose names go on after that), or empty.
std::string IdDoOculto(std::string_view nome)
{
    if (!nome.starts_with('.') || !IdDaLista(nome).empty()) return {};
    for (std::size_t fim = nome.find(kSufixoOculto); fim != std::string_view::npos;
         fim = nome.find(kSufixoOculto, fim + 1)) {
        if (fim < kTamanhoId + 1 || nome[fim - kTamanhoId - 1] != '.') continue;
        const std::string_view id = nome.substr(fim - kTamanhoId, kTamanhoId);
        if (EhId(id)) return std::string(id);
    }
    return {};
}

// The first of STEM.EXT, STEM_1.EXT ... that neither a file nor a send still writing holds: a send
// holds the names it will give by its hidden files, so that two sends at once never plan one name.
std::filesystem::path NomeLivre(const std::filesystem::path& pasta, std::string_view stem, std::string_view extensao)
{
    std::vector<std::string> ocultos;
    std::error_code erro;
    for (const auto& entrada : std::filesystem::directory_iterator(pasta, erro)) {
        std::string nome = entrada.path().filename().string();
        if (!IdDoOculto(nome).empty()) ocultos.push_back(std::move(nome));
    }
    for (int n = 0;; ++n) {
        const std::string nome = std::string(stem) + (n > 0 ? "_" + std::to_string(n) : "") + std::string(extensao);
        if (std::filesystem::exists(std::filesystem::symlink_status(pasta / nome, erro))) continue;
        // The hidden file itself, or the writer's temporary file beside it.
        const std::string oculto = "." + nome + ".", temporario = ".." + nome + ".";
        if (std::none_of(ocultos.begin(), ocultos.end(),
                         [&](const std::string& o) { return o.starts_with(oculto) || o.starts_with(temporario); }))
            return pasta / nome;
    }
}

// The first free name after `nome` in its folder.
std::filesystem::path ProximoNomeLivre(const std::filesystem::path& nome)
{
    return text::FirstFreeName(nome.parent_path(), nome.stem().string(), nome.extension().string());
}

// Gives a whole file of a send its name: a new name is never taken from a file that got it
// meanwhile (the first free one after it is taken then).
void DaNome(const std::filesystem::path& oculto, const std::filesystem::path& nome, bool substitui)
{
    if (substitui) {
        std::filesystem::rename(oculto, nome);
        return;
    }
    std::filesystem::path destino = nome;
    while (!text::RenameNoReplace(oculto, destino)) destino = ProximoNomeLivre(nome);
}

// The lines of a send's list, each cut at its tabs. "M" the mark its order file carries; "A" a
// whole file, its hidden name, its name and whether it replaces a file; "S" a file it replaces,
// moved aside under a hidden name until the marks are committed; "N" a name about to be given.
using LinhaDaLista = std::vector<std::string>;
std::vector<LinhaDaLista> LinhasDaLista(const std::string& lista)
{
    text::Strings linhas;
    linhas.SetText(lista);
    std::vector<LinhaDaLista> lidas;
    for (std::size_t i = 0; i < linhas.Count(); ++i) {
        LinhaDaLista campos;
        for (std::size_t de = 0;;) {
            const std::size_t ate = linhas[i].find('\t', de);
            campos.push_back(linhas[i].substr(de, ate == std::string::npos ? std::string::npos : ate - de));
            if (ate == std::string::npos) break;
            de = ate + 1;
        }
        lidas.push_back(std::move(campos));
    }
    return lidas;
}

bool Existe(const std::filesystem::path& arquivo)
{
    std::error_code erro;
    return std::filesystem::exists(std::filesystem::symlink_status(arquivo, erro));
}

// Takes back what a killed send whose marks were not committed did to the folder: each name it
// gave (a name noted whose hidden file is gone) is removed, the last given first, so that the
// order file never stays without the others; then each file it replaced is put back.
void DesfazNomes(const std::filesystem::path& pasta, const std::vector<LinhaDaLista>& linhas)
{
    std::error_code erro;
    for (auto campos = linhas.rbegin(); campos != linhas.rend(); ++campos)
        if (campos->size() == 3 && (*campos)[0] == "N" && !Existe(pasta / (*campos)[1]))
            std::filesystem::remove(pasta / (*campos)[2], erro);
    for (const auto& campos : linhas)
        if (campos.size() == 3 && campos[0] == "S" && Existe(pasta / campos[1]))
            std::filesystem::rename(pasta / campos[1], pasta / campos[2]);
}

// What a killed send's list says: a send whose marks were committed gets the names it had not
// given yet, in the list's order; any other has the names it gave taken back (its hidden files go
// with it).
void TerminaRemessa(const std::filesystem::path& pasta, const std::string& lista,
                    const ArquivosDaRemessa::MarcasGravadas& marcasGravadas)
{
    const std::vector<LinhaDaLista> linhas = LinhasDaLista(lista);
    if (linhas.empty() || linhas[0].size() != 2 || linhas[0][0] != "M") return;
    if (!marcasGravadas(linhas[0][1])) return DesfazNomes(pasta, linhas);
    for (const auto& campos : linhas)
        if (campos.size() == 4 && campos[0] == "A" && Existe(pasta / campos[1]))
            DaNome(pasta / campos[1], pasta / campos[2], campos[3] == "1");
}

// What one send left in the folder, decided by its list at this moment: a list that no one holds
// is a killed send's, settled (above) and removed with its hidden files; a list someone holds is
// a living send's, left alone. Without a list, the hidden files are a send's that was killed after
// it was done with them, or before its list had its name, and are removed unless someone holds
// them (a list being made this very moment is locked by its maker, who makes it again if it was
// removed before the lock).
void ArrumaRemessa(const std::filesystem::path& pasta, const std::string& id,
                   const std::vector<std::filesystem::path>& ocultos,
                   const ArquivosDaRemessa::MarcasGravadas& marcasGravadas)
{
    std::error_code erro;
    const std::filesystem::path caminho = Lista(pasta, id);
    if (text::FileLock lista = text::FileLock::TryLock(caminho); lista.Held()) {
        TerminaRemessa(pasta, lista.Read(), marcasGravadas);
        for (const auto& oculto : ocultos) std::filesystem::remove(oculto, erro);
        lista.RemoveAndRelease();
        return;
    }
    if (std::filesystem::exists(std::filesystem::symlink_status(caminho, erro))) return;
    for (const auto& oculto : ocultos)
        if (text::FileLock abandonado = text::FileLock::TryLock(oculto); abandonado.Held())
            abandonado.RemoveAndRelease();
}

}  // namespace

void ArquivosDaRemessa::Arruma(const std::filesystem::path& pasta, const MarcasGravadas& marcasGravadas)
{
    // Each send that left something, with its hidden files.
    std::map<std::string, std::vector<std::filesystem::path>> remessas;
    std::error_code erro;
    for (const auto& entrada : std::filesystem::directory_iterator(pasta, erro)) {
        const std::string nome = entrada.path().filename().string();
        if (const std::string id = IdDaLista(nome); !id.empty())
            remessas[id];
        else if (const std::string dono = IdDoOculto(nome); !dono.empty())
            remessas[dono].push_back(entrada.path());
    }
    for (const auto& [id, ocultos] : remessas) ArrumaRemessa(pasta, id, ocultos, marcasGravadas);
}

ArquivosDaRemessa::~ArquivosDaRemessa()
{
    if (!confirmada_) Descarta();
}

void ArquivosDaRemessa::Descarta()
{
    // The last name given first, so that a replaced file is put back where its name is free again.
    for (auto arquivo = arquivos_.rbegin(); arquivo != arquivos_.rend(); ++arquivo) {
        std::error_code erro;
        if (arquivo->nomeado) std::filesystem::remove(arquivo->destino, erro);
        if (!arquivo->anterior.empty()) std::filesystem::rename(arquivo->anterior, arquivo->nome, erro);
        std::filesystem::remove(arquivo->oculto, erro);
    }
    arquivos_.clear();
    lista_.RemoveAndRelease();
}

void ArquivosDaRemessa::Varre(const std::filesystem::path& pasta)
{
    if (varrida_) return;
    varrida_ = true;
    Arruma(pasta, marcasGravadas_);
}

void ArquivosDaRemessa::Abre(const std::filesystem::path& pasta)
{
    if (lista_.Held()) return;
    Varre(pasta);
    id_ = NovoId();
    const std::filesystem::path lista = Lista(pasta, id_);
    lista_ = text::FileLock::CreateLocked(lista, Oculto(lista));
}

std::filesystem::path ArquivosDaRemessa::Oculto(const std::filesystem::path& nome) const
{
    return OcultoDe(nome, id_);
}

void ArquivosDaRemessa::Pasta(const std::filesystem::path& pasta)
{
    if (daRemessa_) Varre(pasta);
}

text::RecordFile ArquivosDaRemessa::Arquivo(const std::filesystem::path& pasta, std::string_view stem,
                                            std::string_view extensao)
{
    if (!daRemessa_) return text::RecordFile(pasta, stem, extensao);
    Abre(pasta);
    const std::filesystem::path nome = NomeLivre(pasta, stem, extensao);
    const std::filesystem::path oculto = Oculto(nome);
    arquivos_.push_back({oculto, nome, false, false, {}, {}, false, false});
    return text::RecordFile(text::TextFileWriter::CreateNew(oculto), nome);
}

std::filesystem::path ArquivosDaRemessa::Reserva(const std::filesystem::path& arquivo)
{
    if (!daRemessa_) return arquivo;
    Abre(arquivo.parent_path());
    const std::filesystem::path oculto = Oculto(arquivo);
    arquivos_.push_back({oculto, arquivo, true, false, {}, {}, false, false});
    return oculto;
}

void ArquivosDaRemessa::Escrito(const std::filesystem::path& arquivo)
{
    for (auto& pendente : arquivos_)
        if (pendente.nome == arquivo) pendente.inteiro = true;
}

void ArquivosDaRemessa::Prepara(const std::filesystem::path& arquivoPedidos, const std::string& marcaPedidos)
{
    if (!lista_.Held()) return;
    // The order file last: it is what the route planner acts on, and it names the customers and
    // products of the other files, so whatever part of the send shows before it never holds it.
    std::stable_partition(arquivos_.begin(), arquivos_.end(), [&](const Pendente& arquivo) {
        return arquivo.nome.filename() != arquivoPedidos.filename();
    });
    std::string lista = "M\t" + marcaPedidos + "\n";
    for (const auto& arquivo : arquivos_)
        if (arquivo.inteiro)
            lista += "A\t" + arquivo.oculto.filename().string() + "\t" + arquivo.nome.filename().string() + "\t" +
                     (arquivo.substitui ? "1" : "0") + "\n";
    lista_.Rewrite(lista);
}

NomeNaoDado::NomeNaoDado(const std::filesystem::path& arquivo, const std::string& detalhe)
    : std::runtime_error(detalhe), pasta(arquivo.parent_path().string()), nome(arquivo.filename().string())
{}

namespace {

// A line of the list: a name about to be given ('N'), or a file about to be moved aside ('S').
std::string Nota(char linha, const std::filesystem::path& de, const std::filesystem::path& para)
{
    return std::string(1, linha) + "\t" + de.filename().string() + "\t" + para.filename().string() + "\n";
}

// Where a file that a send replaces waits for the send's marks.
std::filesystem::path Anterior(const std::filesystem::path& oculto)
{
    return oculto.string() + ".anterior";
}

}  // namespace

void ArquivosDaRemessa::DaNome(Pendente& arquivo)
{
    if (arquivo.substitui) {
        if (Existe(arquivo.nome)) {
            // A file that took the name after the list was written is noted before it is moved.
            if (!arquivo.anteriorNotado) lista_.Append(Nota('S', Anterior(arquivo.oculto), arquivo.nome));
            std::filesystem::rename(arquivo.nome, Anterior(arquivo.oculto));
            arquivo.anterior = Anterior(arquivo.oculto);
        }
        std::filesystem::rename(arquivo.oculto, arquivo.nome);
        arquivo.nomeado = true;
        return;
    }
    // A new name is never taken from a file that got it meanwhile: the first free one after it is
    // noted and taken then.
    while (!text::RenameNoReplace(arquivo.oculto, arquivo.destino)) {
        arquivo.destino = ProximoNomeLivre(arquivo.nome);
        lista_.Append(Nota('N', arquivo.oculto, arquivo.destino));
    }
    arquivo.nomeado = true;
}

void ArquivosDaRemessa::Nomeia()
{
    if (!lista_.Held()) return;
    const auto inteiro = std::find_if(arquivos_.begin(), arquivos_.end(), [](const Pendente& a) { return a.inteiro; });
    if (inteiro == arquivos_.end()) return;
    // Every name is noted in the list at once, before the first is given, so that a program killed
    // among the renames leaves what it takes to take back those given, and the renames follow each
    // other with nothing written between them.
    std::string notas;
    for (auto& arquivo : arquivos_) {
        if (!arquivo.inteiro) continue;
        const bool ocupado = Existe(arquivo.nome);
        arquivo.destino = ocupado && !arquivo.substitui ? ProximoNomeLivre(arquivo.nome) : arquivo.nome;
        arquivo.anteriorNotado = ocupado && arquivo.substitui;
        if (arquivo.anteriorNotado) notas += Nota('S', Anterior(arquivo.oculto), arquivo.nome);
        notas += Nota('N', arquivo.oculto, arquivo.destino);
    }
    try {
        // Without its list in the folder a send killed from here on could not be taken back: a
        // folder removed (and made again by a writer) or replaced under the send refuses it.
        if (!lista_.InPlace())
            throw std::runtime_error("a pasta foi removida ou trocada enquanto a remessa era gerada");
        lista_.Append(notas);
    } catch (const std::exception& erro) {
        throw NomeNaoDado(inteiro->nome, erro.what());
    }
    for (auto& arquivo : arquivos_) {
        if (!arquivo.inteiro) continue;
        try {
            DaNome(arquivo);
        } catch (const std::exception& erro) {
            throw NomeNaoDado(arquivo.nome, erro.what());
        }
    }
}

void ArquivosDaRemessa::Confirma()
{
    confirmada_ = true;
    for (const auto& arquivo : arquivos_) {
        std::error_code erro;
        if (!arquivo.anterior.empty()) std::filesystem::remove(arquivo.anterior, erro);
    }
    lista_.RemoveAndRelease();
    for (const auto& mensagem : mensagens_) ui::MessageDlg(mensagem, ui::mtInformation, ui::mbOK);
}

void ArquivosDaRemessa::PedidoEscrito(std::string_view numero)
{
    if (!daRemessa_) return;
    const std::string_view algarismos = text::Trim(numero);
    std::int64_t pedido = 0;
    const auto [fim, erro] = std::from_chars(algarismos.data(), algarismos.data() + algarismos.size(), pedido);
    if (erro == std::errc() && fim == algarismos.data() + algarismos.size()) pedidosEscritos_.push_back(pedido);
}

std::vector<std::int64_t> ArquivosDaRemessa::ForaDosArquivos(const std::vector<std::int64_t>& pedidos)
{
    std::sort(pedidosEscritos_.begin(), pedidosEscritos_.end());
    std::vector<std::int64_t> fora;
    for (const auto pedido : pedidos)
        if (!std::binary_search(pedidosEscritos_.begin(), pedidosEscritos_.end(), pedido)) fora.push_back(pedido);
    return fora;
}

void ArquivosDaRemessa::Sucesso(const std::string& mensagem)
{
    if (daRemessa_)
        mensagens_.push_back(mensagem);
    else
        ui::MessageDlg(mensagem, ui::mtInformation, ui::mbOK);
}

namespace {

// Why a folder could not be created, in the user's words.
std::string MotivoDaCriacao(const std::error_code& erro)
{
    if (erro == std::errc::permission_denied || erro == std::errc::operation_not_permitted)
        return "sem permissão para criá-la";
    if (erro == std::errc::read_only_file_system) return "o disco é somente leitura";
    if (erro == std::errc::not_a_directory || erro == std::errc::file_exists)
        return "um arquivo ocupa o lugar de uma das pastas do caminho";
    return erro.message();
}

}  // namespace

std::string ProblemaDaPastaExportacao(const std::string& pasta, bool cria)
{
    if (text::Trim(pasta).empty())
        return "OPERAÇÃO NÃO PERMITIDA! É necessário configurar o \"Caminho Arquivo Exportação\" nos Parâmetros Venda "
               "aba \"Roteirização\". Por favor verifique.";
    std::error_code erro;
    const bool existe = std::filesystem::exists(std::filesystem::status(pasta, erro));
    std::string problema;
    if (!existe && !cria)
        problema = "não existe";
    else if (!existe && !std::filesystem::create_directories(pasta, erro) && erro)
        problema = "não existe e não pôde ser criada (" + MotivoDaCriacao(erro) + ")";
    else if (!std::filesystem::is_directory(pasta, erro))
        problema = "é um arquivo, não uma pasta";
    else if (::access(pasta.c_str(), W_OK | X_OK) != 0)
        problema = "não permite gravar arquivos para este usuário";
    else
        return {};
    return "OPERAÇÃO NÃO PERMITIDA! A pasta \"" + pasta +
           "\", o \"Caminho Arquivo Exportação\" da empresa nos Parâmetros Venda aba \"Roteirização\", " + problema +
           ". Por favor verifique.";
}

}  // namespace vorda::roteirizacao
