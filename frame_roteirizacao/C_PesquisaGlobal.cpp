/*
 * Runs a modal look-up over a statement that the caller has put in Query. Open shows the form,
 * FormShow runs the first search with an empty text, and each further search only changes
 * :WordSearch and reopens the query. The confirming handlers set the modal result, after which
 * Open reads the query's current row. A click on a column title rewrites the statement's order
 * through OrdenaPorTitulo, which works on any data grid whose data set is a query.
 */
#include "frame_roteirizacao/C_PesquisaGlobal.h"

#include <algorithm>

#include "frame_comum/ModeloPesquisa.h"
#include "frame_roteirizacao/Formularios.h"
#include "platform/base/Abort.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screen.h"

namespace vorda::frame_roteirizacao {

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

namespace {

// Upper case as the database's UPPER has it for the Latin letters, accented ones included, so
// that the caller's UPPER(column) and the typed text agree.
std::string Maiusculas(std::string_view texto)
{
    // Works by code point and not by byte, so an accented letter of several UTF-8 bytes is
    // converted whole.
    std::string saida;
    for (char32_t c : text::CodePoints(texto)) text::AppendCodePoint(saida, ui::UpperChar(c));
    return saida;
}

// A line break left at the end of the statement would otherwise stay in the order text and make
// its comparison with the column fail.
std::string SemQuebraFinal(std::string texto)
{
    while (!texto.empty() && (texto.back() == '\n' || texto.back() == '\r')) texto.pop_back();
    return texto;
}

// The statement ordered by `coluna`: its head, its filter, and the column's order, ascending
// unless the statement is already ordered ascending by it.
std::string TextoOrdenado(const std::string& S, std::string_view campo)
{
    // Only ASCII letters change, so the positions found in this copy are valid in S, whose own
    // letter case is kept.
    const std::string minusculas = text::AsciiLower(S);
    const std::size_t where = minusculas.find("where");
    const std::size_t orderBy = minusculas.find("order by");
    std::string cabeca, filtro, ordem;
    if (where != std::string::npos) {
        cabeca = S.substr(0, where);
        // Skips the five letters of "where" and the separator after them; the limit keeps substr
        // within range when the statement ends there.
        const std::size_t inicio = std::min(where + 6, S.size());
        filtro = orderBy != std::string::npos && orderBy > where ? S.substr(inicio, orderBy - inicio)
                                                                 : SemQuebraFinal(S.substr(inicio));
    } else {
        // Without an "order by", orderBy is npos and substr takes the whole statement.
        cabeca = S.substr(0, orderBy);
    }
    if (orderBy != std::string::npos) ordem = SemQuebraFinal(S.substr(std::min(orderBy + 9, S.size())));

    std::string novo = cabeca;
    const std::string_view condicao = text::Trim(filtro);
    if (!condicao.empty()) novo += " where " + std::string(condicao);
    const std::string coluna = frame_comum::NomeEntreAspas(campo);
    const bool ascendente = S.find(" order by " + coluna + " ASC /* ORDER ASC */") != std::string::npos;
    if (ordem != coluna)
        novo += " order by " + coluna + (ascendente ? " DESC /* ORDER DESC */" : " ASC /* ORDER ASC */");
    return novo;
}

void Reabre(db::Query& consulta, const std::string& texto, const db::ParamList& parametros)
{
    // The values are assigned after the new text is set, so they go to the parameters of the
    // statement about to be opened.
    consulta.Close();
    consulta.SQL.SetText(texto);
    consulta.Params.AssignValues(parametros);
    consulta.Open();
}

}  // namespace

void OrdenaPorTitulo(ui::DBGrid& Grid, ui::DBGridColumn& Column)
{
    auto* consulta = dynamic_cast<db::Query*>(Grid.DataSet());
    if (!consulta) return;
    ui::CursorScope ampulheta;
    // The text and the parameters are copied before Reabre replaces them in the query, because the
    // error path needs both to bring the previous rows back.
    const std::string S = consulta->SQL.Text();
    const db::ParamList parametros = consulta->Params;
    try {
        // ScriptFailure has its own handler ahead of the general one, so it goes up to the caller
        // without the message and without the previous statement being restored.
        Reabre(*consulta, TextoOrdenado(S, Column.FieldName()), parametros);
    } catch (const ui::ScriptFailure&) {
        throw;
    } catch (const std::exception&) {
        ui::MessageDlg("Erro no filtro!", ui::mtError, ui::mbOK);
        // If the previous statement fails as well, its exception leaves from here and the silent
        // abort is not reached.
        Reabre(*consulta, S, parametros);
        app::Abort();
    }
}

void TF_PesquisaGlobal::Publish(ui::Publisher& p)
{
    using F = TF_PesquisaGlobal;
    p.Resource(Formulario("C_PesquisaGlobal.form"));
    p.Handler("FormShow", &F::FormShow);
    p.Handler("B_OKClick", &F::B_OKClick);
    p.Handler("B_CancelaClick", &F::B_CancelaClick);
    p.Handler("B_PesquisaClick", &F::B_PesquisaClick);
    p.Handler("DBGrid1DblClick", &F::DBGrid1DblClick);
    p.Handler("DBGrid1TitleClick", &F::DBGrid1TitleClick);
    p.Handler("Pesquisar1Click", &F::Pesquisar1Click);
    p.Handler("OK1Click", &F::OK1Click);
    p.Handler("Cancela1Click", &F::Cancela1Click);
    p.Handler("Localizar1Click", &F::Localizar1Click);
    p.Field("Query", &F::Query);
    p.Field("DBGrid1", &F::DBGrid1);
    p.Field("Panel1", &F::Panel1);
    p.Field("Word_Search", &F::Word_Search);
    p.Field("RadioConteudo", &F::RadioConteudo);
    p.Field("RadioIniciado", &F::RadioIniciado);
    p.Field("RadioFinalizado", &F::RadioFinalizado);
    p.Field("Pesquisar1", &F::Pesquisar1);
}

db::Variant TF_PesquisaGlobal::Open()
{
    if (ShowModal() != ui::mrOk) return db::Variant::Null();
    Results.clear();
    // Copied while the query still stands on the confirmed row. GetResults can then serve these
    // values after Query moves or closes.
    for (std::size_t i = 0; i < Query->FieldCount(); ++i) Results.push_back(Query->Fields(i).Value());
    return Query->Fields(static_cast<std::size_t>(ResultField - 1)).Value();
}

db::Variant TF_PesquisaGlobal::GetResults(int Index) const
{
    // An Index of 0 turns into a huge position, so at() throws for it as it does for one past the
    // last column or before any confirmed row.
    return Results.at(static_cast<std::size_t>(Index - 1));
}

std::string TF_PesquisaGlobal::ValorPesquisa() const
{
    // Typing "ana" gives "ANA%" for the start, "%ANA" for the end and "%ANA%" otherwise;
    // RadioConteudo is not read, being the remaining case. An empty text leaves only wildcards,
    // which a LIKE matches with every non-null value.
    const std::string texto = Maiusculas(text::Trim(Word_Search->Text()));
    if (RadioIniciado->Checked()) return texto + "%";
    if (RadioFinalizado->Checked()) return "%" + texto;
    return "%" + texto + "%";
}

void TF_PesquisaGlobal::FormShow(ui::Component*)
{
    Pesquisar1->SetEnabled(WordSearch);
    // Emptied before ValorPesquisa reads it, so the text of the previous use does not restrict the
    // first search.
    Word_Search->SetText({});
    Panel1->SetVisible(WordSearch);
    if (WordSearch) {
        Word_Search->SetFocus();
        // Set only in this mode, since a statement without word search need not have the
        // parameter.
        Query->ParamByName("WordSearch").SetAsString(ValorPesquisa());
    }
    Query->Close();
    Query->Open();
}

void TF_PesquisaGlobal::B_PesquisaClick(ui::Component*)
{
    ui::CursorScope ampulheta;
    Query->ParamByName("WordSearch").SetAsString(ValorPesquisa());
    // Closed first so that opening runs the statement again with the new value.
    Query->Close();
    Query->Open();
}

void TF_PesquisaGlobal::B_OKClick(ui::Component*)
{
    // Ends the ShowModal inside Open, which then takes the current row as the answer.
    SetModalResult(ui::mrOk);
}

void TF_PesquisaGlobal::B_CancelaClick(ui::Component*)
{
    SetModalResult(ui::mrCancel);
}

void TF_PesquisaGlobal::DBGrid1DblClick(ui::Component* Sender)
{
    B_OKClick(Sender);
}

void TF_PesquisaGlobal::DBGrid1TitleClick(ui::DBGridColumn* Column)
{
    // The order stays in the statement, so later searches in this dialog keep it: they change only
    // the parameter.
    OrdenaPorTitulo(*DBGrid1, *Column);
}

void TF_PesquisaGlobal::Pesquisar1Click(ui::Component* Sender)
{
    B_PesquisaClick(Sender);
}

void TF_PesquisaGlobal::OK1Click(ui::Component* Sender)
{
    B_OKClick(Sender);
}

void TF_PesquisaGlobal::Cancela1Click(ui::Component* Sender)
{
    B_CancelaClick(Sender);
}

void TF_PesquisaGlobal::Localizar1Click(ui::Component* Sender)
{
    B_PesquisaClick(Sender);
    // Hands the keyboard to the rows found.
    DBGrid1->SetFocus();
}

}  // namespace vorda::frame_roteirizacao
