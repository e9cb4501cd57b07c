#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame_comum/ModeloPesquisa.h"
#include "platform/db/Query.h"
#include "platform/db/Variant.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdControls.h"

// The behaviour that the look-up dialogs of both libraries share: the search panel (typed value,
// column, operator, case mode), the search with the value bound, the title-click order, the keys
// and the result of the chosen row. Each dialog is a form class derived from TDialogoPesquisa
// that publishes its resource and says where its statement and its rows are:
//
//   class TF_PesquisaGlobalXE : public frame_comum::TDialogoPesquisa {
//       static void Publish(ui::Publisher& p) {
//           TDialogoPesquisa::PublishFamilia(p);              // handlers, fields, common resource
//           p.Resource(Formulario("C_PesquisaGlobalXE.form")); // "inherited": data components
//           ...
//       }
//       db::Query& Instrucao() override { return *query; }    // holds the statement and the value
//       db::DataSet& Linhas() override { return *cdsMain; }   // the rows shown and returned
//   };
//
// The statement is the caller's SELECT wrapped by EnvolveInstrucao; a search replaces the filter
// lines between the markers with "WHERE" and the condition of MontaPredicado, the typed value
// bound to kParametroPesquisa; a title click replaces the order lines.
namespace vorda::frame_comum {

class TDialogoPesquisa : public ui::Form {
public:
    explicit TDialogoPesquisa(ui::Component* owner) : ui::Form(owner) {}

    // The handlers and the component fields that every dialog of the family has.
    static void Publish(ui::Publisher& p);
    // Publish plus the family's common resource (DialogoPesquisa.form: tool bar, search panel,
    // grid, menus) with B_Localiza as the search button; the dialog's own resource follows it
    // with "inherited".
    static void PublishFamilia(ui::Publisher& p);

    // Public fields of the callers' protocol that these dialogs do not consult.
    int ResultField = 0;
    bool WordSearch = false;
    ui::Form* TableForm = nullptr;

    ui::Panel* Panel1 = nullptr;
    ui::Edit* Word_Search = nullptr;
    ui::ComboBox* ComboBox1 = nullptr;  // the column
    ui::ComboBox* ComboBox2 = nullptr;  // the operator
    ui::RadioButton* RadioMaiuscula = nullptr;
    ui::RadioButton* RadioMinuscula = nullptr;
    ui::RadioButton* RadioIdentico = nullptr;
    ui::SpeedButton* B_OK = nullptr;
    ui::SpeedButton* B_Cancela = nullptr;
    ui::MenuItem* Pesquisar1 = nullptr;
    // B_Localiza, or the dialog's own search button.
    ui::SpeedButton* BotaoPesquisa = nullptr;

    void B_OKClick(ui::Component* Sender);
    void B_CancelaClick(ui::Component* Sender);
    void B_LocalizaClick(ui::Component* Sender);
    void DBGrid1DblClick(ui::Component* Sender);
    void DBGrid3D1DblClick(ui::Component* Sender);
    void DBGrid1TitleClick(ui::DBGridColumn* Column);
    void Pesquisar1Click(ui::Component* Sender);
    void OK1Click(ui::Component* Sender);
    void Cancela1Click(ui::Component* Sender);
    void Localizar1Click(ui::Component* Sender);
    void Word_SearchChange(ui::Component* Sender);
    void Word_SearchKeyDown(ui::Component* Sender, ui::Word& Key, ui::ShiftState Shift);
    void FormShow(ui::Component* Sender);
    void B_SairClick(ui::Component* Sender);
    void B_SairClick2(ui::Component* Sender);
    // The condition and the bound value of a search with the panel's current choices.
    frame_comum::Predicado Predicado();

protected:
    // What distinguishes one dialog of the family from another.
    struct Regras {
        bool semRowid = true;          // a ROWID column is neither listed nor shown
        bool aceitaLinhaUnica = true;  // a search with exactly one row closes with it
    };
    virtual Regras RegrasDoDialogo() const { return {}; }
    // The query whose statement lines and parameters the dialog edits.
    virtual db::Query& Instrucao() = 0;
    // The rows shown, searched and returned (the same query, or a dataset fed by it).
    virtual db::DataSet& Linhas() = 0;
    // The grid that Enter in the search box and the single mode focus.
    virtual ui::Control& Grade() = 0;
    // Runs the statement again: the rows are closed and opened.
    virtual void ReabreLinhas();
    // The statement a search starts from: the current one (the multi-select dialog rebuilds it).
    virtual text::Strings InstrucaoDaPesquisa();
    // The filter lines of a search: "WHERE" and the condition.
    virtual std::vector<std::string> FiltroDaPesquisa(const frame_comum::Predicado& predicado);
    // Before a search: a dialog may refuse it (a message, then the silent abort).
    virtual void ValidaPesquisa() {}

    // The protocol's Open: wraps the caller's SQL, opens it, prepares the panel, shows the dialog
    // modally and returns column `resultField` (1-based) of the confirmed row, Null when the user
    // cancels. The rows are closed at the end in every case.
    db::Variant AbreDialogo(std::string_view SQL, int resultField, int defaultField, int defaultOperator, pgStyle style,
                            std::string_view orderField);
    // The column list from the rows' fields, then the preselections; ROWID leaves the list.
    void PreparaPainel(int defaultField, int defaultOperator);
    // Hides the grid columns of ROWID (the rows' after-open handler of a dialog that hides it).
    void EscondeColunasRowid(ui::DBGrid& grade);
    // Orders the rows by a field, as a title click does.
    void OrdenaPor(std::string_view campo);
    // The search itself; after it the row count decides (one row: OK; more: back to the first).
    void Pesquisa();
    ModoCaixa Caixa() const;

private:
    // Puts a new statement (and the value) in place and reopens the rows; on a failure the
    // previous statement and rows come back before the error goes on.
    void TrocaInstrucao(const text::Strings& linhas, const std::optional<std::string>& valor);
    void ConfereColuna(const std::string& coluna);
};

}  // namespace vorda::frame_comum
