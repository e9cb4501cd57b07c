#include "roteirizacao/U_IntegracaoPedidosRoteirizacao.h"

#include <cmath>
#include <vector>

#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/C_PesquisaGlobal5.h"
#include "frame_roteirizacao/RotinasHost.h"
#include "platform/ui/Dialogs.h"
#include "roteirizacao/Formularios.h"
#include "roteirizacao/ListasPedidos.h"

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

// The window caption the routing layout of the company at start-up gives; empty keeps the design's.
const char* TituloDoLayout(int layout)
{
    switch (layout) {
        case 1: return "Integração Pedidos Roteirizador";
        case 2: return "Integração Pedidos - Visilog";
        case 3: return "Integração Pedidos Pathfind";
        case 4: return "Integração Pedidos Ravex 2.0";
        case 5: return "Integração Pedidos Roadnet";
        default: return "";
    }
}

double SemHora(double data) { return std::floor(data); }

// The dataset's records in the grid's display order (after opening every group), as bookmarks:
// the walk below may reorder the view as it edits, the bookmarks stay.
std::vector<db::DataSet::Bookmark> LinhasExibidas(ui::GridTableView& grade)
{
    grade.FullExpand();
    std::vector<db::DataSet::Bookmark> linhas;
    db::DataSet& dados = *grade.DataSet();
    for (int linha = 0; linha < grade.DisplayRowCount(); ++linha) {
        if (grade.Row(linha).group) continue;
        grade.FocusRow(linha);
        linhas.push_back(dados.GetBookmark());
    }
    return linhas;
}

// Each shown row in display order gets SELECIONADO from `novo` (given its current value), posted
// row by row; rows that a column filter hides keep their marks.
template <class Regra>
void MarcaLinhasExibidas(ui::GridTableView& grade, Regra novo)
{
    db::DataSet* dados = grade.DataSet();
    if (!dados || !dados->Active()) return;
    for (const auto linha : LinhasExibidas(grade)) {
        dados->GotoBookmark(linha);
        db::Field& selecionado = dados->FieldByName("SELECIONADO");
        const int valor = novo(selecionado.IsNull() ? 0 : selecionado.AsInteger());
        dados->Edit();
        selecionado.SetAsInteger(valor);
        dados->Post();
    }
}

// Text in red for the situations given, else black; a selected cell keeps the selection's colours.
void CorPorSituacao(ui::GridCellDraw& Info, std::initializer_list<const char*> vermelhas)
{
    if (Info.selected) return;
    const std::string situacao = Info.Value("SITUACAO").AsString();
    Info.fontColor = ui::colors::Black;
    for (const char* s : vermelhas)
        if (situacao == s) Info.fontColor = ui::colors::Red;
}

void FormataTotais(db::DataSet& lista)
{
    lista.FieldByName("TOTAL_PESO").DisplayFormat = kFormatoPeso;
    lista.FieldByName("TOTAL_QTDE").DisplayFormat = kFormatoVolumes;
}

}  // namespace

TF_IntegracaoPedidosRoteirizacao::~TF_IntegracaoPedidosRoteirizacao()
{
    if (F_IntegracaoPedidosRoteirizacao == this) F_IntegracaoPedidosRoteirizacao = nullptr;
}

void TF_IntegracaoPedidosRoteirizacao::Publish(ui::Publisher& p)
{
    using T = TF_IntegracaoPedidosRoteirizacao;
    TF_Single_Form5::Publish(p);
    p.UsesClass(frame_comum::TNumEdit::StaticInfo());
    p.Resource(Formulario("U_IntegracaoPedidosRoteirizacao.form"));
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
}

int TF_IntegracaoPedidosRoteirizacao::Layout() const
{
    if (!Q_Parametros->Active() || Q_Parametros->IsEmpty()) return 0;
    const db::Field& layout = Q_Parametros->FieldByName("LAYOUT_EXPORTACAO_DADOS");
    return layout.IsNull() ? 0 : layout.AsInteger();
}

// ---- Creation, start-up and destruction

void TF_IntegracaoPedidosRoteirizacao::FormCreate(ui::Component* Sender)
{
    TF_Single_Form5::FormCreate(Sender);
    Q_Pedidos->SQL.SetText(InstrucaoListaPedidos(ListaPedidos::Pendentes));
    Q_PedidosInconsistente->SQL.SetText(InstrucaoListaPedidos(ListaPedidos::Inconsistentes));
    Q_PedidosEnviados->SQL.SetText(InstrucaoListaPedidos(ListaPedidos::Enviados));
    pgPedidos->SetActivePage(tabPedidoPendente);
}

