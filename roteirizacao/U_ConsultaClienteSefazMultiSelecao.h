#pragma once
#include <string>
#include <vector>

#include "frame_roteirizacao/C_Form5.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdControls.h"
#include "roteirizacao/U_SEFAZ.h"
#include "roteirizacao/remessa/ProgressoDaEtapa.h"

namespace vorda::roteirizacao {

// The SEFAZ check of the marked pending orders before a send: the customers of the orders whose
// category asks for it are looked up one by one, each answer is recorded against the customer,
// customers not active at SEFAZ are blocked and their orders unmarked, and the outcome is listed.
// Orders whose customer could not be looked up stay "not consulted" until a user with the right
// releases them with the password of an account that holds it.
class TF_ConsultaClienteSefazMultiSelecao : public frame_roteirizacao::TF_Single_Form5 {
public:
    explicit TF_ConsultaClienteSefazMultiSelecao(ui::Component* owner) : TF_Single_Form5(owner) {}
    ~TF_ConsultaClienteSefazMultiSelecao() override;
    static void Publish(ui::Publisher& p);

    ui::Label* lblConsultandoPedido = nullptr;
    ui::ProgressBar* barraProgressoConsulta = nullptr;
    ui::MemTableComponent* memPedidos = nullptr;
    ui::GridControl* cxGridConsulta = nullptr;
    ui::GridTableView* cxGridConsultaView = nullptr;
    ui::SpeedButton* B_Liberar = nullptr;
    // The summary under the list: the orders that were not consulted and why, in the registry's
    // words where it answered.
    ui::Memo* memResumo = nullptr;

    bool bloqueado = false;
    double pedidoConsulta = 0;
    double qtdeNaoConsultado = 0;
    std::string sMsg;

    // Shows the dialog, which runs the check as it opens, when a marked order of `pendentes` (the
    // route-planning form's pending list) needs the check. The walks over the list show their
    // progress on the display of `progresso` (the send's), where the person sees it: the
    // dialog's own window shows only once the check has run.
    void gerenciaConsultaClienteSefaz(db::DataSet& pendentes, ContextoDaEtapa& progresso);
    bool existePedidoParaConsulta();
    void consultarDadosSefaz();
    void limparConsulta();
    void adicionarResultado(const std::string& cliente, const std::string& situacao, double pedido,
                            const std::string& bloqueio, const std::string& cor);
    // Asks for the password of a user allowed to release orders that were not consulted; true
    // when one proved it. The proven account is in `liberadoPor`.
    bool validarPedidosSemConsulta();

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void FormDestroy(ui::Component* Sender);
    void B_LiberarClick(ui::Component* Sender);
    void cxGridConsultaViewCustomDrawCell(ui::GridTableView* Sender, ui::GridCellDraw& Info);

    std::string liberadoPor;

private:
    struct NaoConsultado {
        double pedido;
        double cliente;
        std::string linha;   // the result row's CLIENTE text
        std::string motivo;  // why it was not consulted
    };
    db::DataSet& PedidosPendentes() const;
    void consultaPedido(db::DataSet& pedidos);
    void liberaNaoConsultados();
    // Why the look-up of the order's customer said nothing of it: not tried after a run of
    // silences, no answer (and the error), or the answer's status and reason.
    std::string MotivoDaFalta(bool consultado, bool semResposta) const;
    void mostraResumo();
    // A run of this many look-ups in a row that the service did not answer ends the look-ups of
    // the batch: the orders left are not consulted, without waiting for the service again.
    bool Interrompida() const { return falhasSeguidas_ >= limiteDeFalhas_; }
    std::string AvisoDeInterrupcao() const;
    db::DataSet* pendentes_ = nullptr;
    // The display of the walks: the send's, else none.
    ContextoDaEtapa semExibicao_;
    ContextoDaEtapa* progresso_ = &semExibicao_;
    std::vector<NaoConsultado> naoConsultados_;
    int falhasSeguidas_ = 0;
    int limiteDeFalhas_ = 1;
};

extern TF_ConsultaClienteSefazMultiSelecao* F_ConsultaClienteSefazMultiSelecao;
// The look-up form the batch check creates and frees.
extern TF_SEFAZ* F_SEFAZ;

}  // namespace vorda::roteirizacao
