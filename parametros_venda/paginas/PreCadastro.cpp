// The "Integração Pré Cadastro Cliente" sheet of the "Integração" page: the defaults a customer
// pre-registration made by an integration receives (agent, region, registration type) and its
// commercial classification, whose fields depend on each other: an attendance type needs a
// customer type, and the metre, employee and level bands follow the attendance type.
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "frame_parametros/RotinasHostXE.h"
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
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

// Reads a code as a number, with 0 standing for no code. A null column, an empty text and a text
// that does not start with a number all give 0, so the exits below need a single test for an
// emptied field.
double Numero(db::DataSet& linha, const std::string& coluna)
{
    const db::Field& campo = linha.FieldByName(coluna);
    if (campo.IsNull()) return 0;
    try {
        return std::stod(campo.AsString());
    } catch (const std::exception&) {
        return 0;
    }
}

void Foca(EditorDePesquisa& e, const char* edicao)
{
    auto& c = e.Find<ui::Control>(edicao);
    // A control that cannot take the focus at the moment is left alone, so a refusal does not fail
    // on the focus before it reaches its abort.
    if (c.CanFocus()) c.SetFocus();
}

// Shows the warning, moves the focus to the field to correct and aborts. Since it does not return,
// the lines after a call can rely on the condition that was tested. A null foco leaves the focus
// where it is.
[[noreturn]] void Recusa(EditorDePesquisa& e, const std::string& mensagem, const char* foco)
{
    ui::MessageDlg(mensagem, ui::mtWarning, ui::mbOK);
    if (foco) Foca(e, foco);
    app::Abort();
}

// The validated codes are remembered only for this editor and its row's company, and only once
// they passed: a code refused once is refused again.
struct Lembrados {
    // Used just for comparison and not followed, so it does not keep the editor alive.
    const void* editor = nullptr;
    double empresa = 0;
    // 0 means that no code has been validated yet. It cannot be mistaken for a real one, because
    // the exits handle code 0 before they compare.
    double tipoCliente = 0;
    double tipoAtendimento = 0;
};

// Returns the one memory shared by the editors, emptied first if it belongs to another editor or
// company. With type 5 validated for company 1, moving to company 2 sets both codes to 0, so 5 is
// looked up again. The caller gets a reference and writes the newly validated code straight into
// it.
Lembrados& Validados(T& e)
{
    static Lembrados lembrados;
    const double empresa = e.Chave("CODIGO_EMPRESA");
    if (lembrados.editor != &e || lembrados.empresa != empresa) lembrados = {&e, empresa, 0, 0};
    return lembrados;
}

// The region of the agent, and one granted to the user unless he may see every region.
std::string RegiaoPermitida(T& e)
{
    // The agent is taken from the edit on screen, so the condition follows what is typed there.
    std::string agente(text::Trim(e.Controle<ui::Control>("DBEditagente").Text()));
    if (agente.empty()) agente = "0";
    try {
        // The code is joined to the SQL text instead of being bound as a parameter, so it is first
        // turned into a whole number. "12" stays 12, "12.7" becomes 12, and an empty or unreadable
        // text becomes 0, which keeps the condition valid SQL.
        agente = std::to_string(static_cast<long long>(std::stod(agente)));
    } catch (const std::exception&) {
        agente = "0";
    }
    // The condition refers to the region's table as R, so a query that uses it must give
    // VORDA_FIN.REGIAO_VENDA that alias. Both the search and the exit of the region field do so.
    std::string condicao =
        " EXISTS (SELECT 1 FROM VORDA_FIN.REGIAO_REPRESENTANTE RR WHERE RR.SEQUENCIAL_REGIAO_VENDA = "
        "R.SEQUENCIAL_REGIAO_VENDA AND RR.CODIGO_REPRESENTANTE = " +
        agente + ")";
    db::Query& usuario = *e.Q_PermissaoUsuario;
    // Seeing every region needs an open permission query with a row whose flag is "1". When the
    // permission query is closed or empty, the user is held to the regions granted to him.
    const bool todas =
        usuario.Active() && !usuario.IsEmpty() && usuario.FieldByName("VISUALIZAR_REGIOES").AsString() == "1";
    if (!todas)
        condicao +=
            " AND EXISTS (SELECT 1 FROM VORDA_FIN.REGIAO_USUARIO U WHERE U.SEQUENCIAL_REGIAO_VENDA = "
            "R.SEQUENCIAL_REGIAO_VENDA AND U.USUARIO = USER)";
    return condicao;
}

