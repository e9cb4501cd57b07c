/*
 * Reuses the PathFind customer layout with its own coordinate conversion, then reports success
 * once the generation has returned.
 */
#include "roteirizacao/U_ExportacaoRoadnetClientes.h"

#include "frame_roteirizacao/RotinasHost.h"
#include "roteirizacao/U_ExportacaoPathFindClientes.h"
#include "roteirizacao/remessa/Escritores.h"

namespace vorda::roteirizacao {

void ExportarClientesRoadnet(ContextoDaRemessa& contexto, const std::string& pasta, int codigoEmpresa,
                             db::Query& consulta, std::string& arquivo)
{
    // Kept apart from the PathFind export's static layout, so the conversion affects this file
    // alone: "-23.5505" becomes "-23,5505", the same length.
    static const text::RecordLayout layout = LayoutClientes(
        [](std::string_view coordenada) { return frame_roteirizacao::SubstituiTexto(coordenada, ".", ","); });
    ExecutaGeracao("clientes", [&] {
        arquivo = EscreveArquivoDeRegistros(contexto, pasta, codigoEmpresa, consulta, {"REMESSA_CLIENTE", layout});
    });
    contexto.Arquivos().Sucesso("Arquivo gerado com sucesso!");
}

}  // namespace vorda::roteirizacao
