// The "Recepção de Produtos" page: the label layouts and the pallet of received goods, the
// fields the reception asks for, the default warehouse, returns received physically with the
// automatic blocking of their labels, and the users who may receive goods past a third of their
// shelf life (written at once).
#include <string>

#include "frame_parametros/RotinasHostXE.h"
#include "parametros_venda/U_ParametrosVenda.h"
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "parametros_venda/paginas/BuscasDescricao.h"
#include "parametros_venda/paginas/Edicao.h"
#include "parametros_venda/paginas/Paginas.h"
#include "parametros_venda/paginas/UsuariosDaEmpresa.h"
#include "platform/db/Query.h"
#include "platform/text/Utf8.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Publisher.h"

namespace vorda::parametros_venda {

// Used before they are defined below.
void MostraFormaDevolucao(TF_ParametrosVendaDetalhe& editor);

namespace {

using T = TF_ParametrosVendaDetalhe;

// Reads what the edit shows, trimmed, so blanks count as empty; the checks below read the column
// itself separately.
std::string Texto(EditorDePesquisa& e, const std::string& edicao)
{
    return std::string(text::Trim(e.Find<ui::Control>(edicao).Text()));
}

// Tells why a code was refused and takes the user back to its edit. It changes no data, so the
// callers put the row right before calling it. The focus moves only if the edit can take it.
void Recusa(EditorDePesquisa& e, const CampoPesquisa& m, const std::string& mensagem, ui::MsgDlgType icone)
{
    ui::MessageDlg(mensagem, icone, ui::mbOK);
    auto& edicao = e.Find<ui::Control>(m.edicao);
    if (edicao.CanFocus()) edicao.SetFocus();
}

// A label layout must exist and be active; a refused code stays in the edit.
bool LayoutDaRecepcao(EditorDePesquisa& e, const CampoPesquisa& m)
{
    db::DataSet& linha = *e.MainTable;
    const std::string texto = Texto(e, m.edicao);
    // The row goes into edit first because each way out from here writes or clears the description
    // column.
    linha.Edit();
    if (texto.empty()) {
        linha.FieldByName(m.colunaDescricao).Clear();
        return true;
    }
    // The lookup goes by the column's value, while the edit's text serves only for the empty test
    // and the messages. A null description is taken as an unknown layout, so LayoutAtivo is asked
    // only about a layout that was found.
    const db::Variant descricao = frame_parametros::Busca("VORDA_VEN.LAYOUT_EXP", "DESCRICAO", "ID_LAYOUT_EXP", "",
                                                          linha.FieldByName(m.coluna).Value());
    std::string recusa;
    if (descricao.IsNull())
        recusa = "Layout (" + texto + ") inexistente! Por favor, verifique!";
    else if (frame_parametros::LayoutAtivo(linha.FieldByName(m.coluna).AsFloat()) == 0)
        recusa = "O Layout (" + texto + ") encontra-se inativo! Por favor, verifique! ";
    if (recusa.empty()) {
        linha.FieldByName(m.colunaDescricao).SetValue(descricao);
        return true;
    }
    linha.FieldByName(m.colunaDescricao).Clear();
    Recusa(e, m, recusa, ui::mtError);
    return false;
}

// An unknown pallet is told and kept.
bool PalletDaRecepcao(EditorDePesquisa& e, const CampoPesquisa& m)
{
    // A null or blank pallet needs no lookup. For the rest, the key is looked up by itself, just
    // to learn whether the row exists: there is no description to fill, which is why this field's
    // colunaDescricao is empty.
    const db::Field& pallet = e.MainTable->FieldByName(m.coluna);
    if (pallet.IsNull() || pallet.AsString().empty()) return true;
    const db::Variant achado =
        frame_parametros::Busca("VORDA_PCP.PALLET", "ID_PALLET", "ID_PALLET", "", pallet.Value());
    if (achado.IsNull() || achado.AsString().empty())
        ui::MessageBox("Pallet informado \"" + pallet.AsString() + "\" não encontrado!", ".:: Advertência ::.",
                       ui::MB_OK | ui::MB_ICONWARNING);
    return true;
}

// The sector and the reason of the automatic blocking: registered and active, the reason of the
// blocking kind; their keys follow.
struct RegraDoBloqueio {
    // Must select DESCRICAO, ATIVO and the column named in chave, and TIPO as well when
    // tipoBloqueio is set, since RegistroDoBloqueio reads them by name.
    const char* consulta;
    const char* parametro;
    // Names the key both in the query's result and in the edited row, so the two columns must be
    // called the same.
    const char* chave;
    const char* naoCadastrado;
    const char* nome;  // "<nome> <descrição> inativo no sistema."
    bool tipoBloqueio;
};

// Shared by the sector and the reason, with the differences held in r. It reads the code from the
// row, looks the record up, and either copies its description and key into the row or clears both
// and refuses. The result is false only on a refusal; an empty code is accepted.
bool RegistroDoBloqueio(EditorDePesquisa& e, const CampoPesquisa& m, const RegraDoBloqueio& r)
{
    db::DataSet& linha = *e.MainTable;
    // Outside an edit the row isn't to be written, so the code is accepted unchecked.
    if (!Editando(linha)) return true;
    // Description and key are cleared together; a key left behind would still point to the earlier
    // record while the code shows another. The code itself is left as typed.
    const auto limpa = [&] {
        linha.FieldByName(m.colunaDescricao).Clear();
        linha.FieldByName(r.chave).Clear();
    };
    const std::string codigo(text::Trim(linha.FieldByName(m.coluna).AsString()));
    if (codigo.empty()) {
        limpa();
        return true;
    }
    db::Query registro(e.MainTable->GetDatabase());
    registro.SQL.Add(r.consulta);
    registro.ParamByName(r.parametro).SetAsString(codigo);
    registro.Open();
    std::string recusa;
    const std::string descricao = registro.IsEmpty() ? "" : registro.FieldByName("DESCRICAO").AsString();
    // The first test that fails gives the message. A reason with ATIVO 0 and TIPO "X" is therefore
    // reported as inactive, not as being of the wrong kind. TIPO is read only when tipoBloqueio is
    // set, since the sector's query doesn't select it.
    if (registro.IsEmpty())
        recusa = r.naoCadastrado;
    else if (registro.FieldByName("ATIVO").AsFloat() == 0)
        recusa = std::string(r.nome) + " " + descricao + " inativo no sistema.";
    else if (r.tipoBloqueio && registro.FieldByName("TIPO").AsString() != "B")
        recusa = std::string(r.nome) + " " + descricao + " não é do tipo de Bloqueio.";
    if (!recusa.empty()) {
        limpa();
        Recusa(e, m, recusa, ui::mtWarning);
        return false;
    }
    linha.FieldByName(m.colunaDescricao).SetAsString(descricao);
    linha.FieldByName(r.chave).SetValue(registro.FieldByName(r.chave).Value());
    return true;
}

// NVL turns a missing ATIVO into 0, so a sector with no value there counts as inactive. TIPO isn't
// selected, which works only as long as the last member stays false.
constexpr RegraDoBloqueio kSetor = {
    "SELECT CODIGO_SETOR, DESCRICAO, ID_SETOR_INDUSTRIA, NVL(ATIVO,0)ATIVO FROM VORDA_PCP.SETOR_INDUSTRIA T WHERE "
    "CODIGO_SETOR = :CODIGO_SETOR",
    "CODIGO_SETOR",
    "ID_SETOR_INDUSTRIA",
    "Setor Responsável inválido ou não cadastrado.",
    "Setor Responsável",
    false};
constexpr RegraDoBloqueio kMotivo = {
    "SELECT ID_MOTIVO_BLOQUEIO, DESCRICAO, TIPO, NVL(ATIVO,0)ATIVO FROM VORDA_PCP.MOTIVO_BLOQUEIO T WHERE "
    "CODIGO_MOTIVO_BLOQUEIO = :CODIGO_MOTIVO_BLOQUEIO",
    "CODIGO_MOTIVO_BLOQUEIO",
    "ID_MOTIVO_BLOQUEIO",
    "Motivo Bloqueio inválido ou não cadastrado.",
    "Motivo Bloqueio",
    true};

// The search is split where the company's number goes: for company 3 it ends in "P.CODIGO_EMPRESA
// = 3)", with depoisDaEmpresa closing the NOT EXISTS. That subquery leaves out users already
// allowed in this company, so the same user isn't offered twice.
const UsuariosDaEmpresa kPermitidosDaRecepcao{
    .consulta = "Q_PermissoesControleVida",
    .sequencia = "VORDA_VEN.SQ_PERMIS_CONTROLE_VIDA_RECEP",
    .chave = "ID_PERMIS_CONTROLE_VIDA_RECEP",
    .pesquisa =
        "SELECT F.USERNAME \"Usuário\" FROM VORDA_RH.FUNCIONARIO F WHERE F.USERNAME IS NOT NULL AND NOT EXISTS "
        "(SELECT 1 FROM VORDA_VEN.PERMISSAO_CONTROLE_VIDA_RECEP P WHERE P.USUARIO = F.USERNAME AND "
        "P.CODIGO_EMPRESA = ",
    .depoisDaEmpresa = ")",
};

// Only the value 1 turns the pallet's controls on. Turning them off leaves the pallet's code in
// the row, unlike the default warehouse below, which is cleared.
void HabilitaPalletRecepcao(T& e)
{
    const bool palletiza = e.Chave("PALLETIZA_AUTOMATICO_RECEPCAO") == 1;
    for (const char* c : {"lblPallet", "dbPalletRecepcaoPrd", "btnPsqPallet"})
        e.Controle<ui::Control>(c).SetEnabled(palletiza);
}

void HabilitaAlmoxarifadoPadraoRecepcao(T& e)
{
    const bool padrao = e.Chave("UTILIZA_ALMOX_PADRAO_RECEPCAO") == 1;
    for (const char* c : {"lblAlmoxarifadoPadrao", "edtAlmoxarifadoPadrao", "btnAlmoxarifadoPadrao"})
        e.Controle<ui::Control>(c).SetEnabled(padrao);
    // The clearing is only for a row being edited: when the page is merely shown, the stored
    // warehouse must stay and the row must not be written.
    if (padrao || !Editando(*e.MainTable)) return;
    for (const char* c : {"ALMOXARIFADO_PADRAO_RECEPCAO", "DESCRICAO_ALMOX_DEFAULT"})
        if (!e.MainTable->FieldByName(c).IsNull()) e.MainTable->FieldByName(c).Clear();
}

// The edits and buttons are disabled, but the memo is only made read-only. The button-face
// background marks the two edits and the memo alike as closed to typing.
void HabilitaBloqueioDevolucao(T& e, bool Habilita)
{
    for (const char* c : {"Edit_CodigoSetor", "Edt_CodigoMotivoBloqueio", "SpB_SetorResponsavel", "SpB_MotivoBloqueio"})
        e.Controle<ui::Control>(c).SetEnabled(Habilita);
    const ui::Color cor = Habilita ? ui::colors::Window : ui::colors::BtnFace;
    for (const char* c : {"Edit_CodigoSetor", "Edt_CodigoMotivoBloqueio", "Memo_ObservacaoBloqueioEtiquetas"})
        e.Controle<ui::Control>(c).SetColor(cor);
    e.Controle<ui::Control>("Memo_ObservacaoBloqueioEtiquetas").SetReadOnly(!Habilita);
}

constexpr const char* kObservacaoDoBloqueio = "Bloqueado automaticamente na Devolução para análise da Qualidade";

// Runs on the click and so reads the box, not the column. The controls follow it in any case; the
// observation belongs to a dataset of F_ParametrosVenda and is dealt with only when that form
// exists.
void BloqueioAutomatico(T& e)
{
    const bool bloqueia = e.Controle<ui::DBCheckBox>("CkB_AtivaBloqueioAutomaticoEtiquetas").Checked();
    HabilitaBloqueioDevolucao(e, bloqueia);
    if (!F_ParametrosVenda) return;
    db::DataSet& observacao = *F_ParametrosVenda->Q_ObservacaoBloqueioDevolucao;
    if (!observacao.Active() || Editando(observacao)) return;
    observacao.Edit();
    // The standard text goes in only on ticking and only over a blank observation, so a text
    // already written is kept. Unticking leaves the observation's text as it is.
    if (bloqueia && text::Trim(observacao.FieldByName("OBSERVACAO").AsString()).empty())
        observacao.FieldByName("OBSERVACAO").SetAsString(kObservacaoDoBloqueio);
}

}  // namespace

constexpr const char* kAlmoxarifadosDaRecepcao =
    " SELECT a.codigo_almoxarifado \"Código\", a.nome \"Almoxarifado\" FROM vorda_mat.v_almoxarifado a ";

constexpr const char* kLayoutsDaRecepcao =
    " SELECT id_layout_exp \"Código\", descricao \"Descrição\"    FROM "
    "vorda_ven.layout_exp   WHERE ativo = 1 ";

std::vector<CampoPesquisa> CamposPesquisaRecepcao()
{
    // The LEFT JOIN keeps pallets that have no sales order; their order column then shows just " -
    // ", since Oracle joins null as an empty text. A TIPO_PALLET other than M, null included,
    // reads as Normal, while a SITUACAO outside I, E and C shows nothing.
    const CampoPesquisa pallet{
        .edicao = "dbPalletRecepcaoPrd",
        .coluna = "ID_PALLET_RECEPCAO_PRODUTO",
        .botao = "btnPsqPallet",
        .pesquisa =
            "SELECT P.ID_PALLET \"N° Pallet\", DECODE(P.TIPO_PALLET, 'M', 'Misto', 'Normal') \"Tipo Pallet\", "
            "DECODE(P.SITUACAO, 'I', 'IMCOMPLETO', 'E', 'ENCERRADO', 'C', 'COMPLETO') \"Situação\", "
            "LPAD(OV.NUMERO_ORDEM_VENDA, 8, '0') || ' - ' || OV.DESCRICAO \"Ordem Venda\", (SELECT COUNT(*) FROM "
            "VORDA_PCP.LOTE_ENTRADA L WHERE L.ID_PALLET = P.ID_PALLET) \"Qtd Caixas Palletizadas\" FROM "
            "VORDA_PCP.PALLET P "
            "LEFT JOIN VORDA_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = P.ID_ORDEM_VENDA ORDER BY P.SITUACAO",
        .colunaBusca = 2,
        .operador = 1,
        .f3Guardado = true,
        .saida = SaidaPesquisa::Propria,
        .colunaDescricao = "",
        .propria = PalletDaRecepcao,
    };
    const CampoPesquisa almoxarifadoPadrao{
        .edicao = "edtAlmoxarifadoPadrao",
        .coluna = "ALMOXARIFADO_PADRAO_RECEPCAO",
        .botao = "btnAlmoxarifadoPadrao",
        .pesquisa = kAlmoxarifadosDaRecepcao,
        .colunaBusca = 2,
        .operador = 1,
        .f3Guardado = true,
        .saida = SaidaPesquisa::Existente,
        .busca = {"vorda_mat.v_almoxarifado", "Nome", "Codigo_Almoxarifado", "",
                  [](EditorDePesquisa& e) {
                      // The cast drops the decimals: std::to_string on the double 3 would give
                      // "3.000000", on the integer it gives "3".
                      return "CODIGO_EMPRESA = " + std::to_string(static_cast<long long>(
                                                       e.MainTable->FieldByName("CODIGO_EMPRESA").AsFloat()));
                  }},
        .colunaDescricao = "DESCRICAO_ALMOX_DEFAULT",
        .mensagem = "Atenção! Almoxarifado não cadastrado ou inativo no sistema! ",
        .icone = ui::mtError,
        .limpaCodigo = true,
        .comando =
            [](EditorDePesquisa& e) {
                const db::Field& empresa = e.MainTable->FieldByName("CODIGO_EMPRESA");
                std::string pesquisa =
                    " SELECT a.codigo_almoxarifado \"Código\", a.nome \"Almoxarifado\" FROM vorda_mat.v_almoxarifado "
                    "a ";
                if (!empresa.IsNull())
                    pesquisa +=
                        " WHERE a.codigo_empresa = " + std::to_string(static_cast<long long>(empresa.AsFloat()));
                return pesquisa;
            },
    };
    // The search offers only active sectors, but a code can also be typed, so RegistroDoBloqueio
    // checks it again. The lambda is there to hand over kSetor, as propria takes just the editor
    // and the field.
    const CampoPesquisa setor{
        .edicao = "Edit_CodigoSetor",
        .coluna = "CODIGO_SETOR",
        .botao = "SpB_SetorResponsavel",
        .pesquisa =
            "SELECT S.CODIGO_SETOR \"Código\"       ,S.DESCRICAO    \"Descrição\"   FROM "
            "VORDA_PCP.SETOR_INDUSTRIA S  WHERE S.ATIVO = 1  ORDER BY S.CODIGO_SETOR ",
        .colunaBusca = 2,
        .operador = 3,
        .f3Guardado = false,
        .saida = SaidaPesquisa::Propria,
        .colunaDescricao = "DESCRICAO_SETOR",
        .propria = [](EditorDePesquisa& e, const CampoPesquisa& m) { return RegistroDoBloqueio(e, m, kSetor); },
    };
    // The two conditions, ATIVO = 1 and TIPO = 'B', match what kMotivo demands of a typed code;
    // loosening them here alone would offer reasons that are then refused.
    const CampoPesquisa motivo{
        .edicao = "Edt_CodigoMotivoBloqueio",
        .coluna = "CODIGO_MOTIVO_BLOQUEIO",
        .botao = "SpB_MotivoBloqueio",
        .pesquisa =
            "SELECT M.CODIGO_MOTIVO_BLOQUEIO \"Código\"       ,M.DESCRICAO             "
            "\"Descrição\"   FROM VORDA_PCP.MOTIVO_BLOQUEIO M  WHERE M.ATIVO = 1    AND M.TIPO = "
            "'B' ORDER BY M.CODIGO_MOTIVO_BLOQUEIO ",
        .colunaBusca = 2,
        .operador = 3,
        .f3Guardado = false,
        .saida = SaidaPesquisa::Propria,
        .colunaDescricao = "DESCRICAO_MOTIVO",
        .propria = [](EditorDePesquisa& e, const CampoPesquisa& m) { return RegistroDoBloqueio(e, m, kMotivo); },
    };
    // The three layouts share one search and one check and differ in the columns they fill. The
    // return warehouse, DBEdit49, takes its lookup from the shared buscas::kAlmoxarifado.
    return {
        CampoPesquisa{.edicao = "dbLayoutTesteira",
                      .coluna = "ID_LAYOUT_TESTEIRA_RECEPCAO",
                      .botao = "bPsqdbLayoutTesteira",
                      .pesquisa = kLayoutsDaRecepcao,
                      .colunaBusca = 2,
                      .operador = 1,
                      .f3Guardado = true,
                      .saida = SaidaPesquisa::Propria,
                      .colunaDescricao = "DESCRICAO_LAYOUT_TST_RECEPCAO",
                      .propria = LayoutDaRecepcao},
        CampoPesquisa{.edicao = "dbLayoutTendal",
                      .coluna = "ID_LAYOUT_TENDAL_RECEPCAO",
                      .botao = "bPsqLayoutTendal",
                      .pesquisa = kLayoutsDaRecepcao,
                      .colunaBusca = 2,
                      .operador = 1,
                      .f3Guardado = true,
                      .saida = SaidaPesquisa::Propria,
                      .colunaDescricao = "DESCRICAO_LAYOUT_TND_RECEPCAO",
                      .propria = LayoutDaRecepcao},
        CampoPesquisa{.edicao = "edtEtiquetaLote",
                      .coluna = "ID_LAYOUT_ETIQUETA_LOTE_RECEP",
                      .botao = "btnEtiquetaLote",
                      .pesquisa = kLayoutsDaRecepcao,
                      .colunaBusca = 2,
                      .operador = 1,
                      .f3Guardado = false,
                      .saida = SaidaPesquisa::Propria,
                      .colunaDescricao = "DESC_LAYOUT_ETQ_LOTE_RECEP",
                      .propria = LayoutDaRecepcao},
        pallet,
        almoxarifadoPadrao,
        CampoPesquisa{.edicao = "DBEdit49",
                      .coluna = "ALMOXARIFADO_DEVOLUCAO",
                      .botao = "SpeedButton37",
                      .pesquisa = kAlmoxarifadosDaRecepcao,
                      .colunaBusca = 2,
                      .operador = 1,
                      .f3Guardado = false,
                      .saida = SaidaPesquisa::Existente,
                      .busca = buscas::kAlmoxarifado,
                      .colunaDescricao = "NOME_ALMOXARIFADO_DEVOLUCAO",
                      .mensagem = "Atenção! Almoxarifado não cadastrado ou inativo no sistema! ",
                      .icone = ui::mtError,
                      .limpaCodigo = true},
        setor,
        motivo,
    };
}

void PublicaRecepcao(ui::Publisher& p)
{
    // The column is brought level with the box before the controls are set, because
    // HabilitaPalletRecepcao asks e.Chave and not the box. If the row isn't being edited, nothing
    // is written and the controls follow the value already held.
    p.DataHandler<T, ui::Component*>("DbCbPalletizaAutomaticoClick", [](T& e, ui::Component*) {
        if (!e.MainTable) return;
        if (Editando(*e.MainTable))
            e.MainTable->FieldByName("PALLETIZA_AUTOMATICO_RECEPCAO")
                .SetAsInteger(e.Controle<ui::DBCheckBox>("DbCbPalletizaAutomatico").Checked() ? 1 : 0);
        HabilitaPalletRecepcao(e);
    });
    // Same order as above, with more at stake: once the switch is off,
    // HabilitaAlmoxarifadoPadraoRecepcao also clears the warehouse and its name in a row being
    // edited.
    p.DataHandler<T, ui::Component*>("ckbUtilizaAlmoxarifadoPadraoClick", [](T& e, ui::Component*) {
        if (!e.MainTable) return;
        if (Editando(*e.MainTable))
            e.MainTable->FieldByName("UTILIZA_ALMOX_PADRAO_RECEPCAO")
                .SetAsInteger(e.Controle<ui::DBCheckBox>("ckbUtilizaAlmoxarifadoPadrao").Checked() ? 1 : 0);
        HabilitaAlmoxarifadoPadraoRecepcao(e);
    });
    p.DataHandler<T, ui::Component*>("chbFormaDevolucaoClick", [](T& e, ui::Component*) {
        if (e.MainTable) MostraFormaDevolucao(e);
    });
    p.DataHandler<T, ui::Component*>("CkB_AtivaBloqueioAutomaticoEtiquetasClick", [](T& e, ui::Component*) {
        if (e.MainTable) BloqueioAutomatico(e);
    });
    p.DataHandler<T, ui::Component*>("btnUsuarioPermissaoPedidoClick",
                                     [](T& e, ui::Component*) { AdicionaUsuario(e, kPermitidosDaRecepcao); });
    p.DataHandler<T, ui::Component*>("btnExcluiUsuarioRecepClick",
                                     [](T& e, ui::Component*) { ExcluiUsuario(e, kPermitidosDaRecepcao); });
    // Gives a row its key and company as soon as it is inserted. AdicionaUsuario then finds the
    // company filled and doesn't call NovoUsuario again, so one sequence number is drawn per user.
    p.DataHandler<T, db::DataSet&>("Q_PermissoesControleVidaAfterInsert",
                                   [](T& e, db::DataSet&) { NovoUsuario(e, kPermitidosDaRecepcao); });
}

// Show step 20: the pallet and the default warehouse follow their switches.
void MostraPalletEAlmoxarifado(TF_ParametrosVendaDetalhe& e)
{
    HabilitaPalletRecepcao(e);
    HabilitaAlmoxarifadoPadraoRecepcao(e);
}

// Show step 26: the return's pallet handling is chosen only while it is used.
void MostraFormaDevolucao(TF_ParametrosVendaDetalhe& e)
{
    e.Controle<ui::Control>("rdgFormaDevolucao").SetEnabled(e.Controle<ui::DBCheckBox>("chbFormaDevolucao").Checked());
}

// Show step 41.
void MostraBloqueioDevolucao(TF_ParametrosVendaDetalhe& e)
{
    HabilitaBloqueioDevolucao(e, e.Chave("ATIVA_BLOQUEIO_DEVOLUCAO") == 1);
}

PaginaDoEditor PaginaRecepcao()
{
    // MostraFormaDevolucao serves both as a show step and as the work of the box's click, so the
    // two follow the same rule.
    return {.nome = "Recepção de Produtos",
            .pesquisas = CamposPesquisaRecepcao(),
            .publica = PublicaRecepcao,
            .passos = {
                {20, 2, MostraPalletEAlmoxarifado}, {26, 2, MostraFormaDevolucao}, {41, 1, MostraBloqueioDevolucao}}};
}

}  // namespace vorda::parametros_venda