// Derives the sales channel from the pair of customer type and attendance type. Both exits call
// it, so the channel is worked out again whichever of the two changes. The row must already be in
// edit, which the callers see to.
void CanalDeVendas(T& e)
{
    db::DataSet& linha = *e.MainTable;
    auto& canal = e.Controle<ui::QueryComponent>("Q_BuscaCanalVendas");
    // The query is closed before its parameters change, so that opening it runs it again with the
    // new pair.
    canal.Close();
    canal.ParamByName("CODIGO_TIPO_CLIENTE")
        .SetAsString(std::string(text::Trim(linha.FieldByName("CODIGO_TIPO_CLIENTE").AsString())));
    canal.ParamByName("ID_TIPO_ATENDIMENTO").SetAsFloat(Numero(linha, "ID_TIPO_ATENDIMENTO"));
    canal.Open();
    // A pair without a channel empties both columns, so the channel of the previous pair does not
    // stay in the row.
    if (canal.IsEmpty()) {
        linha.FieldByName("ID_CANAL_VENDAS").Clear();
        linha.FieldByName("DESCRICAO_CANAL_VENDAS").Clear();
        return;
    }
    linha.FieldByName("ID_CANAL_VENDAS").SetValue(canal.FieldByName("ID_CANAL_VENDAS").Value());
    linha.FieldByName("DESCRICAO_CANAL_VENDAS").SetValue(canal.FieldByName("DESCRICAO_CANAL_VENDAS").Value());
}

// Fills in the agent's name when the code field is left. An unknown agent brings a message but no
// abort: the null name empties the description, while the code stays in the row and the user may
// move on.
bool Agente(EditorDePesquisa& e, const CampoPesquisa& m)
{
    db::DataSet& linha = *e.MainTable;
    // The row is put into edit before its description columns are assigned, here and in most of
    // the exits below.
    linha.Edit();
    if (Numero(linha, m.coluna) == 0) {
        linha.FieldByName(m.colunaDescricao).Clear();
        return true;
    }
    const db::Variant nome = frame_parametros::Busca("VORDA_FIN.REPRESENTANTE", "NOME_FANTASIA", "CODIGO_REPRESENTANTE",
                                                     "", linha.FieldByName(m.coluna).Value());
    if (nome.IsNull()) ui::MessageDlg(m.mensagem, ui::mtError, ui::mbOK);
    linha.FieldByName(m.colunaDescricao).SetValue(nome);
    return true;
}

// Checks the region with the same RegiaoPermitida condition that its search uses, so a typed code
// is judged by the agent and the user's rights just as a chosen one is. A region that fails brings
// a message and loses its description, without an abort.
bool Regiao(EditorDePesquisa& editor, const CampoPesquisa& m)
{
    T& e = static_cast<T&>(editor);
    db::DataSet& linha = *e.MainTable;
    linha.Edit();
    if (Numero(linha, m.coluna) == 0) {
        linha.FieldByName(m.colunaDescricao).Clear();
        return true;
    }
    // The query uses the main table's own database connection and is released when the function
    // ends.
    db::Query regiao(e.MainTable->GetDatabase());
    regiao.SQL.Add("SELECT R.NOME FROM VORDA_FIN.REGIAO_VENDA R WHERE R.SEQUENCIAL_REGIAO_VENDA = :REGIAO AND " +
                   RegiaoPermitida(e));
    regiao.ParamByName("REGIAO").SetAsFloat(Numero(linha, m.coluna));
    regiao.Open();
    if (regiao.IsEmpty()) {
        ui::MessageDlg(m.mensagem, ui::mtError, ui::mbOK);
        linha.FieldByName(m.colunaDescricao).Clear();
        return true;
    }
    linha.FieldByName(m.colunaDescricao).SetValue(regiao.FieldByName("NOME").Value());
    return true;
}

