/*
 * Fits the shared search dialog to this form's resource and query. Open delegates to AbreDialogo,
 * and the local handlers pass the button and the Enter key on to the inherited search and
 * confirmation.
 */
#include "frame_roteirizacao/C_PesquisaGlobal2.h"

#include "frame_roteirizacao/Formularios.h"

namespace vorda::frame_roteirizacao {

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

void TF_PesquisaGlobal2::Publish(ui::Publisher& p)
{
    TDialogoPesquisa::Publish(p);
    p.Resource(Formulario("C_PesquisaGlobal2.form"));
    p.Field("B_Pesquisa", &TF_PesquisaGlobal2::BotaoPesquisa);
    p.Field("Query", &TF_PesquisaGlobal2::Query);
    p.Field("DBGrid1", &TF_PesquisaGlobal2::DBGrid1);
    p.Handler("B_PesquisaClick", &TF_PesquisaGlobal2::B_PesquisaClick);
    p.Handler("DBGrid1KeyDown", &TF_PesquisaGlobal2::DBGrid1KeyDown);
}

db::Variant TF_PesquisaGlobal2::Open(std::string_view SQL, int resultField, int defaultField, int defaultOperator,
                                     pgStyle style)
{
    // The empty last argument means that no column is named for an initial order.
    return AbreDialogo(SQL, resultField, defaultField, defaultOperator, style, {});
}

void TF_PesquisaGlobal2::B_PesquisaClick(ui::Component* Sender)
{
    // The resource binds its button to this name, while the search itself is the inherited
    // B_LocalizaClick.
    B_LocalizaClick(Sender);
}

void TF_PesquisaGlobal2::DBGrid1KeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState)
{
    if (Key == ui::VK_RETURN) B_OKClick(Sender);
}

}  // namespace vorda::frame_roteirizacao
