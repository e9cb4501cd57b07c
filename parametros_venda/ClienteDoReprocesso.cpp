/*
 * Serves the customer box of the reprocessing dialogs and runs their database block. A code typed
 * or picked in the box is turned into a label by ClienteExit, and Reprocessa reads the same box
 * again when it binds the CLIENTE parameter. The controls are found by name, so a dialog using
 * these routines must contain them under these names.
 */
#include "parametros_venda/ClienteDoReprocesso.h"

#include <cmath>
#include <stdexcept>

#include "frame_comum/NumEdit.h"
#include "frame_parametros/C_PesquisaGlobalXE.h"
#include "frame_parametros/C_Single_FormXE.h"
#include "frame_parametros/RotinasHostXE.h"
#include "frame_parametros/U_Global_Library.h"
#include "platform/db/Query.h"
#include "platform/text/DateTime.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/StdControls.h"

namespace vorda::parametros_venda {

namespace {

frame_comum::TNumEdit& Caixa(DialogoDeReprocesso& d)
{
    return d.Find<frame_comum::TNumEdit>("edtClienteMac");
}

// Both pointers are checked before the dereference, so a missing library or connection ends in a
// logic_error.
db::Database& Conexao()
{
    if (!frame_parametros::Global_Library || !frame_parametros::Global_Library->DBXConnection)
        throw std::logic_error("the reprocessing needs the library's connection");
    return *frame_parametros::Global_Library->DBXConnection;
}

}  // namespace

void ClienteKeyDown(DialogoDeReprocesso& d, ui::Word& Key)
{
    if (Key == ui::VK_F3) d.Find<ui::Control>("btn_ClienteMac").Click();
}

void ClienteClick(DialogoDeReprocesso& d)
{
    frame_comum::TNumEdit& caixa = Caixa(d);
    if (caixa.CanFocus()) caixa.SetFocus();
    const db::Variant codigo = frame_parametros::F_PesquisaGlobalXE->Open(
        "SELECT C.CODIGO_CLIENTE \"Código\", C.RAZAO_SOCIAL \"Razão Social\", C.NOME_FANTAZIA \"Fantasia\" "
        "FROM VORDA_FIN.CLIENTE C ORDER BY C.CODIGO_CLIENTE",
        1, 2, 3, frame_parametros::pgWordSearch);
    // A null result leaves the box and its label as they were.
    if (codigo.IsNull()) return;
    caixa.SetValue(codigo.AsFloat());
    // Called directly so that the label follows the new code without waiting for the user to leave
    // the box.
    ClienteExit(d);
}

void ClienteExit(DialogoDeReprocesso& d)
{
    const double cliente = ClienteEscolhido(d);
    auto& rotulo = d.Find<ui::Label>("lblClienteMac");
    if (cliente == 0) {
        rotulo.SetCaption("<Todos>");
        return;
    }
    const db::Variant nome = frame_parametros::Busca("VORDA_FIN.CLIENTE", "NOME_FANTAZIA", "CODIGO_CLIENTE", "",
                                                     db::Variant::Double(cliente));
    rotulo.SetCaption(nome.IsNull() ? std::string() : nome.AsString());
}

double ClienteEscolhido(DialogoDeReprocesso& d)
{
    return Caixa(d).Value();
}

double HojeLocal()
{
    // Dates are day numbers with the time as fraction: 45000.75 becomes 45000.
    return std::floor(text::Now());
}

void Reprocessa(DialogoDeReprocesso& d, const std::string& bloco, const std::function<void(db::Query&)>& binds)
{
    auto& painel = d.Find<ui::Panel>("pnlReprocesso");
    // Centres the panel: a dialog 800 wide and a panel 300 wide give a left edge of 250.
    painel.SetLeft((d.Width() - painel.Width()) / 2);
    painel.SetTop((d.Height() - painel.Height()) / 2);
    painel.SetVisible(true);
    try {
        db::Query comando(&Conexao());
        comando.SQL.Add(bloco);
        comando.ParamByName("CLIENTE").SetAsFloat(ClienteEscolhido(d));
        // The caller binds whatever parameters the block has besides CLIENTE.
        binds(comando);
        comando.ExecSQL();
    } catch (...) {
        // The panel is hidden before the error travels on; the success message is then not
        // reached.
        painel.SetVisible(false);
        throw;
    }
    painel.SetVisible(false);
    ui::MessageDlg("Reprocessamento concluído com sucesso!", ui::mtInformation, ui::mbOK);
}

}  // namespace vorda::parametros_venda
