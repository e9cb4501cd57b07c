// The freight sheet of the "Faturamento" page: the freight rules of billing (the default NF-e
// modality, the freight closing with the automatic freight and the interstate ICMS retention)
// and the host-wide list of NF-e freight modalities, kept through its own dialog.
#include <string>

#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "parametros_venda/U_ParametrosVendaDetalheModalidadeFrete.h"
#include "parametros_venda/paginas/Edicao.h"
#include "parametros_venda/paginas/Paginas.h"
#include "platform/base/Abort.h"
#include "platform/db/Query.h"
#include "platform/text/Utf8.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Publisher.h"

namespace vorda::parametros_venda {

namespace {

using T = TF_ParametrosVendaDetalhe;

// Sets the named columns to Null and skips those already Null, so they are not written again. It
// does not check the row's state; the callers here test Editando first.
void Limpa(db::DataSet& linha, std::initializer_list<const char*> colunas)
{
    for (const char* coluna : colunas)
        if (!linha.FieldByName(coluna).IsNull()) linha.FieldByName(coluna).Clear();
}

// A switch turned off; a Null one is off already and stays as the row has it.
void Desliga(db::DataSet& linha, const char* coluna)
{
    // The value is read as a number, so 1 or any other nonzero value counts as on and becomes 0,
    // while a stored 0 or Null causes no write.
    db::Field& campo = linha.FieldByName(coluna);
    if (!campo.IsNull() && campo.AsFloat() != 0) campo.SetAsInteger(0);
}

// Without the freight closing at billing there is neither automatic freight nor retention.
void FechamentoDeFrete(T& e)
{
    auto& automatico = e.Controle<ui::DBCheckBox>("DBCheckBox52");
    auto& retencao = e.Controle<ui::DBCheckBox>("chkRetencaoICMSFrete");
    // With the closing on, the two dependent boxes are only made available. Their values stay as
    // they are, so turning the closing off and on again does not bring back what was cleared.
    if (e.Controle<ui::DBCheckBox>("DBCheckBox37").Checked()) {
        automatico.SetEnabled(true);
        retencao.SetEnabled(true);
        return;
    }
    db::DataSet& linha = *e.MainTable;
    // The columns are written only while the row is being edited. This function also runs when a
    // row is merely shown, and then the stored values must stay untouched.
    if (Editando(linha)) {
        Desliga(linha, "CALCULA_FRETE_AUTOMATICO");
        Desliga(linha, "RETENCAO_ICMS_FRETE");
        // Rate and CFOP have no meaning without the retention, so they go to Null and not to 0
        // like the two switches.
        Limpa(linha, {"RETENCAO_ICMS_FRETE_ALIQUOTA", "RETENCAO_ICMS_FRETE_CFOP"});
    }
    automatico.SetEnabled(false);
    retencao.SetChecked(false);
    retencao.SetEnabled(false);
}

// Keeps the ckbFRETE_ROMANEIO_MESTRE box dependent on the automatic freight: it can be used only
// while DBCheckBox52 is checked. Outside editing just its availability follows and the row is left
// alone.
void FreteAutomatico(T& e)
{
    auto& automatico = e.Controle<ui::DBCheckBox>("DBCheckBox52");
    auto& mestre = e.Controle<ui::DBCheckBox>("ckbFRETE_ROMANEIO_MESTRE");
    // Turning the automatic freight off during an edit also takes the dependent switch off, so a
    // row with FRETE_ROMANEIO_MESTRE at 1 ends at 0 instead of keeping a choice the user can no
    // longer reach.
    if (Editando(*e.MainTable) && !automatico.Checked()) {
        mestre.SetChecked(false);
        Desliga(*e.MainTable, "FRETE_ROMANEIO_MESTRE");
    }
    mestre.SetEnabled(automatico.Checked());
}

// The rate and CFOP of the retention are typed only while it is on; the user's turning it on
// starts the rate at 0 (showing the row keeps the stored rate).
void RetencaoIcms(T& e, bool doUsuario)
{
    db::DataSet& linha = *e.MainTable;
    // Outside editing nothing happens at all, so the two edits also keep their current read-only
    // state and colour.
    if (!Editando(linha)) return;
    const bool retem = e.Controle<ui::DBCheckBox>("chkRetencaoICMSFrete").Checked();
    for (const char* edicao : {"edtAliquotaICMSFrete", "edtCFOPICMSFrete"}) {
        auto& campo = e.Controle<ui::DBEdit>(edicao);
        campo.SetReadOnly(!retem);
        campo.SetColor(retem ? ui::colors::White : ui::colors::BtnFace);
    }
    if (retem) {
        // A stored rate of 12 becomes 0 when the user's click turns the retention on, but stays 12
        // when MostraRetencaoIcms calls with false.
        if (doUsuario) linha.FieldByName("RETENCAO_ICMS_FRETE_ALIQUOTA").SetAsInteger(0);
        return;
    }
    // The description goes together with the code, otherwise the name of a removed CFOP would stay
    // in the row.
    Limpa(linha, {"RETENCAO_ICMS_FRETE_ALIQUOTA", "RETENCAO_ICMS_FRETE_CFOP", "RETENCAO_ICMS_FRETE_CFOP_DESC"});
}

// An outgoing nature of operation.
bool CfopDeSaida(EditorDePesquisa& e, const CampoPesquisa& m)
{
    db::DataSet& linha = *e.MainTable;
    // A Null CFOP is accepted without a query, since the field may be left empty. Only a filled
    // code in a row being edited is looked up.
    if (!Editando(linha) || linha.FieldByName(m.coluna).IsNull()) return true;
    db::Query natureza(e.MainTable->GetDatabase());
    for (const char* texto : {"SELECT /*PRG# 4489*/ TIPO_NATUREZA, UPPER(NOME) NOME        ",
                              "  FROM VORDA_MAT.NATUREZA_OPERACAO                          ",
                              " WHERE CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO ",
                              "   AND OPERACAO      = 'S'                                "})
        natureza.SQL.Add(texto);
    // The code comes from the text of the edit, not from the column. std::stod throws on empty or
    // non-numeric text and on a value out of range; the lookup then runs with 0 instead of letting
    // the exception escape.
    try {
        natureza.ParamByName("CODIGO_NATUREZA_OPERACAO")
            .SetAsFloat(std::stod(std::string(text::Trim(e.Find<ui::Control>(m.edicao).Text()))));
    } catch (const std::exception&) {
        natureza.ParamByName("CODIGO_NATUREZA_OPERACAO").SetAsFloat(0);
    }
    natureza.Open();
    // An unknown code, or one whose OPERACAO is not 'S', is reported and removed along with its
    // description, and focus returns to the edit if it can take it. The false result tells the
    // caller that the value was refused.
    if (natureza.IsEmpty()) {
        ui::MessageDlg(m.mensagem, ui::mtError, ui::mbOK);
        Limpa(linha, {"RETENCAO_ICMS_FRETE_CFOP_DESC", "RETENCAO_ICMS_FRETE_CFOP"});
        auto& edicao = e.Find<ui::Control>(m.edicao);
        if (edicao.CanFocus()) edicao.SetFocus();
        return false;
    }
    linha.FieldByName(m.colunaDescricao).SetValue(natureza.FieldByName("NOME").Value());
    return true;
}

// The modality dialog edits a row of the list and is released whatever happens; the list is
// read again afterwards.
void NovaModalidade(T& e)
{
    // The dialog is reached through a global pointer that Create fills, so it must be freed and
    // reset on both the normal and the failing path.
    auto& modalidades = e.Controle<ui::QueryComponent>("Q_ModalidadeFrete");
    ui::Create<TF_ParametrosVendaDetalheModalidadeFrete>(&e, &F_ParametrosVendaDetalheModalidadeFrete);
    try {
        F_ParametrosVendaDetalheModalidadeFrete->NovoRegistro(modalidades);
    } catch (...) {
        // The dialog is released before the list is reopened, so a failure in Open cannot leave it
        // alive. The original exception is then passed on.
        ui::FreeAndNil(F_ParametrosVendaDetalheModalidadeFrete);
        modalidades.Close();
        modalidades.Open();
        throw;
    }
    ui::FreeAndNil(F_ParametrosVendaDetalheModalidadeFrete);
    modalidades.Close();
    modalidades.Open();
}

// Deletes through the same dialog class as NovaModalidade, but does not reopen the list
// afterwards. With a closed or empty list there is no row to delete, so no dialog is created.
void ExcluiModalidade(T& e)
{
    auto& modalidades = e.Controle<ui::QueryComponent>("Q_ModalidadeFrete");
    if (!modalidades.Active() || modalidades.IsEmpty()) return;
    ui::Create<TF_ParametrosVendaDetalheModalidadeFrete>(&e, &F_ParametrosVendaDetalheModalidadeFrete);
    try {
        F_ParametrosVendaDetalheModalidadeFrete->ExcluiRegistro(modalidades, true);
    } catch (...) {
        ui::FreeAndNil(F_ParametrosVendaDetalheModalidadeFrete);
        throw;
    }
    ui::FreeAndNil(F_ParametrosVendaDetalheModalidadeFrete);
}

// Text made only of spaces counts as blank, so it does not satisfy a required field.
bool Vazio(db::DataSet& d, const char* coluna)
{
    return text::Trim(d.FieldByName(coluna).AsString()).empty();
}

void ValidaModalidade(db::DataSet& DataSet)
{
    // Abort leaves by an exception, which stops the post and keeps the later checks from running;
    // the user sees one message at a time.
    const auto recusa = [](const char* mensagem) {
        ui::MessageDlg(mensagem, ui::mtError, ui::mbOK);
        app::Abort();
    };
    if (Vazio(DataSet, "CODIGO_MODALIDADE_FRETE"))
        recusa("Atenção! É necessário informar a Código da Modalidade do Frete.");
    if (Vazio(DataSet, "DESCRICAO")) recusa("Atenção! É necessário informar a Descrição da Modalidade do Frete.");
    if (Vazio(DataSet, "TIPO_TRANSPORTE"))
        recusa("Atenção! É necessário informar a Tipo Transporte da Modalidade do Frete.");
    const std::string codigo = DataSet.FieldByName("CODIGO_MODALIDADE_FRETE").AsString();
    // The length is tested first, which also protects codigo[0]. "12" is refused for its length
    // although its digits are in the set, "5" because it is not in the set, and "9" passes. The
    // text is not trimmed here, so " 1" is refused too.
    if (codigo.size() != 1 || std::string("012349").find(codigo[0]) == std::string::npos)
        recusa("Atenção! Código da Modalidade de Frete Inválido! Informe 0, 1, 2, 3, 4 ou 9");
}

void AplicaFreteFaturamento(db::DataSet& DataSet)
{
    // ApplyUpdates sends the pending changes to the database, and CommitUpdates then drops them
    // from the cache. The order matters: if applying fails, the changes are still pending.
    DataSet.ApplyUpdates();
    DataSet.CommitUpdates();
}

}  // namespace

std::vector<CampoPesquisa> CamposPesquisaFreteFaturamento()
{
    // The search list has the same OPERACAO = 'S' filter as CfopDeSaida, so a code picked from the
    // list also passes the check made on a typed one. Change both filters together.
    const CampoPesquisa cfop{
        .edicao = "edtCFOPICMSFrete",
        .coluna = "RETENCAO_ICMS_FRETE_CFOP",
        .botao = "btnCFOPICMSFrete",
        .pesquisa =
            "SELECT /*PRG# 4489*/ CODIGO_NATUREZA_OPERACAO \"Código\", UPPER(NOME) \"Descrição\"   FROM "
            "VORDA_MAT.NATUREZA_OPERACAO  WHERE OPERACAO = 'S'  ORDER BY NOME ",
        .colunaBusca = 2,
        .operador = 1,
        .focaEdicao = false,
        .saida = SaidaPesquisa::Propria,
        .colunaDescricao = "RETENCAO_ICMS_FRETE_CFOP_DESC",
        .mensagem = "Natureza de Operação de Saída informada não foi encontrada!",
        .propria = CfopDeSaida,
    };
    return {cfop};
}

void PublicaFreteFaturamento(ui::Publisher& p)
{
    // The boxes take the row's values while the editor is created, before it has a row.
    p.DataHandler<T, ui::Component*>("DBCheckBox37Click", [](T& e, ui::Component*) {
        if (e.MainTable) FechamentoDeFrete(e);
    });
    p.DataHandler<T, ui::Component*>("DBCheckBox52Click", [](T& e, ui::Component*) {
        if (e.MainTable) FreteAutomatico(e);
    });
    p.DataHandler<T, ui::Component*>("chkRetencaoICMSFreteClick", [](T& e, ui::Component*) {
        // The click handler passes true, so turning the box on restarts the rate.
        if (e.MainTable) RetencaoIcms(e, true);
    });
    p.DataHandler<T, ui::Component*>("btnNovaModalidadeFreteClick", [](T& e, ui::Component*) { NovaModalidade(e); });
    p.DataHandler<T, ui::Component*>("btnExcluirModalidadeFreteClick",
                                     [](T& e, ui::Component*) { ExcluiModalidade(e); });
    // Validation runs before the post and the updates are applied after it, so a refused row never
    // reaches AplicaFreteFaturamento.
    p.DataHandler<T, db::DataSet&>("Q_ModalidadeFreteBeforePost", [](T&, db::DataSet& d) { ValidaModalidade(d); });
    p.DataHandler<T, db::DataSet&>("Q_ModalidadeFreteAfterPost", [](T&, db::DataSet& d) { AplicaFreteFaturamento(d); });
    p.DataHandler<T, db::DataSet&>("Q_ModalidadeFreteAfterDelete",
                                   [](T&, db::DataSet& d) { AplicaFreteFaturamento(d); });
}

// Unlike the click handlers, the Mostra functions do not test MainTable, so they must run only
// once the editor has its table.
void MostraFechamentoDeFrete(TF_ParametrosVendaDetalhe& e)
{
    FechamentoDeFrete(e);
}

void MostraRetencaoIcms(TF_ParametrosVendaDetalhe& e)
{
    RetencaoIcms(e, false);
}

void MostraFreteAutomatico(TF_ParametrosVendaDetalhe& e)
{
    FreteAutomatico(e);
}

void ReabreModalidades(TF_ParametrosVendaDetalhe& e)
{
    // Closing first forces each query to run again, so both lists pick up changes made to the
    // modalities since they were opened.
    for (const char* lista : {"Q_ModalidadePadrao", "Q_ModalidadeFrete"}) {
        auto& consulta = e.Controle<ui::QueryComponent>(lista);
        consulta.Close();
        consulta.Open();
    }
}

PaginaDoEditor PaginaFreteFaturamento()
{
    // The click handlers registered by publica and the Mostra steps call the same helpers, so a
    // rule changed in a helper applies both when the user clicks and when a row is shown.
    return {.nome = "Frete (Faturamento)",
            .pesquisas = CamposPesquisaFreteFaturamento(),
            .publica = PublicaFreteFaturamento,
            .passos = {{20, 1, MostraFechamentoDeFrete},
                       {28, 2, MostraRetencaoIcms},
                       {31, 1, ReabreModalidades},
                       {48, 3, MostraFreteAutomatico}}};
}

}  // namespace vorda::parametros_venda
