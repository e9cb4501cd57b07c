/*
 * Drives the window that sends orders to a routing system and brings the planned routes back as
 * loads. The company's row in Q_Parametros steers it: each opening of that query runs
 * AplicaLayout, and the layout read from the row decides captions, visible sheets and which return
 * import runs, so the row must be reopened whenever the company changes. Searches pass through
 * B_LocalizarClick, which binds company and period, while the BeforeOpen handlers add the delivery
 * window. Sending and the initial loads are done by GeracaoRemessa and CargaInicial, which work
 * back through this form. Returns end in qryRetorno, the list from which routes are detailed,
 * undone or viewed.
 */
#include "roteirizacao/U_IntegracaoPedidosRoteirizacao.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "frame_comum/CodigosIntegracao.h"
#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/C_PesquisaGlobal5.h"
#include "frame_roteirizacao/RotinasHost.h"
#include "monitoramento/U_IntegracaoMonitoramentoViagens.h"
#include "platform/app/Abort.h"
#include "platform/app/Settings.h"
#include "platform/db/Transaction.h"
#include "platform/net/Json.h"
#include "platform/net/Secrets.h"
#include "platform/text/DateTime.h"
#include "platform/text/TextFile.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Shell.h"
#include "roteirizacao/CargaInicial.h"
#include "roteirizacao/ConsultasRemessa.h"
#include "roteirizacao/Formularios.h"
#include "roteirizacao/GeracaoRemessa.h"
#include "roteirizacao/U_ImportacaoPathFindRotas.h"
#include "roteirizacao/U_ImportacaoRoadnetRotas.h"
#include "roteirizacao/U_ImportacaoVisilogRotas.h"
#include "roteirizacao/U_RoteirizadosDetalhes.h"
#include "roteirizacao/U_RoterizacaoVisilogWS.h"
#include "roteirizacao/listas/LayoutsRoteirizacao.h"
#include "roteirizacao/listas/ListasPedidos.h"
#include "roteirizacao/remessa/ArquivosDaRemessa.h"
#include "roteirizacao/remessa/ProgressoDaEtapa.h"

namespace vorda::roteirizacao {

using namespace frame_roteirizacao;

TF_IntegracaoPedidosRoteirizacao* F_IntegracaoPedidosRoteirizacao = nullptr;

namespace {

constexpr const char* kTodas = "<Todas>";
constexpr const char* kSemInconsistentes = "ATENÇÃO! Não existem dados inconsistentes visíveis para a impressão";
constexpr ui::Word kF3 = 114;

// The delivery windows offered by the look-up: "<Todas>" first, then the active ones.
constexpr const char* kPesquisaJanelas =
    "SELECT '<Todas>' \"Descrição\", 0 \"Código\" FROM DUAL UNION ALL "
    "SELECT * FROM (SELECT J.DESCRICAO \"Descrição\", J.ID_JANELA_ENTREGA \"Código\" "
    "FROM VORDA_VEN.JANELA_ENTREGA J WHERE NVL(J.ATIVO,0) = 1 ORDER BY J.ID_JANELA_ENTREGA)";

double SemHora(double data)
{
    // Dates are day counts with the time as the fraction, so rounding down leaves midnight of the
    // same day: 45000.75 becomes 45000.
    return std::floor(data);
}

// The progress panel while one step runs (a search, a marking): shown with its caption and the
// bar at 0, hidden when the step ends, however it ends. The window is repainted each time the bar
// moves by a hundredth of its length; the user's input waits for the step's end.
class PainelDoPasso {
public:
    PainelDoPasso(TF_IntegracaoPedidosRoteirizacao& form, const std::string& legenda, int maximo) : form_(form)
    {
        form_.pnlProgressBar->SetVisible(true);
        form_.cxLblProgressBar->SetCaption(legenda);
        form_.cxProgressBar->SetPosition(0);
        form_.cxProgressBar->SetMax(maximo);
        // Lets the panel appear before the step's work takes over the thread.
        Application().ProcessMessages();
    }
    ~PainelDoPasso() { form_.pnlProgressBar->SetVisible(false); }
    // A copy would hide the panel when destroyed, while the step of the original is still running.
    PainelDoPasso(const PainelDoPasso&) = delete;
    PainelDoPasso& operator=(const PainelDoPasso&) = delete;

