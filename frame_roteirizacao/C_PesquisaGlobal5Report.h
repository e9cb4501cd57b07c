#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame_comum/DialogoPesquisa.h"
#include "platform/db/Variant.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/Grids.h"

namespace vorda::frame_roteirizacao {

using frame_comum::pgSingle;
using frame_comum::pgStyle;
using frame_comum::pgWordSearch;

// What a caller of the multi-select look-up fills before Open.
struct TParametrosPesquisa {
    std::string Sql;
    db::Variant ResultField;  // integers; see Open for how ResultField counts
    db::Variant DefaultField;
    db::Variant DefaultOperator;
    std::string nomeCampoAtivo;    // a 0/1 active-flag column; "ATIVO" when the SQL has one
    pgStyle Style = pgWordSearch;  // not consulted
    // Check-box selection of several rows: the statement's first column is then SEL (0/1).
    bool utilizaMultiplasSelecao = false;
    bool EscondeCheckAtivoInativo = false;  // hide the two situation boxes
};

// The library's multi-select look-up dialog, created once at load and freed by LibExit. Its
// `Query` keeps its changes in a local cache, so marking rows never reaches the database.
class TF_PesquisaGlobal5Report : public frame_comum::TDialogoPesquisa {
public:
    explicit TF_PesquisaGlobal5Report(ui::Component* owner) : TDialogoPesquisa(owner) {}
    static void Publish(ui::Publisher& p);

    TParametrosPesquisa parametrosPesquisa;

    ui::QueryComponent* Query = nullptr;
    ui::GridControl* cxGrid1 = nullptr;
    ui::GridTableView* cxGrid1DBTableView1 = nullptr;
    ui::GridColumn* grdColunSelecionado = nullptr;
    ui::GridColumn* grdAtivo = nullptr;
    ui::Panel* pnlMultiplasSelecao = nullptr;
    ui::Panel* pnlAtivo = nullptr;
    ui::CheckBox* chkAtivos = nullptr;
    ui::CheckBox* chkInativos = nullptr;

    // Shows the dialog over parametrosPesquisa and returns, on OK: with multiple selection and
    // exactly one row in the result, the text of every field of that row; with multiple
    // selection otherwise, for each marked row the text of field number ResultField counted
    // from 0 (1 is the first field after SEL); without multiple selection the text of every
    // field of the current row. Nothing on Cancel. A failure inside is shown through the
    // application's exception handler and returns nothing. The parameters are reset afterwards.
    std::optional<std::vector<std::string>> Open();
    void LimpaParametros();
    // Closes Query, puts in the wrapped statement of parametrosPesquisa.Sql and opens it.
    void MontaConsulta();

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void chkAtivosClick(ui::Component* Sender);
    void chkInativosClick(ui::Component* Sender);
    void cxGrid1DBTableView1DblClick(ui::GridTableView* Sender);
    void cxGrid1DBTableView1CustomDrawCell(ui::GridTableView* Sender, ui::GridCellDraw& Info);
    void btnSelecionarTodosClick(ui::Component* Sender);
    void btnDesmarcarTodosClick(ui::Component* Sender);
    void btnInverterSelecaoClick(ui::Component* Sender);

protected:
    db::Query& Instrucao() override { return *Query; }
    db::DataSet& Linhas() override { return *Query; }
    ui::Control& Grade() override { return *cxGrid1; }
    text::Strings InstrucaoDaPesquisa() override;
    std::vector<std::string> FiltroDaPesquisa(const frame_comum::Predicado& predicado) override;
    void ValidaPesquisa() override;

private:
    void PreparaSituacao();
    void LigaColunas();
    void PreparaListaDeColunas();
    std::vector<std::string> Resultado();
    std::vector<std::string> TextosDaLinha() const;
    // Sets SEL of every row the grid shows to what `novo` makes of its current value.
    void MarcaLinhas(const std::function<int(int)>& novo);
    bool mostrando_ = false;
};

extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;

}  // namespace vorda::frame_roteirizacao