void TF_IntegracaoPedidosRoteirizacao::FormShow(ui::Component* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    Q_Empresa->Close();
    Q_Empresa->Open();
    cmbEmpresa->SetKeyValue(EmpresaAtual());
    AbreParametros();
    edtDataInicial->SetDate(SemHora(DataServidor()) - 30);
    edtDataFinal->SetDate(SemHora(DataServidor()));
    cxDtInicialCargaDados->SetDate(SemHora(DataServidor()) - 360);
    cxDtFinalCargaDados->SetDate(SemHora(DataServidor()));
    const int layout = Layout();
    if (const std::string titulo = TituloDoLayout(layout); !titulo.empty()) SetCaption(titulo);
    if (layout == 4) B_Gerar->SetCaption("Enviar");
    if (layout == 5) tbCargaInicial->SetTabVisible(true);
    pgPrincipal->SetActivePage(tabPedidos);
    pgPedidos->SetActivePage(tabPedidoPendente);
    pnlProgressBar->SetVisible(false);
}

// ---- Company and its parameters

void TF_IntegracaoPedidosRoteirizacao::AbreParametros()
{
    Q_Parametros->Close();
    Q_Parametros->ParamByName("CODIGO_EMPRESA").SetAsFloat(cmbEmpresa->KeyValue().AsFloat());
    Q_Parametros->Open();
}

void TF_IntegracaoPedidosRoteirizacao::Q_ParametrosAfterOpen(db::DataSet&)
{
    const int layout = Layout();
    const bool retorno = layout >= 2 && layout <= 5;
    B_ProcessarRetorno->SetVisible(retorno);
    tabPedidoRoteirizado->SetTabVisible(retorno);
    tbCargaInicial->SetTabVisible(layout >= 3 && layout <= 5);
}

void TF_IntegracaoPedidosRoteirizacao::cmbEmpresaCloseUp(ui::Component*) { AbreParametros(); }

// ---- Delivery-window filter

void TF_IntegracaoPedidosRoteirizacao::cbJanelaClick(ui::Component*)
{
    const bool marcado = cbJanela->Checked();
    edtJanela->SetEnabled(marcado);
    edtJanela->SetColor(marcado ? ui::colors::Window : ui::colors::BtnFace);
    btnJanela->SetEnabled(marcado);
    lblJanela->SetEnabled(marcado);
    if (!marcado) {
        edtJanela->SetValue(0);
        lblJanela->SetCaption(kTodas);
    }
}

void TF_IntegracaoPedidosRoteirizacao::edtJanelaKeyDown(ui::Component*, ui::Word& Key, ui::ShiftState)
{
    if (Key == kF3 && btnJanela->Enabled()) btnJanela->Click();
}

void TF_IntegracaoPedidosRoteirizacao::btnJanelaClick(ui::Component*)
{
    edtJanela->SetFocus();
    const db::Variant codigo = F_PesquisaGlobal5->Open(kPesquisaJanelas, 2, 1, 1, pgWordSearch);
    if (codigo.IsNull()) {
        edtJanela->SetValue(0);
        lblJanela->SetCaption(kTodas);
        return;
    }
    edtJanela->SetValue(codigo.AsFloat());
    edtJanelaExit(edtJanela);
}

void TF_IntegracaoPedidosRoteirizacao::edtJanelaExit(ui::Component*)
{
    const double janela = edtJanela->Value();
    if (janela <= 0) {
        lblJanela->SetCaption(kTodas);
        return;
    }
    lblJanela->SetCaption(
        Busca("VORDA_VEN.JANELA_ENTREGA", "Descricao", "ID_JANELA_ENTREGA", " NVL(ATIVO,0) = 1 ", db::Variant::Double(janela))
            .AsString());
}

void TF_IntegracaoPedidosRoteirizacao::DefineJanelaEntrega(db::DataSet& lista)
{
    auto& consulta = static_cast<ui::QueryComponent&>(lista);
    consulta.ParamByName("ID_JANELA_ENTREGA").SetAsFloat(cbJanela->Checked() ? edtJanela->Value() : 0);
}

void TF_IntegracaoPedidosRoteirizacao::Q_PedidosBeforeOpen(db::DataSet& DataSet) { DefineJanelaEntrega(DataSet); }
void TF_IntegracaoPedidosRoteirizacao::Q_PedidosInconsistenteBeforeOpen(db::DataSet& DataSet)
{
    DefineJanelaEntrega(DataSet);
}
void TF_IntegracaoPedidosRoteirizacao::Q_PedidosEnviadosBeforeOpen(db::DataSet& DataSet) { DefineJanelaEntrega(DataSet); }
void TF_IntegracaoPedidosRoteirizacao::Q_PedidosAfterOpen(db::DataSet& DataSet) { FormataTotais(DataSet); }
void TF_IntegracaoPedidosRoteirizacao::Q_PedidosInconsistenteAfterOpen(db::DataSet& DataSet) { FormataTotais(DataSet); }
void TF_IntegracaoPedidosRoteirizacao::Q_PedidosEnviadosAfterOpen(db::DataSet& DataSet) { FormataTotais(DataSet); }

