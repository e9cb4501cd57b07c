/*
 * Keeps lists of users tied to a company and writes each change to the database at once. Adding
 * searches for a user and inserts a row, removing asks first and deletes the current one, and both
 * hand their change to GravaListaJa, which applies it and rereads the list. What differs between
 * lists comes in a UsuariosDaEmpresa, and both do nothing while the editor's NO_Update is set.
 */
#include "parametros_venda/paginas/UsuariosDaEmpresa.h"

#include <exception>

#include "frame_parametros/C_PesquisaGlobalXE.h"
#include "frame_parametros/RotinasHostXE.h"
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "platform/base/Abort.h"
#include "platform/ui/Dialogs.h"

namespace vorda::parametros_venda {

namespace {

std::string TextoDaEmpresa(TF_ParametrosVendaDetalhe& editor)
{
    return std::to_string(static_cast<long long>(editor.Chave("CODIGO_EMPRESA")));
}

std::string Pesquisa(TF_ParametrosVendaDetalhe& editor, const UsuariosDaEmpresa& lista)
{
    if (!lista.nomeiaEmpresa) return lista.pesquisa;
    return lista.pesquisa + TextoDaEmpresa(editor) + lista.depoisDaEmpresa;
}

void Reabre(db::DataSet& d)
{
    d.Close();
    d.Open();
}

}  // namespace

void GravaListaJa(db::Query& consulta, const std::function<void()>& mudanca)
{
    db::Database& banco = *consulta.GetDatabase();
    // A transaction already open belongs to the caller: it is neither committed nor rolled back
    // here.
    const bool propria = !banco.InTransaction();
    try {
        if (propria) banco.StartTransaction();
        mudanca();
        consulta.ApplyUpdates();
        if (propria) banco.Commit();
    } catch (const app::EAbort&) {
        throw;
    } catch (const std::exception& falha) {
        if (propria && banco.InTransaction()) banco.Rollback();
        // The half-made row is dropped before the cached changes, and the reopening then shows
        // what the database holds.
        if (consulta.State() != db::DataSetState::Browse) consulta.Cancel();
        consulta.CancelUpdates();
        Reabre(consulta);
        ui::MessageDlg(falha.what(), ui::mtError, ui::mbOK);
        app::Abort();
    }
    // The cached changes are let go only after the database has taken them.
    consulta.CommitUpdates();
    Reabre(consulta);
}

void NovoUsuario(TF_ParametrosVendaDetalhe& editor, const UsuariosDaEmpresa& lista)
{
    db::Query& consulta = editor.Controle<ui::QueryComponent>(lista.consulta);
    if (!lista.sequencia.empty())
        consulta.FieldByName(lista.chave).SetAsFloat(frame_parametros::ProximoSequencial(lista.sequencia));
    consulta.FieldByName("CODIGO_EMPRESA").SetAsFloat(editor.Chave("CODIGO_EMPRESA"));
}

void AdicionaUsuario(TF_ParametrosVendaDetalhe& editor, const UsuariosDaEmpresa& lista)
{
    if (editor.NO_Update) return;
    db::Query& consulta = editor.Controle<ui::QueryComponent>(lista.consulta);
    // A main row still being inserted is saved first, so that the list's rows have a stored one to
    // refer to, and then put back in edit.
    if (lista.gravaLinhaNova && editor.MainTable->State() == db::DataSetState::Insert) {
        editor.Grava();
        editor.MainTable->Edit();
    }
    const db::Variant usuario = frame_parametros::F_PesquisaGlobalXE->Open(
        Pesquisa(editor, lista), 1, lista.colunaBusca, lista.operador, frame_parametros::pgWordSearch);
    if (usuario.IsNull()) return;
    // Duplicates are tested only for lists that carry a message for them.
    if (!lista.repetido.empty() && consulta.Locate(lista.coluna, usuario)) {
        ui::ShowMessage(lista.repetido);
        return;
    }
    GravaListaJa(consulta, [&] {
        consulta.Insert();
        // A list without a new-row handler of its own gets its key and company here.
        if (consulta.FieldByName("CODIGO_EMPRESA").IsNull()) NovoUsuario(editor, lista);
        consulta.FieldByName(lista.coluna).SetValue(usuario);
        if (lista.completa) lista.completa(consulta, usuario);
        consulta.Post();
    });
}

void ExcluiUsuario(TF_ParametrosVendaDetalhe& editor, const UsuariosDaEmpresa& lista)
{
    if (editor.NO_Update) return;
    db::Query& consulta = editor.Controle<ui::QueryComponent>(lista.consulta);
    if (!consulta.Active() || consulta.IsEmpty()) return;
    // A row without its key is left alone, before the question is asked.
    if (!lista.chave.empty() && consulta.FieldByName(lista.chave).IsNull()) return;
    if (ui::MessageDlg(lista.pergunta, lista.iconeDaPergunta, ui::mbYesNo) != ui::mrYes) return;
    GravaListaJa(consulta, [&] { consulta.Delete(); });
}

}  // namespace vorda::parametros_venda
