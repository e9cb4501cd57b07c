// The editor is whole: every control that its frame, its show steps and its save rules name is
// one of its components, and every control that its tabs list lies on its own top tab. The rules
// look their controls up without a fallback, so a misspelt name fails where it is used; these
// tables catch a control that is missing, misspelt in the resource or put on another tab.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parametros_venda/editor/EditorTeste.h"
#include "platform/ui/Grids.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/VerticalGrid.h"

using namespace vorda;
using namespace vorda::parametros_venda;

namespace {

// Both tests start from this single company. They inspect the editor's components and never read
// the row back, so its values take no part in an expectation. A test added here that saves or
// queries data would begin with company 1 as the only row in this table.
constexpr const char* kDadosCompletude = R"(
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, CODIGO_BAIXA_CANCELAMENTO_NOTA, CODIGO_INSTRUCAO_CANCELAMENTO) VALUES (1, 1, 1);
)";

// Ties one page of the editor's outermost page control to names expected beneath it. Both members
// hold component names for lookup, not captions, so text shown to the user has no place here. The
// names are string literals, which live as long as the program, so plain pointers stay valid. The
// table of names used by the frame and the rules has no such pairing, because it also holds
// queries and other components without a place on a tab. A control may stand in both tables, as
// edtEmitente does, so a rename has to reach both.
struct Aba {
    // Compared with the std::string that AbaDe returns, so the text decides and not the pointer.
    // The page's existence has no check of its own: it is proved when a listed control climbs to a
    // page of this name. An entry with an empty list would therefore prove nothing about its page,
    // apart from adding one to the final page count.
    const char* pagina;
    // A vector lets each entry have its own length, from a dozen or so names to well over a
    // hundred. Order has no meaning, because each name is looked up by itself, and a repeated name
    // in one list merely repeats the check. The same name under two entries has to fail in one of
    // them, since a component resolves to a single top tab. Grid rows, columns and views may be
    // listed beside controls, as ControleDe maps them to their grid; a query may not, as it
    // resolves to no tab.
    std::vector<const char*> controles;
};

// What the frame, the show steps, the save button's checks and the save rules name.
const char* const kDoQuadro[] = {
    "Q_Empresa", "Q_Permissao_Agente", "Q_ContaContabil", "Q_ContaContabilAnt", "mmDados", "DBEdit58", "DBEdit57",
    "DBEdit23", "edtEmitente", "dbLayoutTesteira", "dbLayoutTendal", "cxDBVerticalGrid1",
    "cxDBVerticalGrid1LAYOUT_ETQ_CLIENTE_EXPEDICAO", "edtDespesaDescarga", "edtDespesaTaxaEntrega",
    "Lbl_CategoriaEntrada", "Lbl_TipoDespesaComplemento", "TabSheet6", "PageControl10", "tabFechamentoFreteVenda",
    "Edt_CategoriaEntradaFrete", "Edit_TipoDespesaComplemento", "edtRotinaInadimplencia", "Q_ClientesSafeTrace",
    "PageControl1", "DBVerticalGrid_Faturamento", "DBVerticalGrid_FaturamentoCOTA_QUANTIDADE_DIAS",
    "DBVerticalGrid_FaturamentoDBEditorHORA_SAIDA_FATURAMENTO", "DBEdittipocadastro", "edtAutoTextoEmail",
    "TabSheet15", "PageControl7", "tabRecProdutoDevEntradaFisica", "Edit_CodigoSetor", "Edt_CodigoMotivoBloqueio",
    "Memo_ObservacaoBloqueioEtiquetas", "B_Novo", "B_Grava", "Panel4", "DBLookupComboBox1", "TabSheet2",
    "PGC_Bottom", "tabEstoqueCentralizado", "pgCotaEstoqueComercial", "TabSheet7", "pgPedidos", "pgTabelaPreco",
    "pgDataEntregaExcecoes", "tabControlDataEntrega", "TabSheet5", "PageControl4", "PageControl5", "PageControl9",
    "PageControl2", "PageControl6", "PageControl3", "TabSheetExp", "TabSheet8", "TabSheet9", "pgCreditoCobranca",
    "TabSheet10", "TabSheet24", "tabRoteirizacao", "PageControl8", "pgcLayoutIntegracao", "tbsQuorix",
    "Q_PermiteCamara", "DBCheckBoxEstoqueNegativo", "ckbUtilizaEstoqueReservado", "Q_PermissaoUsuario",
    "chkAtivarAcumulo", "chkAtivarBloqueioPorInadimplencia", "chkAtivarBloqueioInatividade",
    "ckbValidarDataEntregaPedido", "GroupBox17", "DBCheckBox47", "GroupBox25", "DBCheckBox57",
    "chkTabelaPrecoDescentralizada", "cbxLayoutIntegracao", "DBEdit4", "cxDBVerticalGrid1UTILIZA_ETIQUETA_RAST",
    "Q_LayoutIntegracao", "Q_AnaliseCredito", "Q_PermissoesControleVida", "Q_Certificado_Inspecao",
    "Q_NFE_Contingencia", "Q_Autorizacao_Download_XML", "QParametroUsuarioCobranca", "Q_ExcecaoPorAgenteVendas",
    "Q_LayoutEtiqueta", "Q_LayoutEtiquetaClienteOsso", "Q_LayoutEtiquetaPesagemPallet", "Q_Parametros",
    "btn_Add_Usuario", "btn_Del_Usuario", "DBCheckBox4", "DBCheckBox16", "Label35", "Label18", "Label65",
    "Label66", "GroupBox20", "DBCheckBox37", "cxDBRadioGroup1", "cxDBRadioGroup4",
    "DBChkValidarExistenciaTitulosVencidos", "DBCheckBox63", "DBEdit93", "DBEdit94", "SpeedButton42",
    "SpeedButton43", "pnlEtqOV", "cxGrid1", "Label106", "DBEdit98", "DBCheckBox68", "DBcheckIncluiICMSAntecipado",
    "Q_TipoMonitoramento", "Q_LayoutIntegracaoMonitoramento", "Q_ModalidadePadrao", "Q_ModalidadeFrete",
    "Q_CancelamentoRomaneio", "Q_RemocaoPedido", "GBX_CancelRomaneio", "GBX_RemocaoPedidos",
    "Q_ExcecoesUsuarioPedidos", "Q_ExcecoesUsuarioDataEntrega", "edtDestinoRecep", "btnDestino",
    "cxRetornoAutomatico", "rdgTipoValidacaoData", "Q_UsuarioFormaExpedicao", "Q_AutoTexto", "Q_TipoMovimentacao",
    "Q_Camaras", "Q_Layout", "Q_ExcecoesExpedicao", "ckbAtivarIntegracaoMultiCTe", "Q_EntidadeConsultaSefaz",
    "QryCategoriasHabilitadas", "CB_Imprime_NSServicoFormulario",
    "DBVerticalGrid_FaturamentoCANHOTO_PENDENTE_DIAS", "DBVerticalGrid_FaturamentoNAO_UTILIZA_CONTA_ESPECPADRAO",
    "DBVerticalGrid_FaturamentoDBEditorDATA_INICIO_CONTROLE_FAT", "btnDespesaTaxaEntrega",
    "cxDBVerticalGrid1LIMITE_DIAS_ENTREGA", "dbeCategoriaCTe", "dbeCategoriaCTeComplementar",
    "cbkGerarFundeinfra", "dbeContaContabil", "dbeObjetoCusto", "dbeContaContabilMultiCteDistribuicaoFinanceira",
    "dbeObjetoCustoMultiCteDistribuicaoFinanceira", "edtHrExec", "Q_GeraSaidaEstoque", "Qr_Alcada_Limite_Credito",
    "Qr_Alcada_Limite_Credito_Usuario", "Qr_TipoCarga", "Qr_ProdutoPredominante",
    "DBVerticalGrid_FaturamentoCategoryRow1", "DBVerticalGrid_FaturamentoCategoryRow2", "B_Sair"
};

