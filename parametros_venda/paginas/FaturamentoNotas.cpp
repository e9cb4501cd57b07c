// The invoice sheets of the "Faturamento" page: the species and series of each kind of invoice,
// what a cancellation does to titles and stock, and the mail text of the shipping file.
#include <string>

#include "frame_parametros/C_PesquisaGlobalXE.h"
#include "frame_parametros/RotinasHostXE.h"
#include "parametros_venda/U_ParametrosVenda.h"
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "parametros_venda/paginas/Edicao.h"
#include "parametros_venda/paginas/Paginas.h"
#include "platform/base/Abort.h"
#include "platform/db/Query.h"
#include "platform/text/Utf8.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Publisher.h"

namespace vorda::parametros_venda {

// Used before they are defined below.
void HabilitaDestinoDaRecepcao(TF_ParametrosVendaDetalhe& editor);

namespace {

using T = TF_ParametrosVendaDetalhe;

// Whether a statement of the row's connection gives a row for the code.
bool TemLinha(EditorDePesquisa& e, std::initializer_list<const char*> linhas, const char* parametro, double valor,
              const char* outro = nullptr, double outroValor = 0)
{
    // The query runs on the connection of the row being edited and is gone when the function
    // returns; the caller learns just whether a row came back.
    db::Query consulta(e.MainTable->GetDatabase());
    for (const char* linha : linhas) consulta.SQL.Add(linha);
    consulta.ParamByName(parametro).SetAsFloat(valor);
    // The second parameter is bound only when its name is given. With the default nullptr the
    // value in outroValor is ignored, so a statement with one parameter needs nothing extra.
    if (outro) consulta.ParamByName(outro).SetAsFloat(outroValor);
    consulta.Open();
    return !consulta.IsEmpty();
}

// Turns a code column into the number that the statements of this sheet bind and that the zero
// test compares, through one shared conversion, so the exits agree on what a code's number is.
double Numero(db::DataSet& linha, const std::string& coluna)
{
    return TF_ParametrosVenda::ConverteVariantNumero(linha.FieldByName(coluna).Value());
}

// A reversal of stock is an entry whose species leaves the average cost alone.
bool TipoDoEstorno(EditorDePesquisa& e, const CampoPesquisa& m)
{
    db::DataSet& linha = *e.MainTable;
    // An empty code is accepted here, before the row is put in edit or a query runs.
    if (linha.FieldByName(m.coluna).IsNull()) return true;
    linha.Edit();
    // The name is filled in ahead of the check below, so a refused type still shows which one was
    // typed.
    linha.FieldByName(m.colunaDescricao)
        .SetValue(frame_parametros::Busca(m.busca.tabela, m.busca.descricao, m.busca.chave, "",
                                          linha.FieldByName(m.coluna).Value()));
    // A type passes as an entry ('E') whose species has both cost flags at 0. One with OPERACAO
    // 'E' but INCIDE_VALOR_CUSTO 1 gives no row and is refused. The search button's statement
    // carries the same three conditions, so a change to one needs the same change in the other.
    if (TemLinha(e,
                 {"   SELECT T.CODIGO_TIPO_MOVIMENTACAO", "         ,T.DESCRICAO",
                  "     FROM VORDA_MAT.TIPO_MOVIMENTACAO T ", "         ,VORDA_MAT.ESPECIE E ",
                  " WHERE T.CODIGO_ESPECIE = E.CODIGO_ESPECIE ",
                  "   AND T.CODIGO_TIPO_MOVIMENTACAO = :CODIGO_TIPO_MOVIMENTACAO ", "   AND T.OPERACAO = 'E' ",
                  "  AND E.INCIDE_VALOR_CUSTO = 0 ", "   AND E.SOBREPOR_VALOR_CUSTO = 0 "},
                 "CODIGO_TIPO_MOVIMENTACAO", Numero(linha, m.coluna)))
        return true;
    ui::MessageDlg(m.mensagem, ui::mtError, ui::mbOK);
    return false;
}

// The destination is typed by its code; 0 or none clears it.
bool DestinoDaRecepcao(EditorDePesquisa& e, const CampoPesquisa& m)
{
    db::DataSet& linha = *e.MainTable;
    if (Numero(linha, m.coluna) == 0) {
        linha.Edit();
        // Code and description are cleared together, so no description outlives its code.
        linha.FieldByName(m.coluna).Clear();
        linha.FieldByName(m.colunaDescricao).Clear();
        return true;
    }
    // The look-up runs before Edit, so an unknown code is refused without the description being
    // touched.
    const db::Variant descricao = frame_parametros::Busca(m.busca.tabela, m.busca.descricao, m.busca.chave, "",
                                                          linha.FieldByName(m.coluna).Value());
    if (descricao.IsNull()) {
        ui::MessageDlg(m.mensagem, ui::mtError, ui::mbOK);
        return false;
    }
    linha.Edit();
    linha.FieldByName(m.colunaDescricao).SetValue(descricao);
    return true;
}

// The reception destination: typed by its code, chosen by its identifier (its own search and
// exit, outside the family's table).
const CampoPesquisa& Destino()
{
    // One constant serves both the button and the exit. It is built at the first call and lives as
    // long as the program, so the reference stays good. It has no search statement because
    // PesquisaDestino composes its own.
    static const CampoPesquisa destino{
        .edicao = "edtDestinoRecep",
        .coluna = "CODIGO_DESTINO",
        .botao = "btnDestino",
        .busca = {"VORDA_VEN.V_DESTINO_RECEPCAO_PRODUTO_MAT", "DESCRICAO", "CODIGO_DESTINO", ""},
        .colunaDescricao = "DESC_DESTINO_RECEP",
        .mensagem = "Destino de Recepção não encontrado. Por favor, verifique!",
    };
    return destino;
}

// The destinations offered follow this workstation: with chambers where it addresses them.
void PesquisaDestino(T& e)
{
    // The value 1 offers the destinations that have a chamber, anything else those without one.
    // The condition is joined into the text because IS NULL is syntax and cannot be bound as a
    // parameter.
    const std::string camara = e.permite_enderecar_camara == 1 ? "is not null" : "is null";
    // The answer is used as the identifier, the third column of this list, and not as the code.
    // Reordering the SELECT means revisiting the numbers passed after it.
    const db::Variant id = frame_parametros::F_PesquisaGlobalXE->Open(
        "SELECT codigo_destino \"Código\", descricao \"Descrição\", ID_DESTINO_RECEPCAO_PRODUTO \"Id\"  FROM "
        "VORDA_VEN.V_DESTINO_RECEPCAO_PRODUTO_MAT where id_camara " +
            camara + " AND ATIVO = 1 order by codigo_destino",
        3, 2, 3, frame_parametros::pgWordSearch);
    // A search closed without a choice leaves the row as it was, not even in edit.
    if (id.IsNull()) return;
    db::DataSet& linha = *e.MainTable;
    linha.Edit();
    linha.FieldByName("ID_DESTINO_RECEPCAO").SetValue(id);
    // The exit routine works from the code, so the chosen identifier is first turned into its
    // code.
    const db::Variant codigo = frame_parametros::Busca("VORDA_VEN.V_DESTINO_RECEPCAO_PRODUTO_MAT", "CODIGO_DESTINO",
                                                       "ID_DESTINO_RECEPCAO_PRODUTO", "", id);
    if (!codigo.IsNull() && !codigo.AsString().empty()) linha.FieldByName("CODIGO_DESTINO").SetValue(codigo);
    // Runs the same check as leaving the edit, which also fills in the description; a refusal
    // aborts the click.
    if (!DestinoDaRecepcao(e, Destino())) app::Abort();
}

// The shipping file's mail text belongs to the commercial notifications (process 7).
bool TextoDoArquivo(EditorDePesquisa& e, const CampoPesquisa& m)
{
    db::DataSet& linha = *e.MainTable;
    // The row goes into edit even ahead of the empty test, since clearing the description and
    // filling it both write to it.
    linha.Edit();
    if (linha.FieldByName(m.coluna).IsNull()) {
        linha.FieldByName(m.colunaDescricao).Clear();
        return true;
    }
    db::Query consulta(e.MainTable->GetDatabase());
    consulta.SQL.Add("SELECT AT.ID_AUTO_TEXTO, AT.NOME");
    consulta.SQL.Add("  FROM VORDA.AUTO_TEXTO AT");
    consulta.SQL.Add(
        "  LEFT JOIN VORDA.PROCESSO_NOTIFICACAO PN ON AT.ID_PROCESSO_NOTIFICACAO = PN.ID_PROCESSO_NOTIFICACAO");
    // This condition drops the texts that have no process, so the LEFT JOIN acts as an inner join.
    consulta.SQL.Add(" WHERE PN.ID_PROCESSO_NOTIFICACAO = :ID_PROCESSO_NOTIFICACAO");
    consulta.SQL.Add("   AND AT.ID_AUTO_TEXTO = :ID_AUTO_TEXTO");
    // The same 7 is written into the search button's statement and the message. A text that exists
    // under process 5 gives no row here and is refused just like a code that does not exist.
    consulta.ParamByName("ID_PROCESSO_NOTIFICACAO").SetAsFloat(7);
    consulta.ParamByName("ID_AUTO_TEXTO").SetAsFloat(Numero(linha, m.coluna));
    consulta.Open();
    if (!consulta.IsEmpty()) {
        linha.FieldByName(m.colunaDescricao).SetValue(consulta.FieldByName("NOME").Value());
        return true;
    }
    ui::MessageDlg(m.mensagem, ui::mtError, ui::mbOK);
    auto& edicao = e.Find<ui::Control>(m.edicao);
    // A control that is hidden or disabled cannot take the focus, so it is asked first.
    if (edicao.CanFocus()) edicao.SetFocus();
    return false;
}

// Enabling and colour change together, so a closed edit looks grey as the buttons do.
void Colore(ui::Control& edicao, bool habilitada)
{
    edicao.SetEnabled(habilitada);
    edicao.SetColor(habilitada ? ui::colors::Window : ui::colors::BtnFace);
}

void RetornoAutomaticoClick(T& e)
{
    const bool automatico = e.Controle<ui::DBCheckBox>("cxRetornoAutomatico").Checked();
    // The two boxes exclude each other: while the automatic return is checked, the demand for a
    // fiscal reception cannot be ticked. ExigeRecepcaoClick does the reverse.
    e.Controle<ui::DBCheckBox>("chkExigeRecpFisRetEstCancelamento").SetEnabled(!automatico);
    if (!automatico) {
        e.Controle<ui::DBEdit>("edtDestinoRecep").SetText("");
        e.Controle<ui::DBText>("txtDestino").SetCaption("");
        // The identifier is cleared only in a row already being edited or inserted; the click does
        // not itself put the row in edit.
        if (e.MainTable &&
            (e.MainTable->State() == db::DataSetState::Edit || e.MainTable->State() == db::DataSetState::Insert))
            e.MainTable->FieldByName("ID_DESTINO_RECEPCAO").Clear();
    }
    // Comes last and for both states, so the destination's edit and button follow the box as it
    // now stands.
    HabilitaDestinoDaRecepcao(e);
}

void ExigeRecepcaoClick(T& e)
{
    const bool exige = e.Controle<ui::DBCheckBox>("chkExigeRecpFisRetEstCancelamento").Checked();
    auto& automatico = e.Controle<ui::DBCheckBox>("cxRetornoAutomatico");
    automatico.SetEnabled(!exige);
    if (!exige) return;
    if (automatico.Checked()) {
        // The column receives the box's own unchecked value, and again only when the row is
        // already in edit or insert.
        if (e.MainTable &&
            (e.MainTable->State() == db::DataSetState::Edit || e.MainTable->State() == db::DataSetState::Insert))
            e.MainTable->FieldByName("REALIZA_RECEPCAO_AUTO").SetAsString(automatico.ValueUnchecked());
        automatico.SetChecked(false);
    }
    e.Controle<ui::DBEdit>("edtDestinoRecep").SetText("");
}

}  // namespace

std::vector<CampoPesquisa> CamposPesquisaFaturamentoNotas()
{
    // The write-off type has no description to show, so its own exit accepts the code without a
    // look-up. Designated initialisers must keep the order in which CampoPesquisa declares its
    // members.
    const CampoPesquisa baixa{
        .edicao = "DBEdit37",
        .coluna = "CODIGO_BAIXA_CANCELAMENTO_NOTA",
        .botao = "SpeedButton22",
        .pesquisa =
            "SELECT /*PRG#4512*/ Codigo_Tipo_Baixa \"Código\", Descricao \"Descrição\" FROM "
            "Vorda_Fin.Tipo_Baixa WHERE Tipo = 'N' ORDER BY Descricao",
        .colunaBusca = 2,
        .operador = 2,
        .saida = SaidaPesquisa::Propria,
        .busca = {},
        .colunaDescricao = "",
        .mensagem = "",
        .propria = [](EditorDePesquisa&, const CampoPesquisa&) { return true; },
    };
    // The look-up condition repeats the filter of the search list, so a typed instruction is
    // described under the same terms as a chosen one.
    const CampoPesquisa instrucao{
        .edicao = "DBEdit48",
        .coluna = "CODIGO_INSTRUCAO_CANCELAMENTO",
        .botao = "SpeedButton25",
        .pesquisa =
            "SELECT /*PRG#4512*/ codigo_instrucao_cobranca \"Código\", descricao \"Descrição\" FROM "
            "vorda_fin.instrucao_cobranca where gera_remessa = 1 and tipo_complemento = 'C'",
        .colunaBusca = 2,
        .operador = 2,
        .busca = {"VORDA_FIN.INSTRUCAO_COBRANCA", "DESCRICAO", "CODIGO_INSTRUCAO_COBRANCA",
                  "tipo_complemento ='C' and gera_remessa = 1"},
        .colunaDescricao = "DESC_INSTRUCAO_CANCELAMENTO",
        .mensagem = "",
    };
    const CampoPesquisa estorno{
        .edicao = "dbeTipoMovEstoqueEstorno",
        .coluna = "TIPO_MOV_ESTOQUE_CANCELAMENTO",
        .botao = "btnPesquisaTipoMovEstoqueEstorno",
        .pesquisa =
            "SELECT T.CODIGO_TIPO_MOVIMENTACAO \"Código\", T.DESCRICAO \"Descrição\" FROM VORDA_MAT.TIPO_MOVIMENTACAO "
            "T, "
            "VORDA_MAT.ESPECIE E WHERE T.CODIGO_ESPECIE = E.CODIGO_ESPECIE AND T.OPERACAO = 'E' AND "
            "E.INCIDE_VALOR_CUSTO = "
            "0 AND E.SOBREPOR_VALOR_CUSTO = 0",
        .colunaBusca = 2,
        .operador = 2,
        .saida = SaidaPesquisa::Propria,
        .busca = {"VORDA_MAT.TIPO_MOVIMENTACAO", "descricao", "CODIGO_TIPO_MOVIMENTACAO", ""},
        .colunaDescricao = "Desc_Mov_Cancelamento_Estorno",
        .mensagem =
            "Tipo Mov. Estorno Estoque utilizado não é permitido. Informar Tipo de Movimentação de Entrada e que não "
            "incida "
            "no Custo Médio.",
        .propria = TipoDoEstorno,
    };
    const CampoPesquisa texto{
        .edicao = "dbedtAutoTexto",
        .coluna = "ID_AUTO_TEXTO_EXPED_FAT_EMAIL",
        .botao = "spbPesquisarAutoTexto",
        .pesquisa =
            "SELECT AT.ID_AUTO_TEXTO \"Código\", AT.NOME \"Nome\", AT.ASSUNTO \"Assunto\", AT.MENSAGEM \"Mensagem\", "
            "AT.ID_PROCESSO_NOTIFICACAO \"Id Processo Notificação\", PN.DESCRICAO \"Descrição\" FROM VORDA.AUTO_TEXTO "
            "AT "
            "LEFT JOIN VORDA.PROCESSO_NOTIFICACAO PN ON AT.ID_PROCESSO_NOTIFICACAO = PN.ID_PROCESSO_NOTIFICACAO WHERE "
            "PN.ID_PROCESSO_NOTIFICACAO = 7",
        .colunaBusca = 2,
        .operador = 1,
        .saida = SaidaPesquisa::Propria,
        .busca = {},
        .colunaDescricao = "DESC_AUTO_TXT_EXPED_FAT_EMAIL",
        .mensagem = "Código Auto Texto informado não pertence ao Processo de Notificação 7 - Comercial!",
        .propria = TextoDoArquivo,
    };
    return {baixa, instrucao, estorno, texto};
}

void PublicaFaturamentoNotas(ui::Publisher& p)
{
    // Every series edit leaves the invoice's own series at "-" rather than empty.
    p.DataHandler<T, ui::Component*>("DBEdit11Exit", [](T& e, ui::Component*) {
        // Blanks count as empty. A series that is filled in returns before Edit, so merely leaving
        // the field does not put the row in edit.
        if (!text::Trim(e.Controle<ui::DBEdit>("DBEdit11").Text()).empty()) return;
        e.MainTable->Edit();
        e.MainTable->FieldByName("SERIE").SetAsString("-");
    });
    p.DataHandler<T, ui::Component*>("chkExigeRecpFisRetEstCancelamentoClick",
                                     [](T& e, ui::Component*) { ExigeRecepcaoClick(e); });
    p.DataHandler<T, ui::Component*>("cxRetornoAutomaticoClick",
                                     [](T& e, ui::Component*) { RetornoAutomaticoClick(e); });
    p.DataHandler<T, ui::Component*>("btnDestinoClick", [](T& e, ui::Component*) { PesquisaDestino(e); });
    // The destination's button and exit are published here by hand because it is not in the table
    // that CamposPesquisaFaturamentoNotas returns.
    p.DataHandler<T, ui::Component*>("edtDestinoRecepExit", [](T& e, ui::Component*) {
        if (!DestinoDaRecepcao(e, Destino())) app::Abort();
    });
}

void HabilitaDestinoDaRecepcao(TF_ParametrosVendaDetalhe& e)
{
    // Reads the box and not the column, so it serves a click and the show step alike.
    const bool automatico = e.Controle<ui::DBCheckBox>("cxRetornoAutomatico").Checked();
    Colore(e.Controle<ui::DBEdit>("edtDestinoRecep"), automatico);
    e.Controle<ui::SpeedButton>("btnDestino").SetEnabled(automatico);
}

void RetornoAutomaticoDaLinha(TF_ParametrosVendaDetalhe& e)
{
    // The box is set from the row: 1 checks it, any other value unchecks it.
    e.Controle<ui::DBCheckBox>("cxRetornoAutomatico").SetChecked(e.Chave("REALIZA_RECEPCAO_AUTO") == 1);
}

PaginaDoEditor PaginaFaturamentoNotas()
{
    return {.nome = "Espécie / Série Notas Fiscais, Cancelamento Nota, Arquivo Expedição",
            .pesquisas = CamposPesquisaFaturamentoNotas(),
            .publica = PublicaFaturamentoNotas,
            .passos = {{36, 1, HabilitaDestinoDaRecepcao}, {38, 1, RetornoAutomaticoDaLinha}}};
}

}  // namespace vorda::parametros_venda