bool TipoCadastro(EditorDePesquisa& e, const CampoPesquisa& m)
{
    db::DataSet& linha = *e.MainTable;
    // Unlike the neighbouring exits, this one does not start an edit. Leaving the field on a row
    // that is merely being viewed changes nothing.
    if (!Editando(linha)) return true;
    // The edit's text is tested as well as the column, so a field the user has just emptied loses
    // its description even if the column still holds a value.
    if (linha.FieldByName(m.coluna).IsNull() || e.Find<ui::Control>(m.edicao).Text().empty()) {
        linha.FieldByName(m.colunaDescricao).Clear();
        return true;
    }
    linha.FieldByName(m.colunaDescricao)
        .SetValue(frame_parametros::Busca("VORDA_FIN.TIPO_CADASTRO", "Descricao", "Codigo", "",
                                          linha.FieldByName(m.coluna).Value()));
    return true;
}

// Declared early because TipoAtendimento calls it, while its body needs the member list, which in
// turn refers to TipoAtendimento.
void SaiDasFaixas(T& e);

// Validates the customer type and fills in what depends on it. Code 0 empties the dependent
// columns, an unchanged code ends early, and a new one is looked up, remembered and used to find
// the channel.
bool TipoCliente(EditorDePesquisa& editor, const CampoPesquisa& m)
{
    T& e = static_cast<T&>(editor);
    db::DataSet& linha = *e.MainTable;
    linha.Edit();
    Lembrados& lembrados = Validados(e);
    const double codigo = Numero(linha, m.coluna);
    if (codigo == 0) {
        for (const char* c : {"DESCRICAO_TIPO_CLIENTE", "SEQUENCIAL_TIPO_CLIENTE", "CODIGO_TIPO_CLIENTE",
                              "ID_CANAL_VENDAS", "DESCRICAO_CANAL_VENDAS"})
            linha.FieldByName(c).Clear();
        // Forgetting the code matters: if 5 is cleared and typed again, it must be looked up once
        // more to refill the columns just emptied. With 5 still remembered, the next test would
        // end early and leave them blank.
        lembrados.tipoCliente = 0;
        return true;
    }
    // Leaving the field again without a change costs no query and leaves the row's columns as they
    // are.
    if (codigo == lembrados.tipoCliente) return true;
    db::Query tipo(e.MainTable->GetDatabase());
    for (const char* l : {"SELECT T.DESCRICAO , T.SEQUENCIAL_TIPO_CLIENTE, T.DETALHES ",
                          "  FROM VORDA_FIN.TIPO_CLIENTE T                            ",
                          " WHERE T.CODIGO_TIPO_CLIENTE = :CODIGO_TIPO_CLIENTE        "})
        tipo.SQL.Add(l);
    // The code is text in the register: it is compared as the text the user typed.
    tipo.ParamByName("CODIGO_TIPO_CLIENTE")
        .SetAsString(std::string(text::Trim(linha.FieldByName(m.coluna).AsString())));
    tipo.Open();
    // The refusal comes before the code is remembered, so an unknown type cannot pass at the next
    // exit.
    if (tipo.IsEmpty()) Recusa(e, m.mensagem, "edtTipoCliente");
    lembrados.tipoCliente = codigo;
    linha.FieldByName("DESCRICAO_TIPO_CLIENTE").SetValue(tipo.FieldByName("DESCRICAO").Value());
    linha.FieldByName("DETALHE_TIPO_CLIENTE").SetValue(tipo.FieldByName("DETALHES").Value());
    linha.FieldByName("SEQUENCIAL_TIPO_CLIENTE").SetAsString(tipo.FieldByName("SEQUENCIAL_TIPO_CLIENTE").AsString());
    // The channel needs both types. While no attendance type is set the step is skipped, and
    // TipoAtendimento finds the channel later.
    if (Numero(linha, "ID_TIPO_ATENDIMENTO") != 0) CanalDeVendas(e);
    return true;
}

