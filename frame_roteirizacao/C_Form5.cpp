/*
 * Gives the library's working windows their common behaviour, through handlers bound by name in
 * Publish. Key presses go to NavegacaoPorEnter, which picks the action by the type of the focused
 * control. FormShow records the window's name in the shared NomeFormularioAtual and FormDestroy
 * empties it.
 */
#include "frame_roteirizacao/C_Form5.h"

#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/Formularios.h"
#include "frame_roteirizacao/RotinasHost.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdControls.h"

namespace vorda::frame_roteirizacao {

void NavegacaoPorEnter(ui::Form& Form, char32_t& Key, bool gradeRecebeEnter)
{
    if (Key != U'\r') return;
    ui::Control* focado = Form.ActiveControl();
    // The key is left as it is here. With 4 columns, index 2 moves to 3, and index 3 gives 4,
    // which wraps to 0.
    if (auto* grade = dynamic_cast<ui::DBGrid*>(focado)) {
        const int proxima = grade->SelectedIndex() + 1;
        grade->SetSelectedIndex(proxima < grade->ColumnCount() ? proxima : 0);
        return;
    }
    if (dynamic_cast<ui::Memo*>(focado)) return;
    if (gradeRecebeEnter && dynamic_cast<ui::GridControl*>(focado)) return;
    Key = 0;
    Form.SelectNext(focado, true, true);
}

void TF_Single_Form5::Publish(ui::Publisher& p)
{
    TF_Global_Form5::Publish(p);
    p.Resource(Formulario("C_Form5.form"));
    p.Field("B_Sair", &TF_Single_Form5::B_Sair);
    p.Field("PopupMenu3", &TF_Single_Form5::PopupMenu3);
    p.Field("Sair1", &TF_Single_Form5::Sair1);
    p.Handler("FormCreate", &TF_Single_Form5::FormCreate);
    p.Handler("FormShow", &TF_Single_Form5::FormShow);
    p.Handler("FormDestroy", &TF_Single_Form5::FormDestroy);
    p.Handler("FormKeyPress", &TF_Single_Form5::FormKeyPress);
    p.Handler("B_SairClick", &TF_Single_Form5::B_SairClick);
    p.Handler("Sair1Click", &TF_Single_Form5::Sair1Click);
}

void TF_Single_Form5::FormCreate(ui::Component*)
{
    Application().ProcessMessages();
    // Set after the pending messages, so code that they run still finds the flag as it was.
    FormularioCriado = true;
}

void TF_Single_Form5::FormShow(ui::Component*)
{
    NomeFormularioAtual = Name();
}

void TF_Single_Form5::FormDestroy(ui::Component*)
{
    NomeFormularioAtual.clear();
}

void TF_Single_Form5::FormKeyPress(ui::Component*, char32_t& Key)
{
    NavegacaoPorEnter(*this, Key, true);
}

void TF_Single_Form5::B_SairClick(ui::Component*)
{
    Close();
}

void TF_Single_Form5::Sair1Click(ui::Component*)
{
    // Goes through the button, so a descendant that replaces B_SairClick changes the menu item
    // too.
    B_Sair->Click();
}

}  // namespace vorda::frame_roteirizacao
