/*
 * Puts a checked user name into the exception row being edited. The button searches the employees
 * and writes the choice to the row, then calls the edit's exit handler, so chosen and typed names
 * pass the same lookup. Both handlers write to MainTable, switching it to edit mode when needed.
 */
#include "parametros_venda/U_ParametrosVendaDetalheExcecoesHorario.h"

#include <stdexcept>
#include <string>

#include "frame_parametros/C_PesquisaGlobalXE.h"
#include "frame_parametros/RotinasHostXE.h"
#include "parametros_venda/Formularios.h"
#include "platform/base/Abort.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Publisher.h"

namespace vorda::parametros_venda {

void TF_ParametrosVendaDetalheExcecoesHorario::Publish(ui::Publisher& p)
{
    TCF_DetailGridXE::Publish(p);
    p.Resource(Formulario("U_ParametrosVendaDetalheExcecoesHorario.form"));
    p.Handler("btnUsuarioClick", &TF_ParametrosVendaDetalheExcecoesHorario::btnUsuarioClick);
    p.Handler("edtUsuarioExit", &TF_ParametrosVendaDetalheExcecoesHorario::edtUsuarioExit);
    p.Field("edtUsuario", &TF_ParametrosVendaDetalheExcecoesHorario::edtUsuario);
    p.Field("btnUsuario", &TF_ParametrosVendaDetalheExcecoesHorario::btnUsuario);
    p.Field("cxdbHoraInicial", &TF_ParametrosVendaDetalheExcecoesHorario::cxdbHoraInicial);
    p.Field("cxdbHoraFinal", &TF_ParametrosVendaDetalheExcecoesHorario::cxdbHoraFinal);
}

void TF_ParametrosVendaDetalheExcecoesHorario::btnUsuarioClick(ui::Component*)
{
    if (!MainTable) return;
    if (!frame_parametros::F_PesquisaGlobalXE) throw std::logic_error("the search dialog is not created");
    const db::Field& empresa = MainTable->FieldByName("CODIGO_EMPRESA");
    // The company code is cast to an integer before it becomes text, since std::to_string on a
    // double would give "12.000000" where the statement needs "12". A null company becomes 0,
    // which keeps the statement valid.
    const std::string comando =
        "SELECT F.USERNAME \"Usuário\" FROM VORDA_RH.FUNCIONARIO F WHERE F.CODIGO_EMPRESA = " +
        std::to_string(static_cast<long long>(empresa.IsNull() ? 0 : empresa.AsFloat())) +
        " AND F.USERNAME IS NOT NULL AND NOT EXISTS (SELECT 1 FROM VORDA_VEN.USUARIO_EXCECAO_HORARIO U "
        "WHERE U.USUARIO = F.USERNAME)";
    const db::Variant usuario =
        frame_parametros::F_PesquisaGlobalXE->Open(comando, 1, 1, 1, frame_parametros::pgWordSearch);
    // Leaving the search without a choice keeps the row's user and state as they were.
    if (usuario.IsNull()) return;
    if (MainTable->State() != db::DataSetState::Edit && MainTable->State() != db::DataSetState::Insert)
        MainTable->Edit();
    MainTable->FieldByName("USUARIO").SetValue(usuario);
    // The exit handler reads the edit's text, not the field, so the field has to be written first
    // for the bound edit to show the chosen name.
    edtUsuarioExit(btnUsuario);
}

void TF_ParametrosVendaDetalheExcecoesHorario::edtUsuarioExit(ui::Component*)
{
    const std::string digitado(text::Trim(edtUsuario->Text()));
    if (digitado.empty() || !MainTable) return;
    // Looks up USERNAME by USERNAME: the result is null when no employee has that account,
    // otherwise it is the name as stored in the table.
    const db::Variant achado =
        frame_parametros::Busca("VORDA_RH.FUNCIONARIO", "USERNAME", "USERNAME", "", db::Variant::String(digitado));
    if (achado.IsNull()) {
        ui::MessageDlg("Usuário náo encontrado, por favor verifique", ui::mtError, ui::mbOK);
        // Abort leaves the handler by an exception, so the null result never reaches the write
        // below.
        app::Abort();
    }
    if (MainTable->State() != db::DataSetState::Edit && MainTable->State() != db::DataSetState::Insert)
        MainTable->Edit();
    // Writes the name found, not the raw text, so blanks typed around it are not stored.
    MainTable->FieldByName("USUARIO").SetValue(achado);
}

}  // namespace vorda::parametros_venda