// Each top tab with the controls its tabs list (the dialogs they open have their own forms).
const Aba kAbas[] = {
    {"TabSheet2",
     {
        "b_almoxarifado",
        "TabSheet2", "PGC_Bottom", "DBEdit4", "DBEdit5", "SpeedButton1", "DBText3", "DBEdit9", "DBText5",
        "DBEdit46", "SpeedButton24", "DBText28", "AdrockDBRadioGroup2", "DBRG_CondicaoDesconto",
        "DBCheckBox5", "DBCheckBox7", "AdrockDBCheckBox1", "AdrockDBCheckBox4", "DBCheckBox33",
        "DBCheckBox35", "DBCheckBox39", "DBCHK_UtilizaContaCorrente", "DBCheckBox1", "DBCHK_LimitarDias",
        "DBEDT_DiasLimiteRomaneio", "chkControleLogsEtiquetas", "TBS_Transferencia", "DBEdit57",
        "SpeedButton27", "DBText32", "DBEdit10", "b_CategoriaEntrada", "DBText12", "DBEdit16",
        "SpeedButton11", "DBText1", "TBS_PreCad", "chkInformacoesObrigatoriasPrecadastro",
        "CHK_EmailObrigatorio", "TBS_Permissoes", "GBX_RemocaoPedidos", "CXG_RemocaoPedido",
        "B_AddUserRemovePedido", "B_ExcluiUserRemovePedido", "GBX_CancelRomaneio", "CXG_CancelamentoRomaneio",
        "B_AddUserCancelRomaneio", "B_ExcluiUserCancelRomaneio"}},
    {"tabEstoqueCentralizado",
     {
        "tabEstoqueCentralizado", "rgOrigem", "ckbUtilizaEstoqueReservado", "DBCheckBoxEstoqueNegativo",
        "grpCotaEstoque", "pgCotaEstoqueComercial", "tabGeral", "rgSegmentarCota", "rgValidarCota",
        "ckbDeduzirPedidosEmCarteiraCotaDia", "edtQtdeConsultaInicial", "edtQtdeSobConsultaFinal",
        "cxDBRadioGroup7", "ckbDescontarCotaQtdReservada", "tabCategoriasHabilitadas",
        "gridCategoriasHabilitadas", "btnAddCH", "btnDeleteCH", "edtAlmoxarifadoLabel01",
        "edtAlmoxarifadoLabel10", "edtAlmoxarifadoProduto01", "edtAlmoxarifadoProduto10",
        "btnAlmoxarifadoProduto01", "btnAlmoxarifadoProduto10", "txtAlmoxarifadoProduto01",
        "txtAlmoxarifadoProduto10", "txtDBLink01", "txtDBLink10"}},
    {"TabSheet7",
     {
        "b_indice_taxa", "dbchk_bloqueia_formaexpedicao",
        "DBCheckBox14", "DBCheckBox27", "DBCheckBox36", "cxRgFiltroPedido", "cxRgFiltroCategoriaPed",
        "DBCheckBox50", "DBTipoFrete", "DBCheckBox66", "ckUtilizaCorteAutomaticoPedido",
        "chkAlertaPedidosPendentes", "chkAlertaPedidosDataFutura", "chkEspecieCobranca",
        "edt_EspecieCobranca", "B_EspecieCobranca", "DBText68", "Lbl_EspecieCobranca", "cxDBRadioGroup3",
        "ckbExibirObsCorpo", "rdModeloImpressao", "DBCheckBox8", "chkValidadeDuplicidadePedido",
        "dbcExibirClientesBloqPedWeb", "DBCheckBox59", "DBCheckBox70", "DBCheckBoxBloqueAltTpUnd",
        "DBCheckBoxValidaLinha", "chkTabelaPrecoDescentralizada", "chkConsideraPrecoLiberado",
        "chkRelacionarColunaEstoqueComercial", "ckbLiberarPrecoAcordo", "chkLiberarPreco",
        "DBCheckBoxItemPedidoAbaixoTabela", "chkPermiteDesconto", "chkVendasLiberada",
        "chkPermiteAlterarPrecoVenda", "chkSobConsulta", "chkFormaApuracaoVolumeVendido",
        "chkInserirProdutoExistenteTabelaBase", "chkExcluirProdutoTabelaAtualizada", "DBEdit20", "DBText13",
        "DBCheckBox13", "DBCheckBox21", "edtAPIIntegracaoSMS", "btnAPIIntegracaoSMS", "txtAPIIntegracaoSMS",
        "edtAutoTextoSMS", "btnAutoTextoSMS", "txtAutoTextoSMS", "edtAPIIntegracaoLinkCurto",
        "btnAPIIntegracaoLinkCurto", "txtAPIIntegracaoLinkCurto", "edtLinkBaseCampanhaVenda",
        "edtAutoTextoEmailCampanhaVenda", "btnAutoTextoEmailCampanhaVenda", "txtAutoTextoEmailCampanhaVenda",
        "ckbUtilizaNotificacaoLiberacaoPreco", "edtAutoTextoLiberacaoPreco", "btnAutoTextoLiberacaoPreco",
        "txtAutoTextoLiberacaoPreco", "ckbContaCorrenteFlexUtiliza", "edtContaCorrenteFlexInicio",
        "cxGRD_UsuarioFormaExpedicao", "btn_adicionarUsuarioExpedicao", "btn_ExcluirUsuarioExpedicao",
        "chkCancelarAutPedidos", "edtDiasCancelamento", "edtHorarioCancelamentoPedido", "dbchkAtivaHorario",
        "cxdbedtHoraInicial", "cxdbedtHoraFinal", "grbExcecaoAgentes", "btnAdicionarExcecaoAgente",
        "btnExcluirExcecaoAgente", "grbExcecaoHorario", "cxgExcecoes", "btnAdicionarHorarioPedido",
        "btnExcluirHorarioPedido", "btnAtualizaHorarioPedido", "ckbValidarDataEntregaPedido",
        "rdgTipoValidacaoData", "dbMaximoDiasEntrega", "rgMaximoDiasEntrega", "cxGridDataEntregaPedido",
        "tabControlDataEntrega", "btnAdicionarExcecaoRegiaoVenda", "btnExcluirExcecaoRegiaoVenda",
        "SpeedButton45", "SpeedButton46"}},
    {"TabSheet5",
     {
        "DBVerticalGrid_FaturamentoCategoryRow1", "DBVerticalGrid_FaturamentoDISTRIBUICAO_MARCHANT",
        "DBVerticalGrid_FaturamentoDEVOLUCAO_MERCADORIA", "DBVerticalGrid_FaturamentoIMPRIME_TIPO_NOTA",
        "DBVerticalGrid_FaturamentoVENCIMENTO_TITULO_DATA_ENTREGA",
        "DBVerticalGrid_FaturamentoIMPORTA_PESOS_PEDIDO", "DBVerticalGrid_FaturamentoUTILIZA_PAUTA_TRANSFERENCIA",
        "DBVerticalGrid_FaturamentoATUALIZA_CUSTO_PEDIDO_FATURADO",
        "DBVerticalGrid_FaturamentoATUALIZA_TOTAIS_NOTA_FISCAL",
        "DBVerticalGrid_FaturamentoTRAVAR_FAT_VALOR_DIVERGENTE",
        "DBVerticalGrid_FaturamentoIMP_RASTREAB_COMPROV_ENTREGA",
        "DBVerticalGrid_FaturamentoDBEditorIMPRIME_CANHOTO_PENDENTE_FAT",
        "DBVerticalGrid_FaturamentoCANHOTO_PENDENTE_DIAS",
        "DBVerticalGrid_FaturamentoDBEditorATIVAR_CONTROLE_DT_FATURAMENT",
        "DBVerticalGrid_FaturamentoDBEditorDATA_INICIO_CONTROLE_FAT",
        "DBVerticalGrid_FaturamentoEXIBIR_PEDIDO_NOTA_AVULSA", "DBVerticalGrid_FaturamentoIMPRIME_IPI_NOTA",
        "DBVerticalGrid_FaturamentoUTILIZA_FATURAMENTO_COTA",
        "DBVerticalGrid_FaturamentoNAO_UTILIZA_CONTA_ESPECPADRAO", "DBVerticalGrid_FaturamentoCOTA_FATURAMENTO_ATE",
        "DBVerticalGrid_FaturamentoCOTA_QUANTIDADE_DIAS", "DBVerticalGrid_FaturamentoUTILIZA_PESO_BRUTO",
        "DBVerticalGrid_FaturamentoINF_NUMERO_LOTE_PRODUTO",
        "DBVerticalGrid_FaturamentoIMPRIME_RECIBO_PGTO_ENTREGA", "DBVerticalGrid_FaturamentoUTILIZA_SELO_FISCAL",
        "DBVerticalGrid_FaturamentoPESQUISA_AUTOMATICA_ROMANEIO",
        "DBVerticalGrid_FaturamentoDESCRICAO_TERMO_COMPROMISSO",
        "DBVerticalGrid_FaturamentoCODIGO_ESPECIE_MEIA_NOTA",
        "DBVerticalGrid_FaturamentoDESCRICAO_ESPECIE_COBRANCA", "DBVerticalGrid_FaturamentoVALOR_PAUTA_FIS",
        "DBVerticalGrid_FaturamentoDATA_EMISSAO_IMPOSTOS", "DBVerticalGrid_FaturamentoHORA_INICIO_FATURAMENTO",
        "DBVerticalGrid_FaturamentoCASA_DECIMAL_PESO_NFE", "DBVerticalGrid_FaturamentoCasasDecimaisQuantidadeNota",
        "DBVerticalGrid_FaturamentoDBEditorHORA_SAIDA_FATURAMENTO", "DBVerticalGrid_FaturamentoCategoryRow2",
        "DBVerticalGrid_FaturamentoDBEditorRow1", "DBVerticalGrid_FaturamentoDBEditorRow3",
        "DBVerticalGrid_FaturamentoDBEditorRow2", "DBVerticalGrid_FaturamentoCategoryRow3",
        "DBVerticalGrid_FaturamentoDBEditorRow4",
        "CB_IMPRIMIR_DODUMENTO_PDF", "CB_IMPRIMIR_TARJA_NFE_CANCELADA",
        "TabSheet5", "DBVerticalGrid_Faturamento", "PageControl4", "TabSheet18", "TabSheet19",
        "TabArquivoExpedicao", "DBEdit38", "DBEdit11", "DBEdit39", "DBEdit42", "DBEdit40", "DBEdit43",
        "DBEdit81", "DBEdit82", "DBEdit41", "DBEdit44", "DBEditEspNfse", "DBEnfSE", "edtEntradaEspecie",
        "edtEntradaSerie", "edtSaidaEspecie", "edtSaidaSerie", "DBCheckBox22", "DBEdit37", "SpeedButton22",
        "DBEdit48", "SpeedButton25", "dbeTipoMovEstoqueEstorno", "btnPesquisaTipoMovEstoqueEstorno",
        "chkExigeRecpFisRetEstCancelamento", "cxRetornoAutomatico", "grExigeRecepcao", "edtDestinoRecep",
        "btnDestino", "txtDestino", "dbedtAutoTexto", "spbPesquisarAutoTexto", "dbTxtDescricaoAutoTexto",
        "TabSheet20", "PageControl5", "TabSheet21", "TabSheet22", "TabSheet3", "DBCheckBox47", "GroupBox17",
        "DBEdit69", "SpeedButton35", "DBEdit68", "DBEdit70",
        "DBEdit72", "DBEdit73", "cxDBRadioGroup1", "cxDBRadioGroup2", "cxDBRadioGroup4", "DBCheckBox54",
        "CB_Imprime_NSServicoFormulario", "DBCheckBox12", "DBCheckBox2", "DBGrid4", "SpeedButton41",
        "SpeedButton39", "cxGrid2", "cxGridDBTableView2", "btnAdicionaAutorizacaoDownloadXML",
        "btnExcluiAutorizacaoDownloadXML", "tbsFundeinfra", "dbeTipoImpostoFundeinfra",
        "btPesquisaImpostoFundeinfra", "lblDescricaoImpostoFundeinfra", "cbkGerarFundeinfra",
        "dbeContaContabil", "btnContaContabilFundeinfra", "lblDescricaoContaContabil", "dbeFornecedor",
        "btnFornecedorFundeinfra", "lblDescricaoFornecedor", "dbeEspecie", "btnEspecieFundeinfra",
        "lblDescricaoEspecie", "dbeEmpresaLocal", "btnEmpresaLocalFundeinfra", "lblDescricaoEmpresaLocal",
        "dbeObjetoCusto", "btnObjetoCustoFundeinfra", "lblDescricaoObjetoCusto", "dbePrefixoDocumento",
        "dbsDiaVencimento", "cbkVencimentoProximoMes", "cxDBRadioGroup6", "TabSheet23", "GroupBox15",
        "DBCheckBox63", "DBEdit93", "SpeedButton42", "DBText53", "DBEdit94", "SpeedButton43", "DBText54",
        "cxGrid1", "cxGrid1DBTableView1", "pnlEtqOV", "b_SelecionarTodosEtqOV", "b_DesmarcarTodosEtqOv",
        "b_InverterSelecaoEtqOV", "tsDadosAdicionaisDanfe", "tsVolumeProduto", "tabObservacaoNota", "mmDados",
        "bAdicionaVariavelDados", "b_modificaDanfe", "DBCheckBox76", "DBCheckBox71", "cxVolumeProduto",
        "cxGridDBTableView1", "btnAdicionaVolume", "btnExcluirVolume", "DBEdit47", "DBMemo1", "DBEdit55",
        "PageControl9", "tbFrete", "tbFreteGeral", "tabFreteModalidade", "dblkModalidadeFrete",
        "cxDBRAtribuirModFrete", "DBCheckBox37", "DBCheckBox17", "DBCheckBox6", "DBCheckBox51",
        "chkSomaFreteBaseIPI", "grpbxFreteFaturamento", "chkRetencaoICMSFrete", "edtAliquotaICMSFrete",
        "edtCFOPICMSFrete", "btnCFOPICMSFrete", "DBText45", "DBCheckBox55", "DBCheckBox52",
        "ckbFRETE_ROMANEIO_MESTRE", "cxGrid3", "cxGridModalidadeFrete", "btnNovaModalidadeFrete",
        "btnExcluirModalidadeFrete"}},
    {"TabSheet6",
     {
        "B_TIPO_DESPESA",
        "TabSheet6", "PageControl2", "PageControl6", "PageControl3", "DBCheckBox56", "PageControl10",
        "DBEdit26", "DBEdit27", "DBEdit28", "DBCheckBox41", "CKB_ICMSPagoTomador", "DBCheckBox24", "DBEdit74",
        "DBCheckBox57", "GroupBox25", "DBEdit77", "DBEdit76", "DBEdit80", "DBCheckBox58", "DBEdit84",
        "cxDBRadioGroup5", "DBCheccValidaMotorista", "DBCheckBox75", "DBCheckBox20", "DBCheckBox49",
        "cbValidarRecebimentoCanhotoFrete", "GroupBox7", "ckbCalcularTaxaEntregaSetor", "GroupBox14",
        "CkB_ValidarFretePrevRealizado", "CkB_AprovarFreteDivergente", "DBEdit75", "edtDespesaDescarga",
        "edtDespesaTaxaEntrega", "Edit_TipoDespesaComplemento", "DBEdit31", "Label35", "SpeedButton17",
        "DBEdit35", "SpeedButton20", "DBEdit29", "SpeedButton15", "DBEdit30", "SpeedButton16", "DBEdit32",
        "SpeedButton18", "DBEdit33", "SpeedButton19", "DBEdit53", "SpeedButton26", "DBEdit71",
        "SpeedButton36", "DBEdit59", "SpeedButton29", "DBEdit60", "Label65", "SpeedButton30", "DBEdit61",
        "Label66", "SpeedButton31", "DBEdit62", "SpeedButton32", "DBEdit63", "SpeedButton33", "DBEdit64",
        "SpeedButton34", "DBEdit89", "SpeedButton38", "DBEdit58", "SpeedButton28", "edtEmitente",
        "btnEmitente", "edtInstCobranca", "btnInstCobranca", "DBEdit21", "SpeedButton12", "DBEdit22",
        "SpeedButton10", "DBEdit24", "SpeedButton13", "DBEdit25", "SpeedButton14", "DBEdit36",
        "SpeedButton21", "btnDespesaDescarga", "btnDespesaTaxaEntrega", "edtAutoTextoEmail",
        "SpB_AutoTextoEmail", "Edt_CategoriaEntradaFrete", "SpB_CategoriaEntradaFrete",
        "SpB_TipoDespesaComplemento", "Lbl_CategoriaEntrada", "Lbl_TipoDespesaComplemento",
        "Txt_CategoriaEntradaFrete", "Txt_TipoDespesaComplemento"}},
    {"TabSheetExp",
     {
        "VG_ATIVA_PERMISSAO_ESTACAO_TRABALHO", "VG_DIAS_ALERTA_PEPS", "VG_DIAS_BLOQUEIO_PEPS",
        "VG_DIRETORIO_ARQUIVO_ARMAZENAGEM", "VG_DIVIDIR_PROCESSO_SEPARACAO", "VG_DIVIDIR_SEPARACAO_POR_GRUPO",
        "VG_EMAIL_DEST_EXPED_LOGISTICA", "VG_EMAIL_DEST_TARA_LOGISTICA", "VG_ESTACOES_TRABALHO_CAIXARIA",
        "VG_ESTACOES_TRABALHO_CARNE_OSSO", "VG_EXCECOES", "VG_EXPEDICAO_PALLET_CAIXARIA",
        "VG_FORMA_CONFERENCIA_EMBARQUE", "VG_GRUPO_PERMISSAO_ESTACAO_TRABALHO",
        "VG_ID_AUTO_TEXTO_EXPED_LOGISTICA", "VG_ID_AUTO_TEXTO_TARA_LOGISTICA", "VG_ID_CAMARA_SEPARACAO",
        "VG_ID_LAYOUT_ETQ_CAMINHAO", "VG_ID_LAYOUT_ETQ_CARRINHO", "VG_ID_LAYOUT_ETQ_CLIENTE",
        "VG_INCLUIR_DEVOLUCAO_PEPS", "VG_LAYOUT_ETIQUETA_CLIENTE", "VG_PERCENTUAL_TOLERANCIA_CARGA",
        "VG_PERCENTUAL_TOLERANCIA_TARA", "VG_PERMITE_PESAGEM_MULT_ROMANEIO", "VG_PESO_MAXIMO_BALANCAO",
        "VG_PESO_MEDIO_GANCHO", "VG_PESO_MEDIO_PALLET", "VG_PESO_MINIMO_BALANCAO",
        "VG_QUANTIDADE_ITENS_CARRINHO", "VG_QUANTIDADE_ITENS_ETQ_LOTE", "VG_SEPARACAO_PRODUTOS_POR_LOTE",
        "VG_TARA_MAXIMA_BALANCAO", "VG_TARA_MINIMA_BALANCAO", "VG_TIPO_MOV_ARMAZENAGEM",
        "VG_TIPO_MOV_DEV_ARMAZEM", "VG_TIPO_TAMANHO_CARRINHO", "VG_TIPO_TAMANHO_ETIQUETA_LOTE",
        "VG_UTILIZA_AREA_SEPARACAO", "VG_UTILIZA_ETIQUETA_VEICULO", "VG_UTILIZA_ETQ_CLIENTE_CARNE_OSSO",
        "VG_UTILIZA_REMESSA_ARMAZENAGEM",
        "TabSheetExp", "cxDBVerticalGrid1", "pnlBottom", "b_Expandir", "b_Retrair",
        "cxDBVerticalGrid1TipoExpedicao", "cxDBVerticalGrid1TIPO_EXPEDICAO",
        "cxDBVerticalGrid1UTILIZA_ETIQUETA_RAST", "cxDBVerticalGrid1TipoBalanca",
        "cxDBVerticalGrid1TIPO_BALANCA_EXPEDICAO", "cxDBVerticalGrid1ExecucaoFechamento",
        "cxDBVerticalGrid1FECHAMENTO_EXPEDICAO", "cxDBVerticalGrid1UTILIZA_CONTROLE_CSN",
        "cxDBVerticalGrid1Outros", "cxDBVerticalGrid1IMPRESSAO_ETIQUETA_AUTOMATICO",
        "cxDBVerticalGrid1EXIBE_OPCAO_NAO_ACEITA_ENCERRA", "cxDBVerticalGrid1IMPRIME_PESO_BRUTO_ROMANEIO",
        "cxDBVerticalGrid1SOLICITA_PLACA_EXPEDICAO", "cxDBVerticalGrid1TRAVA_DATA_VALIDADE_EXPEDICAO",
        "cxDBVerticalGrid1LIMITE_DIAS_ENTREGA", "cxDBVerticalGrid1EXPEDE_PRODUTO_TERCEIRO",
        "cxDBVerticalGrid1UTILIZA_DATA_PRODUCAO_RECEPCAO", "cxDBVerticalGrid1DESAB_ESTABILIZACAO_PESAGEM",
        "cxDBVerticalGrid1IMPRIMIR_DATA_ABATE_ETIQUETA", "cxDBVerticalGrid1VALIDAR_SEXO_PRODUTO_EXPEDICAO",
        "cxDBVerticalGrid1SOLICITA_DATA_ABATE", "cxDBVerticalGrid1MANTER_MARCADO_F4_EXPEDICAO",
        "cxDBVerticalGrid1EXIBE_PROD_EXPEDICAO", "cxDBVerticalGrid1EXIBE_PROD_PAI_COMPOSICAO",
        "cxDBVerticalGrid1REVALIDAR_VALOR_PEDIDO_MIN_EXP", "cxDBVerticalGrid1EXPEDICAO_MANUAL_SIMPLIFICADA",
        "cxDBVerticalGrid1ImpressaoEtiquetaIdentificaoCadaCaixaPeso",
        "cxDBVerticalGrid1PESO_MINIMO_EXPEDICAO", "cxDBVerticalGrid1PESO_MAXIMO_EXPEDICAO",
        "cxDBVerticalGrid1PESO_LIMITE_EXPEDICAO", "cxDBVerticalGrid1ImpressaoEtiquetaIdentificaoCadaCaixa",
        "cxDBVerticalGrid1IMPRIME_ETQ_CLIENTE_EXPEDICAO", "cxDBVerticalGrid1LAYOUT_ETQ_CLIENTE_EXPEDICAO",
        "cxDBVerticalGrid1ControleLogistica", "cxDBVerticalGrid1ControleLogisticaEmail",
        "ControleLogisticaEmailDivergTara", "ControleLogisticaEmailCapacidExcedida", "ControleFIFO_FEFO",
        "vgCategoriaAtivarControlePallet", "vgEditorAtivarControllePallet", "VG_ArmazenagemTerceiros",
        "VG_ControleBalancao", "VG_Balancao_Carregamento", "VG_Diversos",
        "VG_AtivarPesagemPalletAntesExpedicao", "VG_LayoutEtiquetaPesagemPallet", "VG_ExpedicaoTendal",
        "cxDBVerticalGrid1DBEditorRow8", "VG_Separacao", "VG_OrdemSeparacao", "VG_Embarque"}},
    {"TabSheet15",
     {
        "TabSheet15", "PageControl7", "tabRecProdutoGeral", "tabRecProdutoDevEntradaFisica",
        "tabPermissoesRecepcao", "dbLayoutTesteira", "bPsqdbLayoutTesteira", "DBText41", "dbLayoutTendal",
        "bPsqLayoutTendal", "DBText42", "edtEtiquetaLote", "btnEtiquetaLote", "txtEtiquetaLote",
        "DbCbPalletizaAutomatico", "dbPalletRecepcaoPrd", "btnPsqPallet", "lblPallet",
        "gbPalletizaAutomatico", "DBCheckBox25", "DBCheckBox29", "DBCheckBox30", "DBCheckBox31",
        "DBCheckBox32", "DBCheckBox46", "chkEtiquetaFornecedores", "chkConfirmacaoPesoTransferenciaTendal",
        "DBCheckBox3", "ckbObrigatorioInformarTransportadora", "ckbValidaDocConsistEntradaProduto",
        "ckbUtilizaAlmoxarifadoPadrao", "edtAlmoxarifadoPadrao", "btnAlmoxarifadoPadrao",
        "lblAlmoxarifadoPadrao", "txtAlmoxarifadoPadrao", "GroupBox33", "ckbUtilizaTransProdRastreado",
        "chkUtilizarDataAtualBO", "chkPermitirCriarLiberarRecebimento", "chkPermitirReceberProdPesoPadrao",
        "DBCheckBox61", "rdgDataAbate", "chkDataProducao", "rdgObrigatorioDataProducao",
        "DBCheckBoxDataValidadeRecepcao", "cxDBRadioGroupObrigaDataValidade", "DBCheckBoxNumeroLoteRecepcao",
        "cxDBRadioGroupObrigaNumeroLote", "chkSolicitarSIFCompraProdutos", "rdgObrigaSIFCompraProdutos",
        "chkQtdePecas", "rdgPecas", "DBEdit49", "SpeedButton37", "DBText43", "chbFormaDevolucao",
        "rdgFormaDevolucao", "CkB_AtivaBloqueioAutomaticoEtiquetas", "GpB_AtivaBloqueioAutomatico",
        "Edit_CodigoSetor", "SpB_SetorResponsavel", "DBText11", "Edt_CodigoMotivoBloqueio",
        "SpB_MotivoBloqueio", "DBText10", "Memo_ObservacaoBloqueioEtiquetas", "chkUtilizaControleVida",
        "grdUsuarioPermissaoRecep", "btnUsuarioPermissaoPedido", "btnExcluiUsuarioRecep"}},
    {"TabSheet8",
     {
        "b_empenho_ant", "b_especie_ant", "b_objeto_custo",
        "TabSheet8", "GroupBox4", "DBEdit12", "SpeedButton3", "DBText6", "DBEdit14", "SpeedButton4",
        "DBText7", "DBEdit15", "SpeedButton6", "DBText8", "DBEdit17", "SpeedButton7", "DBText9", "GroupBox20",
        "quadroStAntecipado", "DBEdit85", "DBText46", "DBEdit87", "DBText48", "DBEdit86", "DBText44", "DBEdit88",
        "b_empresaLocal", "DBText49", "b_configurarUF", "DBCheckBox67", "GroupBox22", "DBEdit98", "Label106",
        "DBCheckBox68", "DBcheckIncluiICMSAntecipado"}},
    {"TabSheet9",
     {
        "btn_sitcliprecad",
        "chkAtivarControlePontualidade", "DBText62", "DBText66", "DBText67", "edtHoraPontualidade",
        "chkAtivarBloqueioPorInadimplencia", "dbChkBloqueioEmRede", "DBEdit103", "DBEdit101",
        "chkAlterarSituacaoInadimplencia", "DBEdit3", "B_Situacao", "DBText2", "chkExecutaBloqueioDiasUteis",
        "edtRotinaInadimplencia", "DBText59", "DBText60", "DBText61", "edtHoraInadimplencia",
        "chkAtivarBloqueioInatividade", "edtUltimaCompraRealizada", "edtQtdDiasDesbloqueado",
        "chkAlterarSituacaoInatividade", "DBEdit56", "btnSituacaoInativo", "DBText31", "DBText63", "DBText64",
        "DBText65", "edtHoraInatividade", "chkDesbloqueioPorInadimplencia", "DBCheckBox10", "DBEdit7",
        "chkAlterarSituacaoDesbloqueio", "DBEdit8", "SpeedButton2", "DBText4",
        "DBChkValidarExistenciaTitulosVencidos", "DBEdit83", "DBText58", "DBCheckBox4", "chkAtivarAcumulo",
        "btn_Empresas", "btn_Reprocessar", "labelNumeroJob", "labelUltimaExec", "labelProxExec", "edtHrExec",
        "chkAtivarAcumuloMEC", "btn_EmpresasMEC", "btn_ReprocessarMEC", "labelNumeroJobMEC",
        "labelUltimaExecMEC", "labelProxExecMEC", "edtHrExecMEC", "DBPermiteExcluir", "DBPermiteOutroExcluir",
        "btn_Add_Usuario", "btn_Del_Usuario", "chkJob", "edtHoraLembreteTitulo", "edtAutoTextoLembrete",
        "btnAutoTextoLembrete", "txtAutoTextoLembrete", "DBGrid1", "chkAtivarControleAnaliseCredito",
        "RG_AlcadaParaAprovacao", "RG_DesbloqueioManualInadimplentes", "RG_DesbloqueioManualInativos",
        "SpB_CopiarRegrasAnaliseCredito", "gridAnaliseCredito", "btnAdicionaAnaliseCredito",
        "btnExcluiAnaliseCredito", "colAprovarCredito", "Pn_AlcadaParaAprovacao", "Grid_Alcadas",
        "Grid_UsuarioAutorizados", "pgCreditoCobranca"}},
    {"TabSheet10",
     {
        "TabSheet10", "GroupBox2", "DBGrid3", "b_AdicionaObs", "b_ModificaObs", "b_ExcluiObs", "Panel7",
        "GroupBox16", "DBEdit65", "DBEdit66", "DBEdit67", "DBCheckBox48", "DBCheckBox53"}},
    {"TabSheet24",
     {
        "TabSheet24", "DBCheckBox16", "DBEdit23", "b_BaixaDev", "DBText14", "Label30", "DBCheckBox43",
        "DBCheckBox45", "GroupBox8", "DBEdit95", "SpeedButton44", "DBText55", "GroupBox21", "DBEdit96",
        "b_OcorrenciaPagar", "DBText56",
        "DBEdit97", "b_EspeciedebitoComissao", "DBText57", "DBCheckBox77", "chkPermitirNFeNaoAutorizada",
        "ckbDescontoAcordoComercial", "DBCheckBoxPermiteDevolucaoUmBoAberto",
        "GRB_CompensacaoDevolucao", "DBEDT_Conta",
        "B_ContaBancaria", "DBTXT_Conta", "DBEDT_BaixaReceber", "B_BaixaReceber", "DBTXT_BaixaReceber",
        "DBEDT_BaixaPagar", "B_BaixaPagar", "DBTXT_BaixaPagar", "GBX_QuebraPeso", "DBEQuebraPeso",
        "chkIncluirBODanfe"}},
    {"tabRoteirizacao",
     {
        "btnagente", "btnregiaovenda", "btntipocadstro", "dbregiaovenda", "dbregiaovendaprecad",
        "tabRoteirizacao", "PageControl8", "TabSheet1", "TabSheet4", "cbxLayoutIntegracao",
        "rgRoteirizarPedido", "rgRoteirizarPedidoFiltro", "edtCaminhoArquivoExportacao",
        "btnCaminhoArquivoExportacao", "edtCaminhoArquivoImportacao", "btnCaminhoArquivoImportacao",
        "DBEdit6", "DBEdit34", "edtDespesaPedagio", "btnDespesaPedagio", "DBText69", "dbIdApiRav2",
        "btnIdApiRav2", "dbApiIntegracaoRavex2", "btAPI_IntegracaoRavex2", "DBText71", "DBText70", "DBEdit2",
        "DBE_IdEmbacadorRavex", "dbckbAtualizaCoordenadasCliente", "cbRoteirizacaoCrossdocking",
        "chkUtilizaMonitoramento", "cmbLayoutIntegracao", "cmbDistribuicao", "edtCaminhoExportacao",
        "SpeedButton5", "edtTempMinima", "edtTempMaxima", "edtCodigoCancelamento", "edtUsuario", "edtSenha",
        "edtHost", "edtUrl", "dbAPI_IntegracaoPathFind", "btAPI_IntegracaoPathFind", "DBText51",
        "dbAPI_IntegracaoTrafegus", "btAPI_IntegracaoTrafegus", "DBText52", "dbCodigoPGR_Padrao", "DBEdit1",
        "dbApiIntegracaoApisul", "btAPI_IntegracaoApisul", "DBT_DescricaoApisul", "dbEmbarcador",
        "pnlRotaPedido", "pnlApiRavex", "pnlExportacao", "pnlCaminhoImportacao", "pnlCaminhoExportacao",
        "pnlWebservice", "pnlDespesaPedagio", "pnlAtualizaCoordenadasCliente", "pnlRoteirizacaoCrossdocking",
        "pnlLayoutIntegracao", "pgcLayoutIntegracao", "tbsRavex", "tbsPathFind", "tbsTrafegus", "tbsRavex2",
        "tbsApisul", "lblCaminhoArqivoImportacao", "TabSheet32", "tbsQuorix", "TabConsulta",
        "ckbRealizaIntegracaoSafeTrace", "edtUsuarioSafeTrace", "edtSenhaSafeTrace", "edtHostSafeTrace",
        "edtUrlSafeTrace", "edtDestinatarioSafeTrace", "edtAutoTextoSafeTrace", "btnAutoTextoSafeTrace",
        "txtAutoTextoSafeTrace", "cbxAtualizaStatus", "cbxAgrupaPedido", "rgIntegracaoClienteQuorix",
        "chkEntidade", "chkPedidos", "chkRomaneio", "chkExpedicao", "chkFatSaida", "chkOrdemCompra",
        "chkFatEntrada", "cxGridClientesSafeTrace", "grdEntidade", "btnIncluirClienteSafeTrace",
        "btnExcluirClienteSafeTrace", "TabSheetIntegracaoPreCadastro", "DBEditagente", "DBdescagente",
        "DBEdittipocadastro", "DBTextdesctipocadastro", "edtTipoCliente", "txtTipoCliente", "txtDetalhe",
        "edtTamanho", "txtTamanho", "edtTipoAtendimento", "txtTipoAtendimento", "edtMetragem", "txtMetragem",
        "edtNivel", "txtNivel", "edtFuncionarios", "txtFuncionarios", "edtPublico", "txtPublico", "txtCanal",
        "rdgBandejados", "btnTipoCliente", "btnTamanho", "btnTipoAtendimento", "btnMetragem", "btnNivel",
        "btnFuncionarios", "btnPublico", "tabMultiCTe", "ckbAtivarIntegracaoMultiCTe",
        "edtAPIIntegracaoMultiCTe", "btnAPIIntegracaoMultiCTe", "txtAPIIntegracaoMultiCTe",
        "edtCodigoFilialIntegracaoMultiCTe", "dbeCategoriaCTe", "btnCategoriaCTe", "txtCategoriaCTe",
        "dbeCategoriaCTeComplementar", "btnCategoriaCTeComplementar", "txtCategoriaCTeComplementar",
        "dbeContaContabilMultiCteDistribuicaoFinanceira", "sbContaContabilMultiCteDistribuicaoFinanceira",
        "txtContaContabilMultiCteDistribuicaoFinanceira", "dbeObjetoCustoMultiCteDistribuicaoFinanceira",
        "sbObjetoCustoMultiCteDistribuicaoFinanceira", "txtObjetoCustoMultiCteDistribuicaoFinanceira"}},
};


