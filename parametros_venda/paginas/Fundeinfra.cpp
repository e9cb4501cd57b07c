// The " Fundeinfra " sheet of the "Faturamento" page: the contribution to the state's
// infrastructure fund that billing collects, and the payable title it may generate. Its code
// edits show their descriptions in plain labels that the exits fill.
#include <string>

#include "frame_parametros/RotinasHostXE.h"
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "parametros_venda/paginas/BuscasDescricao.h"
#include "parametros_venda/paginas/EdicaoLinhas.h"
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
void MostraFundeinfra(TF_ParametrosVendaDetalhe& editor);

namespace {

using T = TF_ParametrosVendaDetalhe;

// The code edits with their buttons and labels, in the order the sheet fills the labels.
struct CodigoDoFundo {
    // The first three members are component names passed to Controle and the fourth is a dataset
    // column passed to FieldByName. All are resolved at run time, so a misspelt name still
    // compiles.
    const char* edicao;
    const char* botao;
    const char* rotulo;
    const char* coluna;
};
// This table drives the enabling, the clearing, the change handlers and the order in which the
// labels are filled. A new row also needs a CampoPesquisa with the same edicao in
// CamposPesquisaFundeinfra, because MostraFundeinfra pairs the two by that name and leaves the
// label alone when it finds no partner.
constexpr CodigoDoFundo kCodigos[] = {
    {"dbeEmpresaLocal", "btnEmpresaLocalFundeinfra", "lblDescricaoEmpresaLocal", "EMPRESA_LOCAL_FUNDEINFRA"},
    {"dbeEspecie", "btnEspecieFundeinfra", "lblDescricaoEspecie", "ESPECIE_FUNDEINFRA"},
    {"dbeFornecedor", "btnFornecedorFundeinfra", "lblDescricaoFornecedor", "FORNECEDOR_FUNDEINFRA"},
    {"dbeContaContabil", "btnContaContabilFundeinfra", "lblDescricaoContaContabil", "CONTA_CONTABIL_FUNDEINFRA"},
    {"dbeObjetoCusto", "btnObjetoCustoFundeinfra", "lblDescricaoObjetoCusto", "OBJETO_CUSTO_FUNDEINFRA"},
    {"dbeTipoImpostoFundeinfra", "btPesquisaImpostoFundeinfra", "lblDescricaoImpostoFundeinfra",
     "TIPO_IMPOSTO_FUNDEINFRA"},
};

// The connection's company, as the number it is (none reads as no company).
std::string EmpresaDaSessao()
{
    // The result is spliced into SQL as text. Without a company the word NULL goes in, and since
    // "= NULL" is not true for any row in SQL, the account filter then matches nothing, yet the
    // statement stays valid.
    const db::Variant empresa = frame_parametros::EmpresaAtual();
    return empresa.IsNull() ? "NULL" : Inteiro(empresa.AsFloat());
}

// Leaf accounts, active and visible to finance, of the connection's company or of its branches.
std::string FiltroDeConta(const char* alias)
{
    const std::string empresa = EmpresaDaSessao();
    // The alias comes with its dot: "CC." gives CC.ATIVA, while "" gives a bare ATIVA for the
    // look-up that names no alias.
    const std::string a = alias;
    // The parentheses around the two company tests keep the OR from swallowing the earlier AND
    // conditions; without them an inactive account could pass. The FILIAL subselect takes the
    // session's company as the branch and yields the company codes it is registered under. With
    // company 3 both tests end up comparing against the literal 3.
    return a + "ATIVA = 1 AND " + a + "VISIVEL_FINANCEIRO = 1 AND (" + a + "CODIGO_EMPRESA = " + empresa + " OR " + a +
           "CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORDA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = " +
           empresa + ")) AND VORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(" + a + "CODIGO_CONTA_CONTABIL) = 0";
}

// The account of the fund's column, read under the account filter: its key when it has a cost
// centre and linked cost objects, else 0.
double ContaComObjetos(T& e)
{
    // Two numbers identify an account here. The fund's column holds CONTA, the number matched in
    // this first query, while the link table is keyed by CODIGO_CONTA_CONTABIL, so the first query
    // translates one into the other before the second can run.
    db::Query conta(e.MainTable->GetDatabase());
    conta.SQL.Add("SELECT CC.POSSUI_CENTRO_CUSTO, CC.CODIGO_CONTA_CONTABIL FROM VORDA_FIS.CONTA_CONTABIL CC WHERE " +
                  FiltroDeConta("CC.") + " AND CC.CONTA = :CONTA");
    conta.ParamByName("CONTA").SetAsFloat(e.Chave("CONTA_CONTABIL_FUNDEINFRA"));
    conta.Open();
    // An account that fails the filter and one whose cost centre flag is not 1 both give 0. The
    // emptiness test comes first because the field is only meaningful when there is a row.
    if (conta.IsEmpty() || conta.FieldByName("POSSUI_CENTRO_CUSTO").AsFloat() != 1) return 0;
    const double chave = conta.FieldByName("CODIGO_CONTA_CONTABIL").AsFloat();
    db::Query objetos(e.MainTable->GetDatabase());
    objetos.SQL.Add("SELECT 1 FROM vorda_fis.conta_contabil_objeto_custo WHERE CODIGO_CONTA_CONTABIL = :CONTA");
    objetos.ParamByName("CONTA").SetAsFloat(chave);
    objetos.Open();
    // Zero serves as "no restriction" for RestricaoDaConta, so callers must not take it as a real
    // key.
    return objetos.IsEmpty() ? 0 : chave;
}

// Gives a fragment to append to a WHERE clause that is already open and calls the cost object
// table O. It starts with a space and AND, or is empty when nothing has to be narrowed. For an
// account key of 15 it ends in "CO.CODIGO_CONTA_CONTABIL = 15)".
std::string RestricaoDaConta(T& e, bool valida)
{
    // This test comes first so that no account query runs when the chart is not unified or the
    // caller asked for no check.
    if (e.plano_contas_unificado != 1 || !valida) return "";
    const double conta = ContaComObjetos(e);
    // An account without linked objects admits every active cost object. An IN over its empty list
    // would refuse them all instead.
    if (conta == 0) return "";
    return " AND O.CODIGO_OBJETO_CUSTO IN (SELECT CO.CODIGO_OBJETO_CUSTO FROM vorda_fis.conta_contabil_objeto_custo CO "
           "WHERE CO.CODIGO_CONTA_CONTABIL = " +
           Inteiro(conta) + ")";
}

// An active cost object, and with a unified chart one the account admits.
bool ObjetoDeCusto(EditorDePesquisa& editor, const CampoPesquisa& m)
{
    T& e = static_cast<T&>(editor);
    db::DataSet& linha = *e.MainTable;
    // Outside edit and insert the check passes at once, leaving both the label and the stored code
    // as they are.
    if (linha.State() != db::DataSetState::Edit && linha.State() != db::DataSetState::Insert) return true;
    auto& rotulo = e.Controle<ui::Label>(m.rotulo);
    // An empty edit is a valid answer: the label is emptied and the exit goes through without a
    // query.
    if (e.Controle<ui::Control>(m.edicao).Text().empty()) {
        rotulo.SetCaption("");
        return true;
    }
    db::Query objeto(e.MainTable->GetDatabase());
    objeto.SQL.Add(
        "SELECT O.Descricao \"Descrição\", O.Codigo_Objeto_Custo \"Código\" FROM VORDA_GER.OBJETO_CUSTO O WHERE "
        "O.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO and  O.Ativo = 1 " +
        RestricaoDaConta(e, e.vValidaObjetoCustoDaContaContabil));
    // The code is taken from the row's column, not from the text of the edit, so the row must
    // already hold what was typed.
    objeto.ParamByName("CODIGO_OBJETO_CUSTO").SetAsFloat(e.Chave(m.coluna));
    objeto.Open();
    // No row can mean an unknown code, an inactive object or, under a unified chart, one not
    // linked to the account. All three get the same message, and the code is removed from the row
    // so that a refused value cannot be saved.
    if (objeto.IsEmpty()) {
        ui::MessageDlg("O \"Objeto Custo\" informado não pode ser usado para a \"Conta Contábil\" informada.",
                       ui::mtWarning, ui::mbOK);
        rotulo.SetCaption("");
        linha.FieldByName(m.coluna).Clear();
        return false;
    }
    const std::string descricao = objeto.FieldByName("Descrição").AsString();
    // Here the object exists but has no description. Unlike the case above, the code stays in the
    // row and the focus returns to the edit when it can take it.
    if (descricao.empty()) {
        ui::MessageDlg(m.mensagem, ui::mtWarning, ui::mbOK);
        auto& edicao = e.Controle<ui::Control>(m.edicao);
        if (edicao.CanFocus()) edicao.SetFocus();
        rotulo.SetCaption("");
        return false;
    }
    rotulo.SetCaption(descricao);
    return true;
}

}  // namespace

