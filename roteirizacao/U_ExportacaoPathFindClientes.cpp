/*
 * Turns the rows of a customer query into fixed-width records and hands the finished file's name
 * back to the caller, announcing nothing itself. The layout is a function of the coordinate
 * conversion, so another export can reuse it.
 */
#include "roteirizacao/U_ExportacaoPathFindClientes.h"
#include "roteirizacao/remessa/Campos.h"
#include "roteirizacao/remessa/Escritores.h"

namespace vorda::roteirizacao {

text::RecordLayout LayoutClientes(Conversao coordenada)
{
    // Field order fixes the positions: latitude fills 194 to 203 and longitude 205 to 214, each
    // followed by one blank.
    return text::RecordLayout{
        Literal("10"),
        CampoA("CODIGO_CLIENTE", 15, SemAcentosNemSimbolos),
        CampoA("RAZAO_SOCIAL", 30, SemAcentosNemSimbolos),
        CampoA("ENDERECO", 50, SemAcentosNemSimbolos),
        CampoA("MUNICIPIO", 30, SemAcentosNemSimbolos),
        CampoA("BAIRRO", 30, SemAcentosNemSimbolos),
        CampoA("ESTADO", 20, SemAcentosNemSimbolos),
        CampoA("CEP", 10),
        CampoA("CANAL", 5),
        CampoA("SITUACAO", 1),
        CampoA("LATITUDE", 10, coordenada),
        Literal(" "),
        CampoA("LONGITUDE", 10, coordenada),
        Literal(" "),
        CampoA("HORA_INICIAL", 4),
        CampoA("HORA_FINAL", 4),
        CampoA("CNPJ", 14),
    };
}

void ExportarClientesPathFind(ContextoDaRemessa& contexto, const std::string& pasta, int codigoEmpresa,
                              db::Query& consulta, std::string& arquivo)
{
    static const text::RecordLayout layout = LayoutClientes();
    ExecutaGeracao("clientes", [&] {
        // `arquivo` changes only once the writer has returned, so an exception leaves the caller's
        // value alone.
        arquivo = EscreveArquivoDeRegistros(contexto, pasta, codigoEmpresa, consulta, {"REMESSA_CLIENTE", layout});
    });
}

}  // namespace vorda::roteirizacao
