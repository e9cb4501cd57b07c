#include "frame_roteirizacao/U_Erro.h"

#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/Formularios.h"
#include "frame_roteirizacao/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/app/FailureAdvice.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/ui/Clipboard.h"

namespace vorda::frame_roteirizacao {

TF_Erro* F_Erro = nullptr;

namespace {

constexpr const char* kMarcaContabilidade = "CTB_ONLINE";

// One statement on "Data_Base", in the host's session; the query is freed in every case.
void Executa(const std::string& sql)
{
    db::Query query(SessaoPadrao(), "Data_Base");
    query.SQL.Add(sql);
    query.ExecSQL();
}

// The host's translation of a message; the message itself when the translation cannot be
// asked (no database yet, or the question fails), so that the user still reads what happened.
std::string MensagemTraduzida(const std::string& mensagem)
{
    try {
        db::Query traducao(SessaoPadrao(), "Data_Base");
        traducao.SQL.Add("select vorda.pkg_erro.mensagem_erro(:1) mensagem from dual");
        traducao.ParamByName("1").SetAsString(mensagem);
        traducao.Open();
        return traducao.FieldByName("mensagem").AsString();
    } catch (const db::DbError&) {
        return mensagem;
    }
}

// Runs `corpo`, then `final` whether `corpo` failed or not.
template <class Corpo, class Final>
void ComFinalizacao(Corpo corpo, Final final)
{
    try {
        corpo();
    } catch (...) {
        final();
        throw;
    }
    final();
}

}  // namespace

void TF_Erro::Publish(ui::Publisher& p)
{
    p.Resource(Formulario("U_Erro.form"));
    p.Field("Memo1", &TF_Erro::Memo1);
    p.Field("SpeedButton1", &TF_Erro::SpeedButton1);
    p.Field("PopupMenu1", &TF_Erro::PopupMenu1);
    p.Handler("SpeedButton1Click", &TF_Erro::SpeedButton1Click);
    p.Handler("Copiarinformaestcnicas1Click", &TF_Erro::Copiarinformaestcnicas1Click);
}

void TF_Erro::Translate(ui::Component*, const std::exception& E)
{
    const std::string mensagem = E.what();
    if (mensagem.find(kMarcaContabilidade) == std::string::npos)
        MostraMensagemTraduzida(mensagem);
    else
        ListaInconsistenciasContabeis();
}

void TF_Erro::MostraMensagemTraduzida(const std::string& mensagem)
{
    sMensagemTecnica = mensagem;
    // A failure of the database or of a transfer in the engine's English words is told in
    // Portuguese first, with those words after it.
    Memo1->SetText(app::WithFailureAdvice(MensagemTraduzida(mensagem), {}));
    ShowModal();
}

void TF_Erro::ListaInconsistenciasContabeis()
{
    Executa("BEGIN  VORDA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;");
    TF_ProcessarContabilizacaoInconsistencia* lista = nullptr;
    ComFinalizacao(
        [&] {
            lista = Application().CreateOwned<TF_ProcessarContabilizacaoInconsistencia>();
            lista->Q_Inconsistencia->Close();
            lista->Q_Inconsistencia->Open();
            if (!lista->Q_Inconsistencia->IsEmpty()) lista->ShowModal();
        },
        [&] {
            ui::FreeAndNil(lista);
            // The host's reset, then the listed rows (this session's only) go: they never outlive
            // the dialog, whatever the user did in the list.
            Executa(
                "BEGIN  VORDA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
                "VORDA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;");
        });
}

void TF_Erro::SpeedButton1Click(ui::Component*)
{
    SetModalResult(ui::mrOk);
}

void TF_Erro::Copiarinformaestcnicas1Click(ui::Component*)
{
    const std::string fim = "\r\n";
    ui::Clipboard().SetAsText("****** Mensagem Exibida ******" + fim + Memo1->Lines().Text() + fim +
                              "****** Mensagem Técnica ******" + fim + sMensagemTecnica + fim);
}

}  // namespace vorda::frame_roteirizacao
