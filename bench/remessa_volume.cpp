// The whole PathFind send of a distributor's volume through the route-planning form, as the user
// makes it with the scripted user ("&Localizar", "Selecionar Todos", "&Gerar", the question and the
// messages answered), against two floors made of the same reads and the same bytes written on the
// raw SQLite API: the pending list's statement, the selection rows, the customer, product, order and
// item statements read whole, every value taken as text, the send's three files written with one
// buffered write and fsync each, and the marks by prepared statements in one transaction. The
// honest floor runs the statements written by hand on SQLite's built-ins (bench/RemessaNativa.h)
// on a copy of the database in a connection without the host's functions, as the sqlite3 shell
// would; the layer's floor runs the form's own statements through the host's functions, so that it
// measures the layer around them. Each side runs on a fresh generated database, the three in
// turns; each turn's CPU time (the process's) gives the ratios, and the medians of the turns'
// ratios are printed with their goals (the send <= 1.5x the honest floor, <= 2x the layer's; the
// search, "&Localizar", <= 1.3x the shell's join read whole), for 10,000 and 100,000 orders (or the
// counts given), then whether the honest ratio at the largest count stays within 1.2x of the ratio
// at the smallest (the send grows linearly). Memory, by the resident set above the form shown
// before the search: "Selecionar Todos" adds at most 15 % to the list's, and the send's peak stays
// within 1.5x of it. Last, "Selecionar Todos" alone on 8,000 and on 64,000 shown rows: its CPU time
// on the larger list should stay within 10x of the smaller one's.

#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/U_Datamodule_Library.h"
#include "host/HostDatabase.h"
#include "host/HostExtension.h"
#include "platform/db/oracle/OracleAdapter.h"
#include "platform/db/oracle/OracleFunctions.h"
#include "platform/ui/ScriptedUser.h"
#include "roteirizacao/ConsultasRemessa.h"
#include "roteirizacao/U_IntegracaoPedidosRoteirizacao.h"
#include "roteirizacao/listas/ListasPedidos.h"

#include <fcntl.h>
#include <malloc.h>
#include <sqlite3.h>
#include <time.h>
#include <unistd.h>

#include "bench/RawSqlite.h"
#include "bench/RemessaNativa.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace vorda;
using namespace bench;
namespace fs = std::filesystem;

constexpr double kHoje = 46371.5;  // 14/12/2026 at noon
constexpr int kTurnos = 3;

double Cpu()
{
    timespec agora{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &agora);
    return static_cast<double>(agora.tv_sec) + static_cast<double>(agora.tv_nsec) * 1e-9;
}

