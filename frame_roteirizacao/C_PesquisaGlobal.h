#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/Variant.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdControls.h"

namespace vorda::frame_roteirizacao {

// A look-up dialog of the library, created once at load and freed by LibExit. The caller sets
// the statement of `Query` (with a :WordSearch parameter when WordSearch is set), ResultField and
// WordSearch, then calls Open; the typed text reaches the statement only through :WordSearch.
class TF_PesquisaGlobal : public ui::Form {
public:
    explicit TF_PesquisaGlobal(ui::Component* owner) : ui::Form(owner) {}
    static void Publish(ui::Publisher& p);

    int ResultField = 1;  // 1-based
    bool WordSearch = false;
    std::vector<db::Variant> Results;  // every column of the last confirmed row
    ui::Form* TableForm = nullptr;     // not consulted

    ui::QueryComponent* Query = nullptr;
    ui::DBGrid* DBGrid1 = nullptr;
    ui::Panel* Panel1 = nullptr;
    ui::Edit* Word_Search = nullptr;
    ui::RadioButton* RadioConteudo = nullptr;
    ui::RadioButton* RadioIniciado = nullptr;
    ui::RadioButton* RadioFinalizado = nullptr;
    ui::MenuItem* Pesquisar1 = nullptr;

    // Shows the dialog modally: column ResultField of the confirmed row (and every column into
    // Results), or Null when the user cancels (Results keeps the previous row).
    db::Variant Open();
    // Results[Index - 1], Index counted from 1.
    db::Variant GetResults(int Index) const;

    void FormShow(ui::Component* Sender);
    void B_OKClick(ui::Component* Sender);
    void B_CancelaClick(ui::Component* Sender);
    void B_PesquisaClick(ui::Component* Sender);
    void DBGrid1DblClick(ui::Component* Sender);
    void DBGrid1TitleClick(ui::DBGridColumn* Column);
    void Pesquisar1Click(ui::Component* Sender);
    void OK1Click(ui::Component* Sender);
    void Cancela1Click(ui::Component* Sender);
    void Localizar1Click(ui::Component* Sender);

private:
    // The value of :WordSearch: the trimmed, upper-cased text with the wildcards of the mode.
    std::string ValorPesquisa() const;
};

extern TF_PesquisaGlobal* F_PesquisaGlobal;

// Orders the rows of a grid over a query by a column, toggling between ascending and descending
// on repeated clicks, keeping the statement's filter and its parameters. A statement that
// cannot run so ordered gives "Erro no filtro!", the previous statement back and the silent
// abort.
void OrdenaPorTitulo(ui::DBGrid& Grid, ui::DBGridColumn& Column);

}  // namespace vorda::frame_roteirizacao