    // The bar where its owner put it: the window follows at each hundredth.
    void Acompanha()
    {
        const ui::ProgressBar& barra = *form_.cxProgressBar;
        // A bar whose ends are equal counts as length 1, which avoids a division by zero.
        const long long comprimento = std::max(1, barra.Max() - barra.Min());
        // Multiplying before dividing keeps the fraction from truncating to 0, and 100LL makes the
        // product 64-bit. Position 45 of 300 gives 15.
        const int centesimo = static_cast<int>((barra.Position() - barra.Min()) * 100LL / comprimento);
        // On a bar of length 1000, positions 450 to 459 all give 45, so only the first of them
        // repaints the window.
        if (centesimo == centesimoMostrado_) return;
        centesimoMostrado_ = centesimo;
        form_.Repinta();
    }

private:
    TF_IntegracaoPedidosRoteirizacao& form_;
    // Matches the bar's position set by the constructor, so nothing is repainted until the first
    // hundredth is reached.
    int centesimoMostrado_ = 0;
};

// The bar of a search or a marking: its length in steps.
constexpr int kPassosDoPainel = 100;

// Text in red for the situations given, else black; a selected cell keeps the selection's colours.
void CorPorSituacao(ui::GridCellDraw& Info, std::initializer_list<const char*> vermelhas)
{
    if (Info.selected) return;
    const std::string situacao = Info.Value("SITUACAO").AsString();
    Info.fontColor = ui::colors::Black;
    for (const char* s : vermelhas)
        if (situacao == s) Info.fontColor = ui::colors::Red;
}

// A folder of the company's parameter row (empty without one): the export folder, the return folder.
std::string PastaDosParametros(db::DataSet& parametros, const char* coluna)
{
    // A closed query, a missing row and a null column all give the same empty text, so callers
    // need to test only for empty.
    if (!parametros.Active() || parametros.IsEmpty()) return {};
    const db::Field& pasta = parametros.FieldByName(coluna);
    return pasta.IsNull() ? std::string() : pasta.AsString();
}

void FormataTotais(db::DataSet& lista)
{
    // Called from the AfterOpen handlers of the three order lists, so the formats are set again on
    // the fields of each opening.
    lista.FieldByName("TOTAL_PESO").DisplayFormat = kFormatoPeso;
    lista.FieldByName("TOTAL_QTDE").DisplayFormat = kFormatoVolumes;
}

// The initial loads of the form's page "Carga Inicial", handed what they need of the form.
CargaInicial CargaDaPagina(TF_IntegracaoPedidosRoteirizacao& form)
{
    // The page refers back to the form through its lambdas, so the CargaInicial built from it must
    // not outlive the form; the click handlers use it as a temporary. The layout is read once,
    // here, whereas company, export folder and monitoring context are asked for when a load needs
    // them.
    PaginaCargaInicial pagina{
        .janela = form,
        .produtos = *form.qryProdutos,
        .veiculos = *form.qryVeiculos,
        .clientes = *form.Q_CargaIinicialCliente,
        .empresa = *form.Q_Empresa,
        .inicioFaturamento = *form.cxDtInicialCargaDados,
        .fimFaturamento = *form.cxDtFinalCargaDados,
        .layout = form.Layout(),
        .empresaSelecionada = [&form] { return form.EmpresaSelecionada(); },
        .exigePastaExportacao = [&form] { return form.ExigePastaExportacao(); },
        .recusa = [&form](const char* mensagem) { form.RecusaCarga(mensagem); },
        .contextoMonitoramento = [&form] { return form.ContextoMonitoramento(0); },
    };
    return CargaInicial(std::move(pagina), form);
}

}  // namespace

TF_IntegracaoPedidosRoteirizacao::~TF_IntegracaoPedidosRoteirizacao()
{
    // Clears the global only if it still refers to this window, so a later instance keeps its
    // pointer.
    if (F_IntegracaoPedidosRoteirizacao == this) F_IntegracaoPedidosRoteirizacao = nullptr;
}

void TF_IntegracaoPedidosRoteirizacao::Publish(ui::Publisher& p)
{
    using T = TF_IntegracaoPedidosRoteirizacao;
    TF_Single_Form5::Publish(p);
    p.UsesClass(frame_comum::TNumEdit::StaticInfo());
    p.Resource(Formulario("U_IntegracaoPedidosRoteirizacao.form"));
    // The first argument is the name the form resource uses for the component, so it has to match
    // the resource, odd spellings such as cxGridInsocnsistentesDBTV and Q_CargaIinicialCliente
    // included.
    p.Field("B_Localizar", &T::B_Localizar);
    p.Field("B_Gerar", &T::B_Gerar);
    p.Field("B_ProcessarRetorno", &T::B_ProcessarRetorno);
    p.Field("pgPrincipal", &T::pgPrincipal);
    p.Field("tabPedidos", &T::tabPedidos);
    p.Field("tbCargaInicial", &T::tbCargaInicial);
    p.Field("pgPedidos", &T::pgPedidos);
    p.Field("tabPedidoPendente", &T::tabPedidoPendente);
    p.Field("tabPedidosInconsistente", &T::tabPedidosInconsistente);
    p.Field("tabPedidoEnviado", &T::tabPedidoEnviado);
    p.Field("tabPedidoRoteirizado", &T::tabPedidoRoteirizado);
    p.Field("cmbEmpresa", &T::cmbEmpresa);
    p.Field("edtDataInicial", &T::edtDataInicial);
    p.Field("edtDataFinal", &T::edtDataFinal);
    p.Field("cbJanela", &T::cbJanela);
    p.Field("edtJanela", &T::edtJanela);
    p.Field("btnJanela", &T::btnJanela);
    p.Field("lblJanela", &T::lblJanela);
    p.Field("cxDtInicialCargaDados", &T::cxDtInicialCargaDados);
    p.Field("cxDtFinalCargaDados", &T::cxDtFinalCargaDados);
    p.Field("pnlProgressBar", &T::pnlProgressBar);
    p.Field("cxProgressBar", &T::cxProgressBar);
    p.Field("cxLblProgressBar", &T::cxLblProgressBar);
    p.Field("cxGridPendentes", &T::cxGridPendentes);
    p.Field("cxGridPendentesDBTV", &T::cxGridPendentesDBTV);
    p.Field("cxGridInconsistentes", &T::cxGridInconsistentes);
    p.Field("cxGridInsocnsistentesDBTV", &T::cxGridInsocnsistentesDBTV);
    p.Field("cxGridEnviados", &T::cxGridEnviados);
    p.Field("cxGridEnviadosDBTV", &T::cxGridEnviadosDBTV);
    p.Field("Q_Empresa", &T::Q_Empresa);
    p.Field("Q_Parametros", &T::Q_Parametros);
    p.Field("Q_Pedidos", &T::Q_Pedidos);
    p.Field("Q_PedidosInconsistente", &T::Q_PedidosInconsistente);
    p.Field("Q_PedidosEnviados", &T::Q_PedidosEnviados);
    p.Field("PrintGridInconsistentes", &T::PrintGridInconsistentes);
    p.Field("qryRetorno", &T::qryRetorno);
    p.Field("qryDesfazerRoteirizador", &T::qryDesfazerRoteirizador);
    p.Field("cxGridRotaDBTableView1", &T::cxGridRotaDBTableView1);
    p.Field("btnDetalhesRota", &T::btnDetalhesRota);
    p.Field("btnExcluirRota", &T::btnExcluirRota);
    p.Field("btnVisualizarArq", &T::btnVisualizarArq);
    p.Field("pgCargaInicial", &T::pgCargaInicial);
    p.Field("tbProdutos", &T::tbProdutos);
    p.Field("tbVeiculos", &T::tbVeiculos);
    p.Field("tbCargaClientes", &T::tbCargaClientes);
    p.Field("btnCargaProdutos", &T::btnCargaProdutos);
    p.Field("btnCargaVeiculos", &T::btnCargaVeiculos);
    p.Field("SpeedButton2", &T::SpeedButton2);
    p.Field("cxGridDBTableView1", &T::cxGridDBTableView1);
    p.Field("cxGridDBTableView1ID_INTEGRACAO_RAVEX", &T::cxGridDBTableView1ID_INTEGRACAO_RAVEX);
    p.Field("cxGridDBTableView2", &T::cxGridDBTableView2);
    p.Field("cxGridDBTableView3", &T::cxGridDBTableView3);
    p.Field("qryProdutos", &T::qryProdutos);
    p.Field("qryVeiculos", &T::qryVeiculos);
    p.Field("Q_CargaIinicialCliente", &T::Q_CargaIinicialCliente);
    // Event handlers are tied by name in the same way: the resource names the event's method and
    // this table supplies it. Renaming a handler's string here means changing the resource too.
    p.Handler("FormCreate", &T::FormCreate);
    p.Handler("FormShow", &T::FormShow);
    p.Handler("B_LocalizarClick", &T::B_LocalizarClick);
    p.Handler("cmbEmpresaCloseUp", &T::cmbEmpresaCloseUp);
    p.Handler("cbJanelaClick", &T::cbJanelaClick);
    p.Handler("edtJanelaExit", &T::edtJanelaExit);
    p.Handler("edtJanelaKeyDown", &T::edtJanelaKeyDown);
    p.Handler("btnJanelaClick", &T::btnJanelaClick);
    p.Handler("pgPedidosChange", &T::pgPedidosChange);
    p.Handler("tabPedidosShow", &T::tabPedidosShow);
    p.Handler("Q_PedidosBeforeOpen", &T::Q_PedidosBeforeOpen);
    p.Handler("Q_PedidosAfterOpen", &T::Q_PedidosAfterOpen);
    p.Handler("Q_PedidosInconsistenteBeforeOpen", &T::Q_PedidosInconsistenteBeforeOpen);
    p.Handler("Q_PedidosInconsistenteAfterOpen", &T::Q_PedidosInconsistenteAfterOpen);
    p.Handler("Q_PedidosEnviadosBeforeOpen", &T::Q_PedidosEnviadosBeforeOpen);
    p.Handler("Q_PedidosEnviadosAfterOpen", &T::Q_PedidosEnviadosAfterOpen);
    p.Handler("Q_ParametrosAfterOpen", &T::Q_ParametrosAfterOpen);
    p.Handler("cxGridPendentesDBTVCustomDrawCell", &T::cxGridPendentesDBTVCustomDrawCell);
    p.Handler("cxGridEnviadosDBTVCustomDrawCell", &T::cxGridEnviadosDBTVCustomDrawCell);
    p.Handler("b_SelecionarTodosClick", &T::b_SelecionarTodosClick);
    p.Handler("b_DesmarcarTodosClick", &T::b_DesmarcarTodosClick);
    p.Handler("b_InverterSelecaoClick", &T::b_InverterSelecaoClick);
    p.Handler("b_SelecionarTodosEnviadosClick", &T::b_SelecionarTodosEnviadosClick);
    p.Handler("b_DesmarcarTodosEnviadosClick", &T::b_DesmarcarTodosEnviadosClick);
    p.Handler("b_InverterSelecaoEnviadosClick", &T::b_InverterSelecaoEnviadosClick);
    p.Handler("btnExportaExcelClick", &T::btnExportaExcelClick);
    p.Handler("SpeedButton1Click", &T::SpeedButton1Click);
    p.Handler("SpeedButton3Click", &T::SpeedButton3Click);
    p.Handler("B_GerarClick", &T::B_GerarClick);
    p.Handler("B_ProcessarRetornoClick", &T::B_ProcessarRetornoClick);
    p.Handler("qryRetornoBeforeOpen", &T::qryRetornoBeforeOpen);
    p.Handler("qryRetornoAfterScroll", &T::qryRetornoAfterScroll);
    p.Handler("cxGridRotaDBTableView1CustomDrawCell", &T::cxGridRotaDBTableView1CustomDrawCell);
    p.Handler("cxGridRotaDBTableView1DblClick", &T::cxGridRotaDBTableView1DblClick);
    p.Handler("btnDetalhesRotaClick", &T::btnDetalhesRotaClick);
    p.Handler("btnExcluirRotaClick", &T::btnExcluirRotaClick);
    p.Handler("btnVisualizarArqClick", &T::btnVisualizarArqClick);
    p.Handler("pgPrincipalChange", &T::pgPrincipalChange);
    p.Handler("pgCargaInicialChange", &T::pgCargaInicialChange);
    p.Handler("btnSelecionarTodosProdutosClick", &T::btnSelecionarTodosProdutosClick);
    p.Handler("btnDesmarcarTodosProdutosClick", &T::btnDesmarcarTodosProdutosClick);
    p.Handler("btnInverterSelecaoProdutosClick", &T::btnInverterSelecaoProdutosClick);
    p.Handler("btnSelecionarTodosVeiculosClick", &T::btnSelecionarTodosVeiculosClick);
    p.Handler("btnDesmarcarTodosVeiculosClick", &T::btnDesmarcarTodosVeiculosClick);
    p.Handler("btnInverterSelecaoVeiculosClick", &T::btnInverterSelecaoVeiculosClick);
    p.Handler("btnCargaProdutosClick", &T::btnCargaProdutosClick);
    p.Handler("btnCargaVeiculosClick", &T::btnCargaVeiculosClick);
    p.Handler("SpeedButton2Click", &T::SpeedButton2Click);
}

int TF_IntegracaoPedidosRoteirizacao::ParametroInteiro(const char* coluna) const
{
    // Without an open parameter row the value is 0, so Layout() also gives 0 and callers need no
    // check of their own before asking.
    if (!Q_Parametros->Active() || Q_Parametros->IsEmpty()) return 0;
    const db::Field& campo = Q_Parametros->FieldByName(coluna);
    return Inteiro32(campo.Value(), coluna);
}

int TF_IntegracaoPedidosRoteirizacao::Layout() const
{
    return ParametroInteiro("LAYOUT_EXPORTACAO_DADOS");
}

// ---- Creation, start-up and destruction

void TF_IntegracaoPedidosRoteirizacao::FormCreate(ui::Component* Sender)
{
    TF_Single_Form5::FormCreate(Sender);
    // The statements come from code, so they have to be in place before the first search binds
    // parameters and opens the lists.
    Q_Pedidos->SQL.SetText(InstrucaoListaPedidos(ListaPedidos::Pendentes));
    Q_PedidosInconsistente->SQL.SetText(InstrucaoListaPedidos(ListaPedidos::Inconsistentes));
    Q_PedidosEnviados->SQL.SetText(InstrucaoListaPedidos(ListaPedidos::Enviados));
    Q_CargaIinicialCliente->SQL.SetText(consultas::CargaInicialCliente());
    pgPedidos->SetActivePage(tabPedidoPendente);
    pgCargaInicial->SetActivePage(tbProdutos);
    // Created once, with this form as owner, and reused: btnDetalhesRotaClick goes straight to the
    // global pointer without checking it.
    ui::Create(this, &F_RoteirizadosDetalhes);
}

// From here to TrabalhoAnterior the methods let other classes show the progress of a step on this
// form without touching its controls. Mostra resets caption and position but not the bar's length,
// which Maximo sets on its own.
void TF_IntegracaoPedidosRoteirizacao::Mostra(const std::string& legenda)
{
    // The bar starts again under its new caption, on its shown panel.
    cxLblProgressBar->SetCaption(legenda);
    pnlProgressBar->SetVisible(true);
    cxProgressBar->SetPosition(0);
}

void TF_IntegracaoPedidosRoteirizacao::Legenda(const std::string& texto)
{
    cxLblProgressBar->SetCaption(texto);
}

void TF_IntegracaoPedidosRoteirizacao::Maximo(int maximo)
{
    cxProgressBar->SetMax(maximo);
}

void TF_IntegracaoPedidosRoteirizacao::Posicao(int posicao)
{
    cxProgressBar->SetPosition(posicao);
}

void TF_IntegracaoPedidosRoteirizacao::OcultaPainel()
{
    pnlProgressBar->SetVisible(false);
}

void TF_IntegracaoPedidosRoteirizacao::Repinta()
{
    // Paints the windows without serving the user's input, unlike ProcessMessages. A long step
    // repaints through this so that a click cannot start a second action in the middle of it.
    ui::TheScreen().UpdateWindows();
}

std::size_t& TF_IntegracaoPedidosRoteirizacao::TrabalhoAnterior(const std::string& chave)
{
    // A key used for the first time is created with 0, meaning there is no earlier measure. The
    // reference lets the caller store the new amount of work for the next run under the same key.
    return trabalhoAnterior_[chave];
}

void TF_IntegracaoPedidosRoteirizacao::FormShow(ui::Component* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    Q_Empresa->Close();
    Q_Empresa->Open();
    // The order counts: the company list is open before a company is selected in it, and
    // AbreParametros reads the selected key. Opening the parameters also lays the window out for
    // that company.
    cmbEmpresa->SetKeyValue(EmpresaAtual());
    AbreParametros();
    TerminaRemessasInterrompidas();
    // The server's date is used, not the workstation's clock. Dates are counted in days, so when
    // today is 31 January the initial date is 1 January.
    edtDataInicial->SetDate(SemHora(DataServidor()) - 30);
    edtDataFinal->SetDate(SemHora(DataServidor()));
    // The invoicing period of the initial loads has its own pair of dates and reaches back 360
    // days, independent of the period for orders.
    cxDtInicialCargaDados->SetDate(SemHora(DataServidor()) - 360);
    cxDtFinalCargaDados->SetDate(SemHora(DataServidor()));
    pgPrincipal->SetActivePage(tabPedidos);
    pgPedidos->SetActivePage(tabPedidoPendente);
    pnlProgressBar->SetVisible(false);
}

// ---- Company and its parameters

void TF_IntegracaoPedidosRoteirizacao::AbreParametros()
{
    // Closing and opening again is what applies a new company: the key is bound in between, and
    // the opening fires Q_ParametrosAfterOpen, which adjusts the window. Callers therefore do not
    // call AplicaLayout themselves.
    Q_Parametros->Close();
    Q_Parametros->ParamByName("CODIGO_EMPRESA").SetAsFloat(cmbEmpresa->KeyValue().AsFloat());
    Q_Parametros->Open();
}

void TF_IntegracaoPedidosRoteirizacao::Q_ParametrosAfterOpen(db::DataSet&)
{
    AplicaLayout();
}

// Whenever the parameters open, at start-up and for each company chosen later, so that the
// window, its buttons and what they do follow the company in front of the user.
void TF_IntegracaoPedidosRoteirizacao::AplicaLayout()
{
    const LayoutRoteirizacao& layout = LayoutDe(Layout());
    SetCaption(layout.titulo);
    // A layout without a return loses both the button that imports routes and the sheet that lists
    // them.
    const bool retorno = layout.retorno != Retorno::Nenhum;
    B_ProcessarRetorno->SetVisible(retorno);
    tabPedidoRoteirizado->SetTabVisible(retorno);
    tbCargaInicial->SetTabVisible(layout.cargaInicial);
    B_Gerar->SetCaption(layout.legendaEnvio);
    const bool ravex = layout.envio == Envio::Ravex;
    // For Ravex the vehicle button carries the same caption as the send button, and the grid shows
    // the Ravex integration id; other layouts get the general caption and no such column.
    btnCargaVeiculos->SetCaption(ravex ? layout.legendaEnvio : "Gerar Carga");
    cxGridDBTableView1ID_INTEGRACAO_RAVEX->SetVisible(ravex);
    tbProdutos->SetTabVisible(layout.folhaProdutos);
    tbVeiculos->SetTabVisible(layout.folhaVeiculos);
    tbCargaClientes->SetTabVisible(layout.folhaClientes);
    // Hiding a sheet may leave the active one invisible, so the first visible sheet in this order
    // takes over. With products active but hidden and the other two visible, the vehicles sheet is
    // chosen; the customers sheet is then passed over, because the active sheet is visible again.
    // If none is visible, the active page stays as it is.
    for (ui::TabSheet* folha : {tbProdutos, tbVeiculos, tbCargaClientes})
        if (pgCargaInicial->ActivePage() && !pgCargaInicial->ActivePage()->TabVisible() && folha->TabVisible())
            pgCargaInicial->SetActivePage(folha);
}

void TF_IntegracaoPedidosRoteirizacao::cmbEmpresaCloseUp(ui::Component*)
{
    AbreParametros();
    // Must follow AbreParametros: PastaExportacao reads the parameter row, which until then still
    // belongs to the company chosen before.
    TerminaRemessasInterrompidas(PastaExportacao());
}

// ---- Delivery-window filter

void TF_IntegracaoPedidosRoteirizacao::cbJanelaClick(ui::Component*)
{
    const bool marcado = cbJanela->Checked();
    edtJanela->SetEnabled(marcado);
    edtJanela->SetColor(marcado ? ui::colors::Window : ui::colors::BtnFace);
    btnJanela->SetEnabled(marcado);
    lblJanela->SetEnabled(marcado);
    // Unticking also forgets the chosen window, so ticking the box again starts from all windows
    // and not from the former choice.
    if (!marcado) {
        edtJanela->SetValue(0);
        lblJanela->SetCaption(kTodas);
    }
}

void TF_IntegracaoPedidosRoteirizacao::edtJanelaKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState)
{
    // F3 works as a click on the look-up button, and only while that button is enabled, that is,
    // while the filter is ticked.
    if (Key == kF3 && btnJanela->Enabled()) btnJanela->Click();
}

