/*
 * Writes the product file by handing a two-column layout and the caller's query to the shared
 * record writer. The writing runs as a callback inside ExecutaGeracao, which also hides the
 * progress panel at its end, and a success dialog follows.
 */
#include "roteirizacao/U_ExportacaoRoadnetProdutos.h"

#include "platform/ui/Dialogs.h"
#include "roteirizacao/remessa/Campos.h"
#include "roteirizacao/remessa/Escritores.h"

namespace vorda::roteirizacao {

const text::RecordLayout& LayoutProdutosRoadnet()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const text::RecordLayout layout{Coluna("CODIGO_PRODUTO"), Coluna("DESCRICAO")};
    return layout;
}

void ExportarProdutosRoadnet(ContextoDaRemessa& contexto, const std::string& pasta, int codigoEmpresa,
                             bool cargaInicial, db::Query& consulta)
{
    ExecutaGeracao("produtos", [&] {
        EscreveArquivoDeRegistros(contexto, pasta, codigoEmpresa, consulta,
                                  {.tipo = "REMESSA_PRODUTO",
                                   .layout = LayoutProdutosRoadnet(),
                                   .ligaEmpresa = !cargaInicial,
                                   .delimitado = true,
                                   .separadorNoFim = true});
        contexto.OcultaPainel();
    });
    // An exception that leaves ExecutaGeracao skips this message.
    ui::MessageDlg("Arquivo gerado com sucesso!", ui::mtInformation, ui::mbOK);
}

}  // namespace vorda::roteirizacao