// Applies one state to all six edits and buttons. The colour is a separate argument, so the caller
// has to pair it with the status: Window with true, Menu with false.
void HabilitaFundeinfra(TF_ParametrosVendaDetalhe& e, bool AStatus, ui::Color ACor, bool AClearFields)
{
    for (const CodigoDoFundo& c : kCodigos) {
        auto& edicao = e.Controle<ui::DBEdit>(c.edicao);
        edicao.SetEnabled(AStatus);
        edicao.SetColor(ACor);
        e.Controle<ui::SpeedButton>(c.botao).SetEnabled(AStatus);
    }
    if (!AClearFields) return;
    db::DataSet& linha = *e.MainTable;
    if (linha.Active()) {
        // Columns can only be cleared while the row is being edited or inserted, so a browsed row
        // is put into edit first. Clearing therefore leaves the row with a pending change.
        if (linha.State() != db::DataSetState::Edit && linha.State() != db::DataSetState::Insert) linha.Edit();
        for (const CodigoDoFundo& c : kCodigos) linha.FieldByName(c.coluna).Clear();
    }
    // The labels are not bound to the row and have to be emptied by hand. This happens even when
    // the dataset is closed, as it needs no row.
    for (const CodigoDoFundo& c : kCodigos) e.Controle<ui::Label>(c.rotulo).SetCaption("");
}

