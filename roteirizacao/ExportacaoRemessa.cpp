#include "roteirizacao/ExportacaoRemessa.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <random>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/Rotinas.h"
#include "frame_roteirizacao/RotinasHost.h"
#include "platform/base/Abort.h"
#include "platform/db/WorkProgress.h"
#include "platform/text/DateTime.h"
#include "platform/text/Strings.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Dialogs.h"
#include "roteirizacao/ConsultasRemessa.h"

namespace vorda::roteirizacao {
namespace {

std::string Aparado(std::string_view texto)
{
    return std::string(text::Trim(texto));
}

}  // namespace

std::string CompletarCampo(std::string_view texto, char modo, int largura, bool cortar)
{
    const std::size_t largo = largura > 0 ? static_cast<std::size_t>(largura) : 0;
    std::string campo = Aparado(texto);
    if (modo == 'A') campo = text::PadRight(campo, largo, U' ');
    if (modo == 'N') campo = text::PadLeft(campo, largo, U'0');
    if (cortar) campo = std::string(text::Left(campo, largo));
    return campo;
}

text::Field CampoA(std::string nome, std::size_t largura, Conversao converte)
{
    return {std::move(nome), largura, U' ', text::Align::Left, std::move(converte), {}, true};
}

text::Field CampoN(std::string nome, std::size_t largura, Conversao converte)
{
    return {std::move(nome), largura, U'0', text::Align::Right, std::move(converte), {}, true};
}

text::Field BrancosA(std::size_t largura)
{
    text::Field campo = CampoA({}, largura);
    campo.literal = std::string(largura, ' ');
    return campo;
}

text::Field ZerosN(std::size_t largura)
{
    text::Field campo = CampoN({}, largura);
    campo.literal = std::string(largura, ' ');
    return campo;
}

text::Field Coluna(std::string nome, Conversao converte)
{
    return {std::move(nome), 0, U' ', text::Align::Left, std::move(converte), {}, false};
}

text::Field Literal(std::string texto)
{
    const std::size_t largura = text::Length(texto);
    return {{}, largura, U' ', text::Align::Left, {}, std::move(texto), false};
}

std::string SemAcentosNemSimbolos(std::string_view texto)
{
    return frame_roteirizacao::RemoverAcentos(texto, true);
}

std::string DataDoArquivo()
{
    return frame_roteirizacao::TrocarCaractere(text::FormatDateTime("dd/mm/yyyy", frame_roteirizacao::DataServidor()),
                                               U'/', U'-');
}

std::vector<const db::Field*> CamposDoLayout(const text::RecordLayout& layout, const db::DataSet& dados)
{
    std::vector<const db::Field*> campos;
    for (const text::Field& campo : layout.Fields())
        campos.push_back(campo.IsFiller() ? nullptr : &dados.FieldByName(campo.name));
    return campos;
}

void AcrescentaRegistro(std::string& linha, const text::RecordLayout& layout,
                        const std::vector<const db::Field*>& campos)
{
    std::string valor;
    layout.AppendFixed(linha, [&](std::size_t i) -> std::string_view {
        valor = campos[i]->AsString();
        return valor;
    });
}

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

// Gives a whole file of a send its name: a new name is never taken from a file that got it
// meanwhile (the first free one after it is taken then).
void DaNome(const std::filesystem::path& oculto, const std::filesystem::path& nome, bool substitui)
{
    if (substitui) {
        std::filesystem::rename(oculto, nome);
        return;
    }
    std::filesystem::path destino = nome;
    while (!text::RenameNoReplace(oculto, destino))
        destino = text::FirstFreeName(nome.parent_path(), nome.stem().string(), nome.extension().string());
}

// Whether the marks that a send's list names were committed.
bool MarcaGravada(const std::string& marca)
{
    return !frame_roteirizacao::Busca("VORDA_VEN.PEDIDO_INTEGRACAO", "SEQUENCIAL_PEDIDO", "NOME_ARQUIVO", "",
                                      db::Variant::String(marca))
                .IsNull();
}

// What a killed send's list says: a send whose marks were committed gets the names it had not
// given yet, in the list's order; any other keeps nothing (its hidden files go with it).
void TerminaRemessa(const std::filesystem::path& pasta, const std::string& lista)
{
    text::Strings linhas;
    linhas.SetText(lista);
    if (linhas.Count() == 0 || !linhas[0].starts_with("M\t") || !MarcaGravada(linhas[0].substr(2))) return;
    for (std::size_t i = 1; i < linhas.Count(); ++i) {
        std::vector<std::string> campos;
        for (std::size_t de = 0;;) {
            const std::size_t ate = linhas[i].find('\t', de);
            campos.push_back(linhas[i].substr(de, ate == std::string::npos ? std::string::npos : ate - de));
            if (ate == std::string::npos) break;
            de = ate + 1;
        }
        if (campos.size() != 4 || campos[0] != "A") continue;
        std::error_code erro;
        if (std::filesystem::exists(pasta / campos[1], erro))
            DaNome(pasta / campos[1], pasta / campos[2], campos[3] == "1");
    }
}

// What one send left in the folder, decided by its list at this moment: a list that no one holds
// is a killed send's, finished (above) and removed with its hidden files; a list someone holds is
// a living send's, left alone. Without a list, the hidden files are a send's that was killed after
// it was done with them, and are removed unless someone holds them; the hidden name its list is
// made under stays, as a sweep cannot tell it from a list being made this very moment (it is
// empty, and left only by a kill in the microseconds before the list has its name).
void ArrumaRemessa(const std::filesystem::path& pasta, const std::string& id,
                   const std::vector<std::filesystem::path>& ocultos)
{
    std::error_code erro;
    const std::filesystem::path caminho = Lista(pasta, id);
    if (text::FileLock lista = text::FileLock::TryLock(caminho); lista.Held()) {
        TerminaRemessa(pasta, lista.Read());
        for (const auto& oculto : ocultos) std::filesystem::remove(oculto, erro);
        lista.RemoveAndRelease();
        return;
    }
    if (std::filesystem::exists(std::filesystem::symlink_status(caminho, erro))) return;
    for (const auto& oculto : ocultos)
        if (oculto.filename() != OcultoDe(caminho, id).filename())
            if (text::FileLock abandonado = text::FileLock::TryLock(oculto); abandonado.Held())
                abandonado.RemoveAndRelease();
}

}  // namespace