// Validates the attendance type and takes the metre, employee and level bands from its item. The
// order of the tests counts: clearing comes first, then the need for a customer type, then the
// shortcut for an unchanged code.
bool TipoAtendimento(EditorDePesquisa& editor, const CampoPesquisa& m)
{
    T& e = static_cast<T&>(editor);
    db::DataSet& linha = *e.MainTable;
    linha.Edit();
    Lembrados& lembrados = Validados(e);
    const double tipo = Numero(linha, m.coluna);
    // Clearing is handled before the customer type is asked for, so the field can be emptied on a
    // row that has no customer type.
    if (tipo == 0) {
        linha.FieldByName("DESCRICAO_TIPO_ATENDIMENTO").SetAsString("");
        for (const char* c : {"ID_CLIENTE_METRAGEM", "ID_CLIENTE_FUNCIONARIOS", "ID_CLIENTE_NIVEIS",
                              "ID_TIPO_ATENDIMENTO", "ID_CANAL_VENDAS", "DESCRICAO_CANAL_VENDAS"})
            linha.FieldByName(c).Clear();
        lembrados.tipoAtendimento = 0;
        // The three band codes are already null here, so running their exits empties their
        // descriptions too.
        SaiDasFaixas(e);
        return true;
    }
    // This is tested even for a code already validated, because the customer type may have been
    // cleared since then.
    if (Numero(linha, "CODIGO_TIPO_CLIENTE") == 0)
        Recusa(e, "É Necessário informar o Tipo de Cliente!", "edtTipoCliente");
    if (tipo == lembrados.tipoAtendimento) return true;
    const db::Variant descricao = frame_parametros::Busca(
        "VORDA_VEN.TIPO_ATENDIMENTO", "DESCRICAO", "ID_TIPO_ATENDIMENTO", "", linha.FieldByName(m.coluna).Value());
    // A code without a description ends here, before it is remembered and before the bands are
    // changed.
    if (descricao.IsNull()) return true;
    linha.FieldByName("DESCRICAO_TIPO_ATENDIMENTO").SetValue(descricao);
    db::Query itens(e.MainTable->GetDatabase());
    for (const char* l : {"SELECT T.ID_CLIENTE_METRAGEM  ,                               ",
                          "       T.ID_CLIENTE_FUNCIONARIOS,                             ",
                          "       T.ID_CLIENTE_NIVEIS,                                   ",
                          "       T.BANDEJADO                                            ",
                          "  FROM VORDA_VEN.TIPO_ATENDIMENTO_ITEM T                      ",
                          " WHERE T.ID_TIPO_ATENDIMENTO  = :ID_TIPO_ATENDIMENTO          "})
        itens.SQL.Add(l);
    itens.ParamByName("ID_TIPO_ATENDIMENTO").SetAsFloat(tipo);
    itens.Open();
    // A type without items is refused, since the bands are filled from them. The code is not
    // remembered, so the next exit tests it again.
    if (itens.IsEmpty()) Recusa(e, "Itens do Tipo de Atendimento não Cadastrado!", "edtTipoAtendimento");
    lembrados.tipoAtendimento = tipo;
    // The values come from the first item row that the query returns, and they replace the bands
    // already in the row.
    for (const char* c : {"ID_CLIENTE_METRAGEM", "ID_CLIENTE_FUNCIONARIOS", "ID_CLIENTE_NIVEIS", "BANDEJADO"})
        linha.FieldByName(c).SetValue(itens.FieldByName(c).Value());
    // The bands' codes were assigned directly, so their exits must run afterwards to bring the
    // matching descriptions.
    SaiDasFaixas(e);
    CanalDeVendas(e);
    return true;
}

