#pragma once
// The save of a company row: the rules that MainTableBeforePost of the list form runs, in order,
// as one table of named steps, and the conventions they share.
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/Variant.h"

namespace vorda::db {
class DataSet;
class Database;
class Query;
}  // namespace vorda::db

namespace vorda::parametros_venda {

class TF_ParametrosVenda;
class TF_ParametrosVendaDetalhe;

// One save of a company row: the list form, the row being posted and the editor that edits it.
// The row's columns read by the conventions of the rules: a switch or a number reads Null as 0,
// a text reads Null as the empty text.
struct Gravacao {
    TF_ParametrosVenda& lista;
    db::DataSet& linha;
    TF_ParametrosVendaDetalhe& editor;

    db::Variant Valor(std::string_view coluna) const;
    bool Nulo(std::string_view coluna) const;
    double Numero(std::string_view coluna) const;
    std::string Texto(std::string_view coluna) const;
    // The value the column had when the edit began.
    db::Variant ValorAnterior(std::string_view coluna) const;
    void Define(std::string_view coluna, const db::Variant& valor);
    void Limpa(std::initializer_list<std::string_view> colunas);
    bool Inserindo() const;
    double Empresa() const;
    std::string EmpresaTexto() const;
    // The connection of the save's transaction: every statement of the rules runs in it.
    db::Database& Banco() const;
    // The text of one of the editor's edits (a name the editor lacks is a fault of the rule).
    std::string TextoDoControle(std::string_view controle) const;
    bool TemFoco(std::string_view controle) const;

    // The kinds of shared job (their letters) whose hour the person confirmed moving before any
    // step wrote: their steps do not ask again.
    std::string horariosConfirmados;
};

// Where a refusal takes the user: the editor's pages to bring forward (outermost first), the
// control to focus and, in a vertical grid, the row to focus. A control selects the pages it lies on before it takes
// the focus; a name the editor lacks is a fault of the rule that names it.
struct Foco {
    Foco() = default;
    Foco(std::vector<std::string> paginas_, std::string controle_ = {}, std::string linha_ = {})
        : paginas(std::move(paginas_)), controle(std::move(controle_)), linha(std::move(linha_))
    {}
    std::vector<std::string> paginas;
    std::string controle;
    std::string linha;  // a vertical grid's row made the focused one
};

void Focaliza(Gravacao& g, const Foco& foco);
void Focaliza(TF_ParametrosVendaDetalhe& editor, const Foco& foco);
// A refusal: the message box, the focus, then the silent abort. The row stays in edit with what
// the earlier steps gave it.
[[noreturn]] void RecusaComErro(Gravacao& g, const std::string& mensagem, const Foco& foco = {});
[[noreturn]] void RecusaComAviso(Gravacao& g, const std::string& mensagem, const Foco& foco = {});
// A refusal whose message a routine has already shown.
[[noreturn]] void RecusaSemMensagem(Gravacao& g, const Foco& foco = {});

// A statement of a step on the save's connection, its lines as given; freed when the step ends
// (also on a refusal or a failure).
class Comando {
public:
    Comando(Gravacao& g, std::initializer_list<std::string_view> linhas);
    ~Comando();
    Comando(const Comando&) = delete;
    Comando& operator=(const Comando&) = delete;
    Comando& Numero(std::string_view parametro, double valor);
    Comando& Texto(std::string_view parametro, std::string_view valor);
    Comando& Valor(std::string_view parametro, const db::Variant& valor);
    // Opens the statement: whether it gives a row.
    bool TemLinha();
    db::Variant Coluna(std::string_view nome) const;
    void Executa();
    db::Query& Consulta() { return *consulta_; }

private:
    std::unique_ptr<db::Query> consulta_;
};

struct PassoAntesDeGravar {
    const char* passo;  // its place in the order: "1" ... "68"; a letter marks a rule added between
    const char* nome;
    void (*executa)(Gravacao& g);
};

// The three blocks of the save, each in its order: the general rules (1 to 45), the host's timed
// jobs (46 to 53) and the last rules (54 to 68).
const std::vector<PassoAntesDeGravar>& PassosGerais();
const std::vector<PassoAntesDeGravar>& PassosDosJobs();
const std::vector<PassoAntesDeGravar>& PassosFinais();

// The expense type of a code, as the toll, unloading and delivery-fee expenses accept it: only a
// credit type, whose sequence and description are given.
enum class Despesa { Credito, Inexistente, Debito };
Despesa TipoDeDespesa(Gravacao& g, const db::Variant& codigo, db::Variant& sequencial, db::Variant& descricao);

// The largest number of the host's jobs plus one (1 without jobs).
double ProximoNumeroDeJob(Gravacao& g);
// The next day's run at the hour and the daily interval of a job at that hour, as the host's job
// procedures take them: the interval's number is written with "." whatever the local format.
double ProximaExecucao(double hora);
std::string IntervaloDoJob(double hora);

}  // namespace vorda::parametros_venda