// Builds a new list on each call. The page registers one for its searches, and MostraFundeinfra
// builds another to run the same exits when the sheet shows, so both follow the same definitions.
std::vector<CampoPesquisa> CamposPesquisaFundeinfra()
{
    // The result column counts from 1 in the order of the SELECT. The code is listed second here,
    // so it is 2; the supplier and the species list their code first and use 1. Reordering a
    // SELECT means changing this number as well.
    const CampoPesquisa imposto{
        .edicao = "dbeTipoImpostoFundeinfra",
        .coluna = "TIPO_IMPOSTO_FUNDEINFRA",
        .botao = "btPesquisaImpostoFundeinfra",
        .pesquisa =
            "SELECT i.DESCRICAO \"Descrição\", i.CODIGO_TIPO_IMPOSTO \"Código\"FROM VORDA_FIS.TIPO_IMPOSTO i ORDER BY "
            "i.DESCRICAO ",
        .colunaResultado = 2,
        .colunaBusca = 2,
        .operador = 1,
        .focaEdicao = false,
        .saida = SaidaPesquisa::Rotulo,
        .busca = {"VORDA_FIS.TIPO_IMPOSTO", "(DESCRICAO)", "CODIGO_TIPO_IMPOSTO", ""},
        .mensagem = "Tipo de Imposto Fundeinfra não localizado, por favor verifique!",
        .rotulo = "lblDescricaoImpostoFundeinfra",
    };
    // The account filter holds the session's company, so neither the look-up condition nor the
    // search statement can be a constant. Both are functions that build it when they run, and
    // pesquisa stays empty. One filter behind both means that the search offers exactly the
    // accounts the look-up accepts.
    const CampoPesquisa conta{
        .edicao = "dbeContaContabil",
        .coluna = "CONTA_CONTABIL_FUNDEINFRA",
        .botao = "btnContaContabilFundeinfra",
        .pesquisa = "",
        .colunaResultado = 2,
        .colunaBusca = 2,
        .operador = 1,
        .focaEdicao = false,
        .saida = SaidaPesquisa::Rotulo,
        .busca = {"VORDA_FIS.CONTA_CONTABIL", "Descricao", "CONTA", "",
                  [](EditorDePesquisa&) { return FiltroDeConta(""); }},
        .mensagem = "Conta Contábil não encontrada, por favor, verifique",
        .rotulo = "lblDescricaoContaContabil",
        .limpaCodigo = true,
        .comando =
            [](EditorDePesquisa&) {
                return "SELECT CC.DESCRICAO \"Descrição\", CC.CONTA \"Conta\" FROM VORDA_FIS.CONTA_CONTABIL CC WHERE " +
                       FiltroDeConta("CC.");
            },
    };
    const CampoPesquisa empresa{
        .edicao = "dbeEmpresaLocal",
        .coluna = "EMPRESA_LOCAL_FUNDEINFRA",
        .botao = "btnEmpresaLocalFundeinfra",
        .pesquisa = "SELECT RAZAO_SOCIAL \"Razão Social\", CODIGO_EMPRESA \"Código\" FROM VORDA_FIS.EMPRESA ",
        .colunaResultado = 2,
        .colunaBusca = 2,
        .operador = 1,
        .focaEdicao = false,
        .saida = SaidaPesquisa::Rotulo,
        .busca = buscas::kEmpresa,
        .mensagem = "Empresa não encontrada. Verifique!",
        .icone = ui::mtError,
        .rotulo = "lblDescricaoEmpresaLocal",
        .focaNaRecusa = false,
    };
    // The exit is the page's own, since an object's validity depends on the account in the same
    // row. The search statement asks for the restriction with true whatever the flag says, so its
    // list is already narrowed. The two hooks lower the flag around the search only; if it stayed
    // down, objects typed later would no longer be checked against the account.
    const CampoPesquisa objeto{
        .edicao = "dbeObjetoCusto",
        .coluna = "OBJETO_CUSTO_FUNDEINFRA",
        .botao = "btnObjetoCustoFundeinfra",
        .colunaResultado = 2,
        .colunaBusca = 2,
        .focaEdicao = false,
        .saida = SaidaPesquisa::Propria,
        .mensagem = "Objeto Custo não encontrado, por favor, verifique!",
        .rotulo = "lblDescricaoObjetoCusto",
        .propria = ObjetoDeCusto,
        .comando =
            [](EditorDePesquisa& editor) {
                // The statement ends inside its WHERE clause so that the restriction can follow.
                // Its alias is a lower-case o and the restriction uses O, which SQL treats as the
                // same unquoted name.
                return "SELECT o.Descricao \"Descrição\", o.Codigo_Objeto_Custo \"Código\" FROM VORDA_GER.OBJETO_CUSTO "
                       "o WHERE "
                       "o.Ativo = 1 " +
                       RestricaoDaConta(static_cast<T&>(editor), true);
            },
        // The button's own choice is checked by its statement already: the exit does not repeat it.
        .antesDaPesquisa =
            [](EditorDePesquisa& editor) { static_cast<T&>(editor).vValidaObjetoCustoDaContaContabil = false; },
        .depoisDaPesquisa =
            [](EditorDePesquisa& editor) { static_cast<T&>(editor).vValidaObjetoCustoDaContaContabil = true; },
    };
    // The order here differs from that of kCodigos, which does no harm because members are matched
    // by edit name and not by position.
    return {
        imposto,
        conta,
        CampoPesquisa{
            .edicao = "dbeFornecedor",
            .coluna = "FORNECEDOR_FUNDEINFRA",
            .botao = "btnFornecedorFundeinfra",
            .pesquisa =
                "SELECT CODIGO_FORNECEDOR \"Código\", RAZAO_SOCIAL \"Nome do Fornecedor\" FROM VORDA_MAT.FORNECEDOR ",
            .colunaResultado = 1,
            .colunaBusca = 2,
            .operador = 1,
            .focaEdicao = false,
            .saida = SaidaPesquisa::Rotulo,
            .busca = buscas::kFornecedor,
            .mensagem = "Fornecedor não encontrado. por favor, verifique!",
            .rotulo = "lblDescricaoFornecedor"},
        CampoPesquisa{.edicao = "dbeEspecie",
                      .coluna = "ESPECIE_FUNDEINFRA",
                      .botao = "btnEspecieFundeinfra",
                      .pesquisa =
                          "SELECT SEQUENCIAL_ESPECIE_TITULO \"Cód\", (CODIGO_ESPECIE||' - '||DESCRICAO) \"Descrição\", "
                          "CODIGO_ESPECIE \"Código\" FROM VORDA_FIN.ESPECIE_TITULO",
                      .colunaResultado = 1,
                      .colunaBusca = 2,
                      .operador = 1,
                      .focaEdicao = false,
                      .saida = SaidaPesquisa::Rotulo,
                      .busca = {"VORDA_FIN.ESPECIE_TITULO", "(CODIGO_ESPECIE||' - '||DESCRICAO)",
                                "SEQUENCIAL_ESPECIE_TITULO", ""},
                      .mensagem = "Espécie não encontrada, por favor, verifique!",
                      .rotulo = "lblDescricaoEspecie"},
        empresa,
        objeto,
    };
}

