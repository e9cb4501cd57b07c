#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Dialogs.h"
#include "platform/ui/Types.h"

namespace vorda::ui {
class Publisher;
}
namespace vorda::frame_parametros {
class TCF_DetailGridXE;
}

// The look-up field family of the parameter editor: a data-aware code edit bound to a code column
// of the row, a search button beside it and a description column that a label shows. Each member
// is one row of a table; the family publishes, for every row, the edit's exit and key handlers
// and the button's click handler under the names the form resource binds ("DBEdit5Exit",
// "DBEdit5KeyDown", "SpeedButton1Click").
namespace vorda::parametros_venda {

// How leaving the edit validates the code (the letters are the variants' old one-letter names,
// which the field comments below still use).
enum class SaidaPesquisa {
    Descricao,      // D, description only: fetched, Null when no row matches
    Existente,      // E, must exist: an unknown code is refused with the message and keeps the user in the edit
    EntidadeAtiva,  // A, entity active: as D, then the entity of the row found must be active
    Propria,        // Q, own statement: the member's own routine (propria) decides
    Rotulo,         // L, label look-up: as E, but the description goes into a plain label (rotulo), not a column
};

// Where the description comes from: the first row of tabela whose chave is the code.
struct BuscaDescricao {
    std::string tabela;
    std::string descricao;
    std::string chave;
    std::string condicao;  // empty: none
    // A condition that depends on the session (the current company, ...), built when it is used.
    std::function<std::string(frame_parametros::TCF_DetailGridXE&)> condicaoDaSessao = {};
};

struct CampoPesquisa;
using EditorDePesquisa = frame_parametros::TCF_DetailGridXE;
// The Q variant's routine: returns false to refuse the code (after telling the user).
using ValidacaoPropria = std::function<bool(EditorDePesquisa&, const CampoPesquisa&)>;
// What a member does after its description was written (another column that follows the code).
using PassoSeguinte = std::function<void(EditorDePesquisa&, const CampoPesquisa&)>;

struct CampoPesquisa {
    std::string edicao = {};  // the code edit
    std::string coluna = {};  // the code column of the row
    std::string botao = {};   // the search button
    // The search dialog's statement; one that ends in "=" is completed with the row's company.
    std::string pesquisa = {};
    int colunaResultado = 1;      // result column of the statement, from 1
    int colunaBusca = 1;          // preselected search column, from 1
    int operador = 1;             // preselected operator, from 1 ("Iniciado")
    bool f3Guardado = false;      // F3 clicks the button only while the button is enabled
    bool cliqueGuardado = false;  // the button searches only while it is enabled
    bool focaEdicao = true;       // the button moves the focus to the edit before it searches
    SaidaPesquisa saida = SaidaPesquisa::Descricao;
    BuscaDescricao busca = {};
    std::string colunaDescricao = {};            // empty: the member writes no description
    std::string mensagem = {};                   // E and A: what a refused code tells the user
    ui::MsgDlgType icone = ui::mtWarning;        // E; A always shows an error
    std::string rotulo = {};                     // L: the label that shows the description
    bool limpaCodigo = false;                    // E, L: an empty edit (L: and a refusal) clears the code column too
    bool mantemCodigo = false;                   // E: an unknown code stays in the code column
    bool focaNaRecusa = true;                    // E: a refused code puts the focus back in the edit
    bool nuloMantemDescricao = false;            // D and A: a Null code leaves the description as it is
    std::string colunaEntidade = "id_entidade";  // A: the entity column of the row found
    bool entidadePeloCodigo = false;             // A: the entity is checked for every code but Null and 0, found or not
    // The column of another value of the row found by the same code (an expense's key), for the
    // member's own steps (propria, depois) that write it.
    std::string colunaChave = {};
    ValidacaoPropria propria = {};  // Q
    PassoSeguinte depois = {};
    // A search whose statement depends on the row (built when the button is clicked) and what
    // the button does before it searches.
    std::function<std::string(EditorDePesquisa&)> comando = {};
    std::function<void(EditorDePesquisa&)> antesDaPesquisa = {};
    // What the button does once its search ended, however it ended (a choice validated or
    // refused, the dialog cancelled or failed).
    std::function<void(EditorDePesquisa&)> depoisDaPesquisa = {};
};

// Publishes the three handlers of every member.
void PublicaCamposPesquisa(ui::Publisher& p, const std::vector<CampoPesquisa>& membros);

// The three handlers of one member, as the published ones run them.
void PesquisaKeyDown(EditorDePesquisa& editor, const CampoPesquisa& membro, ui::Word& Key);
void PesquisaClick(EditorDePesquisa& editor, const CampoPesquisa& membro);
void PesquisaExit(EditorDePesquisa& editor, const CampoPesquisa& membro);

// A search statement ending in "=" completed with the company code of the editor's row.
std::string ComandoDePesquisa(EditorDePesquisa& editor, const std::string& pesquisa);

}  // namespace vorda::parametros_venda