// A band: 0 empties it; the metre, employee and level bands need the attendance type (the metre
// and employee bands one of its items).
struct Faixa {
    // The name of the band's edit. DentroDaFaixa finds the entry by it, and a refusal returns the
    // focus to it.
    const char* edicao;
    const char* tabela;
    // The key column in tabela. It is compared with the typed code and also stands at the left of
    // the condition on the items.
    const char* chave;
    const char* colunaDoItem;  // nullptr: not restricted to the attendance type's items
    bool pedeAtendimento;
    // Whether a typed 0 is turned into null in the row. Of the entries in kFaixas, edtPublico
    // alone keeps the 0 and just loses its description.
    bool zeroLimpaCodigo;
};

// The shared exit of the bands: it handles 0, asks for the attendance type where the band needs
// one, and looks up the description, limited to the type's items where the band says so. The
// differences between bands come from f, so a new band needs an entry in kFaixas rather than
// another function.
bool SaiDaFaixa(EditorDePesquisa& editor, const CampoPesquisa& m, const Faixa& f)
{
    T& e = static_cast<T&>(editor);
    db::DataSet& linha = *e.MainTable;
    linha.Edit();
    // Code 0 leaves before the attendance type is asked for. TipoAtendimento depends on this when
    // it clears the bands together with the type.
    if (Numero(linha, m.coluna) == 0) {
        linha.FieldByName(m.colunaDescricao).SetAsString("");
        if (f.zeroLimpaCodigo) linha.FieldByName(m.coluna).Clear();
        return true;
    }
    if (f.pedeAtendimento && text::Trim(linha.FieldByName("ID_TIPO_ATENDIMENTO").AsString()).empty()) {
        ui::MessageDlg("É Necessário Informar o Tipo de Atendimento!", ui::mtWarning, ui::mbOK);
        app::Abort();
    }
    std::string condicao;
    // For edtMetragem and attendance type 4 the condition reads ID_CLIENTE_METRAGEM IN (SELECT
    // TM.ID_CLIENTE_METRAGEM ... WHERE TM.ID_TIPO_ATENDIMENTO = 4). A metre band that exists but
    // is not among the items of type 4 is then not found and is refused. A band without
    // colunaDoItem leaves the condition empty and is looked up in its whole table.
    if (f.colunaDoItem)
        condicao = std::string(f.chave) + " IN (SELECT TM." + f.colunaDoItem +
                   " FROM VORDA_VEN.TIPO_ATENDIMENTO_ITEM TM WHERE TM.ID_TIPO_ATENDIMENTO = " +
                   std::to_string(static_cast<long long>(Numero(linha, "ID_TIPO_ATENDIMENTO"))) + ")";
    const db::Variant descricao =
        frame_parametros::Busca(f.tabela, "DESCRICAO", f.chave, condicao, linha.FieldByName(m.coluna).Value());
    if (descricao.IsNull()) Recusa(e, m.mensagem, f.edicao);
    linha.FieldByName(m.colunaDescricao).SetValue(descricao);
    return true;
}

// Size and sales public stand apart from the attendance type. Levels need the type to be filled in
// but accept any registered level, while metres and employees must also be among its items.
constexpr Faixa kFaixas[] = {
    {"edtTamanho", "VORDA_FIN.CLIENTE_TAMANHO", "ID_CLIENTE_TAMANHO", nullptr, false, true},
    {"edtMetragem", "VORDA_FIN.CLIENTE_METRAGEM", "ID_CLIENTE_METRAGEM", "ID_CLIENTE_METRAGEM", true, true},
    {"edtNivel", "VORDA_FIN.CLIENTE_NIVEIS", "ID_CLIENTE_NIVEIS", nullptr, true, true},
    {"edtFuncionarios", "VORDA_FIN.CLIENTE_FUNCIONARIOS", "ID_CLIENTE_FUNCIONARIOS", "ID_CLIENTE_FUNCIONARIOS", true,
     true},
    {"edtPublico", "VORDA_VEN.PUBLICO_VENDAS", "ID_PUBLICO_VENDAS", nullptr, false, false},
};

// The exits and the list refer to each other: the list holds TipoAtendimento, which through
// SaiDasFaixas walks the list. This declaration closes the circle.
const std::vector<CampoPesquisa>& Membros();