void PublicaFundeinfra(ui::Publisher& p)
{
    p.DataHandler<T, ui::Component*>("cbkGerarFundeinfraClick", [](T& e, ui::Component*) {
        if (!e.MainTable) return;
        // Ticking only opens the edits and keeps the values. Unticking also clears the six columns
        // and labels, so ticking again does not bring the old codes back.
        if (e.Controle<ui::DBCheckBox>("cbkGerarFundeinfra").Checked())
            HabilitaFundeinfra(e, true, ui::colors::Window, false);
        else
            HabilitaFundeinfra(e, false, ui::colors::Menu, true);
    });
    p.DataHandler<T, ui::Component*>("tbsFundeinfraShow", [](T& e, ui::Component*) { MostraFundeinfra(e); });
    for (const CodigoDoFundo& c : kCodigos) {
        // The names are copied into the handlers, which run long after this loop has ended;
        // references to these locals would dangle.
        const std::string edicao = c.edicao, rotulo = c.rotulo;
        p.DataHandler<T, ui::Component*>(edicao + "Change", [edicao, rotulo](T& e, ui::Component*) {
            // A change only ever empties the label, and an edit holding nothing but spaces counts
            // as empty. Filling it is left to the exit, so a half-typed code is not looked up on
            // each keystroke.
            if (text::Trim(e.Controle<ui::Control>(edicao).Text()).empty())
                e.Controle<ui::Label>(rotulo).SetCaption("");
        });
    }
}

