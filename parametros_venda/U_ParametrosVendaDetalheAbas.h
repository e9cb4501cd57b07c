#pragma once
// What each top page of the parameter editor adds to the frame: its look-up and hour members,
// its published handlers and the show steps that name its controls. Each page keeps them in a
// body file of its own beside the form unit.
#include <vector>

#include "parametros_venda/CamposHora.h"
#include "parametros_venda/CamposPesquisa.h"

namespace vorda::ui {
class Publisher;
}

namespace vorda::parametros_venda {

class TF_ParametrosVendaDetalhe;

// "Parâmetros Gerais"
std::vector<CampoPesquisa> CamposPesquisaGerais();
void PublicaGerais(ui::Publisher& p);
void ReabrePermissoesDoRomaneio(TF_ParametrosVendaDetalhe& editor);
void DivideAsPermissoes(TF_ParametrosVendaDetalhe& editor);

// "Pedido": the order-entry settings
std::vector<CampoPesquisa> CamposPesquisaPedido();
void PublicaPedido(ui::Publisher& p);
void MarcaTabelaDescentralizada(TF_ParametrosVendaDetalhe& editor);
void MostraPedidoWeb(TF_ParametrosVendaDetalhe& editor);
void HabilitaNotificacaoLiberacaoPreco(TF_ParametrosVendaDetalhe& editor);
void HabilitaUsuariosFormaExpedicao(TF_ParametrosVendaDetalhe& editor);
void ReabreUsuariosFormaExpedicao(TF_ParametrosVendaDetalhe& editor);
// "Pedido": the order cancellation job and the order-entry hours
std::vector<CampoHora> CamposHoraPedido();
void PublicaPedidoHorarios(ui::Publisher& p);
void CancelamentoDaLinha(TF_ParametrosVendaDetalhe& editor);
void HabilitaHorarioPedidos(TF_ParametrosVendaDetalhe& editor);
void ReabreExcecoesDeHorario(TF_ParametrosVendaDetalhe& editor);
// "Pedido": the delivery-date tables
void PublicaDataEntrega(ui::Publisher& p);
void PreparaDataEntrega(TF_ParametrosVendaDetalhe& editor);
void HabilitaExcecoesDataEntrega(TF_ParametrosVendaDetalhe& editor);
void MontaAbasDataEntrega(TF_ParametrosVendaDetalhe& editor, double Sequencial);
void HabilitaFormaDeExcecaoDaLinha(TF_ParametrosVendaDetalhe& editor);

// "Crédito e Cobrança"
std::vector<CampoPesquisa> CamposPesquisaBloqueio();
std::vector<CampoHora> CamposHoraBloqueio();
void PublicaBloqueio(ui::Publisher& p);
void ChavesDoBloqueio(TF_ParametrosVendaDetalhe& editor);
void OutrosControlesDoBloqueio(TF_ParametrosVendaDetalhe& editor);
void MostraValidacaoEmRede(TF_ParametrosVendaDetalhe& editor);
void PontualidadeDaLinha(TF_ParametrosVendaDetalhe& editor);
void PublicaAnaliseCredito(ui::Publisher& p);
std::vector<CampoPesquisa> CamposPesquisaCredito();
std::vector<CampoHora> CamposHoraCredito();
void PublicaCredito(ui::Publisher& p);
// The greatest-accumulation switch takes the row's state explicitly, with its controls.
void ChavesDoCredito(TF_ParametrosVendaDetalhe& editor);
void HabilitaUsuariosDaCobranca(TF_ParametrosVendaDetalhe& editor);
void HabilitaLembrete(TF_ParametrosVendaDetalhe& editor);

// "Faturamento": the invoice species and series, the cancellation and the shipping file's mail
std::vector<CampoPesquisa> CamposPesquisaFaturamentoNotas();
void PublicaFaturamentoNotas(ui::Publisher& p);
void HabilitaDestinoDaRecepcao(TF_ParametrosVendaDetalhe& editor);
void RetornoAutomaticoDaLinha(TF_ParametrosVendaDetalhe& editor);

// "Faturamento": the grid of billing switches
void PublicaFaturamento(ui::Publisher& p);
// "Faturamento": the electronic invoice, its contingency and XML-download authorisations
void PublicaNotaEletronica(ui::Publisher& p);
void HabilitaNotaEletronica(TF_ParametrosVendaDetalhe& editor);
void TravaAmbienteEEmissor(TF_ParametrosVendaDetalhe& editor);
void MostraPrimeirasNotas(TF_ParametrosVendaDetalhe& editor);

// "ICMS"
std::vector<CampoPesquisa> CamposPesquisaIcms();
void PublicaIcms(ui::Publisher& p);
void RotuloDoPlanoDeContas(TF_ParametrosVendaDetalhe& editor);
void MostraIcmsStAntecipado(TF_ParametrosVendaDetalhe& editor);
void MostraReceberSeparado(TF_ParametrosVendaDetalhe& editor);

// "Devolução Nota de Saída"
std::vector<CampoPesquisa> CamposPesquisaDevolucao();
void PublicaDevolucao(ui::Publisher& p);
void MostraBaixaDaDevolucao(TF_ParametrosVendaDetalhe& editor);
void BloqueiaCamposCancelamento(TF_ParametrosVendaDetalhe& editor);
// The key of a company's bank account by its number; 0 when it has none.
double retornaContaCorrente(double P_Empresa, double P_NumeroConta);

// "Certificado Inspeção Sanitária"
void PublicaCertificado(ui::Publisher& p);

}  // namespace vorda::parametros_venda
