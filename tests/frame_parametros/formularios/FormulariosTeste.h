#pragma once
// A small list and record editor built on the framework, over a test table, as a business form
// of the library would be: the list owns the query and creates one editor per action.
#include <string_view>

#include "frame_parametros/C_DetailGridXE.h"
#include "frame_parametros/C_EntryGridXE.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/VerticalGrid.h"

namespace vorda::test {

// The table of the tests and its history, written in the same transaction as a save.
inline constexpr std::string_view kTabelasDeTeste = R"(
CREATE TABLE "VORDA_VEN.TESTE_CADASTRO" (
  ID     NUMBER(10) PRIMARY KEY,
  NOME   VARCHAR2(40),
  VALOR  NUMBER(10,2) CHECK (VALOR >= 0),
  ATIVO  NUMBER(1) DEFAULT 1
);
CREATE TABLE "VORDA_VEN.TESTE_HISTORICO" (ID NUMBER(10), TEXTO VARCHAR2(80));
CREATE TABLE "VORDA_VEN.TESTE_DETALHE" (ID NUMBER(10), B VARCHAR2(10), A VARCHAR2(10));
INSERT INTO "VORDA_VEN.TESTE_CADASTRO" VALUES (1, 'Ana', 10, 1), (2, 'Bia', 20, 0);
INSERT INTO "VORDA_VEN.TESTE_DETALHE" VALUES (1, 'y', 'b'), (2, 'x', 'a');
)";

inline constexpr const char* kNomeRecusado = "Recusado";
inline constexpr const char* kRecusa = "O nome Recusado não é aceito.";

class TF_EditorTeste;

class TF_ListaTeste : public frame_parametros::TCF_EntryGridXE {
public:
    explicit TF_ListaTeste(ui::Component* owner) : TCF_EntryGridXE(owner) {}
    static void Publish(ui::Publisher& p);

    void btnNovoClick(ui::Component* Sender);
    void btnAlteraClick(ui::Component* Sender);
    void btnExcluiClick(ui::Component* Sender);
    // Every save writes a line of history in the save's transaction; a record named
    // kNomeRecusado is refused first, with a box and the silent abort, as the rules refuse one.
    void MainTableBeforePost(db::DataSet& DataSet);

    // The editor of the running action (for the tests' checks), and what it does before it shows.
    TF_EditorTeste* editor = nullptr;

private:
    TF_EditorTeste& CriaEditor();
    void LiberaEditor();
};

// Its data-aware controls edit the list's record: the form resource binds them to the list's
// data source, so the list must exist when an editor is created.
class TF_EditorTeste : public frame_parametros::TCF_DetailGridXE {
public:
    explicit TF_EditorTeste(ui::Component* owner) : TCF_DetailGridXE(owner) {}
    static void Publish(ui::Publisher& p);

    void FormShow(ui::Component* Sender);

    ui::DBEdit* edId = nullptr;
    ui::DBEdit* edNome = nullptr;
    ui::DBEdit* edValor = nullptr;
    ui::DBCheckBox* cbAtivo = nullptr;
    ui::Memo* mmNota = nullptr;
    ui::Button* btnMarcaTodos = nullptr;
    ui::DBGrid* gradeDetalhe = nullptr;
    ui::QueryComponent* qryDetalhe = nullptr;
    ui::DBVerticalGrid* vgDados = nullptr;
    ui::VerticalGridRow* rowNome = nullptr;
    ui::GridTableView* tvDetalhe = nullptr;
    int mostrado = 0;  // times the show handler ran
};

}  // namespace vorda::test