// Company 1 on PathFind writing into `pasta`, 50 representatives, N / 4 customers, 500 products and
// N closed orders of the last month with five items each, every one pending.
void Generate(sqlite3* db, int pedidos, const fs::path& pasta)
{
    const std::string n = std::to_string(pedidos);
    Exec(db, "BEGIN");
    Exec(db, "INSERT INTO \"VORDA_FIS.EMPRESA\" (CODIGO_EMPRESA, RAZAO_SOCIAL, UF) VALUES (1, 'Empresa Um', 'GO')");
    Exec(db,
         "INSERT INTO \"VORDA_VEN.PARAMETROS\" (CODIGO_EMPRESA, LAYOUT_EXPORTACAO_DADOS, ROTEIRIZAR_PEDIDOS, "
         "ROTEIRIZAR_PEDIDOS_FILTRO, CAMINHO_GRAVACAO_ARQUIVO_EXP) VALUES (1, 3, 'F', 'E', '" +
             pasta.string() + "')");
    Exec(db, "INSERT INTO \"VORDA_MAT.ESTADO\" (UF, NOME) VALUES ('GO', 'Goiás')");
    Exec(db, "INSERT INTO \"VORDA_FIN.REGIAO_VENDA\" (SEQUENCIAL_REGIAO_VENDA, NOME) VALUES (1, 'Centro-Oeste')");
    Exec(db,
         "INSERT INTO \"VORDA_VEN.CATEGORIA_PEDIDO\" (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, "
         "CONSULTA_SIT_CLIENTE_SEFAZ) VALUES (1, 'Venda', 0)");
    Exec(db,
         "WITH RECURSIVE K(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM K WHERE I < 50) "
         "INSERT INTO \"VORDA_FIN.REPRESENTANTE\" (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, NOME_FANTASIA) "
         "SELECT I, 'REPRESENTANTE COMERCIAL ' || I, 'REP ' || I FROM K");
    Exec(db, "WITH RECURSIVE K(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM K WHERE I < " +
                 std::to_string(std::max(1, pedidos / 4)) +
                 ") INSERT INTO \"VORDA_FIN.CLIENTE\" (CODIGO_CLIENTE, RAZAO_SOCIAL, NOME_FANTAZIA, ENDERECO, NUMERO, "
                 "CIDADE, BAIRRO, UF, CEP, SEQUENCIAL_REGIAO_VENDA, TIPO_PESSOA) "
                 "SELECT I, 'CLIENTE ' || I || ' LTDA', 'CLIENTE ' || I, 'RUA ' || (I % 300), I % 1000, 'GOIANIA', "
                 "'SETOR ' || (I % 40), 'GO', '74000-' || printf('%03d', I % 1000), 1, 'J' FROM K");
    Exec(db,
         "WITH RECURSIVE K(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM K WHERE I < 500) "
         "INSERT INTO \"VORDA_VEN.PRODUTO\" (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, QUANTIDADE_CAIXA, "
         "PESO_BRUTO, PESO_LIQUIDO, SITUACAO, CODIGO_UNIDADE_MEDIDA) "
         "SELECT I, 'PRD' || I, 'Produto ' || I, 12, 1.1 + I % 7, 1 + I % 7, 0, "
         "CASE WHEN I % 4 = 0 THEN 'KG' ELSE 'UN' END FROM K");
    Exec(db,
         "WITH RECURSIVE K(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM K WHERE I < " + n +
             ") INSERT INTO \"VORDA_VEN.PEDIDO\" (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, "
             "CODIGO_REPRESENTANTE, SEQUENCIAL_CATEGORIA_PEDIDO, SITUACAO, FECHADO, DATA_EMISSAO, DATA_ENTREGA) "
             "SELECT I, 100000 + I, 1, 1 + I % " +
             std::to_string(std::max(1, pedidos / 4)) +
             ", 1 + I % 50, 1, 'F', 1, 46341 + I % 30, 46345 + I % 30 FROM K");
    Exec(db, "WITH RECURSIVE K(J) AS (SELECT 1 UNION ALL SELECT J + 1 FROM K WHERE J < " + std::to_string(pedidos * 5) +
                 ") INSERT INTO \"VORDA_VEN.ITEM_PEDIDO\" (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, "
                 "SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, EXPEDIDO, TIPO_UNIDADE_MEDIDA) "
                 "SELECT J, (J - 1) / 5 + 1, 1 + (J * 7) % 500, 1 + J % 13, 2.5 + J % 17, 0, "
                 "CASE WHEN J % 2 = 0 THEN 'U' ELSE 'K' END FROM K");
    Exec(db, "COMMIT");
    Exec(db, "SELECT \"VORDA.PKG_VORDA.SET_EMPRESA\"(1)");
}

struct Banco {
    explicit Banco(int pedidos, const fs::path& pasta) : db(host::CreateHostDatabase(":memory:"))
    {
        fs::remove_all(pasta);
        fs::create_directories(pasta);
        Generate(db.get(), pedidos, pasta);
    }
    host::Connection db;
};

// A statement of the form as the host runs it.
std::string Traduzida(const std::string& oracleSql)
{
    return db::TranslateOracle(oracleSql).statements.at(0);
}

struct Statement {
    Statement(sqlite3* db, const std::string& sql)
    {
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    void Bind(const char* name, double value) const
    {
        if (const int i = sqlite3_bind_parameter_index(stmt, name); i > 0) sqlite3_bind_double(stmt, i, value);
    }
    // Every row read, every column's text taken, as a dataset reads it; the values of the column
    // named `keep` are handed back.
    std::vector<double> ReadAll(std::string_view keep = {})
    {
        int kept_column = -1;
        for (int c = 0; c < sqlite3_column_count(stmt); ++c)
            if (keep == sqlite3_column_name(stmt, c)) kept_column = c;
        if (!keep.empty() && kept_column < 0) throw std::runtime_error("no column " + std::string(keep));
        std::vector<double> kept;
        bytes = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                sqlite3_column_text(stmt, c);
                bytes += static_cast<std::size_t>(sqlite3_column_bytes(stmt, c));
            }
            if (kept_column >= 0) kept.push_back(sqlite3_column_double(stmt, kept_column));
        }
        sqlite3_reset(stmt);
        return kept;
    }
    void Run()
    {
        if (sqlite3_step(stmt) != SQLITE_DONE) throw std::runtime_error("raw statement failed");
        sqlite3_reset(stmt);
    }
    sqlite3_stmt* stmt = nullptr;
    std::size_t bytes = 0;  // of the last read, so that no read is left out
};

