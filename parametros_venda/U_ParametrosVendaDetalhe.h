#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "frame_parametros/C_DetailGridXE.h"
#include "parametros_venda/paginas/Paginas.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DataComponents.h"
#include "platform/ui/PageControl.h"

namespace vorda::parametros_venda {

class TF_ParametrosVendaDetalhe;
class TF_ParametrosVendaDetalheAgente;
class TF_ParametrosVendaDetalheCertificadoInspecao;
class TF_ParametrosVendaDetalheHistoricoDadosAdicionais;
class TF_ParametrosVendaDetalheFornecedorUF;

// A check of the save button, run in order. A check that refuses shows its message and returns
// false: the click ends without saving.
struct VerificacaoDeGravacao {
    int numero;
    std::function<bool(TF_ParametrosVendaDetalhe&)> aprova;
};

// The tabbed editor of one company's parameter row. Its data-aware controls edit the list form's
// MainTable row in place (they bind to F_ParametrosVenda.dsMainTable), so the list form must
// exist when the editor is created.
class TF_ParametrosVendaDetalhe : public frame_parametros::TCF_DetailGridXE {
public:
    explicit TF_ParametrosVendaDetalhe(ui::Component* owner) : TCF_DetailGridXE(owner) {}
    ~TF_ParametrosVendaDetalhe() override;
    static void Publish(ui::Publisher& p);

    ui::Panel* Panel4 = nullptr;
    ui::DBLookupComboBox* DBLookupComboBox1 = nullptr;
    ui::PageControl* PageControl1 = nullptr;
    ui::TabSheet* TabSheet2 = nullptr;
    ui::TabSheet* TabSheetExp = nullptr;
    ui::DBEdit* DBEdit4 = nullptr;
    ui::DBMemo* mmDados = nullptr;
    ui::DBMemo* Memo_ObservacaoBloqueioEtiquetas = nullptr;
    ui::QueryComponent* Q_Empresa = nullptr;
    ui::DataSourceComponent* DS_Empresa = nullptr;
    ui::QueryComponent* Q_Parametros = nullptr;
    ui::QueryComponent* Q_PermiteCamara = nullptr;
    ui::QueryComponent* Q_PermissaoUsuario = nullptr;
    ui::QueryComponent* Q_Permissao_Agente = nullptr;
    ui::DataSourceComponent* DS_Permissao_Agente = nullptr;
    ui::QueryComponent* Q_Certificado_Inspecao = nullptr;
    ui::DataSourceComponent* DS_Certificado_Inspecao = nullptr;
    ui::QueryComponent* Q_ContaContabil = nullptr;
    ui::QueryComponent* Q_ContaContabilAnt = nullptr;
    ui::QueryComponent* Q_ClientesSafeTrace = nullptr;
    ui::QueryComponent* Q_AnaliseCredito = nullptr;
    ui::QueryComponent* Q_PermissoesControleVida = nullptr;
    ui::QueryComponent* Q_NFE_Contingencia = nullptr;
    ui::QueryComponent* Q_Autorizacao_Download_XML = nullptr;
    ui::QueryComponent* QParametroUsuarioCobranca = nullptr;
    ui::QueryComponent* Q_ExcecaoPorAgenteVendas = nullptr;
    ui::QueryComponent* Qr_Alcada_Limite_Credito = nullptr;
    ui::QueryComponent* Qr_Alcada_Limite_Credito_Usuario = nullptr;
    ui::QueryComponent* Q_GeraSaidaEstoque = nullptr;
    ui::QueryComponent* Qr_TipoCarga = nullptr;
    ui::QueryComponent* Qr_ProdutoPredominante = nullptr;

    // The editor's dialogs, created with it and owned by it: the agent-type permission record,
    // the certificate remark record, the additional-data history and the suppliers per state.
    TF_ParametrosVendaDetalheAgente* F_ParametrosVendaDetalheAgente = nullptr;
    TF_ParametrosVendaDetalheCertificadoInspecao* F_ParametrosVendaDetalheCertificadoInspecao = nullptr;
    TF_ParametrosVendaDetalheHistoricoDadosAdicionais* F_ParametrosVendaDetalheHistoricoDadosAdicionais = nullptr;
    TF_ParametrosVendaDetalheFornecedorUF* F_ParametrosVendaDetalheFornecedorUF = nullptr;

    // 1 when the company works with a unified chart of accounts.
    int plano_contas_unificado = 0;
    int permite_enderecar_camara = 0;
    std::string nomeTerminal;
    // False until the first show has run, so that the handlers it triggers skip the account checks
    // meant for a user's change.
    bool vValidaObjetoCustoDaContaContabil = false;