// Runs the exits of the three bands that follow the attendance type, each with its own member of
// the list, so that their descriptions match the codes TipoAtendimento has just set or cleared.
void SaiDasFaixas(T& e)
{
    for (const char* edicao : {"edtMetragem", "edtFuncionarios", "edtNivel"})
        for (const CampoPesquisa& m : Membros())
            if (m.edicao == edicao) PesquisaExit(e, m);
}

// Runs before the search of the metre, level and employee bands. Without an attendance type it
// aborts, so the search does not open, and sends the user to the field that is missing.
void PedeAtendimento(EditorDePesquisa& e)
{
    if (!e.MainTable->FieldByName("ID_TIPO_ATENDIMENTO").AsString().empty()) return;
    Recusa(e, "É Necessário Informar o Tipo de Atendimento!", "edtTipoAtendimento");
}

// The search of a band's table; restrita: only the bands of the row's attendance type.
std::function<std::string(EditorDePesquisa&)> PesquisaDaBanda(std::string tabela, std::string chave, bool restrita)
{
    // The names are moved into the returned function, which outlives this call. The SQL is put
    // together when the search is made, so it uses the attendance type the row has at that moment,
    // not the one it had when the list was built.
    return [tabela = std::move(tabela), chave = std::move(chave), restrita](EditorDePesquisa& e) {
        std::string pesquisa = "SELECT C." + chave + " \"Código\", C.DESCRICAO \"Descrição\" FROM " + tabela + " C";
        // The restriction matches the one in SaiDaFaixa, so the search offers the bands that the
        // exit will accept. For type 4 it lists the bands that appear in an item of type 4.
        if (restrita)
            pesquisa += " WHERE EXISTS (SELECT 1 FROM VORDA_VEN.TIPO_ATENDIMENTO_ITEM TM WHERE TM." + chave + " = C." +
                        chave + " AND TM.ID_TIPO_ATENDIMENTO = " +
                        std::to_string(static_cast<long long>(Numero(*e.MainTable, "ID_TIPO_ATENDIMENTO"))) + ")";
        return pesquisa + " ORDER BY C." + chave;
    };
}

// The exit of a band that has a range (kFaixas); none for the others.
ValidacaoPropria DentroDaFaixa(std::string_view edicao)
{
    for (const Faixa& f : kFaixas)
        if (f.edicao == edicao)
            return [f](EditorDePesquisa& e, const CampoPesquisa& membro) { return SaiDaFaixa(e, membro, f); };
    return {};
}

