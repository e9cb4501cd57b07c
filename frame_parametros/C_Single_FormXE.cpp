/*
 * Supplies a plain form with its exit button and popup menu, and sets the visibility of the filter
 * items at creation.
 */
#include "frame_parametros/C_Single_FormXE.h"

#include "frame_parametros/Formularios.h"

namespace vorda::frame_parametros {

void TCF_Single_FormXE::Publish(ui::Publisher& p)
{
    TCF_Global_FormXE::Publish(p);
    p.Resource(Formulario("C_Single_FormXE.form"));
    p.Handler("FormCreate", &TCF_Single_FormXE::FormCreate);
    p.Handler("B_SairClick", &TCF_Single_FormXE::B_SairClick);
    p.Handler("Sair1Click", &TCF_Single_FormXE::Sair1Click);
    p.Field("B_Sair", &TCF_Single_FormXE::B_Sair);
    p.Field("Main_PopupMenu", &TCF_Single_FormXE::Main_PopupMenu);
    p.Field("Localizar", &TCF_Single_FormXE::Localizar);
    p.Field("LimparFiltro", &TCF_Single_FormXE::LimparFiltro);
    p.Field("Sair1", &TCF_Single_FormXE::Sair1);
}

void TCF_Single_FormXE::FormCreate(ui::Component*)
{
    // LimparFiltro copies the visibility of Localizar, so the two items show or hide together.
    Localizar->SetVisible(LocalizaFiltro());
    LimparFiltro->SetVisible(Localizar->Visible());
}

void TCF_Single_FormXE::B_SairClick(ui::Component*)
{
    Close();
}

void TCF_Single_FormXE::Sair1Click(ui::Component*)
{
    // Going through the button's Click makes the menu item run whatever handler the button has,
    // including one that a descendant binds.
    B_Sair->Click();
}

}  // namespace vorda::frame_parametros