void TF_IntegracaoPedidosRoteirizacao::btnJanelaClick(ui::Component*)
{
    edtJanela->SetFocus();
    const db::Variant codigo = F_PesquisaGlobal5->Open(kPesquisaJanelas, 2, 1, 1, pgWordSearch);
    // A look-up that returns no code puts the filter back to all windows; the earlier choice is
    // not kept.
    if (codigo.IsNull()) {
        edtJanela->SetValue(0);
        lblJanela->SetCaption(kTodas);
        return;
    }
    edtJanela->SetValue(codigo.AsFloat());
    // Called by hand so that the caption follows the new code at once, without waiting for the
    // user to leave the field. The look-up's "<Todas>" row has code 0 and gets its caption there
    // too.
    edtJanelaExit(edtJanela);
}

void TF_IntegracaoPedidosRoteirizacao::edtJanelaExit(ui::Component*)
{
    const double janela = edtJanela->Value();
    // Zero or a negative number stands for all windows, and no description is looked up.
    if (janela <= 0) {
        lblJanela->SetCaption(kTodas);
        return;
    }
    // The description is searched for among active windows only, the same condition the look-up
    // list uses.
    lblJanela->SetCaption(Busca("VORDA_VEN.JANELA_ENTREGA", "Descricao", "ID_JANELA_ENTREGA", " NVL(ATIVO,0) = 1 ",
                                db::Variant::Double(janela))
                              .AsString());
}

