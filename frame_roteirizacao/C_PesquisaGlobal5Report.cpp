/*
 * Runs a look-up that returns either one row or a list of marked rows, as set by the caller in
 * parametrosPesquisa before Open. Open prepares the status filter, runs the wrapped statement,
 * ties its fields to a fixed set of grid columns and shows the form, whose FormShow starts the
 * first search. In multiple selection the marks live in the SEL field of the query's own rows: the
 * buttons and the double click write them, and Resultado collects them before the query closes.
 * The parameters return to their defaults after each Open, so they must be filled in again for the
 * next one.
 */
#include "frame_roteirizacao/C_PesquisaGlobal5Report.h"

#include <algorithm>
#include <exception>

#include "frame_roteirizacao/Formularios.h"
#include "platform/base/Abort.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screen.h"

namespace vorda::frame_roteirizacao {

TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

namespace {

// The field that holds a row's mark: 1 when marked. In multiple selection the statement must
// supply it as its first field, because LigaColunas and Resultado count on that position.
constexpr std::string_view kSelecao = "SEL";
// The resource must have this many columns, named grdColuna1 onwards; fields beyond them are not
// shown.
constexpr int kColunasDeDados = 9;

// The value of a parameter that holds an integer (0 for an empty one).
int Inteiro(const db::Variant& valor)
{
    return valor.IsNull() ? 0 : valor.AsInteger();
}

}  // namespace

void TF_PesquisaGlobal5Report::Publish(ui::Publisher& p)
{
    using F = TF_PesquisaGlobal5Report;
    TDialogoPesquisa::Publish(p);
    p.Resource(Formulario("C_PesquisaGlobal5Report.form"));
    p.Field("B_Localiza", &F::BotaoPesquisa);
    p.Field("Query", &F::Query);
    p.Field("cxGrid1", &F::cxGrid1);
    p.Field("cxGrid1DBTableView1", &F::cxGrid1DBTableView1);
    p.Field("grdColunSelecionado", &F::grdColunSelecionado);
    p.Field("grdAtivo", &F::grdAtivo);
    p.Field("pnlMultiplasSelecao", &F::pnlMultiplasSelecao);
    p.Field("pnlAtivo", &F::pnlAtivo);
    p.Field("chkAtivos", &F::chkAtivos);
    p.Field("chkInativos", &F::chkInativos);
    p.Handler("FormCreate", &F::FormCreate);
    p.Handler("FormShow", &F::FormShow);
    p.Handler("chkAtivosClick", &F::chkAtivosClick);
    p.Handler("chkInativosClick", &F::chkInativosClick);
    p.Handler("cxGrid1DBTableView1DblClick", &F::cxGrid1DBTableView1DblClick);
    p.Handler("cxGrid1DBTableView1CustomDrawCell", &F::cxGrid1DBTableView1CustomDrawCell);
    p.Handler("btnSelecionarTodosClick", &F::btnSelecionarTodosClick);
    p.Handler("btnDesmarcarTodosClick", &F::btnDesmarcarTodosClick);
    p.Handler("btnInverterSelecaoClick", &F::btnInverterSelecaoClick);
}

// Leaves the first column as the result, the second as the search column and the third operator,
// all counted from 1. Called at creation and on both ways out of Open, so one caller's settings do
// not reach the next.
void TF_PesquisaGlobal5Report::LimpaParametros()
{
    parametrosPesquisa = TParametrosPesquisa{};
    parametrosPesquisa.ResultField = db::Variant::Integer(1);
    parametrosPesquisa.DefaultField = db::Variant::Integer(2);
    parametrosPesquisa.DefaultOperator = db::Variant::Integer(3);
}

void TF_PesquisaGlobal5Report::FormCreate(ui::Component*)
{
    LimpaParametros();
}

void TF_PesquisaGlobal5Report::MontaConsulta()
{
    Query->Close();
    Query->SQL.Assign(InstrucaoDaPesquisa());
    Query->Open();
}

text::Strings TF_PesquisaGlobal5Report::InstrucaoDaPesquisa()
{
    // The caller's statement is wrapped and not run as it stands; MontaConsulta uses this form for
    // the opening query.
    return frame_comum::EnvolveInstrucao(parametrosPesquisa.Sql, frame_comum::Envoltorio::ApelidoT);
}

std::optional<std::vector<std::string>> TF_PesquisaGlobal5Report::Open()
{
    // Stays empty on a cancel. A confirmed multiple selection with nothing marked gives a present
    // but empty list instead, so callers can tell the two apart.
    std::optional<std::vector<std::string>> resultado;
    try {
        const bool multipla = parametrosPesquisa.utilizaMultiplasSelecao;
        pnlMultiplasSelecao->SetVisible(multipla);
        grdColunSelecionado->SetVisible(multipla);
        // The order matters from here: PreparaSituacao settles the status field's name that
        // PreparaListaDeColunas leaves out, and the query must be open before LigaColunas and
        // PreparaListaDeColunas read its fields.
        PreparaSituacao();
        MontaConsulta();
        LigaColunas();
        PreparaListaDeColunas();
        BotaoPesquisa->SetVisible(true);
        Panel1->SetVisible(true);
        Pesquisar1->SetEnabled(true);
        SetTag(static_cast<int>(pgWordSearch));
        // The result is read before the query closes, since it comes from the query's rows.
        if (ShowModal() == ui::mrOk) resultado = Resultado();
        Query->Close();
    } catch (...) {
        // The caller sees nothing returned, as on a cancel; the user sees why.
        LimpaParametros();
        Query->Close();
        ui::TheScreen().HandleException(*this, std::current_exception());
        return std::nullopt;
    }
    LimpaParametros();
    return resultado;
}

void TF_PesquisaGlobal5Report::PreparaSituacao()
{
    std::string& campo = parametrosPesquisa.nomeCampoAtivo;
    // A caller that names no status field still gets the filter when the statement's text contains
    // "ativo" in any letter case. The name is stored because the filter, the drawing and the
    // column list use it later.
    if (campo.empty() && text::AsciiUpper(parametrosPesquisa.Sql).find("ATIVO") != std::string::npos) campo = "ATIVO";
    // The panel's visibility also serves as the switch for the status rules: ValidaPesquisa,
    // FiltroDaPesquisa and the cell drawing test it.
    pnlAtivo->SetVisible(!campo.empty());
    if (campo.empty()) return;
    grdAtivo->SetFieldName(campo);
    chkAtivos->SetVisible(!parametrosPesquisa.EscondeCheckAtivoInativo);
    chkInativos->SetVisible(!parametrosPesquisa.EscondeCheckAtivoInativo);
}

// For the fields SEL, A and B in multiple selection, primeira is 0 and dados is 2: SEL goes to the
// check column, A to grdColuna1 and B to grdColuna2, and in a grid 600 wide A and B get 300 each.
// For A and B alone, primeira is 1, so A still falls on grdColuna1 and the check column is passed
// over.
void TF_PesquisaGlobal5Report::LigaColunas()
{
    // The check column comes first: with multiple selection it shows SEL, the first field;
    // without it the fields start at the first data column.
    std::vector<ui::GridColumn*> colunas{grdColunSelecionado};
    for (int i = 1; i <= kColunasDeDados; ++i)
        colunas.push_back(&Find<ui::GridColumn>("grdColuna" + std::to_string(i)));
    const bool multipla = parametrosPesquisa.utilizaMultiplasSelecao;
    const std::size_t primeira = multipla ? 0 : 1;
    const std::size_t campos = Query->FieldCount();
    const int dados = static_cast<int>(std::min<std::size_t>(campos - (multipla ? 1 : 0), kColunasDeDados));
    // The dialog can be opened again with another statement; columns used by a wider earlier
    // result must not stay visible.
    for (std::size_t c = 1; c < colunas.size(); ++c) colunas[c]->SetVisible(false);
    for (std::size_t i = 0; i < campos && primeira + i < colunas.size(); ++i) {
        ui::GridColumn& coluna = *colunas[primeira + i];
        coluna.SetFieldName(Query->Fields(i).FieldName());
        coluna.SetCaption(Query->Fields(i).DisplayLabel());
        coluna.SetVisible(&coluna != grdColunSelecionado || multipla);
        // Up to three columns share the grid's width; more keep their own widths.
        if (&coluna != grdColunSelecionado && dados > 0 && dados <= 3) coluna.SetWidth(cxGrid1->Width() / dados);
    }
    // The loop has just given this column the field's label; a column of check marks is shown
    // without a title.
    if (multipla) grdColunSelecionado->SetCaption({});
}

// Offers the searchable columns. The status field has its own check boxes and SEL only carries the
// marks, so both are left out.
void TF_PesquisaGlobal5Report::PreparaListaDeColunas()
{
    text::Strings campos;
    for (std::size_t i = 0; i < Query->FieldCount(); ++i) {
        const std::string& nome = Query->Fields(i).FieldName();
        const bool situacao = text::EqualsIgnoringAsciiCase(nome, parametrosPesquisa.nomeCampoAtivo);
        const bool selecao =
            parametrosPesquisa.utilizaMultiplasSelecao && text::EqualsIgnoringAsciiCase(nome, kSelecao);
        if (!situacao && !selecao) campos.Add(nome);
    }
    ComboBox1->SetItems(campos);
    // The parameters count from 1 and the list from 0: the default 2 selects index 1, the second
    // name. The count is over the list as filtered above, not over the query's fields. An empty
    // parameter gives -1, which selects nothing.
    ComboBox1->SetItemIndex(Inteiro(parametrosPesquisa.DefaultField) - 1);
    ComboBox2->SetItemIndex(Inteiro(parametrosPesquisa.DefaultOperator) - 1);
}

void TF_PesquisaGlobal5Report::FormShow(ui::Component*)
{
    Word_Search->SetFocus();
    // Changing the check boxes can fire their click handlers, and each would run a search. The
    // flag holds them back, so that the single search below runs with both boxes already set.
    mostrando_ = true;
    chkAtivos->SetChecked(true);
    chkInativos->SetChecked(false);
    mostrando_ = false;
    // A search with several rows ends silently; the dialog then shows them.
    try {
        B_LocalizaClick(this);
    } catch (const app::EAbort&) {}
}

void TF_PesquisaGlobal5Report::ValidaPesquisa()
{
    // With neither situation ticked there is nothing to filter by; the abort after the message
    // stops the caller silently.
    if (pnlAtivo->Visible() && !chkAtivos->Checked() && !chkInativos->Checked()) {
        ui::MessageDlg("Informe uma das situações, \"Ativo\" ou \"Inativo\" !", ui::mtInformation, ui::mbOK);
        app::Abort();
    }
}

std::vector<std::string> TF_PesquisaGlobal5Report::FiltroDaPesquisa(const frame_comum::Predicado& predicado)
{
    std::vector<std::string> linhas = TDialogoPesquisa::FiltroDaPesquisa(predicado);
    // One ticked box adds a condition to the inherited filter: only active gives "= 1", only
    // inactive "= 0". With both ticked no line is added, so rows with a null status appear too,
    // which neither condition would match.
    if (pnlAtivo->Visible() && chkAtivos->Checked() != chkInativos->Checked()) {
        const std::string coluna = frame_comum::NomeEntreAspas(parametrosPesquisa.nomeCampoAtivo);
        linhas.push_back("AND " + coluna + (chkAtivos->Checked() ? " = 1" : " = 0"));
    }
    return linhas;
}

void TF_PesquisaGlobal5Report::chkAtivosClick(ui::Component* Sender)
{
    // A change of situation repeats the search at once, but not while the form is hidden or
    // FormShow is setting the boxes.
    if (Visible() && !mostrando_) B_LocalizaClick(Sender);
}

void TF_PesquisaGlobal5Report::chkInativosClick(ui::Component* Sender)
{
    if (Visible() && !mostrando_) B_LocalizaClick(Sender);
}

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1DblClick(ui::GridTableView*)
{
    // Confirming by double click marks the row first, so that Resultado includes it together with
    // the rows marked before. An empty query has no row to edit.
    if (parametrosPesquisa.utilizaMultiplasSelecao && !Query->IsEmpty()) {
        Query->Edit();
        Query->FieldByName(kSelecao).SetAsInteger(1);
        Query->Post();
    }
    B_OKClick(this);
}

// Gives each record row of the view the mark that novo computes from its current one, with null
// read as 0. The edits go through the query's current record, so the walk moves the cursor and the
// bookmark puts the user back on the starting row.
void TF_PesquisaGlobal5Report::MarcaLinhas(const std::function<int(int)>& novo)
{
    if (Query->IsEmpty()) return;
    const db::DataSet::Bookmark marca = Query->GetBookmark();
    ui::GridTableView& vista = *cxGrid1DBTableView1;
    for (int linha = 0; linha < vista.DisplayRowCount(); ++linha) {
        // A group heading has no record of its own; editing there would change the mark of some
        // other row.
        if (vista.Row(linha).group) continue;
        // Focusing the row brings the query to its record, which the Edit and Post below then
        // change.
        vista.FocusRow(linha);
        db::Field& selecao = Query->FieldByName(kSelecao);
        const int valor = novo(selecao.IsNull() ? 0 : selecao.AsInteger());
        Query->Edit();
        selecao.SetAsInteger(valor);
        Query->Post();
    }
    Query->GotoBookmark(marca);
}

void TF_PesquisaGlobal5Report::btnSelecionarTodosClick(ui::Component*)
{
    MarcaLinhas([](int) { return 1; });
}

void TF_PesquisaGlobal5Report::btnDesmarcarTodosClick(ui::Component*)
{
    MarcaLinhas([](int) { return 0; });
}

void TF_PesquisaGlobal5Report::btnInverterSelecaoClick(ui::Component*)
{
    // Any mark other than 1 counts as unmarked and becomes 1.
    MarcaLinhas([](int atual) { return atual == 1 ? 0 : 1; });
}

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1CustomDrawCell(ui::GridTableView*, ui::GridCellDraw& Info)
{
    // The selected row is settled first, so an inactive row loses its red while selected and stays
    // readable on the dark blue.
    if (Info.selected) {
        Info.fontColor = ui::colors::White;
        Info.brushColor = ui::Color::Rgb(10, 36, 106);
        return;
    }
    // Any status that does not equal 1 is drawn as inactive. The panel is tested first because
    // without a status field there is no column to look up.
    const bool inativo =
        pnlAtivo->Visible() && !(Info.Value(parametrosPesquisa.nomeCampoAtivo) == db::Variant::Integer(1));
    Info.fontColor = inativo ? ui::colors::Red : ui::colors::Black;
}

// Takes the fields in the query's order, so in multiple selection SEL comes first.
std::vector<std::string> TF_PesquisaGlobal5Report::TextosDaLinha() const
{
    std::vector<std::string> textos;
    for (std::size_t i = 0; i < Query->FieldCount(); ++i) textos.push_back(Query->Fields(i).AsString());
    return textos;
}

std::vector<std::string> TF_PesquisaGlobal5Report::Resultado()
{
    // This form returns every column of the current row and ignores ResultField. A lone row is
    // taken as the answer even when multiple selection is on and it was not marked.
    if (!parametrosPesquisa.utilizaMultiplasSelecao || Query->RecordCount() == 1) return TextosDaLinha();
    std::vector<std::string> marcados;
    // Not reduced by 1, because SEL occupies field 0: a ResultField of 1 reads Fields(1), the
    // first data column.
    const std::size_t campo = static_cast<std::size_t>(Inteiro(parametrosPesquisa.ResultField));
    const db::DataSet::Bookmark marca = Query->GetBookmark();
    // Keeps the grid from following the cursor through the whole result; the position is restored
    // before the controls are enabled again.
    Query->DisableControls();
    for (Query->First(); !Query->Eof(); Query->Next())
        if (Query->FieldByName(kSelecao).AsString() == "1") marcados.push_back(Query->Fields(campo).AsString());
    if (marca) Query->GotoBookmark(marca);
    Query->EnableControls();
    return marcados;
}

}  // namespace vorda::frame_roteirizacao