    void FormCreate(ui::Component* Sender);
    void FormShow(ui::Component* Sender);
    void FormClose(ui::Component* Sender, ui::CloseAction& Action);
    void FormCloseQuery(ui::Component* Sender, bool& CanClose);
    void FormDestroy(ui::Component* Sender);
    void PageControl1Change(ui::Component* Sender);
    void B_NovoClick(ui::Component* Sender);
    void B_GravaClick(ui::Component* Sender);
    void DBLookupComboBox1CloseUp(ui::Component* Sender);
    // A new permission gets its number and the row's company, with every agent type withheld; a
    // new remark its number and the row's company.
    void Q_Permissao_AgenteAfterInsert(db::DataSet& DataSet);
    void Q_Permissao_AgenteBeforePost(db::DataSet& DataSet);
    void Q_Certificado_InspecaoAfterInsert(db::DataSet& DataSet);

    // The show routine's steps, the frame's own parts and the pages' (PaginasDoEditor) in their
    // order, and the save button's checks, in order.
    static const std::vector<PassoDeExibicao>& PassosDeExibicao();
    static const std::vector<VerificacaoDeGravacao>& VerificacoesDeGravacao();
    // The save button's checks, also for a Yes at the close's save question.
    bool GravacaoPermitida() override;
    // The editor's look-up and hour fields, published under the names its form binds: the pages'
    // members (the frame itself has none beyond the company combo).
    static const std::vector<CampoPesquisa>& CamposDePesquisa();
    static const std::vector<CampoHora>& CamposDeHora();
    // What the pages do when a top tab becomes the active one.
    static const std::vector<AoEntrarNaAba>& AoEntrarNaPagina();

    // The detail lists written in the save's transaction, after the row.
    std::vector<db::Query*> ListasDaGravacao;

    // Show steps of the frame itself.
    void AbreObservacaoBloqueio();
    void PreparaEmpresa();
    void AbreEmpresas();
    void AbreParametros();
    void LePermiteCamara();

    // Steps of the show routine and checks of the save that the frame owns.
    void ReabrePermissaoUsuario();
    void AbreListasDaEmpresa();
    void LePlanoDeContas();
    void ValoresDoFundeinfra();
    bool CategoriasDoMultiCte();
    bool ContaDoFundeinfra();
    bool ContaDoMultiCte();
    bool HoraDoMaiorAcumulo();
    bool GravaSaidaDeEstoque();
    bool EtiquetaDoClienteNaExpedicao();
    bool CamaraDaSeparacao();
    bool EtiquetaDePesagemDoPallet();
    bool GravaListasDaEmpresa();
    // The client label printed per box without its layout: the message, and the Expedição row
    // that wants it.
    void MostraEtiquetaDoClienteSemLayout();
    // A switch or number of the row, Null read as 0.
    double Chave(std::string_view coluna) const;
    // The row is being edited (not inserted).
    bool Alterando() const;

    // The enabling routines: each makes a group of controls, or a vertical grid's row, follow one
    // switch; a row editable accepts editing in the normal style, a row locked does not and shows
    // the locked style.
    void VerificaTipoNF();
    void habilitaQuantidadeDiasPendentes(bool status);
    void HabilitaCotaFaturamentoDias(bool P_status);
    void HabilitaNaoUtilizaContaEspecie();
    void HabilitaDataInicioControleFaturamento();
    void HabilitaDespesaTaxaEntrega(bool Habilita);
    void HabilitaDesabilitaSubNiveisExpedicao();
    void b_ExpandirClick(ui::Component* Sender);

    // A control of the editor by name; a name the editor lacks is a fault of the caller.
    template <class C>
    C& Controle(std::string_view nome)
    {
        auto* c = dynamic_cast<C*>(FindComponent(nome));
        if (!c) throw std::logic_error(Name() + ": no control '" + std::string(nome) + "' of the kind asked for");
        return *c;
    }

    // The ICMS guide's account, from the commitment: reloads Q_ContaContabil and imposes the
    // account's only cost object, lets the user choose one, or clears it.
    void verifica_conta_contabil(double codigo_empenho);
    // The ICMS-ST advance's account, by its number in the row's company (or its head company):
    // its key, and its cost object imposed, left to the user, or cleared.
    void verifica_conta_contabil_st_antecipado(double conta);
    // Price tables of one number (in the company, or anywhere when Descentralizada is false)
    // refuse the save after a warning that lists them.
    void ExisteInconsistenciaNumeroTabela(bool Descentralizada, double codigo_empresa);

protected:
    void GravaDetalhes() override;
    void DetalhesGravados() override;

private:
    bool Inserindo() const;
    void GravaObservacao();
};

// The editor that the list form is driving.
extern TF_ParametrosVendaDetalhe* F_ParametrosVendaDetalhe;
// Shared with the handlers of other tabs: "S" after a species code was refused (the next check
// is skipped), and the company's shipping exceptions text.
extern std::string ValidacaoFalhou;
extern std::string TextoExcecoesExpedicao;

}  // namespace vorda::parametros_venda