void TF_IntegracaoPedidosRoteirizacao::DefineJanelaEntrega(db::DataSet& lista)
{
    // The cast is unchecked, so this may be called only for datasets that really are query
    // components, as the three order lists are. Tying one of the handlers below to another kind of
    // dataset would be undefined behaviour.
    auto& consulta = static_cast<ui::QueryComponent&>(lista);
    // An unticked filter sends 0, the code the look-up gives to "<Todas>", whatever number the
    // field holds.
    consulta.ParamByName("ID_JANELA_ENTREGA").SetAsFloat(cbJanela->Checked() ? edtJanela->Value() : 0);
}

void TF_IntegracaoPedidosRoteirizacao::Q_PedidosBeforeOpen(db::DataSet& DataSet)
{
    DefineJanelaEntrega(DataSet);
}
void TF_IntegracaoPedidosRoteirizacao::Q_PedidosInconsistenteBeforeOpen(db::DataSet& DataSet)
{
    DefineJanelaEntrega(DataSet);
}
void TF_IntegracaoPedidosRoteirizacao::Q_PedidosEnviadosBeforeOpen(db::DataSet& DataSet)
{
    DefineJanelaEntrega(DataSet);
}
void TF_IntegracaoPedidosRoteirizacao::Q_PedidosAfterOpen(db::DataSet& DataSet)
{
    FormataTotais(DataSet);
}
void TF_IntegracaoPedidosRoteirizacao::Q_PedidosInconsistenteAfterOpen(db::DataSet& DataSet)
{
    FormataTotais(DataSet);
}
void TF_IntegracaoPedidosRoteirizacao::Q_PedidosEnviadosAfterOpen(db::DataSet& DataSet)
{
    FormataTotais(DataSet);
}

// ---- Search

void TF_IntegracaoPedidosRoteirizacao::AbreLista(ui::QueryComponent& lista)
{
    // The lists share these three parameters. The fourth, the delivery window, is bound by each
    // list's BeforeOpen handler during Open, so it needs no line here.
    lista.Close();
    lista.ParamByName("CODIGO_EMPRESA").SetAsFloat(cmbEmpresa->KeyValue().AsFloat());
    lista.ParamByName("DATA_INICIAL").SetAsDateTime(SemHora(edtDataInicial->Date()));
    lista.ParamByName("DATA_FINAL").SetAsDateTime(SemHora(edtDataFinal->Date()));
    lista.Open();
}