// GoogleTest builds a new fixture object for each test, so the two tests below don't share an
// editor and either can run alone or in any order. Neither test scripts user steps, unlike tests
// that click and type: they take a freshly built editor and walk its components.
class Completude : public test::EditorTeste {
protected:
    // The base class receives the seed first, because a base constructor finishes before the
    // derived body runs; Prepara can therefore count on the base being complete. The empty braces
    // pass a default argument, so these tests ask for nothing beyond the ordinary preparation.
    Completude() : EditorTeste(kDadosCompletude) { Prepara({}); }
};

// The control a grid's row or column belongs to; a control is itself.
ui::Control* ControleDe(ui::Component* c)
{
    // A vertical grid's row is a component of the form but is not handled as a control with a
    // parent, so the climb has to start from the grid that holds it. This is what lets row names
    // stand in the tab lists beside buttons and edits: each row is judged by where its grid lies.
    // Moving the grid to another tab therefore makes all its listed rows fail together, while a
    // row that is missing fails by its own name.
    if (auto* linha = dynamic_cast<ui::VerticalGridRow*>(c)) return linha->Grid();
    // A column reaches its grid in two hops, through the view that holds it. The view can be null,
    // and calling Grid() on it would then crash the test. Returning null instead ends in an empty
    // tab name, so the failure names the column. The statement returns in both cases, so a column
    // without a view does not fall through to the casts below.
    if (auto* coluna = dynamic_cast<ui::GridColumn*>(c)) return coluna->View() ? coluna->View()->Grid() : nullptr;
    // A view listed by its own name needs one hop where a column needs two. Both end at the same
    // grid, so a view and its columns resolve to the same tab. A null from Grid() is passed on as
    // it is, and the caller treats it like a component that has no place on the form.
    if (auto* vista = dynamic_cast<ui::GridTableView*>(c)) return vista->Grid();
    // The cast yields null for a component that is not visual, such as a query, and also when the
    // argument itself is null, because dynamic_cast of a null pointer gives null. Callers must
    // expect that. A tab sheet or a page control comes back as itself, which is why these can be
    // listed like ordinary controls. A new kind of grid part that is no control would need its own
    // branch above, or it would end up without a tab.
    return dynamic_cast<ui::Control*>(c);
}

