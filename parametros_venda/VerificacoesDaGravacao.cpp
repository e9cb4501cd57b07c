// The editor's routines that the save of the company row relies on.
#include <string>

#include "frame_parametros/RotinasHostXE.h"
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "parametros_venda/gravacao/PassosDaGravacao.h"
#include "parametros_venda/paginas/Edicao.h"
#include "platform/base/Abort.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/MaskEdit.h"

namespace vorda::parametros_venda {

namespace {

// An account dictates the cost object (locked, menu colour) or lets the user choose (window
// colour).
void LiberaObjetoDeCusto(TF_ParametrosVendaDetalhe& editor, const char* edicao, const char* botao, bool livre)
{
    // The edit and its button switch together: a locked edit beside a live button would still
    // invite a change.
    auto& campo = editor.Controle<ui::Control>(edicao);
    campo.SetEnabled(livre);
    campo.SetColor(livre ? ui::colors::Window : ui::colors::Menu);
    editor.Controle<ui::Control>(botao).SetEnabled(livre);
}

// A query without rows and a null column both read as 0, so an account that was not found takes
// the same branch as one without a cost centre.
double Numero(db::Query& consulta, const char* coluna)
{
    if (consulta.IsEmpty()) return 0.0;
    const db::Variant valor = consulta.FieldByName(coluna).Value();
    return valor.IsNull() ? 0.0 : valor.AsFloat();
}

}  // namespace

// Looks the account up by codigo_empenho and settles the ICMS cost object in one of three ways.
// Centre 1 and object 1: the account's own object is copied into the row and locked. Any other
// nonzero centre: the row's object stays as it is and the user may change it. Centre 0, null or no
// account found: object and description are cleared and locked.
void TF_ParametrosVendaDetalhe::verifica_conta_contabil(double codigo_empenho)
{
    Q_ContaContabil->Close();
    Q_ContaContabil->ParamByName("codigo_empenho").SetAsFloat(codigo_empenho);
    Q_ContaContabil->Open();
    // The row must be in edit state before its fields are set.
    MainTable->Edit();
    if (Numero(*Q_ContaContabil, "possui_centro_custo") == 1 && Numero(*Q_ContaContabil, "possui_objeto_custo") == 1) {
        MainTable->FieldByName("OBJETO_CUSTO_ICMS")
            .SetValue(Q_ContaContabil->FieldByName("codigo_objeto_custo").Value());
        MainTable->FieldByName("DESCRICAO_OBJETO_ICMS").SetValue(Q_ContaContabil->FieldByName("descricao").Value());
        LiberaObjetoDeCusto(*this, "DBEdit15", "SpeedButton6", false);
    } else if (Numero(*Q_ContaContabil, "possui_centro_custo") != 0) {
        LiberaObjetoDeCusto(*this, "DBEdit15", "SpeedButton6", true);
    } else {
        MainTable->FieldByName("OBJETO_CUSTO_ICMS").Clear();
        MainTable->FieldByName("DESCRICAO_OBJETO_ICMS").Clear();
        LiberaObjetoDeCusto(*this, "DBEdit15", "SpeedButton6", false);
    }
}

// Has the three outcomes of verifica_conta_contabil, on the ICMSST_ANT columns, but searches the
// account by its number within the row's company.
void TF_ParametrosVendaDetalhe::verifica_conta_contabil_st_antecipado(double conta)
{
    Q_ContaContabilAnt->Close();
    Q_ContaContabilAnt->ParamByName("conta").SetAsFloat(conta);
    Q_ContaContabilAnt->ParamByName("codigo_empresa").SetAsFloat(Chave("CODIGO_EMPRESA"));
    Q_ContaContabilAnt->Open();
    MainTable->Edit();
    // A positive number that finds nothing stores a null account, so no stale code survives; zero
    // or less leaves the stored account as it was.
    if (conta > 0)
        MainTable->FieldByName("CONTA_CONTABIL_ICMSST_ANT")
            .SetValue(Q_ContaContabilAnt->IsEmpty() ? db::Variant()
                                                    : Q_ContaContabilAnt->FieldByName("codigo_conta_contabil").Value());
    const double centro = Numero(*Q_ContaContabilAnt, "possui_centro_custo");
    if (centro == 1 && Numero(*Q_ContaContabilAnt, "possui_objeto_custo") == 1) {
        MainTable->FieldByName("OBJETO_CUSTO_ICMSST_ANT")
            .SetValue(Q_ContaContabilAnt->FieldByName("codigo_objeto_custo").Value());
        MainTable->FieldByName("NOME_OBJETO_CST_ANT").SetValue(Q_ContaContabilAnt->FieldByName("descricao").Value());
        LiberaObjetoDeCusto(*this, "DBEdit86", "b_objeto_custo", false);
    } else if (centro != 0) {
        LiberaObjetoDeCusto(*this, "DBEdit86", "b_objeto_custo", true);
    } else {
        MainTable->FieldByName("OBJETO_CUSTO_ICMSST_ANT").Clear();
        MainTable->FieldByName("NOME_OBJETO_CST_ANT").Clear();
        LiberaObjetoDeCusto(*this, "DBEdit86", "b_objeto_custo", false);
    }
}

// Returns only when no price table number repeats; otherwise it lists the repeated ones and
// aborts, so the caller has no result to test. With Descentralizada the decode narrows the search
// to codigo_empresa; without it the column is compared with itself and all companies count
// together. Number 10 used once in company 1 and once in company 2 passes in the first case and is
// listed twice in the second.
void TF_ParametrosVendaDetalhe::ExisteInconsistenciaNumeroTabela(bool Descentralizada, double codigo_empresa)
{
    db::Query tabelas(MainTable->GetDatabase());
    tabelas.SQL.Add(
        "SELECT /*PRG#4512*/ *  FROM(        SELECT tb.codigo_empresa,               (tb.numero_tabela||' - '||"
        "tb.descricao) tabela,               COUNT(tb.numero_tabela) over(PARTITION BY tb.numero_tabela) "
        "qtd_tabelas          FROM vorda_ven.tabela_preco tb         WHERE tb.codigo_empresa = "
        "decode(:descentralizada,1,:codigo_empresa,tb.codigo_empresa)       ) WHERE qtd_tabelas > 1");
    tabelas.ParamByName("descentralizada").SetAsInteger(Descentralizada ? 1 : 0);
    tabelas.ParamByName("codigo_empresa").SetAsFloat(codigo_empresa);
    tabelas.Open();
    if (tabelas.IsEmpty()) return;
    std::string texto = "As Tabelas à seguir estão com número idênticos:\r";
    // The break goes between entries and not after the last: with three rows, rows 1 and 2 get one
    // and row 3 does not.
    for (tabelas.First(); !tabelas.Eof(); tabelas.Next())
        texto +=
            "-> " + tabelas.FieldByName("tabela").AsString() + (tabelas.RecNo() < tabelas.RecordCount() ? "\r" : "");
    texto += "\r\r";
    texto += Descentralizada
                 ? "Você não pode ter \"Tabelas de Preço\" com mesmo número na mesma Empresa marcando a opção "
                   "\"Filtrar Tabela de Preço por Empresa\"."
                 : "Você não pode ter \"Tabelas de Preço\" com mesmo número desmarcando a opção \"Filtrar "
                   "Tabela de Preço por Empresa\".";
    ui::MessageBox(texto, ".:: Advertência ::.", ui::MB_OK | ui::MB_ICONWARNING);
    // The abort is what stops the caller; the message box alone would let it go on.
    app::Abort();
}

}  // namespace vorda::parametros_venda