void TF_IntegracaoPedidosRoteirizacao::B_LocalizarClick(ui::Component*)
{
    // On the initial-load page the search concerns only the customers; products and vehicles open
    // by themselves when their sheets are shown.
    if (pgPrincipal->ActivePage() == tbCargaInicial) {
        CargaDaPagina(*this).AbreClientes();
        return;
    }
    ui::TabSheet* pagina = pgPedidos->ActivePage();
    // On the sheet of routed orders no order list applies and the pointer stays null; the search
    // then reads only the routes.
    ui::QueryComponent* lista = pagina == tabPedidoPendente         ? Q_Pedidos
                                : pagina == tabPedidoEnviado        ? Q_PedidosEnviados
                                : pagina == tabPedidosInconsistente ? Q_PedidosInconsistente
                                                                    : nullptr;
    // A search of a large period takes a while: the panel says so, and its bar moves with the
    // statements' work, measured against the last search of the same list, and repaints the
    // window while they run.
    {
        // The block limits the panel's life: its destructor hides it even when a query throws.
        PainelDoPasso painel(*this, "Localizando...", kPassosDoPainel);
        // The second argument is the key under which the amount of work is remembered, for example
        // "pesquisa Q_Pedidos", so each list is measured against its own last search.
        ContextoDaEtapa(this).Aguarda("Localizando...",
                                      "pesquisa " + (lista ? lista->Component::Name() : std::string()), [&] {
                                          if (lista) AbreLista(*lista);
                                          // The routes are read again with every order search,
                                          // whichever sheet is active, so they follow the same
                                          // company and period as the list.
                                          AbreRotas();
                                      });
    }
    // Comes after the block so that the panel is already hidden when the pending messages are
    // served.
    Application().ProcessMessages();
}

// ---- Pages

void TF_IntegracaoPedidosRoteirizacao::pgPedidosChange(ui::Component* Sender)
{
    // The query of routes takes no delivery window, so the whole filter is disabled on its sheet.
    // The tick itself is kept, and the other sheets rebuild the state of the controls from it.
    if (pgPedidos->ActivePage() == tabPedidoRoteirizado) {
        cbJanela->SetEnabled(false);
        edtJanela->SetEnabled(false);
        edtJanela->SetColor(ui::colors::BtnFace);
        btnJanela->SetEnabled(false);
        lblJanela->SetEnabled(false);
    } else {
        const bool marcado = cbJanela->Checked();
        cbJanela->SetEnabled(true);
        edtJanela->SetEnabled(marcado);
        edtJanela->SetColor(marcado ? ui::colors::Window : ui::colors::BtnFace);
        btnJanela->SetEnabled(marcado);
        lblJanela->SetEnabled(marcado);
    }
    // Changing sheets searches at once, since only the list of the active sheet is read. The list
    // is reopened, not just shown.
    B_LocalizarClick(Sender);
}

void TF_IntegracaoPedidosRoteirizacao::tabPedidosShow(ui::Component*)
{
    pgPedidos->SetActivePage(tabPedidoPendente);
}

// ---- Grids: colours and selection

void TF_IntegracaoPedidosRoteirizacao::cxGridPendentesDBTVCustomDrawCell(ui::GridTableView*, ui::GridCellDraw& Info)
{
    CorPorSituacao(Info, {"C"});
}

void TF_IntegracaoPedidosRoteirizacao::cxGridEnviadosDBTVCustomDrawCell(ui::GridTableView*, ui::GridCellDraw& Info)
{
    CorPorSituacao(Info, {"C", "R"});
}

void TF_IntegracaoPedidosRoteirizacao::MarcaPedidos(ui::GridTableView& grade, CargaInicial::Marcacao marcacao)
{
    db::DataSet* dados = grade.DataSet();
    // With no dataset or a closed one there is nothing to mark, and the panel is not shown either.
    if (!dados || !dados->Active()) return;
    // An inverted mark that is not 0 becomes 0; a 0 (a null too) becomes 1.
    const auto novo = [marcacao](int atual) {
        // Apart from Inverte, the number of the enum value is itself the mark that is written.
        // That is why marcarTodosPendentes and marcarTodosEnviados can cast their 0 or 1 to
        // Marcacao, and why renumbering the enum would change what reaches the rows. Under
        // Inverte, 3 becomes 0 and 0 becomes 1.
        return marcacao == CargaInicial::Marcacao::Inverte ? (atual != 0 ? 0 : 1) : static_cast<int>(marcacao);
    };
    // The walk gives the bar its measure.
    PainelDoPasso painel(*this, CargaInicial::Legenda(marcacao), kPassosDoPainel);
    MarcaLinhasExibidas(grade, *dados, novo, *cxProgressBar, [&painel] { painel.Acompanha(); });
}

void TF_IntegracaoPedidosRoteirizacao::marcarTodosPendentes(int valor)
{
    MarcaPedidos(*cxGridPendentesDBTV, static_cast<CargaInicial::Marcacao>(valor));
}

void TF_IntegracaoPedidosRoteirizacao::marcarTodosEnviados(int valor)
{
    MarcaPedidos(*cxGridEnviadosDBTV, static_cast<CargaInicial::Marcacao>(valor));
}

void TF_IntegracaoPedidosRoteirizacao::inverterPendentes()
{
    MarcaPedidos(*cxGridPendentesDBTV, CargaInicial::Marcacao::Inverte);
}

void TF_IntegracaoPedidosRoteirizacao::inverterEnviados()
{
    MarcaPedidos(*cxGridEnviadosDBTV, CargaInicial::Marcacao::Inverte);
}

void TF_IntegracaoPedidosRoteirizacao::b_SelecionarTodosClick(ui::Component*)
{
    marcarTodosPendentes(1);
}
void TF_IntegracaoPedidosRoteirizacao::b_DesmarcarTodosClick(ui::Component*)
{
    marcarTodosPendentes(0);
}
void TF_IntegracaoPedidosRoteirizacao::b_InverterSelecaoClick(ui::Component*)
{
    inverterPendentes();
}
void TF_IntegracaoPedidosRoteirizacao::b_SelecionarTodosEnviadosClick(ui::Component*)
{
    marcarTodosEnviados(1);
}
void TF_IntegracaoPedidosRoteirizacao::b_DesmarcarTodosEnviadosClick(ui::Component*)
{
    marcarTodosEnviados(0);
}
void TF_IntegracaoPedidosRoteirizacao::b_InverterSelecaoEnviadosClick(ui::Component*)
{
    inverterEnviados();
}

// ---- Export and print

void TF_IntegracaoPedidosRoteirizacao::btnExportaExcelClick(ui::Component*)
{
    // The dialog opens in the company's export folder (the user's home without one).
    if (Q_Pedidos->Active() && Q_Pedidos->RecordCount() > 0) ExportaGridExcel(*cxGridPendentes, PastaExportacao());
}

void TF_IntegracaoPedidosRoteirizacao::SpeedButton1Click(ui::Component*)
{
    // A list that is closed or empty makes the click do nothing, without a message.
    if (Q_PedidosEnviados->Active() && Q_PedidosEnviados->RecordCount() > 0)
        ExportaGridExcel(*cxGridEnviados, PastaExportacao());
}

void TF_IntegracaoPedidosRoteirizacao::SpeedButton3Click(ui::Component*)
{
    // Unlike the exports, an empty list is answered with a warning here, so the user knows why no
    // preview opened.
    if (Q_PedidosInconsistente->Active() && Q_PedidosInconsistente->RecordCount() > 0)
        PrintGridInconsistentes->Preview();
    else
        ui::MessageDlg(kSemInconsistentes, ui::mtWarning, ui::mbOK);
}