// The top tab a component lies on; empty when it lies on none.
std::string AbaDe(ui::Component* c, const ui::PageControl& abas)
{
    // The walk starts at the control itself and not at its parent, so a top tab listed in its own
    // entry, as TabSheet10 is, resolves to its own name. Tabs are nested: a control on a sheet of
    // PageControl4 first meets that inner sheet, whose page control is a different object, so the
    // climb goes on until it reaches TabSheet5, a sheet of the control passed in. The address
    // comparison is what tells the two levels apart. Without it the innermost sheet's name would
    // be returned, and controls on inner sheets would fail.
    for (ui::Control* controle = ControleDe(c); controle; controle = controle->Parent())
        if (auto* pagina = dynamic_cast<ui::TabSheet*>(controle); pagina && pagina->PageControl() == &abas)
            return pagina->Name();
    // Reached when the component has no control, or when the climb runs out of parents without
    // meeting a sheet of the given page control, as it does for that page control itself. No entry
    // in the table has an empty page name, so an empty result can't match by accident: the
    // comparison fails and prints the component's name.
    return {};
}

// Checks presence and nothing more. The table mixes queries, labels, grid rows, panels and
// buttons, and several of them have no tab at all, so asking for a position would be wrong here. A
// name passes if the editor has a component called that, whatever its type: a control replaced by
// one of another class under the same name would still pass this test, and would show up where the
// rules use it.
TEST_F(Completude, EveryControlTheFrameAndTheSaveRulesNameIsOnTheEditor)
{
    // The editor comes back as a reference that the test neither stores nor deletes. It is not
    // shown to a user or filled in first; the lookups below need its components to exist, not a
    // particular record or state.
    TF_ParametrosVendaDetalhe& e = NovoEditor();
    // The expectation is not fatal, so one run reports every missing name instead of stopping at
    // the first, which helps after a larger change to the form. Streaming the name into the
    // message matters: without it a failure would print the expression and a null pointer, with
    // nothing to tell which of the many entries was meant.
    for (const char* nome : kDoQuadro) EXPECT_NE(e.FindComponent(nome), nullptr) << nome;
}

