// The "Certificado Inspeção Sanitária" page: the certificate's remarks, kept through the remark
// dialog and written at once, and its print settings on the company row.
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "parametros_venda/U_ParametrosVendaDetalheCertificadoInspecao.h"
#include "parametros_venda/paginas/Paginas.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Publisher.h"

namespace vorda::parametros_venda {

namespace {

using T = TF_ParametrosVendaDetalhe;

// A remark names the company's row: a row still being inserted is saved first.
void AdicionaObservacao(T& e)
{
    if (e.NO_Update) return;
    if (e.MainTable->State() == db::DataSetState::Insert) {
        e.Grava();
        e.MainTable->Edit();
    }
    e.F_ParametrosVendaDetalheCertificadoInspecao->NovoRegistro(*e.Q_Certificado_Inspecao);
}

void ModificaObservacao(T& e)
{
    if (e.NO_Update || e.Q_Certificado_Inspecao->IsEmpty()) return;
    e.F_ParametrosVendaDetalheCertificadoInspecao->AlteraRegistro(*e.Q_Certificado_Inspecao);
}

void ExcluiObservacao(T& e)
{
    if (e.NO_Update || e.Q_Certificado_Inspecao->IsEmpty()) return;
    e.F_ParametrosVendaDetalheCertificadoInspecao->ExcluiRegistro(*e.Q_Certificado_Inspecao, true);
}

// A pop-up item acts only while its button does.
void ClicaSeHabilitado(T& e, const char* botao)
{
    auto& b = e.Controle<ui::SpeedButton>(botao);
    if (b.Enabled()) b.Click();
}

}  // namespace

void PublicaCertificado(ui::Publisher& p)
{
    p.DataHandler<T, ui::Component*>("b_AdicionaObsClick", [](T& e, ui::Component*) { AdicionaObservacao(e); });
    p.DataHandler<T, ui::Component*>("b_ModificaObsClick", [](T& e, ui::Component*) { ModificaObservacao(e); });
    p.DataHandler<T, ui::Component*>("DBGrid3DblClick", [](T& e, ui::Component*) { ModificaObservacao(e); });
    p.DataHandler<T, ui::Component*>("b_ExcluiObsClick", [](T& e, ui::Component*) { ExcluiObservacao(e); });
    p.DataHandler<T, ui::DBGridColumn*>("DBGrid3TitleClick", [](T& e, ui::DBGridColumn* c) { e.CliqueTitulo(c); });
    p.DataHandler<T, ui::Component*>("MenuItem1Click",
                                     [](T& e, ui::Component*) { ClicaSeHabilitado(e, "b_AdicionaObs"); });
    p.DataHandler<T, ui::Component*>("MenuItem2Click",
                                     [](T& e, ui::Component*) { ClicaSeHabilitado(e, "b_ModificaObs"); });
    p.DataHandler<T, ui::Component*>("MenuItem3Click",
                                     [](T& e, ui::Component*) { ClicaSeHabilitado(e, "b_ExcluiObs"); });
}

PaginaDoEditor PaginaCertificado()
{
    return {.nome = "Certificado Inspeção Sanitária", .publica = PublicaCertificado};
}

}  // namespace vorda::parametros_venda