// ---- Send of the marked orders

void TF_IntegracaoPedidosRoteirizacao::B_GerarClick(ui::Component*)
{
    GeracaoRemessa(*this, *this).Executa();
}

std::string TF_IntegracaoPedidosRoteirizacao::PastaExportacao() const
{
    return PastaDosParametros(*Q_Parametros, "CAMINHO_GRAVACAO_ARQUIVO_EXP");
}

int TF_IntegracaoPedidosRoteirizacao::EmpresaSelecionada() const
{
    return Inteiro32(cmbEmpresa->KeyValue(), "código da empresa");
}

std::string TF_IntegracaoPedidosRoteirizacao::ExigePastaExportacao()
{
    // An empty text from the check means that the folder can be used. Returning the folder relies
    // on RecusaCarga not coming back; a caller may therefore use the result without testing it.
    std::string pasta = PastaExportacao();
    if (const std::string problema = ProblemaDaPastaExportacao(pasta, true); !problema.empty())
        RecusaCarga(problema.c_str());
    return pasta;
}

void TF_IntegracaoPedidosRoteirizacao::RecusaCarga(const char* mensagem)
{
    ui::MessageDlg(mensagem, ui::mtError, ui::mbOK);
    // The panel may be showing a load in progress, and nothing after Abort would hide it, so this
    // has to come first.
    pnlProgressBar->SetVisible(false);
    app::Abort();
}

monitoramento::ContextoDaAcao TF_IntegracaoPedidosRoteirizacao::ContextoMonitoramento(double pedido) const
{
    // An order number of 0 is passed by callers whose action concerns no single order. The default
    // freight has three outcomes: it stays unset without a parameter row, is empty when the column
    // is null, and otherwise holds the column's text.
    monitoramento::ContextoDaAcao contexto{EmpresaSelecionada(), pedido, std::nullopt};
    if (Q_Parametros->Active() && !Q_Parametros->IsEmpty()) {
        const db::Field& frete = Q_Parametros->FieldByName("FRETE_PADRAO");
        contexto.fretePadrao = frete.IsNull() ? std::string() : frete.AsString();
    }
    return contexto;
}

// The Ravex 2.0 layout's return: the routes planned at Ravex become loads, in the trip-monitoring
// window.
void TF_IntegracaoPedidosRoteirizacao::processarRetornoRavex()
{
    monitoramento::ExecutaAcaoMonitoramento(this, ContextoMonitoramento(0),
                                            [](auto& janela) { janela.btnProcessaRetornoClick(nullptr); });
}

// ---- Initial loads

void TF_IntegracaoPedidosRoteirizacao::pgPrincipalChange(ui::Component* Sender)
{
    // Reacts only to entering the initial-load page; it then treats the active inner sheet as if
    // it had just been chosen, so that its list opens.
    if (pgPrincipal->ActivePage() != tbCargaInicial) return;
    pgCargaInicialChange(Sender);
}

// Each list opens the first time its sheet shows and is not read again, so that its marks stay.
void TF_IntegracaoPedidosRoteirizacao::pgCargaInicialChange(ui::Component*)
{
    ui::TabSheet* pagina = pgCargaInicial->ActivePage();
    if (pagina == tbProdutos && !qryProdutos->Active()) qryProdutos->Open();
    // The customers sheet has no line here because its query is opened by the search button,
    // through AbreClientes.
    if (pagina == tbVeiculos && !qryVeiculos->Active()) qryVeiculos->Open();
}

void TF_IntegracaoPedidosRoteirizacao::btnSelecionarTodosProdutosClick(ui::Component*)
{
    // A CargaInicial is built for every click and keeps nothing between clicks; the marks live in
    // the dataset. View and dataset must be passed as a pair: cxGridDBTableView2 goes with
    // qryProdutos, cxGridDBTableView1 with qryVeiculos.
    CargaDaPagina(*this).Marca(*cxGridDBTableView2, CargaInicial::Marcacao::Seleciona, *qryProdutos);
}
void TF_IntegracaoPedidosRoteirizacao::btnDesmarcarTodosProdutosClick(ui::Component*)
{
    CargaDaPagina(*this).Marca(*cxGridDBTableView2, CargaInicial::Marcacao::Desmarca, *qryProdutos);
}
void TF_IntegracaoPedidosRoteirizacao::btnInverterSelecaoProdutosClick(ui::Component*)
{
    CargaDaPagina(*this).Marca(*cxGridDBTableView2, CargaInicial::Marcacao::Inverte, *qryProdutos);
}
void TF_IntegracaoPedidosRoteirizacao::btnSelecionarTodosVeiculosClick(ui::Component*)
{
    CargaDaPagina(*this).Marca(*cxGridDBTableView1, CargaInicial::Marcacao::Seleciona, *qryVeiculos);
}
void TF_IntegracaoPedidosRoteirizacao::btnDesmarcarTodosVeiculosClick(ui::Component*)
{
    CargaDaPagina(*this).Marca(*cxGridDBTableView1, CargaInicial::Marcacao::Desmarca, *qryVeiculos);
}
void TF_IntegracaoPedidosRoteirizacao::btnInverterSelecaoVeiculosClick(ui::Component*)
{
    CargaDaPagina(*this).Marca(*cxGridDBTableView1, CargaInicial::Marcacao::Inverte, *qryVeiculos);
}
void TF_IntegracaoPedidosRoteirizacao::btnCargaProdutosClick(ui::Component*)
{
    // Runs on the products marked in the list; the page object asks the form for company and
    // folder when it needs them, so they are the ones selected at this moment.
    CargaDaPagina(*this).Produtos();
}
void TF_IntegracaoPedidosRoteirizacao::btnCargaVeiculosClick(ui::Component*)
{
    CargaDaPagina(*this).Veiculos();
}
void TF_IntegracaoPedidosRoteirizacao::SpeedButton2Click(ui::Component*)
{
    CargaDaPagina(*this).Clientes();
}

// ---- Route returns

