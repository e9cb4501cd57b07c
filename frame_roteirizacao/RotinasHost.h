#pragma once
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/db/PreparedStatements.h"
#include "platform/db/Variant.h"
#include "platform/text/TextHash.h"
#include "platform/ui/Grids.h"

// The small questions that the routing library's forms ask the host's database, and the
// selection table that hands a choice from one step to the next. Each routine runs its own
// temporary query on "Data_Base", in the host's session and transaction: none of them opens a
// transaction or commits.
namespace vorda::db {
class Query;
class Statement;
}  // namespace vorda::db

namespace vorda::frame_roteirizacao {

// The upper-cased name of the company; "<Todas>" for 0 or less (without a query); empty when
// the company does not exist.
std::string NomeEmpresa(double Empresa);
// The session's database account.
std::string UsuarioAtual();
int CodigoUsuario();
// The first column of the first row of Tabela whose CampoChave equals Valor (bound as its text),
// restricted by Condicao when given, as a value of the column's type; Null without a row. The
// four pieces of SQL come from the calling code, never from a user's typing.
db::Variant Busca(std::string_view Tabela, std::string_view Campo, std::string_view CampoChave,
                  std::string_view Condicao, const db::Variant& Valor);
// A column of the installation's configuration row; Null without a row.
db::Variant ConfigValor(std::string_view Coluna);
// The session's current company, as an integer.
db::Variant EmpresaAtual();
// The next value of a sequence; any failure becomes "Sequence NAME não existe!".
double ProximoSequencial(std::string_view Sequencia);
// The server's clock.
double DataServidor();

// Key Chave of VORDA.CLAUSULA_IN emptied / given one more value, in the column that the value's
// exact type picks; a type without a column raises "Tipo de dado inválido!" and writes nothing.
void LimpaClausulaIn(int Chave);
void InsereClausulaIn(int Chave, const db::Variant& Valor);

// The routines above that a long run (a route import) calls once per row, with the same
// statements, each prepared on its first use and run again with new values; the user is read
// once. Like the free routines they run in the host's session and transaction. The statements
// are freed by Libera or with the object, so that none outlives the run.
class RotinasPreparadas {
public:
    RotinasPreparadas();
    ~RotinasPreparadas();
    RotinasPreparadas(const RotinasPreparadas&) = delete;
    RotinasPreparadas& operator=(const RotinasPreparadas&) = delete;

    // The query of a statement (its lines) on "Data_Base", closed, prepared once; its parameters
    // keep the last values until set again. A statement is not asked for again while its rows
    // are still read.
    db::Query& Instrucao(std::initializer_list<std::string_view> linhas);
    db::Query& Instrucao(std::string_view sql) { return Instrucao({sql}); }
    // A plain statement of the adapter's translation of `sql` (one statement, its parameters
    // bound by position), prepared once on "Data_Base": for a row read by its key, which needs
    // no dataset. Reset by its reader once the row is read.
    db::Statement& Comando(std::string_view sql);

    std::string UsuarioAtual();
    double ProximoSequencial(std::string_view Sequencia);
    double DataServidor();
    void LimpaClausulaIn(int Chave);
    void InsereClausulaIn(int Chave, const db::Variant& Valor);

    void Libera();

private:
    // The draw of a sequence: a plain statement, as a draw gives one value; prepared at its first
    // draw.
    db::Statement& Sorteio(std::string_view Sequencia);

    // Keyed by the lines joined; looked up by a view of the reused key buffer, so that asking
    // for a statement again allocates nothing.
    text::TextMap<std::unique_ptr<db::Query>> instrucoes_;
    std::string chave_;
    std::optional<std::string> usuario_;
    db::PreparedStatements sorteios_;  // by sequence
    db::PreparedStatements comandos_;  // by text
};

// Every occurrence of Procura (case-sensitive) replaced, left to right, never rescanning what
// was put in; an empty Procura changes nothing.
// A whole number of the database that the library keeps in 32 bits (a company's code, a layout, an
// API's id), 0 for a null: a value past them is refused with a message for the person that names
// `oQue`, never wrapped.
int Inteiro32(const db::Variant& valor, std::string_view oQue);

std::string SubstituiTexto(std::string_view Texto, std::string_view Procura, std::string_view Substituto);

// The spreadsheet file a grid is exported to, asked of the user in a dialog that opens in
// `pasta` (the folder of the form's company where it has one; the user's home without it); empty
// when the user cancels or does not want an existing file replaced.
std::string EscolheArquivoExcel(const std::string& pasta = {});

// The grid's view written to a spreadsheet file that the user chooses (EscolheArquivoExcel): .xls
// as XLS, .xlsx as XLSX, any other extension refused with "Extensão de arquivo não suportada!".
// The caption row of the visible columns, then every row with all groups expanded (a group row
// as its text), cells in their own types: numbers, dates, texts as they stand.
// The dialog opens in `pasta`, as EscolheArquivoExcel's.
void ExportaGridExcel(ui::GridControl& Grid, const std::string& pasta = {});

// The connection parameters that the host left in its session table for the library (rows named
// "*BDE*" + parameter), as NAME=value lines in their order; the rows are consumed.
std::string LeParametrosSessao();

// The base form shown last, and whether one was created; kept for the base forms.
extern std::string NomeFormularioAtual;
extern bool FormularioCriado;

}  // namespace vorda::frame_roteirizacao