// ---- The save button's own checks, before the row's save rules

namespace vorda::parametros_venda {

namespace {

// The result is false in every case, so a check can show its message and refuse in a single
// return. The focus moves once the dialog is closed, not behind it.
bool Recusa(TF_ParametrosVendaDetalhe& editor, const std::string& mensagem, const Foco& foco = {})
{
    ui::MessageDlg(mensagem, ui::mtWarning, ui::mbOK);
    Focaliza(editor, foco);
    return false;
}

bool Marcado(TF_ParametrosVendaDetalhe& editor, std::string_view caixa)
{
    return editor.Controle<ui::DBCheckBox>(caixa).Checked();
}

// Whether the user gave a value: a masked edit that shows only its literals and blanks ("  :  ")
// holds none.
bool TemTexto(TF_ParametrosVendaDetalhe& editor, std::string_view edicao)
{
    // The mask test comes first because a blank masked edit still has text, its literals, and
    // would pass the emptiness test below.
    auto& controle = editor.Controle<ui::Control>(edicao);
    if (auto* mascarada = dynamic_cast<ui::MaskEdit*>(&controle)) return !mascarada->IsBlank();
    return !controle.Text().empty();
}

// Whether the account, a leaf of the company's chart (or of a branch's), asks for a cost object.
bool ContaPedeObjetoDeCusto(TF_ParametrosVendaDetalhe& editor, const char* selecao, double conta)
{
    // selecao must bring POSSUI_CENTRO_CUSTO, the column read at the end. An inactive account, one
    // not visible to finance or one with children yields no row, and the answer is then no, as it
    // is for a null flag.
    db::Query consulta(editor.MainTable->GetDatabase());
    for (const char* linha : {selecao, "  FROM VORDA_FIS.CONTA_CONTABIL CC ", " WHERE CC.ATIVA = 1 ",
                              "   AND CC.VISIVEL_FINANCEIRO = 1 ", "   AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA ",
                              "        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORDA_FIS.FILIAL F ",
                              "                                  WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)) ",
                              "   AND VORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0 ",
                              "   AND CC.CONTA = :CONTA "})
        consulta.SQL.Add(linha);
    consulta.ParamByName("CODIGO_EMPRESA").SetValue(frame_parametros::EmpresaAtual());
    consulta.ParamByName("CONTA").SetAsFloat(conta);
    consulta.Open();
    if (consulta.IsEmpty()) return false;
    const db::Variant possui = consulta.FieldByName("POSSUI_CENTRO_CUSTO").Value();
    return !possui.IsNull() && possui.AsFloat() == 1;
}

constexpr const char* kPaginaExpedicao = "TabSheetExp";

}  // namespace

// Both categories are needed once the integration is on, and zero or less counts as missing. The
// focus goes to the first one missing: with category 5 and complement 0 it lands on
// dbeCategoriaCTeComplementar, with both at 0 on dbeCategoriaCTe.
bool TF_ParametrosVendaDetalhe::CategoriasDoMultiCte()
{
    if (!Marcado(*this, "ckbAtivarIntegracaoMultiCTe")) return true;
    const bool semCategoria = Chave("MULTICTE_CATEGORIA") <= 0;
    if (!semCategoria && Chave("MULTICTE_COMP_CATEGORIA") > 0) return true;
    return Recusa(*this,
                  "Ao marcar o parâmetro \"Ativar Integração Multi CTe\" é obrigatório informar os campos \"Categoria "
                  "CTe\" e \"Categoria CTe Complementar\".",
                  {{}, semCategoria ? "dbeCategoriaCTe" : "dbeCategoriaCTeComplementar"});
}

// Tests the switch, then the account, then the cost object, which is demanded only when the
// account asks for one. Account and object must each be present twice, as a nonzero code in the
// row and as text in the edit, so an edit the user emptied counts as missing even while the row
// still holds its code.
bool TF_ParametrosVendaDetalhe::ContaDoFundeinfra()
{
    if (!Marcado(*this, "cbkGerarFundeinfra")) return true;
    if (Chave("CONTA_CONTABIL_FUNDEINFRA") == 0 || !TemTexto(*this, "dbeContaContabil"))
        return Recusa(*this,
                      "Ao marcar o parâmetro \"Gerar Título Pagar Recolhimento Fundeinfra\" é obrigatório informar "
                      "o campo \"Conta Contábil\".");
    if (!ContaPedeObjetoDeCusto(*this, "SELECT POSSUI_CENTRO_CUSTO    ", Chave("CONTA_CONTABIL_FUNDEINFRA")))
        return true;
    if (Chave("OBJETO_CUSTO_FUNDEINFRA") != 0 && TemTexto(*this, "dbeObjetoCusto")) return true;
    return Recusa(*this,
                  "É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\" informada na aba \"Faturamento "
                  "-> Fundeinfra\".");
}

// Follows the steps of ContaDoFundeinfra on the Multi CTe columns and edits. The categories under
// the same switch are checked apart, in CategoriasDoMultiCte.
bool TF_ParametrosVendaDetalhe::ContaDoMultiCte()
{
    if (!Marcado(*this, "ckbAtivarIntegracaoMultiCTe")) return true;
    if (Chave("MULTICTE_CONTA_CONTABIL") == 0 || !TemTexto(*this, "dbeContaContabilMultiCteDistribuicaoFinanceira"))
        return Recusa(*this,
                      "Ao marcar o parâmetro \"Ativar Integração Multi CTe\" é obrigatório informar o campo \"Conta "
                      "Contábil\".");
    if (!ContaPedeObjetoDeCusto(*this, "SELECT POSSUI_CENTRO_CUSTO, CODIGO_CONTA_CONTABIL    ",
                                Chave("MULTICTE_CONTA_CONTABIL")))
        return true;
    if (Chave("MULTICTE_OBJETO_CUSTO") != 0 && TemTexto(*this, "dbeObjetoCustoMultiCteDistribuicaoFinanceira"))
        return true;
    return Recusa(*this,
                  "É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\" informada na aba \"Integração "
                  "-> Multi CTe\".");
}

// Asked whatever the state of the greatest-accumulation switch.
bool TF_ParametrosVendaDetalhe::HoraDoMaiorAcumulo()
{
    // Unlike the neighbouring checks this one refuses by aborting, so no false is returned after
    // the message.
    if (TemTexto(*this, "edtHrExec")) return true;
    ui::ShowMessage("informe uma hora");
    app::Abort();
}

bool TF_ParametrosVendaDetalhe::GravaSaidaDeEstoque()
{
    // Posting is guarded because a dataset outside edit or insert state has nothing to post; the
    // result is true either way.
    if (Editando(*Q_GeraSaidaEstoque)) Q_GeraSaidaEstoque->Post();
    return true;
}

void TF_ParametrosVendaDetalhe::MostraEtiquetaDoClienteSemLayout()
{
    ui::MessageDlg(
        "O parâmetro \"Forma Impressão\" do Grupo \"Imprimir Etiqueta de Identificação do Cliente a cada caixa "
        "Expedida\" \rfoi marcado como Imprime Por Produto ou Por Usuário, mas não foi informado o layout da "
        "etiqueta. Por favor verifique!",
        ui::mtWarning, ui::mbOK);
    // The focus path goes from the page to the grid and on to the layout row inside it.
    Focaliza(*this, {{kPaginaExpedicao}, "cxDBVerticalGrid1", "cxDBVerticalGrid1LAYOUT_ETQ_CLIENTE_EXPEDICAO"});
}

bool TF_ParametrosVendaDetalhe::EtiquetaDoClienteNaExpedicao()
{
    // Only the letter N turns the label off; an empty column counts as another choice and needs a
    // layout too.
    if (MainTable->FieldByName("IMPRIME_ETQ_CLIENTE_EXPEDICAO").AsString() == "N" ||
        !MainTable->FieldByName("LAYOUT_ETQ_CLIENTE_EXPEDICAO").IsNull())
        return true;
    MostraEtiquetaDoClienteSemLayout();
    return false;
}

bool TF_ParametrosVendaDetalhe::CamaraDaSeparacao()
{
    // A switch other than 1, or a chamber already chosen, passes. The refusal points to the page
    // only, with no control named.
    if (Chave("UTILIZA_AREA_SEPARACAO") != 1 || !MainTable->FieldByName("ID_CAMARA_SEPARACAO").IsNull()) return true;
    return Recusa(*this,
                  "Ao marcar o parâmetro \"Utiliza Área de Separação\" é obrigatório informar o campo \"Câmara\".",
                  {{kPaginaExpedicao}});
}

bool TF_ParametrosVendaDetalhe::EtiquetaDePesagemDoPallet()
{
    if (Chave("ATIVAR_PESO_PALLET_EXPEDICAO") != 1 || !MainTable->FieldByName("ID_ETIQUETA_PESAGEM_PALLET").IsNull())
        return true;
    return Recusa(*this,
                  "Ao marcar o parâmetro \"Ativar pesagem de Pallet's antes da Expedição\" é obrigatório informar o "
                  "campo \"Layout Etiqueta Pesagem Pallet\".",
                  {{kPaginaExpedicao}});
}

// The lists of immediate writes are applied at once; the contingency and agent lists go with the
// row's transaction.
bool TF_ParametrosVendaDetalhe::GravaListasDaEmpresa()
{
    if (Q_NFE_Contingencia->State() == db::DataSetState::Insert) Q_NFE_Contingencia->Post();
    if (Editando(*Q_ExcecaoPorAgenteVendas)) Q_ExcecaoPorAgenteVendas->Post();
    // Each list is posted before ApplyUpdates, since applying sends only what has been posted. A
    // list that is not being edited is skipped whole.
    for (db::Query* lista : {Q_AnaliseCredito, Qr_Alcada_Limite_Credito, Qr_Alcada_Limite_Credito_Usuario}) {
        if (!Editando(*lista)) continue;
        lista->Post();
        lista->ApplyUpdates();
    }
    return true;
}

}  // namespace vorda::parametros_venda
