/*
 * Turns a flag column on or off for one row, with the table, columns and search all taken from a
 * MarcaGlobal. The code comes from the search or from the list's current row, GravaMarca writes
 * it, and the list is then closed and reopened to show the result. If the write throws, the list
 * is not reopened.
 */
#include "parametros_venda/paginas/MarcasGlobais.h"

#include <exception>

#include "frame_parametros/C_PesquisaGlobalXE.h"
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "platform/db/Query.h"

namespace vorda::parametros_venda {

namespace {

void Reabre(TF_ParametrosVendaDetalhe& editor, const MarcaGlobal& marca)
{
    auto& lista = editor.Controle<ui::QueryComponent>(marca.lista);
    lista.Close();
    lista.Open();
}

}  // namespace

void GravaMarca(TF_ParametrosVendaDetalhe& editor, const MarcaGlobal& marca, const db::Variant& codigo, bool ligada)
{
    if (editor.NO_Update || codigo.IsNull()) return;
    db::Database& banco = *editor.MainTable->GetDatabase();
    db::Query atualiza(&banco);
    // Table and column names cannot be bound as parameters, so they are joined into the text; the
    // flag and the code are bound.
    atualiza.SQL.Add("UPDATE " + marca.tabela + " SET " + marca.marca + " = :MARCA WHERE " + marca.chave + " = :CHAVE");
    atualiza.ParamByName("MARCA").SetAsInteger(ligada ? 1 : 0);
    atualiza.ParamByName("CHAVE").SetValue(codigo);
    // Inside a transaction that is already open, the update joins it, and commit or rollback stays
    // with whoever started it.
    const bool propria = !banco.InTransaction();
    try {
        if (propria) banco.StartTransaction();
        atualiza.ExecSQL();
        if (propria) banco.Commit();
    } catch (const std::exception&) {
        if (propria && banco.InTransaction()) banco.Rollback();
        throw;
    }
}

void MarcaPelaPesquisa(TF_ParametrosVendaDetalhe& editor, const MarcaGlobal& marca)
{
    if (editor.NO_Update) return;
    const db::Variant codigo = frame_parametros::F_PesquisaGlobalXE->Open(
        marca.pesquisa, marca.colunaResultado, marca.colunaBusca, marca.operador, frame_parametros::pgWordSearch);
    if (codigo.IsNull()) {
        if (marca.reabreSemEscolha) Reabre(editor, marca);
        return;
    }
    GravaMarca(editor, marca, codigo, true);
    Reabre(editor, marca);
}

void DesmarcaAtual(TF_ParametrosVendaDetalhe& editor, const MarcaGlobal& marca)
{
    if (editor.NO_Update) return;
    auto& lista = editor.Controle<ui::QueryComponent>(marca.lista);
    // There is no current row to clear in a closed or empty list, so the question is not asked.
    if (!lista.Active() || lista.IsEmpty()) return;
    if (ui::MessageDlg(marca.pergunta, marca.icone, ui::mbYesNo) != ui::mrYes) return;
    GravaMarca(editor, marca, lista.FieldByName(marca.chaveDaLista).Value(), false);
    Reabre(editor, marca);
}

}  // namespace vorda::parametros_venda
