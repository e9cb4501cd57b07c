#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "frame_comum/NumEdit.h"
#include "frame_roteirizacao/C_Form5.h"
#include "platform/report/GridPrint.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/MaskEdit.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/StdControls.h"
#include "roteirizacao/CargaInicial.h"
#include "roteirizacao/remessa/ProgressoDaEtapa.h"

namespace vorda::monitoramento {
struct ContextoDaAcao;
}

namespace vorda::roteirizacao {

// The routing library's business window: the selection of the orders to send to the
// route-planning system and the import of its routes. The form export creates it into
// F_IntegracaoPedidosRoteirizacao; the windows it opens are handed what they need of it.
// The route-planning system in use is the company's routing layout (LAYOUT_EXPORTACAO_DADOS), whose
// row of the layouts' table decides what the form shows and does (LayoutsRoteirizacao.h); the send
// is GeracaoRemessa.h, the initial loads CargaInicial.h.
class TF_IntegracaoPedidosRoteirizacao : public frame_roteirizacao::TF_Single_Form5, public ProgressoDaEtapa {
public:
    explicit TF_IntegracaoPedidosRoteirizacao(ui::Component* owner) : TF_Single_Form5(owner) {}
    ~TF_IntegracaoPedidosRoteirizacao() override;
    static void Publish(ui::Publisher& p);

    ui::SpeedButton* B_Localizar = nullptr;
    ui::SpeedButton* B_Gerar = nullptr;
    ui::SpeedButton* B_ProcessarRetorno = nullptr;
    ui::PageControl* pgPrincipal = nullptr;
    ui::TabSheet* tabPedidos = nullptr;
    ui::TabSheet* tbCargaInicial = nullptr;
    ui::PageControl* pgPedidos = nullptr;
    ui::TabSheet* tabPedidoPendente = nullptr;
    ui::TabSheet* tabPedidosInconsistente = nullptr;
    ui::TabSheet* tabPedidoEnviado = nullptr;
    ui::TabSheet* tabPedidoRoteirizado = nullptr;
    ui::DBLookupComboBox* cmbEmpresa = nullptr;
    ui::DateEdit* edtDataInicial = nullptr;
    ui::DateEdit* edtDataFinal = nullptr;
    ui::CheckBox* cbJanela = nullptr;
    frame_comum::TNumEdit* edtJanela = nullptr;
    ui::SpeedButton* btnJanela = nullptr;
    ui::Label* lblJanela = nullptr;
    ui::DateEdit* cxDtInicialCargaDados = nullptr;
    ui::DateEdit* cxDtFinalCargaDados = nullptr;
    ui::Panel* pnlProgressBar = nullptr;
    ui::ProgressBar* cxProgressBar = nullptr;
    ui::Label* cxLblProgressBar = nullptr;
    ui::GridControl* cxGridPendentes = nullptr;
    ui::GridTableView* cxGridPendentesDBTV = nullptr;
    ui::GridControl* cxGridInconsistentes = nullptr;
    ui::GridTableView* cxGridInsocnsistentesDBTV = nullptr;
    ui::GridControl* cxGridEnviados = nullptr;
    ui::GridTableView* cxGridEnviadosDBTV = nullptr;
    ui::QueryComponent* Q_Empresa = nullptr;
    ui::QueryComponent* Q_Parametros = nullptr;
    ui::QueryComponent* Q_Pedidos = nullptr;
    ui::QueryComponent* Q_PedidosInconsistente = nullptr;
    ui::QueryComponent* Q_PedidosEnviados = nullptr;
    report::GridPrinter* PrintGridInconsistentes = nullptr;
    // The imported route returns of the company in the period ("Roteirizados").
    ui::QueryComponent* qryRetorno = nullptr;
    ui::QueryComponent* qryDesfazerRoteirizador = nullptr;
    ui::GridTableView* cxGridRotaDBTableView1 = nullptr;
    ui::SpeedButton* btnDetalhesRota = nullptr;
    ui::SpeedButton* btnExcluirRota = nullptr;
    ui::SpeedButton* btnVisualizarArq = nullptr;
    // The initial loads: the product groups and the vehicles to mark, the customers of a billing
    // period, each sheet with its "Gerar Carga".
    ui::PageControl* pgCargaInicial = nullptr;
    ui::TabSheet* tbProdutos = nullptr;
    ui::TabSheet* tbVeiculos = nullptr;
    ui::TabSheet* tbCargaClientes = nullptr;
    ui::SpeedButton* btnCargaProdutos = nullptr;
    ui::SpeedButton* btnCargaVeiculos = nullptr;
    ui::SpeedButton* SpeedButton2 = nullptr;
    ui::GridTableView* cxGridDBTableView1 = nullptr;
    ui::GridColumn* cxGridDBTableView1ID_INTEGRACAO_RAVEX = nullptr;
    ui::GridTableView* cxGridDBTableView2 = nullptr;
    ui::GridTableView* cxGridDBTableView3 = nullptr;
    ui::QueryComponent* qryProdutos = nullptr;
    ui::QueryComponent* qryVeiculos = nullptr;
    ui::QueryComponent* Q_CargaIinicialCliente = nullptr;

