#pragma once
#include <string>

#include "platform/db/Variant.h"
#include "platform/ui/Dialogs.h"

namespace vorda::parametros_venda {

class TF_ParametrosVendaDetalhe;

// A flag that the parameter editor sets on host rows that every company shares (the products
// whose quantity is the invoice's volume, the order categories that consume the stock quota,
// the customers taking part in Safe Trace, the entities never consulted at SEFAZ): the editor
// lists the flagged rows, adds one through a search and removes the current one, each change
// written at once in a transaction of its own, whatever becomes of the row's edit. The variants
// differ in data only: each is one row, written with designated initialisers.
struct MarcaGlobal {
    std::string lista = {};  // the editor's query of the flagged rows, read again after a change
    // UPDATE tabela SET marca = 1 | 0 WHERE chave = the code
    std::string tabela = {};
    std::string marca = {};
    std::string chave = {};
    std::string chaveDaLista = {};  // the list's column that holds the code
    // The add search over the rows not flagged yet.
    std::string pesquisa = {};
    int colunaResultado = 1;
    int colunaBusca = 1;
    int operador = 1;
    // Removing asks this first.
    std::string pergunta = "Deseja excluir registro?";
    ui::MsgDlgType icone = ui::mtWarning;
    // The list is read again even when the search was left without a choice.
    bool reabreSemEscolha = false;
};

// Sets or clears the flag of one row. Without the update right nothing is written; a failure
// rolls the change back and propagates.
void GravaMarca(TF_ParametrosVendaDetalhe& editor, const MarcaGlobal& marca, const db::Variant& codigo, bool ligada);
// The row chosen in the add search gets the flag.
void MarcaPelaPesquisa(TF_ParametrosVendaDetalhe& editor, const MarcaGlobal& marca);
// The list's current row loses the flag once the user confirms.
void DesmarcaAtual(TF_ParametrosVendaDetalhe& editor, const MarcaGlobal& marca);

}  // namespace vorda::parametros_venda
