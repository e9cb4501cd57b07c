/*
 * Runs a look-up over the caller's SELECT: wraps it, opens the rows, shows the dialog modally and
 * hands back one column of the confirmed row. The query's SQL text is the shared state: a search
 * swaps its filter lines, a title click its order lines, and both go through TrocaInstrucao, which
 * reopens the rows or puts the old statement back. Buttons, menu entries, double clicks and Enter
 * funnel into B_OKClick, B_CancelaClick or Pesquisa. The wrapping must come first, because later
 * edits look for the markers it adds.
 */
#include "frame_comum/DialogoPesquisa.h"

#include <algorithm>
#include <stdexcept>

#include "frame_comum/Formularios.h"
#include "platform/base/Abort.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Screen.h"

namespace vorda::frame_comum {

namespace {

// Field names may arrive in any letter case, so "RowId" counts as well as "ROWID".
bool EhRowid(std::string_view nome)
{
    return text::AsciiUpper(nome) == "ROWID";
}

// A copy of the lines alone: a statement's lines carry their query's change hook, which a
// working copy must not.
text::Strings CopiaDasLinhas(const text::Strings& origem)
{
    text::Strings copia;
    copia.Assign(origem);
    return copia;
}

}  // namespace

// BotaoPesquisa is not bound here. A dialog that calls this instead of PublishFamilia must bind
// its own search button to it, since AbreDialogo uses the pointer unchecked.
void TDialogoPesquisa::Publish(ui::Publisher& p)
{
    using D = TDialogoPesquisa;
    p.Handler("B_OKClick", &D::B_OKClick);
    p.Handler("B_CancelaClick", &D::B_CancelaClick);
    p.Handler("B_LocalizaClick", &D::B_LocalizaClick);
    p.Handler("DBGrid1DblClick", &D::DBGrid1DblClick);
    p.Handler("DBGrid3D1DblClick", &D::DBGrid3D1DblClick);
    p.Handler("DBGrid1TitleClick", &D::DBGrid1TitleClick);
    p.Handler("Pesquisar1Click", &D::Pesquisar1Click);
    p.Handler("OK1Click", &D::OK1Click);
    p.Handler("Cancela1Click", &D::Cancela1Click);
    p.Handler("Localizar1Click", &D::Localizar1Click);
    p.Handler("Word_SearchChange", &D::Word_SearchChange);
    p.Handler("Word_SearchKeyDown", &D::Word_SearchKeyDown);
    p.Handler("FormShow", &D::FormShow);
    p.Handler("B_SairClick", &D::B_SairClick);
    p.Handler("B_SairClick2", &D::B_SairClick2);
    p.Handler("Predicado", &D::Predicado);
    p.Field("Panel1", &D::Panel1);
    p.Field("Word_Search", &D::Word_Search);
    p.Field("ComboBox1", &D::ComboBox1);
    p.Field("ComboBox2", &D::ComboBox2);
    p.Field("RadioMaiuscula", &D::RadioMaiuscula);
    p.Field("RadioMinuscula", &D::RadioMinuscula);
    p.Field("RadioIdentico", &D::RadioIdentico);
    p.Field("B_OK", &D::B_OK);
    p.Field("B_Cancela", &D::B_Cancela);
    p.Field("Pesquisar1", &D::Pesquisar1);
}

void TDialogoPesquisa::PublishFamilia(ui::Publisher& p)
{
    Publish(p);
    p.Resource(Formulario("DialogoPesquisa.form"));
    p.Field("B_Localiza", &TDialogoPesquisa::BotaoPesquisa);
}

db::Variant TDialogoPesquisa::AbreDialogo(std::string_view SQL, int resultField, int defaultField, int defaultOperator,
                                          pgStyle style, std::string_view orderField)
{
    // The rows may still be open from an earlier call, so they are closed before their statement
    // changes.
    Linhas().Close();
    Instrucao().SQL.Assign(EnvolveInstrucao(SQL, Envoltorio::Simples, orderField));
    db::Variant resultado;
    try {
        ReabreLinhas();
        const bool palavra = style == pgWordSearch;
        BotaoPesquisa->SetVisible(palavra);
        Panel1->SetVisible(palavra);
        Pesquisar1->SetEnabled(palavra);
        if (palavra) PreparaPainel(defaultField, defaultOperator);
        // FormShow reads the tag to choose the first focus, so it must be set before ShowModal.
        SetTag(static_cast<int>(style));
        // The value is read while the rows are still open. Any result other than mrOk leaves
        // `resultado` Null.
        if (ShowModal() == ui::mrOk) resultado = Linhas().Fields(static_cast<std::size_t>(resultField - 1)).Value();
    } catch (...) {
        Linhas().Close();
        throw;
    }
    Linhas().Close();
    return resultado;
}

void TDialogoPesquisa::PreparaPainel(int defaultField, int defaultOperator)
{
    text::Strings campos;
    for (std::size_t i = 0; i < Linhas().FieldCount(); ++i) campos.Add(Linhas().Fields(i).FieldName());
    ComboBox1->SetItems(campos);
    ComboBox1->SetItemIndex(defaultField - 1);
    // The preselection is remembered by name because deleting ROWID shifts the positions. With
    // ROWID, CODIGO, NOME and defaultField 3, NOME is chosen at index 2 and found again at index
    // 1.
    if (RegrasDoDialogo().semRowid) {
        const std::string escolhida = ComboBox1->Text();
        text::Strings& itens = ComboBox1->Items();
        for (int i = static_cast<int>(itens.Count()) - 1; i >= 0; --i)
            if (EhRowid(itens[static_cast<std::size_t>(i)])) {
                itens.Delete(static_cast<std::size_t>(i));
                break;
            }
        const int mesma = itens.IndexOf(escolhida);
        // When ROWID itself was the default, its old position is used, limited to the last entry.
        // With CODIGO, NOME, ROWID and defaultField 3 this gives min(2, 1) = 1, which is NOME.
        ComboBox1->SetItemIndex(mesma >= 0 ? mesma : std::min(defaultField - 1, static_cast<int>(itens.Count()) - 1));
    }
    ComboBox2->SetItemIndex(defaultOperator - 1);
}

void TDialogoPesquisa::EscondeColunasRowid(ui::DBGrid& grade)
{
    for (ui::DBGridColumn* coluna : grade.Columns())
        if (EhRowid(coluna->FieldName())) coluna->SetVisible(false);
}

// Upper case is the fallback: it applies whenever neither of the other two buttons is checked.
ModoCaixa TDialogoPesquisa::Caixa() const
{
    if (RadioMinuscula->Checked()) return ModoCaixa::Minusculas;
    if (RadioIdentico->Checked()) return ModoCaixa::Identico;
    return ModoCaixa::Maiusculas;
}

frame_comum::Predicado TDialogoPesquisa::Predicado()
{
    // The column is an entry of the dialog's own list, filled from the rows' field names; the
    // list takes no typing.
    const int indice = ComboBox1->ItemIndex();
    if (indice < 0) throw std::logic_error("the look-up dialog has no search column chosen");
    return MontaPredicado(ComboBox1->Items()[static_cast<std::size_t>(indice)], ComboBox2->Text(), Caixa(),
                          Word_Search->Text());
}

// The current statement keeps its order lines, so a search after a title click stays sorted.
text::Strings TDialogoPesquisa::InstrucaoDaPesquisa()
{
    return CopiaDasLinhas(Instrucao().SQL);
}

std::vector<std::string> TDialogoPesquisa::FiltroDaPesquisa(const frame_comum::Predicado& predicado)
{
    return {"WHERE " + predicado.condicao};
}

void TDialogoPesquisa::ReabreLinhas()
{
    Linhas().Close();
    Linhas().Open();
}

void TDialogoPesquisa::TrocaInstrucao(const text::Strings& linhas, const std::optional<std::string>& valor)
{
    db::Query& consulta = Instrucao();
    // Statement and parameters are both saved before anything is touched, because the recovery
    // below needs the two together.
    const text::Strings anterior = CopiaDasLinhas(consulta.SQL);
    const db::ParamList parametros = consulta.Params;
    try {
        Linhas().Close();
        consulta.SQL.Assign(linhas);
        // The parameter can be set only after the new lines are in place, since it is the new
        // condition that names it. A title click passes no value and skips this.
        if (valor) consulta.ParamByName(kParametroPesquisa).SetAsString(*valor);
        ReabreLinhas();
    } catch (...) {
        // The dialog stays on the rows it showed; the first error is the one to report.
        Linhas().Close();
        // The statement returns before its values, because the values belong to the parameters
        // that it names.
        consulta.SQL.Assign(anterior);
        consulta.Params.AssignValues(parametros);
        try {
            ReabreLinhas();
        } catch (...) {}
        throw;
    }
}

void TDialogoPesquisa::Pesquisa()
{
    // A refusal leaves by exception, so neither the statement nor the rows have changed by then.
    ValidaPesquisa();
    {
        // The inner block ends the hourglass before the result is acted on.
        ui::CursorScope ampulheta;
        const frame_comum::Predicado predicado = Predicado();
        text::Strings linhas = InstrucaoDaPesquisa();
        // The earlier filter is replaced, not extended: searching twice does not narrow the first
        // result.
        SubstituiFiltro(linhas, FiltroDaPesquisa(predicado));
        TrocaInstrucao(linhas, predicado.valor);
    }
    db::DataSet& linhas = Linhas();
    // With no rows the method just returns and the dialog stays open on an empty grid. The same
    // happens with a single row when the dialog's rules do not accept it at once.
    if (linhas.RecordCount() == 1) {
        if (RegrasDoDialogo().aceitaLinhaUnica) B_OKClick(this);
    } else if (linhas.RecordCount() > 1) {
        linhas.First();
        // The silent abort also ends the calling handler. Localizar1Click relies on it to tell
        // this case apart, so a plain return would change its path.
        app::Abort();
    }
}

void TDialogoPesquisa::OrdenaPor(std::string_view campo)
{
    ui::CursorScope ampulheta;
    text::Strings linhas = CopiaDasLinhas(Instrucao().SQL);
    OrdenaPorCampo(linhas, campo);
    // The filter lines are left alone, so the rows stay filtered while their order changes.
    TrocaInstrucao(linhas, std::nullopt);
}

void TDialogoPesquisa::B_OKClick(ui::Component*)
{
    SetModalResult(ui::mrOk);
}

void TDialogoPesquisa::B_CancelaClick(ui::Component*)
{
    SetModalResult(ui::mrCancel);
}

void TDialogoPesquisa::B_LocalizaClick(ui::Component*)
{
    Pesquisa();
}

void TDialogoPesquisa::DBGrid1DblClick(ui::Component* Sender)
{
    B_OKClick(Sender);
}

void TDialogoPesquisa::DBGrid3D1DblClick(ui::Component* Sender)
{
    B_OKClick(Sender);
}

void TDialogoPesquisa::DBGrid1TitleClick(ui::DBGridColumn* Column)
{
    OrdenaPor(Column->FieldName());
}

void TDialogoPesquisa::Pesquisar1Click(ui::Component* Sender)
{
    B_LocalizaClick(Sender);
}

void TDialogoPesquisa::OK1Click(ui::Component* Sender)
{
    B_OKClick(Sender);
}

void TDialogoPesquisa::Cancela1Click(ui::Component* Sender)
{
    B_CancelaClick(Sender);
}

void TDialogoPesquisa::Localizar1Click(ui::Component* Sender)
{
    // The focus goes to the grid also after a search that ends silently with several rows, so
    // that the user picks one of them next.
    try {
        B_LocalizaClick(Sender);
    } catch (const app::EAbort&) {
        // Only the silent abort moves the focus here; a real error passes through with the focus
        // unchanged.
        Grade().SetFocus();
        throw;
    }
    Grade().SetFocus();
}

void TDialogoPesquisa::Word_SearchChange(ui::Component*)
{
    // An empty box disables the button. The text is tested untrimmed, so a single blank enables
    // it.
    BotaoPesquisa->SetEnabled(!Word_Search->Text().empty());
}

void TDialogoPesquisa::Word_SearchKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState)
{
    if (Key == ui::VK_RETURN) B_LocalizaClick(Sender);
}

void TDialogoPesquisa::FormShow(ui::Component*)
{
    // In single mode the search panel is hidden, so the grid takes the focus instead of the search
    // box.
    if (Tag() == static_cast<int>(pgWordSearch)) {
        Word_Search->SetFocus();
        Word_Search->SelectAll();
    } else {
        Grade().SetFocus();
    }
}

void TDialogoPesquisa::B_SairClick(ui::Component*)
{
    Close();
}

void TDialogoPesquisa::B_SairClick2(ui::Component*)
{
    Close();
}

}  // namespace vorda::frame_comum