// ---- Search

void TF_IntegracaoPedidosRoteirizacao::AbreLista(ui::QueryComponent& lista)
{
    lista.Close();
    lista.ParamByName("CODIGO_EMPRESA").SetAsFloat(cmbEmpresa->KeyValue().AsFloat());
    lista.ParamByName("DATA_INICIAL").SetAsDateTime(SemHora(edtDataInicial->Date()));
    lista.ParamByName("DATA_FINAL").SetAsDateTime(SemHora(edtDataFinal->Date()));
    lista.Open();
}

void TF_IntegracaoPedidosRoteirizacao::B_LocalizarClick(ui::Component*)
{
    // The initial load's customer list and the imported routes are searched by their own pages.
    if (pgPrincipal->ActivePage() == tbCargaInicial) return;
    ui::TabSheet* pagina = pgPedidos->ActivePage();
    if (pagina == tabPedidoPendente)
        AbreLista(*Q_Pedidos);
    else if (pagina == tabPedidoEnviado)
        AbreLista(*Q_PedidosEnviados);
    else if (pagina == tabPedidosInconsistente)
        AbreLista(*Q_PedidosInconsistente);
    pnlProgressBar->SetVisible(false);
    Application().ProcessMessages();
}

// ---- Pages

void TF_IntegracaoPedidosRoteirizacao::pgPedidosChange(ui::Component* Sender)
{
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
    B_LocalizarClick(Sender);
}

void TF_IntegracaoPedidosRoteirizacao::tabPedidosShow(ui::Component*) { pgPedidos->SetActivePage(tabPedidoPendente); }

// ---- Grids: colours and selection

void TF_IntegracaoPedidosRoteirizacao::cxGridPendentesDBTVCustomDrawCell(ui::GridTableView*, ui::GridCellDraw& Info)
{
    CorPorSituacao(Info, {"C"});
}

void TF_IntegracaoPedidosRoteirizacao::cxGridEnviadosDBTVCustomDrawCell(ui::GridTableView*, ui::GridCellDraw& Info)
{
    CorPorSituacao(Info, {"C", "R"});
}

void TF_IntegracaoPedidosRoteirizacao::marcarTodosPendentes(int valor)
{
    MarcaLinhasExibidas(*cxGridPendentesDBTV, [valor](int) { return valor; });
}

void TF_IntegracaoPedidosRoteirizacao::marcarTodosEnviados(int valor)
{
    MarcaLinhasExibidas(*cxGridEnviadosDBTV, [valor](int) { return valor; });
}

void TF_IntegracaoPedidosRoteirizacao::inverterPendentes()
{
    MarcaLinhasExibidas(*cxGridPendentesDBTV, [](int atual) { return atual != 0 ? 0 : 1; });
}

void TF_IntegracaoPedidosRoteirizacao::inverterEnviados()
{
    MarcaLinhasExibidas(*cxGridEnviadosDBTV, [](int atual) { return atual != 0 ? 0 : 1; });
}

void TF_IntegracaoPedidosRoteirizacao::b_SelecionarTodosClick(ui::Component*) { marcarTodosPendentes(1); }
void TF_IntegracaoPedidosRoteirizacao::b_DesmarcarTodosClick(ui::Component*) { marcarTodosPendentes(0); }
void TF_IntegracaoPedidosRoteirizacao::b_InverterSelecaoClick(ui::Component*) { inverterPendentes(); }
void TF_IntegracaoPedidosRoteirizacao::b_SelecionarTodosEnviadosClick(ui::Component*) { marcarTodosEnviados(1); }
void TF_IntegracaoPedidosRoteirizacao::b_DesmarcarTodosEnviadosClick(ui::Component*) { marcarTodosEnviados(0); }
void TF_IntegracaoPedidosRoteirizacao::b_InverterSelecaoEnviadosClick(ui::Component*) { inverterEnviados(); }

// ---- Export and print

void TF_IntegracaoPedidosRoteirizacao::btnExportaExcelClick(ui::Component*)
{
    if (Q_Pedidos->Active() && Q_Pedidos->RecordCount() > 0) ExportaGridExcel(*cxGridPendentes);
}

void TF_IntegracaoPedidosRoteirizacao::SpeedButton1Click(ui::Component*)
{
    if (Q_PedidosEnviados->Active() && Q_PedidosEnviados->RecordCount() > 0) ExportaGridExcel(*cxGridEnviados);
}

void TF_IntegracaoPedidosRoteirizacao::SpeedButton3Click(ui::Component*)
{
    if (Q_PedidosInconsistente->Active() && Q_PedidosInconsistente->RecordCount() > 0)
        PrintGridInconsistentes->Preview();
    else
        ui::MessageDlg(kSemInconsistentes, ui::mtWarning, ui::mbOK);
}

}  // namespace vorda::roteirizacao
