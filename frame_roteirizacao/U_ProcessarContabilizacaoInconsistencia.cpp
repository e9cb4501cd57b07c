/*
 * Connects the inconsistency form to its resource and handlers, and fills in the header of its
 * printed report. FormCreate works out the company and period texts once and keeps them in
 * sEmpresaContabil and sPeriodoContabil; RelatorioBeforePrint only copies them into the report's
 * labels. FormCreate therefore has to run before a print, or both captions come out empty.
 */
#include "frame_roteirizacao/U_ProcessarContabilizacaoInconsistencia.h"

#include "frame_roteirizacao/Formularios.h"
#include "frame_roteirizacao/RotinasHost.h"
#include "platform/text/DateTime.h"
#include "platform/text/FormatSettings.h"

namespace vorda::frame_roteirizacao {

void TF_ProcessarContabilizacaoInconsistencia::Publish(ui::Publisher& p)
{
    TF_Single_Form5::Publish(p);
    p.Resource(Formulario("U_ProcessarContabilizacaoInconsistencia.form"));
    p.Field("B_Imprime", &TF_ProcessarContabilizacaoInconsistencia::B_Imprime);
    p.Field("Q_Inconsistencia", &TF_ProcessarContabilizacaoInconsistencia::Q_Inconsistencia);
    p.Field("cxGridInconsistencia", &TF_ProcessarContabilizacaoInconsistencia::cxGridInconsistencia);
    p.Field("Relatorio", &TF_ProcessarContabilizacaoInconsistencia::Relatorio);
    p.Field("pplbEmpresa", &TF_ProcessarContabilizacaoInconsistencia::pplbEmpresa);
    p.Field("pplbPeriodo", &TF_ProcessarContabilizacaoInconsistencia::pplbPeriodo);
    p.Handler("FormCreate", &TF_ProcessarContabilizacaoInconsistencia::FormCreate);
    p.Handler("B_ImprimeClick", &TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick);
    p.Handler("RelatorioBeforePrint", &TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint);
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(ui::Component* Sender)
{
    TF_Single_Form5::FormCreate(Sender);
    sEmpresaContabil = NomeEmpresa(EmpresaAtual().AsFloat());
    // The date is fetched and formatted once, so both ends of the period are the same text: if
    // today reads as X, the period is "X a X". A form kept open past midnight still prints the day
    // on which it was created.
    const std::string hoje = text::FormatDateTime(text::CurrentFormatSettings().ShortDateFormat, DataServidor());
    sPeriodoContabil = hoje + " a " + hoje;
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(ui::Component*)
{
    Relatorio->SetDeviceType("Printer");
    Relatorio->Print();
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint(ui::Component*)
{
    pplbEmpresa->SetCaption(sEmpresaContabil);
    pplbPeriodo->SetCaption(sPeriodoContabil);
}

}  // namespace vorda::frame_roteirizacao
