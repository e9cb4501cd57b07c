#pragma once
// What each top page of the parameter editor adds to the frame: its look-up and hour members,
// its published handlers and the show steps that name its controls. Each page keeps them in a
// body file of its own beside the form unit.
#include <string>
#include <vector>

#include "parametros_venda/paginas/CamposHora.h"
#include "parametros_venda/paginas/CamposPesquisa.h"
#include "platform/ui/Types.h"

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
// The credit-analysis sheet's approval bands and their users
void PublicaAlcadas(ui::Publisher& p);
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

// "Faturamento": billing freight and the NF-e freight modalities
std::vector<CampoPesquisa> CamposPesquisaFreteFaturamento();
void PublicaFreteFaturamento(ui::Publisher& p);
void MostraFechamentoDeFrete(TF_ParametrosVendaDetalhe& editor);
void MostraRetencaoIcms(TF_ParametrosVendaDetalhe& editor);
void MostraFreteAutomatico(TF_ParametrosVendaDetalhe& editor);
void ReabreModalidades(TF_ParametrosVendaDetalhe& editor);

// "Integração": Safe Trace, Quorix and the SEFAZ consultation
std::vector<CampoPesquisa> CamposPesquisaSafeTrace();
void PublicaSafeTraceSefaz(ui::Publisher& p);
void HabilitaIntegracaoSafeTrace(TF_ParametrosVendaDetalhe& editor, bool Habilita);
void AtualizaClienteSafeTrace(TF_ParametrosVendaDetalhe& editor, bool Ativo, double CodigoCliente);
void ReabreEntidadesSemConsulta(TF_ParametrosVendaDetalhe& editor);

// "Faturamento": Fundeinfra, the outgoing-invoice import, the DANFE text and the volume products
std::vector<CampoPesquisa> CamposPesquisaFundeinfra();
void PublicaFundeinfra(ui::Publisher& p);
void HabilitaFundeinfra(TF_ParametrosVendaDetalhe& editor, bool AStatus, ui::Color ACor, bool AClearFields);
void MostraFundeinfra(TF_ParametrosVendaDetalhe& editor);
std::vector<CampoPesquisa> CamposPesquisaImportacaoNota();
void PublicaImportacaoNota(ui::Publisher& p);
void MostraSaidaDoEstoque(TF_ParametrosVendaDetalhe& editor);
void AtualizaGruposSaidaEstoque(TF_ParametrosVendaDetalhe& editor);
void PublicaDanfe(ui::Publisher& p);

// "Estoque"
void PublicaEstoque(ui::Publisher& p);
void MostraEstoqueReservado(TF_ParametrosVendaDetalhe& editor);
void AbreCategoriasDaCota(TF_ParametrosVendaDetalhe& editor);

// "Integração": Multi CT-e
std::vector<CampoPesquisa> CamposPesquisaMultiCte();
void PublicaMultiCte(ui::Publisher& p);
void HabilitaIntegracaoMultiCTe(TF_ParametrosVendaDetalhe& editor, bool Habilita);
void MostraIntegracaoMultiCte(TF_ParametrosVendaDetalhe& editor);

// "Frete"
std::vector<CampoPesquisa> CamposPesquisaFrete();
void PublicaFrete(ui::Publisher& p);
void MostraFrete(TF_ParametrosVendaDetalhe& editor);
void HabilitaValidacaoFretePrevisto(TF_ParametrosVendaDetalhe& editor, bool Habilita);
void RotulosDoPlanoDeContasDoFrete(TF_ParametrosVendaDetalhe& editor);

// "Recepção de Produtos"
std::vector<CampoPesquisa> CamposPesquisaRecepcao();
void PublicaRecepcao(ui::Publisher& p);
void MostraPalletEAlmoxarifado(TF_ParametrosVendaDetalhe& editor);
void MostraFormaDevolucao(TF_ParametrosVendaDetalhe& editor);
void MostraBloqueioDevolucao(TF_ParametrosVendaDetalhe& editor);

// "Integração": customer pre-registration
std::vector<CampoPesquisa> CamposPesquisaPreCadastro();

// "Expedição"
void PublicaExpedicao(ui::Publisher& p);
void MostraEtiquetaRastreabilidade(TF_ParametrosVendaDetalhe& editor);
void ReabreLayoutsDeEtiqueta(TF_ParametrosVendaDetalhe& editor);
void ReabreListasDaExpedicao(TF_ParametrosVendaDetalhe& editor);
void BotoesDaExpedicao(TF_ParametrosVendaDetalhe& editor);
// The names of the company's workstations allowed for boxed goods (bone-in meat), ";" between
// them in alphabetical order; empty when none.
void ListaEstacoesCaixaria(TF_ParametrosVendaDetalhe& editor, std::string& Texto, double CodigoEmpresa);
void ListaEstacoesCarneOsso(TF_ParametrosVendaDetalhe& editor, std::string& Texto, double CodigoEmpresa);

// "Integração": route planning and trip monitoring
std::vector<CampoPesquisa> CamposPesquisaIntegracao();
void PublicaIntegracao(ui::Publisher& p);
void AplicaLayoutDeIntegracao(TF_ParametrosVendaDetalhe& editor);
void AbreLayoutsDeIntegracao(TF_ParametrosVendaDetalhe& editor);
void AbreMonitoramentos(TF_ParametrosVendaDetalhe& editor);
void LayoutDaNovaLinha(TF_ParametrosVendaDetalhe& editor);
// An expense code must be of a credit expense type: its description and its key (colunaSequencia)
// follow it, both cleared when it is refused or empty.
bool DespesaDeCredito(EditorDePesquisa& editor, const CampoPesquisa& membro, const std::string& colunaSequencia);

}  // namespace vorda::parametros_venda