namespace {

constexpr const char* kFiltroRetorno = "Arquivos de Texto (*.txt)|*.TXT";

// A stored file's name reduced to a plain base name that opens as text: no folder, only letters,
// digits, '.', '-' and '_', never empty nor dots alone, ending in ".txt"; what the database holds
// never chooses where the copy goes nor which program opens it.
std::string NomeSeguro(const std::string& nome)
{
    // Only the last path component is kept: "/dados/rota 1.TXT" gives "rota 1.TXT", which the loop
    // turns into "rota_1.TXT". On Linux a backslash is no separator, so "C:\x\r.txt" stays whole
    // here and ends as "C__x_r.txt".
    std::string base = std::filesystem::path(nome).filename().string();
    // The cast is needed because std::isalnum is undefined for negative char values, which the
    // bytes of accented UTF-8 letters can be. The test goes byte by byte, so in the "C" locale
    // such a letter becomes two underscores.
    for (char& c : base)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_') c = '_';
    // True for an empty name as well as for "." and "..", since neither has a character other than
    // a dot. The result is then "retorno.txt".
    if (base.find_first_not_of('.') == std::string::npos) base = "retorno";
    // Only a copy of the extension is put in lower case, so "rota_1.TXT" passes unchanged while
    // "rota.csv" becomes "rota.csv.txt". The name ".txt" counts as having no extension and becomes
    // ".txt.txt".
    std::string extensao = std::filesystem::path(base).extension().string();
    std::transform(extensao.begin(), extensao.end(), extensao.begin(), [](unsigned char c) { return std::tolower(c); });
    return extensao == ".txt" ? base : base + ".txt";
}

// The user's own folder for the temporary copies of stored return files.
std::filesystem::path PastaTemporaria()
{
    // The user id in the name gives each user of a shared temporary directory a folder of their
    // own.
    const std::filesystem::path pasta =
        std::filesystem::temp_directory_path() / ("vorda-retorno-" + std::to_string(::getuid()));
    std::filesystem::create_directories(pasta);
    // Applied on each call because create_directories leaves an existing folder's permissions as
    // they are. Both calls throw on failure, so the path is returned only after the permissions
    // have been set.
    std::filesystem::permissions(pasta, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
    return pasta;
}

}  // namespace

void TF_IntegracaoPedidosRoteirizacao::qryRetornoBeforeOpen(db::DataSet&)
{
    // The parameters are bound here and not in AbreRotas, so that any opening of the query takes
    // the company and period now on the form. With no company selected, 0 is sent.
    const db::Variant empresa = cmbEmpresa->KeyValue();
    qryRetorno->ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa.IsNull() ? 0 : empresa.AsFloat());
    qryRetorno->ParamByName("DATA_INICIAL").SetAsDateTime(SemHora(edtDataInicial->Date()));
    qryRetorno->ParamByName("DATA_FINAL").SetAsDateTime(SemHora(edtDataFinal->Date()));
}

void TF_IntegracaoPedidosRoteirizacao::AbreRotas()
{
    // Closing first makes Open run the query again, and with it the BeforeOpen handler that binds
    // the current parameters.
    qryRetorno->Close();
    qryRetorno->Open();
}

std::string TF_IntegracaoPedidosRoteirizacao::EscolheArquivoRetorno()
{
    ui::Owned<ui::OpenDialog> dialogo(ui::Create<ui::OpenDialog>(nullptr));
    dialogo->SetFilter(kFiltroRetorno);
    // The dialog opens in the company's return folder (the renderer's user's home without one).
    dialogo->SetInitialDir(PastaDosParametros(*Q_Parametros, "CAMINHO_IMP_PED_ROTEIRIZADOR"));
    // An empty text means that the user cancelled; importaArquivo stops on it.
    return dialogo->Execute() ? dialogo->FileName() : std::string();
}

void TF_IntegracaoPedidosRoteirizacao::B_ProcessarRetornoClick(ui::Component*)
{
    if (ui::MessageDlg("Deseja Confirmar o Processo de Retorno?", ui::mtConfirmation, ui::mbYesNo) != ui::mrYes) return;
    // The layout is taken from the open parameter row, so it is that of the company selected at
    // the moment of the click.
    const Retorno retorno = LayoutDe(Layout()).retorno;
    if (retorno == Retorno::Nenhum) return;
    // The imports take the company from Q_Empresa's current row, so a row without a code is
    // refused before any of them starts.
    if (Q_Empresa->FieldByName("CODIGO_EMPRESA").AsFloat() == 0) {
        ui::MessageDlg("Atenção! Selecione a empresa que deseja fazer a importação.", ui::mtInformation, ui::mbOK);
        if (cmbEmpresa->CanFocus()) cmbEmpresa->SetFocus();
        return;
    }
    if (retorno == Retorno::PathFind || retorno == Retorno::Roadnet) importaArquivo(retorno == Retorno::Roadnet);
    if (retorno == Retorno::Visilog) importaVisilog();
    // The other imports reopen the list of routes themselves. This one runs in the monitoring
    // window, so a full search is made afterwards to refresh the order list and the routes
    // together.
    if (retorno == Retorno::Ravex) {
        processarRetornoRavex();
        B_LocalizarClick(B_Localizar);
    }
}

void TF_IntegracaoPedidosRoteirizacao::importaVisilog()
{
    // The form is created hidden and destroyed when this method ends, on the early return too; its
    // destructor also resets the global set here.
    ui::Owned<TF_ImportacaoVisilogRotas> importacao(ui::Create(this, &F_ImportacaoVisilogRotas));
    importacao->pastaExportacao = PastaExportacao();
    const std::string rotas = buscarRotasVisilog();
    // The service's answer for a period without routes, an empty JSON array. The comparison is
    // with the exact text, after buscarRotasVisilog has removed the prefix of the reply.
    if (rotas == "[]") {
        ui::MessageDlg("Não foi Encontrada rotas Ativas nesse Período!", ui::mtWarning, ui::mbOK);
        return;
    }
    // Only 0, something refused, opens the window with the list. A new return id or -1 does not,
    // yet the routes are read again in all three cases.
    if (importacao->processaRetorno(
            rotas, Inteiro32(Q_Empresa->FieldByName("CODIGO_EMPRESA").Value(), "código da empresa")) == 0)
        importacao->ShowModal();
    AbreRotas();
}

std::string TF_IntegracaoPedidosRoteirizacao::buscarRotasVisilog()
{
    auto servico = GetVisiLog_Rotas_PRO_WSSoap(false, {}, nullptr);
    // A null column is sent as empty text.
    auto parametro = [this](const char* coluna) {
        const db::Field& campo = Q_Parametros->FieldByName(coluna);
        return campo.IsNull() ? std::string() : campo.AsString();
    };
    const std::string conta = app::SettingValue("VORDA_VISILOG_CONTA");
    int numeroConta = 0;
    // std::from_chars neither throws nor skips blanks, so the result is checked in full. For "12a"
    // it reads 12 and stops before the "a", so fim is not the end of the text and the account is
    // refused; " 12" and a number too large for int fail through erro.
    const auto [fim, erro] = std::from_chars(conta.data(), conta.data() + conta.size(), numeroConta);
    if (conta.empty() || erro != std::errc{} || fim != conta.data() + conta.size())
        throw std::runtime_error("A conta Visilog (VORDA_VISILOG_CONTA) não é um número: " + conta);
    const std::string senha = parametro("SENHA_WS_VISILOG");
    if (!senha.empty()) net::RegisterProcessSecret(senha);
    net::Json autenticacao = net::Json::object();
    autenticacao["AUT_CONTA"] = numeroConta;
    autenticacao["AUT_LOCAL"] = app::SettingValue("VORDA_VISILOG_LOCAL");
    autenticacao["AUT_SENHA"] = senha;
    autenticacao["AUT_USUARIO"] = parametro("USUARIO_WS_VISILOG");
    // The credentials travel as an array holding one object. The period is the one on the form,
    // which the order lists use as well, written day first.
    const std::string resposta = servico->getRotasPer(net::Json::array({autenticacao}).dump(), "", "", "",
                                                      text::FormatDateTime("dd/mm/yyyy", edtDataInicial->Date()),
                                                      text::FormatDateTime("dd/mm/yyyy", edtDataFinal->Date()));
    // A reply beginning with "T" carries two leading characters before the data, and both are cut:
    // "T;[]" gives "[]". With nothing after them the result is empty. Any other reply goes back
    // whole, and if it is not JSON the import ends in its error result.
    if (!resposta.empty() && resposta.front() == 'T') return resposta.size() > 2 ? resposta.substr(2) : std::string();
    return resposta;
}

