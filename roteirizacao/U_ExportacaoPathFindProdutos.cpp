/*
 * Writes product rows as fixed-width records for two callers, a remittance and an initial load.
 * `cargaInicial` decides both whether the company is bound to the query and whether a message is
 * shown at the end.
 */
#include "roteirizacao/U_ExportacaoPathFindProdutos.h"

#include "platform/ui/Dialogs.h"
#include "roteirizacao/remessa/Campos.h"
#include "roteirizacao/remessa/Escritores.h"

namespace vorda::roteirizacao {

const text::RecordLayout& LayoutProdutos()
{
    // The two zero fillers cover 123 to 152, which keeps SITUACAO in the last position.
    static const text::RecordLayout layout{
        CampoA("CODIGO_PRODUTO", 15),
        CampoA("SEQUENCIAL_LINHA", 10),
        CampoA("DESCRICAO", 60),
        BrancosA(2),
        CampoN("QUANTIDADE_CAIXA", 5),
        CampoN("PESO_BRUTO", 15),
        CampoN("PESO_LIQUIDO", 15),
        ZerosN(15),
        ZerosN(15),
        CampoA("SITUACAO", 1),
    };
    return layout;
}

void ExportarProdutosPathFind(ContextoDaRemessa& contexto, const std::string& pasta, int codigoEmpresa,
                              bool cargaInicial, db::Query& consulta)
{
    ExecutaGeracao("produtos", [&] {
        // The initial-load query has no company parameter, hence the negation.
        EscreveArquivoDeRegistros(
            contexto, pasta, codigoEmpresa, consulta,
            {.tipo = "REMESSA_PRODUTO", .layout = LayoutProdutos(), .ligaEmpresa = !cargaInicial});
        contexto.OcultaPainel();
    });
    if (cargaInicial) ui::MessageDlg("Arquivo gerado com sucesso!", ui::mtInformation, ui::mbOK);
}

}  // namespace vorda::roteirizacao