// Goes further than the test above: a name must exist and must also lie under the expected top
// tab, and the number of tabs must match the table. A control dragged to another tab still exists
// and still passes the first test, so this is the one that notices. When a control is moved on
// purpose, its name has to move to the other entry here; when one is added, it stays unchecked
// until somebody lists it.
TEST_F(Completude, EveryControlOfEachTabIsOnItsOwnTopTab)
{
    // This editor is separate from the one in the first test, as each test has its own fixture.
    // Its PageControl1 member serves twice below: as the object whose sheets count as top tabs,
    // and as the source of the page count.
    TF_ParametrosVendaDetalhe& e = NovoEditor();
    // Taken by reference, so the entry's vector of names is not copied on each round. The order of
    // the entries plays no part in the checks: a page is matched by name and not by its index, so
    // reordering the tabs on the form leaves this loop's results unchanged.
    for (const Aba& aba : kAbas) {
        // Each name is checked against the page of the entry around it, so the same lookup gives a
        // different verdict if the name is moved to another entry. An empty list would pass over
        // this loop without a single check.
        for (const char* nome : aba.controles) {
            // The lookup covers the whole editor and is not limited to the expected tab. A control
            // on the wrong tab is therefore found here and fails later with its real tab, which
            // keeps a misplaced control distinct from one that doesn't exist.
            ui::Component* c = e.FindComponent(nome);
            // This one is fatal, unlike the check in the first test: the first missing name ends
            // the test, and later names, later tabs and the page count go unchecked in that run. A
            // null would not crash the helpers, but it would give an empty tab name, and a missing
            // control would then be reported as a misplaced one. After mending one name, run the
            // test again, since more may be hidden behind it.
            ASSERT_NE(c, nullptr) << nome;
            // A mismatch doesn't stop the loop, so several misplaced controls show up in one run.
            // The message gives the tab that was found, the tab that was expected and the control.
            // For example, b_AdicionaObs is listed under TabSheet10; were it on TabSheet24, the
            // comparison would print TabSheet24 against TabSheet10. If the found name is empty,
            // the control lies outside the top tabs or its grid couldn't be reached.
            EXPECT_EQ(AbaDe(c, *e.PageControl1), aba.pagina) << nome;
        }
    }
    // The loop proves that the listed pages exist, but it can't see a page that nobody listed. The
    // table has twelve entries with different page names, each with at least one control that must
    // resolve to its page, so a count of twelve leaves no room for an extra tab. A thirteenth tab
    // fails here until it gets an entry of its own. The cast turns the array's unsigned size into
    // the int that the page count is compared with.
    EXPECT_EQ(e.PageControl1->PageCount(), static_cast<int>(std::size(kAbas)));
}

}  // namespace