void TF_IntegracaoPedidosRoteirizacao::importaArquivo(bool roadnet)
{
    const std::string arquivo = EscolheArquivoRetorno();
    if (arquivo.empty()) return;
    const db::Field& pedagio = Q_Parametros->FieldByName("ID_TIPO_DESPESA_PEDAGIO");
    // A company without a toll expense type passes 0, so the import forms never receive a null
    // here.
    const db::Variant tipoPedagio = pedagio.IsNull() ? db::Variant::Integer(0) : pedagio.Value();
    const int empresa = Inteiro32(Q_Empresa->FieldByName("CODIGO_EMPRESA").Value(), "código da empresa");
    // The import form lives for this run only; it shows itself only for its list of refusals.
    auto executa = [&](auto& importacao, auto processa) {
        // Both values must be set before processa, which runs the whole import. The lambda is
        // generic because the Roadnet and PathFind forms are different classes that share these
        // members.
        importacao->idTipoDespesaPedagio = tipoPedagio;
        importacao->pastaExportacao = PastaExportacao();
        if (processa(*importacao) == 0) importacao->ShowModal();
        // Done whatever the result was, and after the list of refusals has been closed.
        AbreRotas();
    };
    if (roadnet) {
        ui::Owned<TF_ImportacaoRoadnetRotas> importacao(ui::Create(this, &F_ImportacaoRoadnetRotas));
        executa(importacao, [&](TF_ImportacaoRoadnetRotas& f) { return f.processaRetorno(arquivo, empresa); });
        return;
    }
    const db::Field& monitoramento = Q_Parametros->FieldByName("UTILIZA_MONITORAMENTO_VIAGEM");
    // The other PathFind entry point is used only when trip monitoring is switched on and its
    // layout is PathFind too. A null switch counts as off, and the layout column is then not read.
    const bool comRotas =
        !monitoramento.IsNull() && monitoramento.AsFloat() == 1 &&
        Q_Parametros->FieldByName("LAYOUT_INTEGRACAO").AsString() == frame_comum::layout_monitoramento::PathFind;
    ui::Owned<TF_ImportacaoPathFindRotas> importacao(ui::Create(this, &F_ImportacaoPathFindRotas));
    executa(importacao, [&](TF_ImportacaoPathFindRotas& f) {
        return comRotas ? f.processaRetorno14_6(arquivo, empresa) : f.processaRetorno(arquivo, empresa);
    });
}

void TF_IntegracaoPedidosRoteirizacao::qryRetornoAfterScroll(db::DataSet&)
{
    // The file button follows the row the list stands on, whoever draws it.
    btnVisualizarArq->SetEnabled(qryRetorno->Active() && !qryRetorno->IsEmpty() &&
                                 !qryRetorno->FieldByName("ARQUIVO").AsString().empty());
}

void TF_IntegracaoPedidosRoteirizacao::cxGridRotaDBTableView1CustomDrawCell(ui::GridTableView*, ui::GridCellDraw& Info)
{
    // Cells of every visible row are drawn through here; without this test the button would end up
    // following the last row drawn instead of the selected one.
    if (!Info.selected) return;
    btnVisualizarArq->SetEnabled(!Info.Value("ARQUIVO").AsString().empty());
}

void TF_IntegracaoPedidosRoteirizacao::cxGridRotaDBTableView1DblClick(ui::GridTableView*)
{
    btnDetalhesRota->Click();
}

void TF_IntegracaoPedidosRoteirizacao::btnDetalhesRotaClick(ui::Component*)
{
    // The details window reads the same dataset as the list, so it shows the row the list stands
    // on without a query of its own for it.
    F_RoteirizadosDetalhes->dsrRetorno->SetDataSet(qryRetorno);
    // Set at each opening because the window was created once, in FormCreate, while the company
    // may have changed since then.
    F_RoteirizadosDetalhes->empresa = {LayoutDe(Layout()).envio == Envio::Ravex,
                                       ParametroInteiro("ROTEIRIZACAO_CROSSDOCKING") == 1};
    F_RoteirizadosDetalhes->ShowModal();
}

void TF_IntegracaoPedidosRoteirizacao::btnExcluirRotaClick(ui::Component*)
{
    if (!qryRetorno->Active() || qryRetorno->IsEmpty()) return;
    auto mensagem = [this](const char* texto, unsigned tipo) {
        return Application().MessageBox(texto, Caption(), tipo);
    };
    if (mensagem("Deseja desfazer a rota importada pelo sistema?", ui::MB_YESNO | ui::MB_ICONQUESTION) != ui::IDYES)
        return;
    // Kept apart from the dataset, because resultado closes and reopens the list before it looks
    // for this id.
    const std::string id = qryRetorno->FieldByName("ID_RETORNO_ROTEIRIZADOR").AsString();
    // Success is judged by the reopened list alone: if the id is still there the undo did not take
    // place, and if it is gone it did. The same check therefore serves a statement that failed and
    // one that ran without removing the return.
    auto resultado = [&] {
        AbreRotas();
        if (qryRetorno->Locate("id_retorno_roteirizador", db::Variant::String(id)))
            mensagem("A rota não pode ser desfeita, verifique o motivo no campo inconsistências.",
                     ui::MB_OK | ui::MB_ICONINFORMATION);
        else
            mensagem("Processo desfazer rota concluído.", ui::MB_OK | ui::MB_ICONINFORMATION);
    };
    if (LayoutDe(Layout()).retorno == Retorno::Ravex) {
        mensagem("Processo desfazer rota Ravex não permitido.", ui::MB_OK | ui::MB_ICONINFORMATION);
        resultado();
        // Has to end the click here, otherwise the undo below would also run for a Ravex return.
        app::Abort();
    }
    // The undo is whole or nothing; its outcome is read from the list, so a failure of the
    // statement only leaves the return where it was.
    try {
        db::Transaction transacao = db::Transaction::BeginOrTakeOver(BancoDaBiblioteca());
        qryDesfazerRoteirizador->ParamByName("p_id_retorno_roteirizador").SetAsFloat(std::stod(id));
        qryDesfazerRoteirizador->ExecSQL();
        // An exception from the statement jumps over this line, so nothing is committed; resultado
        // still runs and finds the return in the list.
        transacao.Commit();
    } catch (const std::exception&) {}
    resultado();
}

void TF_IntegracaoPedidosRoteirizacao::btnVisualizarArqClick(ui::Component*)
{
    // A return stored without a file has nothing to show, so the click ends without creating a
    // copy.
    if (!qryRetorno->Active() || qryRetorno->IsEmpty() || qryRetorno->FieldByName("ARQUIVO").IsNull()) return;
    // The file's bytes go back as they were imported, into the one copy of that name.
    auto copia = text::TextFileWriter::Replace(PastaTemporaria() /
                                               NomeSeguro(qryRetorno->FieldByName("NOME_ARQUIVO").AsString()));
    copia.WriteRaw(qryRetorno->FieldByName("ARQUIVO").AsString());
    // The copy has to be complete before its path is handed to another program, so the commit
    // comes before OpenDocument.
    copia.Commit();
    // Without a program of the desktop for text files the click would do nothing at all.
    if (!ui::OpenDocument(copia.Path()))
        ui::MessageDlg("Não foi possível abrir a cópia do arquivo de retorno, gravada em " + copia.Path().string() +
                           ": nenhum programa da área de trabalho abriu o arquivo (o xdg-open, do pacote xdg-utils, "
                           "não está instalado ou não tem um programa associado a arquivos de texto). "
                           "Abra a cópia em um editor de texto.",
                       ui::mtWarning, ui::mbOK);
}

}  // namespace vorda::roteirizacao
