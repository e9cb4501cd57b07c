/*
 * Writes vehicle rows as fixed-width records through the shared record writer, then tells the
 * user. The message comes after the generation has returned, so an exception leaving it skips the
 * announcement.
 */
#include "roteirizacao/U_ExportacaoPathFindVeiculos.h"

#include "platform/ui/Dialogs.h"
#include "roteirizacao/remessa/Campos.h"
#include "roteirizacao/remessa/Escritores.h"

namespace vorda::roteirizacao {

const text::RecordLayout& LayoutVeiculos()
{
    // The zero fillers add 4 + 3 + 7 = 14 positions, so CAPACIDADE_M3 starts at 62.
    static const text::RecordLayout layout{
        CampoA("NUMERO_PLACA", 20),
        CampoN("CODIGO", 15),
        CampoN("SITUACAO", 3),
        CampoN("CAPACIDADE_CARGA", 9),
        ZerosN(4),
        ZerosN(3),
        ZerosN(7),
        CampoN("CAPACIDADE_M3", 10),
    };
    return layout;
}

void ExportarVeiculosPathFind(ContextoDaRemessa& contexto, const std::string& pasta, int codigoEmpresa,
                              db::Query& consulta)
{
    ExecutaGeracao("veículos", [&] {
        EscreveArquivoDeRegistros(contexto, pasta, codigoEmpresa, consulta,
                                  {.tipo = "REMESSA_VEICULO", .layout = LayoutVeiculos(), .ligaEmpresa = false});
        contexto.OcultaPainel();
    });
    ui::MessageDlg("Arquivo gerado com sucesso!", ui::mtInformation, ui::mbOK);
}

}  // namespace vorda::roteirizacao
