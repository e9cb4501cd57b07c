#pragma once
#include <functional>
#include <string>

#include "platform/ui/Dialogs.h"

namespace vorda::db {
class Query;
class Variant;
}  // namespace vorda::db

namespace vorda::parametros_venda {

class TF_ParametrosVendaDetalhe;

// A list of database users kept per company beside the parameter row (who may remove orders
// from a load, cancel a load, delete collection comments, ...), written to the database at once
// by its own add and remove buttons, whatever becomes of the row's edit. The variants differ in
// data only: one row of this table each.
struct UsuariosDaEmpresa {
    std::string consulta = {};   // the editor's query of the list
    std::string sequencia = {};  // draws the new row's key; empty: the list has no key of its own
    std::string chave = {};      // the key column
    // The add search: the statement before and after the row's company code (a statement that
    // names no company leaves both empty after it).
    std::string pesquisa = {};
    std::string depoisDaEmpresa = {};
    bool nomeiaEmpresa = true;
    int colunaBusca = 1;
    int operador = 1;
    // Shown when the chosen user is listed already; empty: the search offers only new users.
    std::string repetido = {};
    // A row still being inserted is saved first (the list names only existing rows).
    bool gravaLinhaNova = false;
    // What removing a user asks.
    std::string pergunta = "Deseja excluir registro?";
    ui::MsgDlgType iconeDaPergunta = ui::mtWarning;
    // The column the chosen value goes into (a list of agents keeps the agent's code), and what
    // else the new row takes from it before it is posted.
    std::string coluna = "USUARIO";
    std::function<void(db::Query& lista, const db::Variant& escolhido)> completa = {};
};

// A change of a list written at once, in a transaction of its own unless one is open: a failure
// undoes it whole, shows its cause, keeps the list as the database has it and ends the click.
void GravaListaJa(db::Query& lista, const std::function<void()>& mudanca);

// A new row of the list: its key and the row's company.
void NovoUsuario(TF_ParametrosVendaDetalhe& editor, const UsuariosDaEmpresa& lista);
// The user chosen in the search dialog, written at once in a transaction of its own; a failure
// rolls it back and shows its cause. Without the update right nothing is written.
void AdicionaUsuario(TF_ParametrosVendaDetalhe& editor, const UsuariosDaEmpresa& lista);
// The current user removed after "Deseja excluir registro?", written at once.
void ExcluiUsuario(TF_ParametrosVendaDetalhe& editor, const UsuariosDaEmpresa& lista);

}  // namespace vorda::parametros_venda