void ArquivosDaRemessa::Arruma(const std::filesystem::path& pasta)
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
    for (const auto& [id, ocultos] : remessas) ArrumaRemessa(pasta, id, ocultos);
}

ArquivosDaRemessa::~ArquivosDaRemessa()
{
    if (!confirmada_) Descarta();
}

void ArquivosDaRemessa::Descarta()
{
    for (const auto& arquivo : arquivos_) {
        std::error_code erro;
        std::filesystem::remove(arquivo.oculto, erro);
    }
    arquivos_.clear();
    lista_.RemoveAndRelease();
}

void ArquivosDaRemessa::Varre(const std::filesystem::path& pasta)
{
    if (varrida_) return;
    varrida_ = true;
    Arruma(pasta);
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
    arquivos_.push_back({oculto, nome, false, false});
    return text::RecordFile(text::TextFileWriter::CreateNew(oculto), nome);
}

std::filesystem::path ArquivosDaRemessa::Reserva(const std::filesystem::path& arquivo)
{
    if (!daRemessa_) return arquivo;
    Abre(arquivo.parent_path());
    std::filesystem::path oculto = Oculto(arquivo);
    arquivos_.push_back({oculto, arquivo, true, false});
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

void ArquivosDaRemessa::Confirma()
{
    confirmada_ = true;
    for (const auto& arquivo : arquivos_)
        if (arquivo.inteiro) DaNome(arquivo.oculto, arquivo.nome, arquivo.substitui);
    lista_.RemoveAndRelease();
    for (const auto& mensagem : mensagens_) ui::MessageDlg(mensagem, ui::mtInformation, ui::mbOK);
}

void ArquivosDaRemessa::Sucesso(const std::string& mensagem)
{
    if (daRemessa_)
        mensagens_.push_back(mensagem);
    else
        ui::MessageDlg(mensagem, ui::mtInformation, ui::mbOK);
}

void ContextoDaRemessa::Legenda(const std::string& texto)
{
    if (exibicao_) exibicao_->Legenda(texto);
}

void ContextoDaRemessa::Maximo(int maximo)
{
    maximo_ = maximo;
    centesimoMostrado_ = -1;
    if (!exibicao_) return;
    // A new measure: the bar starts again from its beginning.
    exibicao_->Posicao(0);
    exibicao_->Maximo(maximo);
}

bool ContextoDaRemessa::NovoCentesimo(int posicao)
{
    const int centesimo = maximo_ > 0 ? static_cast<int>(static_cast<std::int64_t>(posicao) * 100 / maximo_) : 0;
    if (centesimo == centesimoMostrado_) return false;
    centesimoMostrado_ = centesimo;
    return true;
}

void ContextoDaRemessa::Posicao(int posicao)
{
    if (!exibicao_) return;
    exibicao_->Posicao(posicao);
    if (NovoCentesimo(posicao)) frame_roteirizacao::Application().ProcessMessages();
}

void ContextoDaRemessa::OcultaPainel()
{
    if (exibicao_) exibicao_->OcultaPainel();
}

void ContextoDaRemessa::Etapa(const std::string& legenda, int passos)
{
    if (!exibicao_) return;
    exibicao_->Mostra(legenda);
    Maximo(passos);
    exibicao_->Repinta();
}

void ContextoDaRemessa::Avanca(int feitos)
{
    if (!exibicao_) return;
    exibicao_->Posicao(feitos);
    if (NovoCentesimo(feitos)) exibicao_->Repinta();
}

namespace {

// The bar of a step that waits on statements: its length in steps, and how far their work has
// gone of the work that the step took its last time (one step short of the end until it ends).
// The first time there is no measure: the bar approaches the end, half way after
// kTrabalhoSemMedida units of work (about a search of two thousand orders).
constexpr int kPassosDaEspera = 100;
constexpr std::size_t kTrabalhoSemMedida = 250;
// A step of the bar that waits long (the work goes past its measure): the window is repainted
// every so many units all the same.
constexpr std::size_t kTrabalhoPorRepintura = 256;

int PassoDaEspera(std::size_t feito, std::size_t medida)
{
    if (medida > 0)
        return static_cast<int>(std::min<std::size_t>(kPassosDaEspera - 1, feito * kPassosDaEspera / medida));
    return static_cast<int>(feito * kPassosDaEspera / (feito + kTrabalhoSemMedida));
}

}  // namespace

void ContextoDaRemessa::Aguarda(const std::string& legenda, const std::string& chave,
                                const std::function<void()>& instrucoes)
{
    if (!exibicao_) return instrucoes();
    Etapa(legenda, kPassosDaEspera);
    std::size_t& medida = exibicao_->TrabalhoAnterior(chave);
    int passo = 0;
    std::size_t semRepintura = 0;
    db::WorkProgress trabalho(frame_roteirizacao::BancoDaBiblioteca(), [&, feito = std::size_t{0}]() mutable {
        // Inside the statement: the bar and the paint only, never the user's input.
        if (const int novo = PassoDaEspera(++feito, medida); novo != passo) {
            passo = novo;
            exibicao_->Posicao(passo);
        } else if (++semRepintura < kTrabalhoPorRepintura) {
            return;
        }
        semRepintura = 0;
        exibicao_->Repinta();
    });
    try {
        instrucoes();
    } catch (...) {
        trabalho.Rethrow();
        throw;
    }
    medida = trabalho.Units();
    exibicao_->Posicao(kPassosDaEspera);
    exibicao_->Repinta();
}

void ExecutaGeracao(std::string_view oQue, const std::function<void()>& trabalho)
{
    try {
        trabalho();
    } catch (const app::EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        ui::MessageDlg("Não foi possível gerar o arquivo de remessa para " + std::string(oQue) + "! \r" +
                           "Ocorreu o seguinte erro: " + erro.what(),
                       ui::mtError, ui::mbOK);
        app::Abort();
    }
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

void AbreConsulta(ContextoDaRemessa& contexto, db::Query& consulta, int empresa, bool ligaEmpresa)
{
    consulta.Close();
    if (ligaEmpresa) consulta.ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
    // A large send's rows are written as they are read, never held all at once.
    consulta.UniDirectional = true;
    // The statement of a large send takes a while before its first row: the panel says what
    // the wait is for, and its bar moves with the statement's work.
    contexto.Aguarda("Lendo os registros da remessa...", "abre " + consulta.SQL.Text(), [&] { consulta.Open(); });
}

int RegistrosDaConsulta(ContextoDaRemessa& contexto, db::Query& consulta)
{
    db::Query contagem(consulta.GetDatabase());
    contagem.SQL.SetText(consultas::Contagem(consulta.SQL.Text()));
    contagem.Params.AssignValues(consulta.Params);
    contexto.Aguarda("Contando os registros da remessa...", "conta " + consulta.SQL.Text(), [&] { contagem.Open(); });
    return contagem.Fields(0).AsInteger();
}

text::RecordFile CriaArquivo(ContextoDaRemessa& contexto, const std::string& pasta, std::string_view tipo)
{
    std::filesystem::create_directories(pasta);
    return contexto.Arquivos().Arquivo(pasta, std::string(tipo) + "-" + DataDoArquivo(), ".txt");
}

void IniciaProgresso(ContextoDaRemessa& contexto, int registros, const std::filesystem::path& arquivo)
{
    contexto.Legenda("...");
    contexto.Maximo(registros);
    contexto.Legenda("Gerando arquivo " + arquivo.string() + "...");
    frame_roteirizacao::Application().ProcessMessages();
}

FechaAoSair::FechaAoSair(std::initializer_list<db::Query*> consultas)
{
    for (db::Query* consulta : consultas) consultas_.push_back({consulta, consulta->UniDirectional});
}

FechaAoSair::~FechaAoSair()
{
    for (const auto& [consulta, unidirecional] : consultas_) {
        try {
            consulta->Close();
        } catch (const std::exception&) {
            // A query that cannot close has nothing left to give; the writer's own outcome stands.
        }
        consulta->UniDirectional = unidirecional;
    }
}

std::string EscreveArquivoDeRegistros(ContextoDaRemessa& contexto, const std::string& pasta, int empresa,
                                      db::Query& consulta, const ArquivoDeRegistros& arquivo)
{
    FechaAoSair fecha{&consulta};
    AbreConsulta(contexto, consulta, empresa, arquivo.ligaEmpresa);
    text::RecordFile saida = CriaArquivo(contexto, pasta, arquivo.tipo);
    const std::vector<const db::Field*> campos = CamposDoLayout(arquivo.layout, consulta);
    IniciaProgresso(contexto, RegistrosDaConsulta(contexto, consulta), saida.Path());
    std::string valor;
    const auto valores = [&](std::size_t i) -> std::string_view {
        valor = campos[i]->AsString();
        return valor;
    };
    int escritos = 0;
    for (consulta.First(); !consulta.Eof(); consulta.Next()) {
        contexto.Posicao(escritos++);
        if (arquivo.delimitado) {
            arquivo.layout.AppendDelimited(saida.Line(), kSeparador, kSubstitutoDoSeparador, valores);
            if (arquivo.separadorNoFim) saida.Append(std::string_view(&kSeparador, 1));
        } else {
            arquivo.layout.AppendFixed(saida.Line(), valores);
        }
        saida.EndLine();
    }
    saida.Commit();
    contexto.Arquivos().Escrito(saida.Path());
    return saida.Path().string();
}

ItensDosPedidos::ItensDosPedidos(ContextoDaRemessa& contexto, db::Query& itens, int empresa) : itens_(itens)
{
    AbreConsulta(contexto, itens_, empresa, true);
    pedido_ = &itens_.FieldByName("SEQUENCIAL_PEDIDO");
}

void ItensDosPedidos::Percorre(std::int64_t pedido, const std::function<void()>& visita)
{
    for (; !itens_.Eof() && pedido_->AsLargeInt() == pedido; itens_.Next()) visita();
}

void ItensDosPedidos::Termina() const
{
    // An order whose items were not where its turn came left them unread.
    if (!itens_.Eof()) throw std::runtime_error("os itens dos pedidos não vieram na ordem dos pedidos");
}

}  // namespace vorda::roteirizacao
