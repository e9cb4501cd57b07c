// The editor's enabling routines: groups of controls and vertical-grid rows that follow a switch
// of the row, applied by the show routine and by the tabs' handlers.
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "parametros_venda/paginas/Edicao.h"

#include "platform/ui/ExtControls.h"
#include "platform/ui/VerticalGrid.h"

namespace vorda::parametros_venda {

namespace {

constexpr const char* kEstiloNormal = "cxStyle2";
constexpr const char* kEstiloTravado = "cxStyle3";

void Libera(ui::VerticalGridRow& linha, bool editavel)
{
    linha.SetEditing(editavel);
    linha.SetReadOnly(!editavel);
    linha.SetContentStyle(editavel ? kEstiloNormal : kEstiloTravado);
}

// A row that follows its switch and, once locked, loses what it held.
void LiberaOuLimpa(TF_ParametrosVendaDetalhe& e, const char* linha, bool editavel,
                   std::initializer_list<const char*> colunas)
{
    Libera(e.Controle<ui::VerticalGridRow>(linha), editavel);
    if (editavel || !Editando(*e.MainTable)) return;
    for (const char* coluna : colunas) e.MainTable->FieldByName(coluna).Clear();
}

// The shipping sub-levels and the switch column each follows.
struct SubNivel {
    const char* coluna;
    const char* linha;
    bool soEdicaoEConteudo;  // the row's read-only flag and caption are left as they are
};

constexpr SubNivel kSubNiveisExpedicao[] = {
    {"TRAVA_DATA_VALIDADE_EXPEDICAO", "cxDBVerticalGrid1LIMITE_DIAS_ENTREGA", false},
    {"UTILIZA_REMESSA_ARMAZENAGEM", "VG_DIRETORIO_ARQUIVO_ARMAZENAGEM", true},
    {"UTILIZA_REMESSA_ARMAZENAGEM", "VG_TIPO_MOV_DEV_ARMAZEM", false},
    {"UTILIZA_AREA_SEPARACAO", "VG_ID_CAMARA_SEPARACAO", false},
    {"UTILIZA_ETIQUETA_VEICULO", "VG_ID_LAYOUT_ETQ_CAMINHAO", false},
    {"TIPO_TAMANHO_CARRINHO", "VG_QUANTIDADE_ITENS_CARRINHO", false},
    {"TIPO_TAMANHO_ETIQUETA_LOTE", "VG_QUANTIDADE_ITENS_ETQ_LOTE", false},
};

}  // namespace

// The service invoice on paper exists only for electronic invoices in production.
void TF_ParametrosVendaDetalhe::VerificaTipoNF()
{
    auto& papel = Controle<ui::DBCheckBox>("CB_Imprime_NSServicoFormulario");
    const bool disponivel =
        Controle<ui::DBCheckBox>("DBCheckBox47").Checked() && Chave("IDENTIFICACAO_AMBIENTE_NFE") == 1;
    papel.SetEnabled(disponivel);
    if (disponivel || !papel.Checked()) return;
    // The box and the row agree: an unchecked box leaves no 1 behind in the column.
    if (Editando(*MainTable)) MainTable->FieldByName(papel.DataField()).SetAsString(papel.ValueUnchecked());
    papel.SetChecked(false);
}

void TF_ParametrosVendaDetalhe::habilitaQuantidadeDiasPendentes(bool status)
{
    LiberaOuLimpa(*this, "DBVerticalGrid_FaturamentoCANHOTO_PENDENTE_DIAS", status, {"CANHOTO_PENDENTE_DIAS"});
}

void TF_ParametrosVendaDetalhe::HabilitaCotaFaturamentoDias(bool P_status)
{
    LiberaOuLimpa(*this, "DBVerticalGrid_FaturamentoCOTA_QUANTIDADE_DIAS", P_status, {"COTA_QUANTIDADE_DIAS"});
}

void TF_ParametrosVendaDetalhe::HabilitaNaoUtilizaContaEspecie()
{
    LiberaOuLimpa(*this, "DBVerticalGrid_FaturamentoNAO_UTILIZA_CONTA_ESPECPADRAO",
                  Chave("UTILIZA_FATURAMENTO_COTA") != 0, {});
}

void TF_ParametrosVendaDetalhe::HabilitaDataInicioControleFaturamento()
{
    LiberaOuLimpa(*this, "DBVerticalGrid_FaturamentoDBEditorDATA_INICIO_CONTROLE_FAT",
                  Chave("ATIVAR_CONTROLE_DT_FATURAMENTO") != 0, {});
}

void TF_ParametrosVendaDetalhe::HabilitaDespesaTaxaEntrega(bool Habilita)
{
    auto& edicao = Controle<ui::DBEdit>("edtDespesaTaxaEntrega");
    edicao.SetReadOnly(!Habilita);
    edicao.SetColor(Habilita ? ui::colors::Window : ui::colors::BtnFace);
    Controle<ui::SpeedButton>("btnDespesaTaxaEntrega").SetEnabled(Habilita);
    if (Habilita || !Editando(*MainTable)) return;
    for (const char* coluna : {"DESCRICAO_DESPESA_TAXA_ENTREGA", "DESPESA_TAXA_ENTREGA", "CODIGO_DESPESA_TAXA_ENTREGA"})
        MainTable->FieldByName(coluna).Clear();
}

// Reached through the editor the list form drives, which is this one.
void TF_ParametrosVendaDetalhe::HabilitaDesabilitaSubNiveisExpedicao()
{
    TF_ParametrosVendaDetalhe& editor = F_ParametrosVendaDetalhe ? *F_ParametrosVendaDetalhe : *this;
    for (const SubNivel& s : kSubNiveisExpedicao) {
        auto& linha = editor.Controle<ui::VerticalGridRow>(s.linha);
        const bool editavel = Chave(s.coluna) != 0;
        linha.SetEditing(editavel);
        linha.SetContentStyle(editavel ? kEstiloNormal : kEstiloTravado);
        if (s.soEdicaoEConteudo) continue;
        linha.SetReadOnly(!editavel);
        linha.SetCaptionStyle(editavel ? kEstiloNormal : kEstiloTravado);
    }
    editor.Controle<ui::VerticalGridRow>("VG_EXCECOES")
        .SetButtonEnabled(0, Chave("CONFIRMA_PESO_EXPEDICAO_TENDAL") == 1);
}

void TF_ParametrosVendaDetalhe::b_ExpandirClick(ui::Component*)
{
    Controle<ui::DBVerticalGrid>("cxDBVerticalGrid1").FullExpand();
}

}  // namespace vorda::parametros_venda