// The sheet's search fields, built at the first call and kept for the life of the program, so the
// references handed out stay valid. The code that builds the list must not call Membros itself, as
// the static would be entered again while it is being initialised. The functions stored here call
// it only later, when a field is left.
const std::vector<CampoPesquisa>& Membros()
{
    static const std::vector<CampoPesquisa> membros = [] {
        const CampoPesquisa agente{
            .edicao = "DBEditagente",
            .coluna = "CODIGO_REPRESENTANTE",
            .botao = "btnagente",
            .pesquisa =
                "SELECT RS.CODIGO_REPRESENTANTE \"Código\",        RS.NOME_FANTASIA \"Fantasia\",   "
                "     RS.CGC_CPF \"CPF/CNPJ\"   FROM VORDA_FIN.REPRESENTANTE RS ",
            .colunaBusca = 2,
            .operador = 3,
            .f3Guardado = false,
            .saida = SaidaPesquisa::Propria,
            .colunaDescricao = "NOME_FANTASIA_AGENTE",
            .mensagem = "ATENÇÃO! Agente não localizado. Por favor verifique.",
            .propria = Agente,
            .antesDaPesquisa =
                [](EditorDePesquisa& e) {
                    // With the button disabled the search is aborted before it opens, so the
                    // button's state governs the search however it was started.
                    if (!e.Find<ui::Control>("btnagente").Enabled()) app::Abort();
                },
        };
        // This field gives its search through comando rather than as a fixed text, because the
        // condition depends on the agent typed and on the user's rights at the moment of the
        // search.
        const CampoPesquisa regiao{
            .edicao = "dbregiaovendaprecad",
            .coluna = "SEQUENCIAL_REGIAO_VENDA",
            .botao = "btnregiaovenda",
            .colunaBusca = 2,
            .operador = 3,
            .f3Guardado = false,
            .saida = SaidaPesquisa::Propria,
            .colunaDescricao = "DESCRICAO_REGIAO_VENDA",
            .mensagem = "ATENÇÃO! Região de Venda não localizado. Por favor verifique.",
            .propria = Regiao,
            .comando =
                [](EditorDePesquisa& e) {
                    return "SELECT R.SEQUENCIAL_REGIAO_VENDA \"Região\", R.NOME \"Nome\" FROM VORDA_FIN.REGIAO_VENDA R "
                           "WHERE " +
                           RegiaoPermitida(static_cast<T&>(e));
                },
        };
        const CampoPesquisa cadastro{
            .edicao = "DBEdittipocadastro",
            .coluna = "CODIGO_TIPO_CADASTRO",
            .botao = "btntipocadstro",
            .colunaBusca = 2,
            .operador = 3,
            .f3Guardado = false,
            .saida = SaidaPesquisa::Propria,
            .colunaDescricao = "DESCRICAO_TIPO_CADASTRO",
            .mensagem = "",
            .propria = TipoCadastro,
            .comando =
                [](EditorDePesquisa&) {
                    // The search joins the types with their users and keeps those linked to the
                    // database user who is connected. DISTINCT keeps a type from appearing twice
                    // when it is linked to him more than once.
                    return std::string(
                        "SELECT DISTINCT tc.Codigo \"Código\", tc.Descricao \"Descrição\" FROM "
                        "VORDA_FIN.TIPO_CADASTRO tc, vorda_fin.tipo_cadastro_usuario tcu WHERE "
                        "tcu.id_tipo_cadastro = tc.id_tipo_cadastro AND tcu.usuario = USER ORDER BY tc.codigo");
                },
        };
        // Both this exit and that of the attendance type write several columns besides their own
        // description, so they have functions of their own instead of an entry in kFaixas.
        const CampoPesquisa cliente{
            .edicao = "edtTipoCliente",
            .coluna = "CODIGO_TIPO_CLIENTE",
            .botao = "btnTipoCliente",
            .pesquisa =
                "SELECT TC.CODIGO_TIPO_CLIENTE \"Código\" ,         TC.DESCRICAO \"Descrição\"    "
                "         FROM VORDA_FIN.TIPO_CLIENTE TC           order by tc.codigo_tipo_cliente "
                "         ",
            .colunaBusca = 2,
            .operador = 3,
            .f3Guardado = true,
            .saida = SaidaPesquisa::Propria,
            .colunaDescricao = "DESCRICAO_TIPO_CLIENTE",
            .mensagem = "Tipo Cliente não Cadastrado!",
            .propria = TipoCliente,
        };
        const CampoPesquisa atendimento{
            .edicao = "edtTipoAtendimento",
            .coluna = "ID_TIPO_ATENDIMENTO",
            .botao = "btnTipoAtendimento",
            .pesquisa =
                "SELECT C.ID_TIPO_ATENDIMENTO \"Código\",                C.DESCRICAO  "
                "\"Descrição\"                  FROM VORDA_VEN.TIPO_ATENDIMENTO C             "
                "ORDER BY C.ID_TIPO_ATENDIMENTO                ",
            .colunaBusca = 2,
            .operador = 3,
            .f3Guardado = true,
            .saida = SaidaPesquisa::Propria,
            .colunaDescricao = "DESCRICAO_TIPO_ATENDIMENTO",
            .mensagem = "",
            .propria = TipoAtendimento,
        };
        // The bands are added after these five. SaiDasFaixas finds its members by the edit's name,
        // so it does not depend on this order.
        std::vector<CampoPesquisa> todos = {agente, regiao, cadastro, cliente, atendimento};
        // The bands of the customer's size, area, levels, staff and sales public.
        for (const CampoPesquisa& banda :
             {CampoPesquisa{.edicao = "edtTamanho",
             .coluna = "ID_CLIENTE_TAMANHO",
             .botao = "btnTamanho",
             .colunaBusca = 2,
             .operador = 3,
             .f3Guardado = true,
             .saida = SaidaPesquisa::Propria,
             .colunaDescricao = "DESCRICAO_CLIENTE_TAMANHO",
             .mensagem = "Tamanho Cliente não Cadastrado!",
             .propria = DentroDaFaixa("edtTamanho"),
             .comando = PesquisaDaBanda("VORDA_FIN.CLIENTE_TAMANHO", "ID_CLIENTE_TAMANHO", false)},
              CampoPesquisa{.edicao = "edtMetragem",
              .coluna = "ID_CLIENTE_METRAGEM",
              .botao = "btnMetragem",
              .colunaBusca = 2,
              .operador = 3,
              .f3Guardado = true,
              .saida = SaidaPesquisa::Propria,
              .colunaDescricao = "DESCRICAO_CLIENTE_METRAGEM",
              .mensagem = "Metragem Cliente não Cadastrada para este Tipo de Atendimento!",
              .propria = DentroDaFaixa("edtMetragem"),
              .comando = PesquisaDaBanda("VORDA_FIN.CLIENTE_METRAGEM", "ID_CLIENTE_METRAGEM", true),
              .antesDaPesquisa = PedeAtendimento},
              CampoPesquisa{.edicao = "edtNivel",
              .coluna = "ID_CLIENTE_NIVEIS",
              .botao = "btnNivel",
              .colunaBusca = 2,
              .operador = 3,
              .f3Guardado = true,
              .saida = SaidaPesquisa::Propria,
              .colunaDescricao = "DESCRICAO_NIVEIS",
              .mensagem = "Níveis Cliente não Cadastrado!",
              .propria = DentroDaFaixa("edtNivel"),
              .comando = PesquisaDaBanda("VORDA_FIN.CLIENTE_NIVEIS", "ID_CLIENTE_NIVEIS", false),
              .antesDaPesquisa = PedeAtendimento},
              CampoPesquisa{.edicao = "edtFuncionarios",
              .coluna = "ID_CLIENTE_FUNCIONARIOS",
              .botao = "btnFuncionarios",
              .colunaBusca = 2,
              .operador = 3,
              .f3Guardado = true,
              .saida = SaidaPesquisa::Propria,
              .colunaDescricao = "DESCRICAO_CLIENTE_FUNCIONARIO",
              .mensagem = "Funcionário Cliente não Cadastrado!",
              .propria = DentroDaFaixa("edtFuncionarios"),
              .comando = PesquisaDaBanda("VORDA_FIN.CLIENTE_FUNCIONARIOS", "ID_CLIENTE_FUNCIONARIOS", true),
              .antesDaPesquisa = PedeAtendimento},
              CampoPesquisa{.edicao = "edtPublico",
              .coluna = "ID_PUBLICO_VENDAS",
              .botao = "btnPublico",
              .colunaBusca = 2,
              .operador = 3,
              .f3Guardado = true,
              .saida = SaidaPesquisa::Propria,
              .colunaDescricao = "DESCRICAO_PUBLICO_VENDAS",
              .mensagem = "Publico Vendas não Cadastrado!",
              .propria = DentroDaFaixa("edtPublico"),
              .comando = PesquisaDaBanda("VORDA_VEN.PUBLICO_VENDAS", "ID_PUBLICO_VENDAS", false)}})
            todos.push_back(banda);
        return todos;
    }();
    return membros;
}

}  // namespace

// Returns a copy, so a caller may change its list without touching the one that SaiDasFaixas
// walks.
std::vector<CampoPesquisa> CamposPesquisaPreCadastro()
{
    return Membros();
}

// The sheet needs no handlers or steps of its own: its behaviour is carried by the functions
// stored in the search fields.
PaginaDoEditor PaginaPreCadastro()
{
    return {.nome = "Integração Pré Cadastro Cliente", .pesquisas = CamposPesquisaPreCadastro()};
}

}  // namespace vorda::parametros_venda
