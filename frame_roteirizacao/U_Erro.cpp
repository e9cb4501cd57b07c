#include "frame_roteirizacao/U_Erro.h"

#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/Formularios.h"
#include "platform/db/Query.h"

namespace vorda::frame_roteirizacao {

TF_Erro* F_Erro = nullptr;

void TF_Erro::Publish(ui::Publisher& p)
{
    p.Resource(Formulario("U_Erro.form"));
    p.Field("Memo1", &TF_Erro::Memo1);
    p.Field("SpeedButton1", &TF_Erro::SpeedButton1);
    p.Handler("SpeedButton1Click", &TF_Erro::SpeedButton1Click);
}

void TF_Erro::Translate(ui::Component*, const std::exception& E)
{
    sMensagemTecnica = E.what();
    db::Query traducao(SessaoPadrao(), "Data_Base");
    traducao.SQL.Add("select vorda.pkg_erro.mensagem_erro(:1) mensagem from dual");
    traducao.ParamByName("1").SetAsString(sMensagemTecnica);
    traducao.Open();
    Memo1->SetText(traducao.FieldByName("mensagem").AsString());
    traducao.Close();
    ShowModal();
}

void TF_Erro::SpeedButton1Click(ui::Component*) { SetModalResult(ui::mrOk); }

}  // namespace vorda::frame_roteirizacao