// ---- The send through the form

// The resident set now, in bytes, after the allocator has handed back what it holds unused; and
// the peak since the last reset.
std::size_t Residente(const char* campo = "VmRSS:")
{
    if (std::string_view(campo) == "VmRSS:") malloc_trim(0);
    std::ifstream status("/proc/self/status");
    for (std::string linha; std::getline(status, linha);)
        if (linha.rfind(campo, 0) == 0) return std::stoul(linha.substr(std::strlen(campo))) * 1024;
    throw std::runtime_error(std::string("no ") + campo + " in /proc/self/status");
}

void ZeraPico()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

struct Envio {
    double cpu = 0;       // the whole send, from "&Localizar" to the last message
    double buscaCpu = 0;  // "&Localizar" alone
    std::size_t antes = 0, aposBusca = 0, aposSelecao = 0, pico = 0;  // resident set
    std::map<std::string, std::string> arquivos;                      // name, bytes
    int marcas = 0;
};

std::map<std::string, std::string> Arquivos(const fs::path& pasta)
{
    std::map<std::string, std::string> arquivos;
    for (const auto& e : fs::directory_iterator(pasta)) {
        std::ifstream entrada(e.path(), std::ios::binary);
        arquivos[e.path().filename().string()] = {std::istreambuf_iterator<char>(entrada), {}};
    }
    return arquivos;
}

// The form on the database, shown, with the scripted user answering Yes to the question and OK
// to the messages; `passos` runs between the show and the close.
template <class Passos>
void ComOFormulario(sqlite3* db, Passos passos)
{
    frame_roteirizacao::Application().CreateForm(frame_roteirizacao::DataModule_Library);
    frame_roteirizacao::DataModule_Library->Database1->AttachHandle(db);
    ui::ScriptedUser user;
    user.SetBoxRule([](const ui::MessageBoxRequest& caixa) {
        const bool pergunta = std::find(caixa.buttons.begin(), caixa.buttons.end(), ui::mrYes) != caixa.buttons.end();
        return std::optional<ui::ModalResult>(pergunta ? ui::mrYes : ui::mrOk);
    });
    ui::ScopedUser scoped{user};
    {
        ui::Owned<roteirizacao::TF_IntegracaoPedidosRoteirizacao> form(
            ui::Create(&frame_roteirizacao::Application(), &roteirizacao::F_IntegracaoPedidosRoteirizacao));
        form->Show();
        passos(user);
    }
    frame_roteirizacao::Application().FreeInOrder(frame_roteirizacao::DataModule_Library);
}

Envio PeloFormulario(int pedidos, const fs::path& pasta)
{
    Banco banco(pedidos, pasta);
    Envio envio;
    ComOFormulario(banco.db.get(), [&](ui::ScriptedUser& user) {
        envio.antes = Residente();
        double medindo = 0;  // the CPU time of the memory readings, left out of the send's
        const auto mede = [&medindo](const auto& leitura) {
            const double antes = Cpu();
            leitura();
            medindo += Cpu() - antes;
        };
        const double inicio = Cpu();
        user.Click("B_Localizar");
        user.RunPending();
        envio.buscaCpu = Cpu() - inicio;
        mede([&] { envio.aposBusca = Residente(); });
        user.Click("b_SelecionarTodos");
        user.RunPending();
        mede([&] {
            envio.aposSelecao = Residente();
            ZeraPico();
        });
        user.Click("B_Gerar");
        user.RunPending();
        envio.cpu = Cpu() - inicio - medindo;
        envio.pico = Residente("VmHWM:");
    });
    envio.arquivos = Arquivos(pasta);
    Statement marcas(banco.db.get(), "SELECT COUNT(*) MARCAS FROM \"VORDA_VEN.PEDIDO_INTEGRACAO\"");
    envio.marcas = static_cast<int>(marcas.ReadAll("MARCAS").front());
    return envio;
}

