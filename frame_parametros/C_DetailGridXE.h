#pragma once
#include <string>
#include <vector>

#include "frame_parametros/C_Global_FormXE.h"
#include "platform/db/Query.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"

namespace vorda::frame_parametros {

// A control's state before the read-only mode; entry 0 parks the form's show handler.
struct TSavedObject {
    ui::Component* SavedObject = nullptr;
    std::string SavedClass;
    bool Enabled = true;
    bool ReadOnly = false;
    std::vector<bool> Buttons;  // the buttons of a vertical grid row
    ui::NotifyEvent OnShow;
};

// The modal record editor that a list form drives: it edits the list's current (or a new)
// record and saves it inside a transaction. Without the host's update right it opens read-only:
// every control that could write is disabled or made read-only, so nothing can be changed; the
// host's insert and delete rights are enforced as well.
class TCF_DetailGridXE : public TCF_Global_FormXE {
public:
    explicit TCF_DetailGridXE(ui::Component* owner) : TCF_Global_FormXE(owner) {}
    static void Publish(ui::Publisher& p);

    ui::SpeedButton* B_Novo = nullptr;
    ui::SpeedButton* B_Grava = nullptr;
    ui::SpeedButton* B_Sair = nullptr;
    ui::PopupMenu* Detail_PopupMenu = nullptr;
    ui::MenuItem* Novo1 = nullptr;
    ui::MenuItem* Grava1 = nullptr;
    ui::MenuItem* Sair1 = nullptr;
    ui::PopupMenu* Child_PopupMenu = nullptr;
    ui::MenuItem* Adiciona1 = nullptr;
    ui::MenuItem* Modifica1 = nullptr;
    ui::MenuItem* Exclui1 = nullptr;

    // The record being edited: the list form's query, owned by the list form.
    db::Query* MainTable = nullptr;
    // The host's rights, read on every entry call (true = withheld).
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // The control focused when the form shows.
    ui::Control* FirstTabField = nullptr;
    // Saved states of the read-only mode; entry 0 parks the show handler.
    std::vector<TSavedObject> SavedObjects;
    int SavedObjectsCount() const { return static_cast<int>(SavedObjects.size()); }
    // Enter the read-only mode at the next activation.
    bool SaveObjectsNow = false;

    // The four entry calls of a list form; each shows the form modally and returns when it closes.
    void NovoRegistro(db::Query& MTable);
    void AlteraRegistro(db::Query& MTable);
    // Pergunta asks first; otherwise Retorno must carry the answer Yes.
    void ExcluiRegistro(db::Query& MTable, bool Pergunta, ui::ModalResult Retorno = ui::mrNone);
    void ConsultaRegistro(db::Query& MTable);

    void Novo();
    void Altera();
    // Posts and applies MainTable's changes in a transaction; a failure rolls back whole, puts
    // the record back into edit with the user's values and raises. Another session's lock held
    // past the wait raises in Portuguese, telling that nothing was saved, with the lock's detail.
    void Grava();
    void Cancela();
    // What a descendant writes besides the record in the save's transaction, after the record:
    // a failure rolls both back. DetalhesGravados runs once that transaction is committed.
    virtual void GravaDetalhes() {}
    virtual void DetalhesGravados() {}
    // The checks a descendant's save button runs before it saves, run too when the user answers
    // Yes to the save question at the close: a refusal (told to the user) keeps the form open
    // with the edits, so that no path stores what the save button refuses.
    virtual bool GravacaoPermitida() { return true; }
    // Makes the value being typed reach its field (its own validation runs once).
    void ExecutaOnExit();

    void B_NovoClick(ui::Component* Sender);
    void B_GravaClick(ui::Component* Sender);
    void B_SairClick(ui::Component* Sender);
    void Novo1Click(ui::Component* Sender);
    void Grava1Click(ui::Component* Sender);
    void Sair1Click(ui::Component* Sender);
    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void FormActivate(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void FormKeyPress(ui::Component* Sender, char32_t& Key);
    // Orders a descendant's data grid by the clicked column (always ascending).
    void CliqueTitulo(ui::DBGridColumn* Column);

private:
    void GravaNaSuaVez();
    void LeDireitos();
    void DesfazSomenteLeitura();
    void EntraSomenteLeitura();
    void RecusaSemDireito(bool retido, const char* acao);
    void CancelaRegistroPendente();
    void MostraCancelandoPendente();
    db::Database& BancoDoRegistro() const;
};

}  // namespace vorda::frame_parametros