    // The routing layout of the selected company's parameters (0 without a row).
    int Layout() const;

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void B_LocalizarClick(ui::Component* Sender);
    void cmbEmpresaCloseUp(ui::Component* Sender);
    void cbJanelaClick(ui::Component* Sender);
    void edtJanelaExit(ui::Component* Sender);
    void edtJanelaKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void btnJanelaClick(ui::Component* Sender);
    void pgPedidosChange(ui::Component* Sender);
    void tabPedidosShow(ui::Component* Sender);
    void Q_PedidosBeforeOpen(db::DataSet& DataSet);
    void Q_PedidosAfterOpen(db::DataSet& DataSet);
    void Q_PedidosInconsistenteBeforeOpen(db::DataSet& DataSet);
    void Q_PedidosInconsistenteAfterOpen(db::DataSet& DataSet);
    void Q_PedidosEnviadosBeforeOpen(db::DataSet& DataSet);
    void Q_PedidosEnviadosAfterOpen(db::DataSet& DataSet);
    void Q_ParametrosAfterOpen(db::DataSet& DataSet);
    void cxGridPendentesDBTVCustomDrawCell(ui::GridTableView* Sender, ui::GridCellDraw& Info);
    void cxGridEnviadosDBTVCustomDrawCell(ui::GridTableView* Sender, ui::GridCellDraw& Info);
    void b_SelecionarTodosClick(ui::Component* Sender);
    void b_DesmarcarTodosClick(ui::Component* Sender);
    void b_InverterSelecaoClick(ui::Component* Sender);
    void b_SelecionarTodosEnviadosClick(ui::Component* Sender);
    void b_DesmarcarTodosEnviadosClick(ui::Component* Sender);
    void b_InverterSelecaoEnviadosClick(ui::Component* Sender);
    void btnExportaExcelClick(ui::Component* Sender);
    void SpeedButton1Click(ui::Component* Sender);
    void SpeedButton3Click(ui::Component* Sender);
    void B_GerarClick(ui::Component* Sender);

    // Route returns: the import of the routes the route-planning system planned, the list of
    // imported returns, their details, their undo and their stored file.
    void B_ProcessarRetornoClick(ui::Component* Sender);
    void qryRetornoBeforeOpen(db::DataSet& DataSet);
    void qryRetornoAfterScroll(db::DataSet& DataSet);
    void cxGridRotaDBTableView1CustomDrawCell(ui::GridTableView* Sender, ui::GridCellDraw& Info);
    void cxGridRotaDBTableView1DblClick(ui::GridTableView* Sender);
    void btnDetalhesRotaClick(ui::Component* Sender);
    void btnExcluirRotaClick(ui::Component* Sender);
    void btnVisualizarArqClick(ui::Component* Sender);
    // The initial loads of the route-planning system's master data (CargaInicial.h).
    void pgPrincipalChange(ui::Component* Sender);
    void pgCargaInicialChange(ui::Component* Sender);
    void btnSelecionarTodosProdutosClick(ui::Component* Sender);
    void btnDesmarcarTodosProdutosClick(ui::Component* Sender);
    void btnInverterSelecaoProdutosClick(ui::Component* Sender);
    void btnSelecionarTodosVeiculosClick(ui::Component* Sender);
    void btnDesmarcarTodosVeiculosClick(ui::Component* Sender);
    void btnInverterSelecaoVeiculosClick(ui::Component* Sender);
    void btnCargaProdutosClick(ui::Component* Sender);
    void btnCargaVeiculosClick(ui::Component* Sender);
    void SpeedButton2Click(ui::Component* Sender);
    // The Visilog routes of the form's period, as the route service answers them (JSON text).
    std::string buscarRotasVisilog();

    // The Ravex 2.0 route return, through the trip-monitoring window.
    void processarRetornoRavex();
    // What the trip-monitoring window needs of this form for one action: the company, the order
    // in work and the default freight of the parameter row.
    monitoramento::ContextoDaAcao ContextoMonitoramento(double pedido) const;

    int EmpresaSelecionada() const;
    // The export folder of the company's parameters (empty without one).
    std::string PastaExportacao() const;
    // The export folder; without one the user is told and the step ends.
    std::string ExigePastaExportacao();
    // Tells the user why the step cannot go on, hides the progress and ends the step.
    [[noreturn]] void RecusaCarga(const char* mensagem);

    // The progress of the send, the initial loads and the writers on the progress panel.
    void Mostra(const std::string& legenda) override;
    void Legenda(const std::string& texto) override;
    void Maximo(int maximo) override;
    void Posicao(int posicao) override;
    void OcultaPainel() override;
    void Repinta() override;
    std::size_t& TrabalhoAnterior(const std::string& chave) override;

private:
    // A whole number of the selected company's parameters (0 without a row or a value).
    int ParametroInteiro(const char* coluna) const;
    void AbreParametros();
    // Caption, buttons, tabs and sheets as the selected company's layout has them.
    void AplicaLayout();
    void AbreLista(ui::QueryComponent& lista);
    void DefineJanelaEntrega(db::DataSet& lista);
    // The orders that a grid shows marked (1, 0) or inverted, with the marking's progress.
    void MarcaPedidos(ui::GridTableView& grade, CargaInicial::Marcacao marcacao);
    void marcarTodosPendentes(int valor);
    void marcarTodosEnviados(int valor);
    void inverterPendentes();
    void inverterEnviados();
    void AbreRotas();
    // The return file the user picks; empty when cancelled.
    std::string EscolheArquivoRetorno();
    void importaArquivo(bool roadnet);
    void importaVisilog();

    // The work that each step waiting on the database took its last time (WorkProgress units),
    // by the step's key: the measure of its next bar (a list's search, a writer's statement).
    std::map<std::string, std::size_t> trabalhoAnterior_;
};

// The running form; empty while none exists (the form clears it when it goes, so that nothing
// reaches a freed form through it).
extern TF_IntegracaoPedidosRoteirizacao* F_IntegracaoPedidosRoteirizacao;

}  // namespace vorda::roteirizacao
