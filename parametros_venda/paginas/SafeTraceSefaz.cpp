// The Safe Trace, Quorix and SEFAZ sheets of the "Integração" page: the origin-guarantee
// service's access with its customers, and the processes that consult CNPJs at SEFAZ with the
// entities never consulted. The customers and the exempted entities are flags of the host's
// rows, written at once (MarcasGlobais).
#include <string>

#include "frame_parametros/RotinasHostXE.h"
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "parametros_venda/paginas/BuscasDescricao.h"
#include "parametros_venda/paginas/MarcasGlobais.h"
#include "parametros_venda/paginas/Paginas.h"
#include "platform/base/Abort.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtControls.h"
#include "platform/ui/Publisher.h"

namespace vorda::parametros_venda {

namespace {

using T = TF_ParametrosVendaDetalhe;

// The search offers only customers whose flag is 0; one with a null flag fails the comparison and
// isn't listed. MarcaPelaPesquisa and DesmarcaAtual take this whole description, so adding and
// removing customers differ in the call and not in the data.
const MarcaGlobal kClientesSafeTrace{
    .lista = "Q_ClientesSafeTrace",
    .tabela = "VORDA_FIN.CLIENTE",
    .marca = "ATIVO_SAFE_TRACE",
    .chave = "CODIGO_CLIENTE",
    .chaveDaLista = "CODIGO_CLIENTE",
    .pesquisa =
        "SELECT cl.codigo_cliente \"Código\", cl.cgc \"CNPJ\", cl.razao_social \"Razão Social\"  FROM "
        "vorda_fin.cliente cl  WHERE cl.ativo_safe_trace = 0  ORDER BY cl.razao_social ASC",
    .colunaBusca = 3,
    .operador = 2,
    .pergunta = "Deseja excluir o Cliente selecionado?",
    .icone = ui::mtConfirmation,
};

// Works like the customers' mark, on another table: the rows offered are active entities whose
// flag is still 0. No question or icon is given here, so those two keep the defaults of
// MarcaGlobal.
const MarcaGlobal kEntidadesSemConsulta{
    .lista = "Q_EntidadeConsultaSefaz",
    .tabela = "VORDA_VEN.ENTIDADE",
    .marca = "IGNORAR_CONSULTA_SEFAZ",
    .chave = "CODIGO_ENTIDADE",
    .chaveDaLista = "CODIGO_ENTIDADE",
    .pesquisa =
        "select e.codigo_entidade ,                      e.cpf_cnpj ,                              e.nome ,   "
        "                               e.cidade                             from vorda_ven.entidade e       "
        "          where e.ignorar_consulta_sefaz = 0          and e.ativa = 1                        order by "
        "nome                            ",
    .colunaBusca = 2,
    .operador = 1,
};

constexpr const char* kAcessoSafeTrace[] = {"edtHostSafeTrace",  "edtUrlSafeTrace",          "edtUsuarioSafeTrace",
                                            "edtSenhaSafeTrace", "edtDestinatarioSafeTrace", "edtAutoTextoSafeTrace"};
constexpr const char* kBotoesSafeTrace[] = {"btnAutoTextoSafeTrace", "btnIncluirClienteSafeTrace",
                                            "btnExcluirClienteSafeTrace"};

// The auto text is one of the Safe Trace notification's; 0 or none leaves no description.
bool AutoTextoSafeTrace(EditorDePesquisa& e, const CampoPesquisa& m)
{
    db::DataSet& linha = *e.MainTable;
    // The description is about to be written, so the row must be in edit; a row already in edit or
    // being inserted is left in that state.
    if (linha.State() != db::DataSetState::Edit && linha.State() != db::DataSetState::Insert) linha.Edit();
    const db::Field& codigo = linha.FieldByName(m.coluna);
    if (codigo.IsNull() || codigo.AsFloat() == 0) {
        linha.FieldByName(m.colunaDescricao).SetAsString("");
        return true;
    }
    // The table, key and extra condition come from the field's own busca, so the check follows
    // whatever CamposPesquisaSafeTrace puts there. An auto text outside that condition is treated
    // like one that doesn't exist.
    const db::Variant nome =
        frame_parametros::Busca(m.busca.tabela, m.busca.descricao, m.busca.chave, m.busca.condicao, codigo.Value());
    // On a refusal only the caption on the screen is blanked; the code and the description column
    // aren't touched here. The focus then goes back to the edit if it can take it, and false
    // reports the refusal.
    if (nome.IsNull()) {
        e.Find<ui::DBText>("txtAutoTextoSafeTrace").SetCaption("");
        ui::MessageDlg(m.mensagem, ui::mtWarning, ui::mbOK);
        auto& edicao = e.Find<ui::Control>(m.edicao);
        if (edicao.CanFocus()) edicao.SetFocus();
        return false;
    }
    linha.FieldByName(m.colunaDescricao).SetValue(nome);
    return true;
}

}  // namespace

// Without the integration the access is kept but read-only and the customers are not listed.
void HabilitaIntegracaoSafeTrace(TF_ParametrosVendaDetalhe& e, bool Habilita)
{
    for (const char* edicao : kAcessoSafeTrace) {
        auto& campo = e.Controle<ui::DBEdit>(edicao);
        campo.SetReadOnly(!Habilita);
        campo.SetColor(Habilita ? ui::colors::Window : ui::colors::BtnFace);
    }
    for (const char* botao : kBotoesSafeTrace) e.Controle<ui::SpeedButton>(botao).SetEnabled(Habilita);
    // Closed in both cases: with the integration off the list stays empty, with it on the
    // reopening reads the customers afresh.
    auto& clientes = e.Controle<ui::QueryComponent>("Q_ClientesSafeTrace");
    clientes.Close();
    if (Habilita) clientes.Open();
}

std::vector<CampoPesquisa> CamposPesquisaSafeTrace()
{
    // The search lists the auto texts of notification process 7, while a typed code is checked
    // against buscas::kAutoTextoDeVendas; the two have to admit the same texts, or a chosen one
    // could be refused.
    const CampoPesquisa autoTexto{
        .edicao = "edtAutoTextoSafeTrace",
        .coluna = "ID_AUTO_TEXTO_SAFE_TRACE",
        .botao = "btnAutoTextoSafeTrace",
        .pesquisa =
            "SELECT ATXT.ID_AUTO_TEXTO \"Código\",        ATXT.NOME  \"Descrição\",                           "
            "ATXT.ASSUNTO \"Assunto\"                       FROM VORDA.AUTO_TEXTO ATXT                       WHERE "
            "ATXT.ID_PROCESSO_NOTIFICACAO = 7            ORDER BY ATXT.ID_AUTO_TEXTO ASC                  ",
        .colunaBusca = 2,
        .operador = 2,
        .saida = SaidaPesquisa::Propria,
        .busca = buscas::kAutoTextoDeVendas,
        .colunaDescricao = "DESC_AUTO_TEXTO_SAFE_TRACE",
        .mensagem = "ATENÇÃO! Auto Texto não localizado. Por favor verifique.",
        .propria = AutoTextoSafeTrace,
        .antesDaPesquisa =
            [](EditorDePesquisa& e) {
                // HabilitaIntegracaoSafeTrace disables this button when the integration is off, so
                // its state serves as the switch here; the abort ends the search before the list
                // opens.
                if (!e.Find<ui::Control>("btnAutoTextoSafeTrace").Enabled()) app::Abort();
            },
    };
    return {autoTexto};
}

void PublicaSafeTraceSefaz(ui::Publisher& p)
{
    // Not while the form is being created and its boxes first take the row's values.
    p.DataHandler<T, ui::Component*>("ckbRealizaIntegracaoSafeTraceClick", [](T& e, ui::Component*) {
        // The box is read, not the column, and its new state drives the edits, the buttons and the
        // customer list in one call.
        if (F_ParametrosVendaDetalhe && e.MainTable)
            HabilitaIntegracaoSafeTrace(e, e.Controle<ui::DBCheckBox>("ckbRealizaIntegracaoSafeTrace").Checked());
    });
    p.DataHandler<T, ui::Component*>("btnIncluirClienteSafeTraceClick", [](T& e, ui::Component*) {
        if (e.Controle<ui::SpeedButton>("btnIncluirClienteSafeTrace").Enabled())
            MarcaPelaPesquisa(e, kClientesSafeTrace);
    });
    p.DataHandler<T, ui::Component*>("btnExcluirClienteSafeTraceClick",
                                     [](T& e, ui::Component*) { DesmarcaAtual(e, kClientesSafeTrace); });
    p.DataHandler<T, ui::Component*>("btnAddEntidadeClick",
                                     [](T& e, ui::Component*) { MarcaPelaPesquisa(e, kEntidadesSemConsulta); });
    p.DataHandler<T, ui::Component*>("SpeedButton9Click",
                                     [](T& e, ui::Component*) { DesmarcaAtual(e, kEntidadesSemConsulta); });
}

void AtualizaClienteSafeTrace(TF_ParametrosVendaDetalhe& e, bool Ativo, double CodigoCliente)
{
    // Sets or clears the flag of one customer given by code, without a search here, through the
    // same kClientesSafeTrace as the page's buttons.
    GravaMarca(e, kClientesSafeTrace, db::Variant::Double(CodigoCliente), Ativo);
}

void ReabreEntidadesSemConsulta(TF_ParametrosVendaDetalhe& e)
{
    auto& entidades = e.Controle<ui::QueryComponent>("Q_EntidadeConsultaSefaz");
    // The close comes first so that the opening runs the query again and picks up flags changed
    // since.
    entidades.Close();
    entidades.Open();
}

PaginaDoEditor PaginaSafeTraceSefaz()
{
    return {.nome = "Safe Trace - Garantia Procedência, Quorix, Consulta Entidades SEFAZ",
            .pesquisas = CamposPesquisaSafeTrace(),
            .publica = PublicaSafeTraceSefaz,
            .passos = {{33, 1,
                        [](TF_ParametrosVendaDetalhe& e) {
                            // Sets the first state of the sheet from the stored value: the click
                            // handler does nothing until F_ParametrosVendaDetalhe is set, so it
                            // can't be relied on for this.
                            HabilitaIntegracaoSafeTrace(e, e.Chave("INTEGRA_SAFE_TRACE") == 1);
                        }},
                       {48, 1, ReabreEntidadesSemConsulta}}};
}

}  // namespace vorda::parametros_venda