// ---- The floors

void Escreve(const fs::path& arquivo, const std::string& bytes)
{
    const int fd = ::open(arquivo.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0)
        throw std::runtime_error("cannot write " + arquivo.string());
    ::close(fd);
}

// The statements a floor reads: the pending list and the four remittance queries.
struct Instrucoes {
    std::string lista, cliente, produto, pedido, itens;
};

Instrucoes DoFormulario()
{
    return {Traduzida(roteirizacao::InstrucaoListaPedidos(roteirizacao::ListaPedidos::Pendentes)),
            Traduzida(roteirizacao::consultas::RemessaCliente()), Traduzida(roteirizacao::consultas::RemessaProduto()),
            Traduzida(roteirizacao::consultas::RemessaPedido()),
            Traduzida(roteirizacao::consultas::RemessaItensPedido())};
}

Instrucoes Nativas()
{
    using namespace remessa_nativa;
    return {kListaPendentes, kRemessaCliente, kRemessaProduto, kRemessaPedido, kRemessaItensPedido};
}

struct FechaConexao {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Conexao = std::unique_ptr<sqlite3, FechaConexao>;

// The generated database in a connection of its own without the host's functions, as the shell
// opens it; the selection is a temporary table there, as a shell's user would keep it.
Conexao CopiaSemFuncoes(sqlite3* origem)
{
    // The host's extension sets up every connection the process opens: not this one.
    sqlite3_reset_auto_extension();
    sqlite3* aberta = nullptr;
    const int aberto = sqlite3_open(":memory:", &aberta);
    Conexao copia(aberta);
    host::RegisterHostExtension();
    if (aberto != SQLITE_OK) throw std::runtime_error("cannot open the raw copy");
    sqlite3_backup* backup = sqlite3_backup_init(copia.get(), "main", origem, "main");
    if (!backup || sqlite3_backup_step(backup, -1) != SQLITE_DONE || sqlite3_backup_finish(backup) != SQLITE_OK)
        throw std::runtime_error(std::string("cannot copy the database: ") + sqlite3_errmsg(copia.get()));
    Exec(copia.get(), "CREATE TEMP TABLE \"VORDA.CLAUSULA_IN\" (CHAVE INTEGER, NUMERO NUMBER)");
    return copia;
}

struct Chao {
    double cpu = 0;       // the whole floor
    double buscaCpu = 0;  // the list read alone
};

Chao PeloChao(int pedidos, const fs::path& pasta, const std::map<std::string, std::string>& arquivos,
              const Instrucoes& instrucoes, bool semFuncoes)
{
    Banco banco(pedidos, pasta);
    Conexao copia = semFuncoes ? CopiaSemFuncoes(banco.db.get()) : Conexao();
    sqlite3* db = semFuncoes ? copia.get() : banco.db.get();
    Chao chao;
    const double inicio = Cpu();
    Statement lista(db, instrucoes.lista);
    lista.Bind(":CODIGO_EMPRESA", 1);
    lista.Bind(":DATA_INICIAL", 46341);
    lista.Bind(":DATA_FINAL", 46371);
    lista.Bind(":ID_JANELA_ENTREGA", 0);
    const std::vector<double> numeros = lista.ReadAll("SEQUENCIAL_PEDIDO");
    chao.buscaCpu = Cpu() - inicio;
    if (static_cast<int>(numeros.size()) != pedidos) throw std::runtime_error("the raw list missed orders");
    Exec(db, "BEGIN IMMEDIATE");
    Statement limpa(db, "DELETE FROM \"VORDA.CLAUSULA_IN\" WHERE CHAVE = 1");
    limpa.Run();
    Statement selecao(db, "INSERT INTO \"VORDA.CLAUSULA_IN\" (CHAVE, NUMERO) VALUES (1, :NUMERO)");
    for (const double numero : numeros) {
        selecao.Bind(":NUMERO", numero);
        selecao.Run();
    }
    Exec(db, "COMMIT");
    for (const std::string* sql : {&instrucoes.cliente, &instrucoes.produto, &instrucoes.pedido, &instrucoes.itens}) {
        Statement consulta(db, *sql);
        consulta.Bind(":CODIGO_EMPRESA", 1);
        consulta.ReadAll();
        // The floor reads what the send reads: the rows of every order selected.
        if (consulta.bytes == 0) throw std::runtime_error("a raw query of the send read nothing");
    }
    for (const auto& [nome, bytes] : arquivos) Escreve(pasta / nome, bytes);
    Exec(db, "BEGIN IMMEDIATE");
    Statement atualiza(db,
                       "UPDATE \"VORDA_VEN.PEDIDO_INTEGRACAO\" SET SITUACAO_PEDIDO = 'F', SITUACAO_INTEGRACAO = 'E', "
                       "NOME_ARQUIVO = 'REMESSA_PEDIDO.txt' WHERE SEQUENCIAL_PEDIDO = :PEDIDO");
    Statement insere(db,
                     "INSERT INTO \"VORDA_VEN.PEDIDO_INTEGRACAO\" (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO, "
                     "SITUACAO_PEDIDO, SITUACAO_INTEGRACAO, NOME_ARQUIVO) VALUES (:ID, :PEDIDO, 'F', 'E', "
                     "'REMESSA_PEDIDO.txt')");
    double id = 1;
    for (const double numero : numeros) {
        atualiza.Bind(":PEDIDO", numero);
        atualiza.Run();
        if (sqlite3_changes(db) == 0) {
            insere.Bind(":ID", id++);
            insere.Bind(":PEDIDO", numero);
            insere.Run();
        }
    }
    Exec(db, "COMMIT");
    chao.cpu = Cpu() - inicio;
    return chao;
}

double Mediana(std::vector<double> valores)
{
    std::sort(valores.begin(), valores.end());
    return valores[valores.size() / 2];
}

const char* Veredito(double valor, double meta)
{
    return valor <= meta ? "met" : "NOT MET";
}

// The honest ratio of the send at `pedidos` orders.
double Razao(int pedidos)
{
    const fs::path pasta = fs::temp_directory_path() / ("vorda-bench-remessa-" + std::to_string(pedidos));
    const Instrucoes doFormulario = DoFormulario(), nativas = Nativas();
    std::vector<double> honestas, daCamada, buscas, selecoes, picos;
    double envioCpu = 0, honestoCpu = 0, camadaCpu = 0, buscaCpu = 0, juncaoCpu = 0;
    double lista = 0, selecao = 0, pico = 0;
    for (int turno = 0; turno < kTurnos; ++turno) {
        const Envio envio = PeloFormulario(pedidos, pasta);
        if (envio.marcas != pedidos || envio.arquivos.size() != 3)
            throw std::runtime_error("the send did not write and mark every order");
        const Chao honesto = PeloChao(pedidos, pasta, envio.arquivos, nativas, true);
        const Chao camada = PeloChao(pedidos, pasta, envio.arquivos, doFormulario, false);
        honestas.push_back(envio.cpu / honesto.cpu);
        daCamada.push_back(envio.cpu / camada.cpu);
        buscas.push_back(envio.buscaCpu / honesto.buscaCpu);
        const double daLista = static_cast<double>(envio.aposBusca - std::min(envio.antes, envio.aposBusca));
        selecoes.push_back(static_cast<double>(envio.aposSelecao - std::min(envio.aposBusca, envio.aposSelecao)) /
                           daLista);
        picos.push_back(static_cast<double>(envio.pico - std::min(envio.antes, envio.pico)) / daLista);
        envioCpu += envio.cpu;
        honestoCpu += honesto.cpu;
        camadaCpu += camada.cpu;
        buscaCpu += envio.buscaCpu;
        juncaoCpu += honesto.buscaCpu;
        lista = daLista;
        selecao = static_cast<double>(envio.aposSelecao) - static_cast<double>(envio.aposBusca);
        pico = static_cast<double>(envio.pico) - static_cast<double>(envio.antes);
    }
    const double n = kTurnos, mb = 1024.0 * 1024.0;
    const double honesta = Mediana(honestas), camada = Mediana(daCamada), busca = Mediana(buscas);
    const double acrescimo = Mediana(selecoes), picoRazao = Mediana(picos);
    std::printf("%7d orders (means of %d turns, ratios the medians of the turns'):\n", pedidos, kTurnos);
    std::printf("  send %.3f s CPU, honest floor %.3f s: %.2fx, goal <= 1.5x %s\n", envioCpu / n, honestoCpu / n,
                honesta, Veredito(honesta, 1.5));
    std::printf("  send %.3f s CPU, the layer's floor (the host's functions) %.3f s: %.2fx, goal <= 2x %s\n",
                envioCpu / n, camadaCpu / n, camada, Veredito(camada, 2));
    std::printf("  search %.3f s CPU, the shell's join read whole %.3f s: %.2fx, goal <= 1.3x %s\n", buscaCpu / n,
                juncaoCpu / n, busca, Veredito(busca, 1.3));
    std::printf(
        "  memory above the form before the search (last turn): list %.1f MB, \"Selecionar Todos\" adds "
        "%.1f MB, the send's peak %.1f MB\n",
        lista / mb, selecao / mb, pico / mb);
    std::printf("  \"Selecionar Todos\" adds %.0f %% to the list's memory, goal <= 15 %% %s\n", acrescimo * 100,
                Veredito(acrescimo, 0.15));
    std::printf("  the send's peak is %.2fx the list's memory, goal <= 1.5x %s\n", picoRazao, Veredito(picoRazao, 1.5));
    std::fflush(stdout);
    fs::remove_all(pasta);
    return honesta;
}

// "Selecionar Todos" alone, after the search, in turns with the other size.
double SelecionaTodos(int pedidos)
{
    const fs::path pasta = fs::temp_directory_path() / ("vorda-bench-selecao-" + std::to_string(pedidos));
    Banco banco(pedidos, pasta);
    double cpu = 0;
    ComOFormulario(banco.db.get(), [&](ui::ScriptedUser& user) {
        user.Click("B_Localizar");
        user.RunPending();
        const double inicio = Cpu();
        user.Click("b_SelecionarTodos");
        user.RunPending();
        cpu = Cpu() - inicio;
    });
    fs::remove_all(pasta);
    return cpu;
}

// "--envio N": one send through the form at N orders and nothing else, for a profiler's run.
int EnvioSo(int pedidos)
{
    const fs::path pasta = fs::temp_directory_path() / ("vorda-bench-envio-" + std::to_string(pedidos));
    const Envio envio = PeloFormulario(pedidos, pasta);
    const double mb = 1024.0 * 1024.0;
    std::printf(
        "%d orders: send %.3f s CPU, search %.3f s; above the form: list %.1f MB, \"Selecionar Todos\" "
        "%.1f MB more, the send's peak %.1f MB\n",
        pedidos, envio.cpu, envio.buscaCpu, static_cast<double>(envio.aposBusca - envio.antes) / mb,
        (static_cast<double>(envio.aposSelecao) - static_cast<double>(envio.aposBusca)) / mb,
        (static_cast<double>(envio.pico) - static_cast<double>(envio.antes)) / mb);
    fs::remove_all(pasta);
    return envio.marcas == pedidos ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string_view(argv[1]) == "--envio") {
        db::SetServerClock([] { return kHoje; });
        return EnvioSo(std::atoi(argv[2]));
    }
    std::vector<int> contagens;
    for (int i = 1; i < argc; ++i) contagens.push_back(std::atoi(argv[i]));
    if (contagens.empty()) contagens = {10000, 100000};
    db::SetServerClock([] { return kHoje; });
    std::vector<double> razoes;
    for (const int pedidos : contagens) razoes.push_back(Razao(pedidos));
    if (razoes.size() > 1) {
        const double crescimento = razoes.back() / razoes.front();
        std::printf("honest ratio at %d orders over the ratio at %d: %.2fx: goal <= 1.2x %s\n", contagens.back(),
                    contagens.front(), crescimento, Veredito(crescimento, 1.2));
    }
    std::vector<double> pequenas, grandes;
    for (int turno = 0; turno < kTurnos; ++turno) {
        pequenas.push_back(SelecionaTodos(8000));
        grandes.push_back(SelecionaTodos(64000));
    }
    const double selecao = Mediana(grandes) / Mediana(pequenas);
    std::printf("\"Selecionar Todos\": %.3f s CPU on 8,000 shown rows, %.3f s on 64,000: %.2fx: goal <= 10x %s\n",
                Mediana(pequenas), Mediana(grandes), selecao, selecao <= 10 ? "met" : "NOT MET");
    db::SetServerClock({});
    return 0;
}