// The labels are filled from the row when the sheet shows; without the fund the edits are greyed.
void MostraFundeinfra(TF_ParametrosVendaDetalhe& e)
{
    if (!e.MainTable || !e.MainTable->Active()) return;
    const std::vector<CampoPesquisa> membros = CamposPesquisaFundeinfra();
    // The outer loop sets the order of filling, and the inner one finds the member for that edit.
    for (const CodigoDoFundo& c : kCodigos)
        for (const CampoPesquisa& m : membros) {
            if (m.edicao != c.edicao) continue;
            try {
                // The same exit that checks typed codes fills the labels here. An abort from one
                // field is dropped so that the others still run, but any other exception leaves
                // this function.
                PesquisaExit(e, m);
            } catch (const app::EAbort&) {
                // a stored code the register no longer has: told, and the next label is filled
            }
        }
    // Only the colour changes here. Calling HabilitaFundeinfra with its clearing would put the row
    // into edit just because the sheet was shown.
    if (!e.Controle<ui::DBCheckBox>("cbkGerarFundeinfra").Checked())
        for (const CodigoDoFundo& c : kCodigos) e.Controle<ui::DBEdit>(c.edicao).SetColor(ui::colors::Menu);
}

PaginaDoEditor PaginaFundeinfra()
{
    return {.nome = "Fundeinfra", .pesquisas = CamposPesquisaFundeinfra(), .publica = PublicaFundeinfra};
}

}  // namespace vorda::parametros_venda
