// The DANFE sheets of the "Faturamento" page: the company's additional-data text with its
// substitution variables and its history, the products whose quantity is the invoice's volume
// (a flag of the product, written at once) and the invoice remarks; and what each sheet of the
// page does when it becomes the active one.
#include <string>

#include "frame_parametros/C_PesquisaGlobalXE.h"
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "parametros_venda/U_ParametrosVendaDetalheHistoricoDadosAdicionais.h"
#include "parametros_venda/paginas/MarcasGlobais.h"
#include "parametros_venda/paginas/Paginas.h"
#include "platform/db/Query.h"
#include "platform/text/Utf8.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Publisher.h"

namespace vorda::parametros_venda {

namespace {

using T = TF_ParametrosVendaDetalhe;

constexpr const char* kTrechoConsumidor = "<trecho_observacoes_consumidor_final>";
constexpr const char* kParDoConsumidor = "<inicio_trecho_consumidor_final> <final_trecho_consumidor_final>";
constexpr const char* kFimDoConsumidor = "<final_trecho_consumidor_final>";

const MarcaGlobal kProdutosDoVolume{
    .lista = "Q_VolumeProduto",
    .tabela = "VORDA_VEN.PRODUTO",
    .marca = "ASSUME_VOLUME_NOTA",
    .chave = "SEQUENCIAL_PRODUTO",
    .chaveDaLista = "SEQUENCIAL_PRODUTO",
    .pesquisa =
        "SELECT SEQUENCIAL_PRODUTO \"Produto\", CODIGO_PRODUTO \"Código\", DESCRICAO \"Descrição\" FROM "
        "VORDA_VEN.PRODUTO WHERE ASSUME_VOLUME_NOTA = 0",
    .colunaBusca = 1,
    .operador = 2,
    .pergunta = "Deseja excluir o registro?",
    .icone = ui::mtConfirmation,
};

// The chosen variable goes where the caret is; the consumer passage comes as its pair of
// markers, the caret before the text's first closing marker, where the passage is typed.
void AdicionaVariavel(T& e)
{
    ui::DBMemo& memo = *e.mmDados;
    if (memo.CanFocus()) memo.SetFocus();
    const db::Variant variavel = frame_parametros::F_PesquisaGlobalXE->Open(
        "SELECT T.CAMPO \"Campo\", T.SIGNIFICADO \"Significado\" FROM "
        "TABLE(VORDA_NFE.PKG_NOTA_FISCAL.PPL_VARIAVEIS_DADOS_INFCPL) T",
        1, 2, 1, frame_parametros::pgWordSearch);
    if (variavel.IsNull()) return;
    db::DataSet& linha = *e.MainTable;
    if (linha.State() != db::DataSetState::Edit && linha.State() != db::DataSetState::Insert) linha.Edit();
    if (variavel.AsString() != kTrechoConsumidor) {
        memo.SetSelText(variavel.AsString());
        memo.UpdateRecord();
        return;
    }
    memo.SetSelText(kParDoConsumidor);
    const std::string texto = memo.Text();
    memo.SetSelStart(static_cast<int>(text::Length(std::string_view(texto).substr(0, texto.find(kFimDoConsumidor)))));
    memo.UpdateRecord();
}

void Historico(T& e)
{
    auto& historico = *e.F_ParametrosVendaDetalheHistoricoDadosAdicionais;
    historico.Q_historico->Close();
    historico.Q_historico->ParamByName("EMPRESA").SetAsString(
        std::to_string(static_cast<long long>(e.Chave("CODIGO_EMPRESA"))));
    historico.Q_historico->Open();
    historico.ShowModal();
}

bool Visivel(T& e, const char* folha)
{
    return e.Controle<ui::PageControl>("PageControl4").ActivePage() == &e.Controle<ui::TabSheet>(folha) &&
           e.PageControl1->ActivePage() == &e.Controle<ui::TabSheet>("TabSheet5");
}

void AtualizaProdutosVolume(T& e)
{
    if (!Visivel(e, "tsVolumeProduto")) return;
    auto& volume = e.Controle<ui::QueryComponent>("Q_VolumeProduto");
    volume.Close();
    volume.ParamByName("sequencial_produto").SetAsInteger(0);
    volume.ParamByName("assume_volume_nota").SetAsInteger(1);
    volume.Open();
}

// What each sheet of "Faturamento" does when it becomes the active one.
void PaginaDoFaturamento(T& e)
{
    ui::TabSheet* pagina = e.Controle<ui::PageControl>("PageControl4").ActivePage();
    if (!pagina) return;
    const std::string& nome = pagina->Name();
    if (nome == "tsVolumeProduto") {
        AtualizaProdutosVolume(e);
    } else if (nome == "tbsFundeinfra") {
        if (e.MainTable && e.MainTable->State() == db::DataSetState::Insert)
            e.Controle<ui::DBRadioGroup>("cxDBRadioGroup6").ChooseItem(1);
    } else if (nome == "tbFrete") {
        e.Controle<ui::PageControl>("PageControl9").SetActivePage(&e.Controle<ui::TabSheet>("tbFreteGeral"));
    }
    AtualizaGruposSaidaEstoque(e);
}

}  // namespace

void PublicaDanfe(ui::Publisher& p)
{
    p.DataHandler<T, ui::Component*>("bAdicionaVariavelDadosClick", [](T& e, ui::Component*) { AdicionaVariavel(e); });
    p.DataHandler<T, ui::Component*, ui::Word&, ui::ShiftState>(
        "mmDadosKeyDown", [](T& e, ui::Component*, ui::Word& Key, ui::ShiftState) {
            if (Key == ui::VK_F3) e.Controle<ui::SpeedButton>("bAdicionaVariavelDados").Click();
        });
    p.DataHandler<T, ui::Component*>("b_modificaDanfeClick", [](T& e, ui::Component*) { Historico(e); });
    p.DataHandler<T, ui::Component*>("btnAdicionaVolumeClick", [](T& e, ui::Component*) {
        MarcaPelaPesquisa(e, kProdutosDoVolume);
        AtualizaProdutosVolume(e);
    });
    p.DataHandler<T, ui::Component*>("btnExcluirVolumeClick", [](T& e, ui::Component*) {
        DesmarcaAtual(e, kProdutosDoVolume);
        AtualizaProdutosVolume(e);
    });
    p.DataHandler<T, db::DataSet&>("Q_VolumeProdutoAfterPost", [](T&, db::DataSet& d) {
        d.ApplyUpdates();
        d.CommitUpdates();
    });
    p.DataHandler<T, ui::Component*>("PageControl4Change", [](T& e, ui::Component*) { PaginaDoFaturamento(e); });
}

PaginaDoEditor PaginaDanfe()
{
    return {.nome = "Dados Adicionais Danfe, Volume por Produto, Observações Nota", .publica = PublicaDanfe};
}

}  // namespace vorda::parametros_venda
