#pragma once
#include <string>

#include "roteirizacao/remessa/RegistrosRemessa.h"

// The generic route-planning text files and the Visilog workbooks, written from remittance records.
namespace vorda::roteirizacao {

class ContextoDaRemessa;

// The kinds of file: generic orders (TPedidoRoteirizador) and customers (TClienteRoteirizador)
// as text, Visilog orders (TPedidoRastreador, sheet "Pedidos_xls") and customers
// (TClienteRastreador, sheet "Clientes_xls") as XLS workbooks. Any other number is kind 3.
enum TipoArquivoRoteirizador { kPedidosTexto = 0, kClientesTexto = 1, kPedidosVisilog = 2, kClientesVisilog = 3 };

// Writes `registros` as a file of `tipo` into `pastaExportacao` (the company's export folder),
// named PED or CLI, the server's date and time (14122026_184005) and .txt or .xls; `nomeArquivo`
// receives the bare name of the file written, and stays empty when nothing was written: an
// existing workbook the user would not replace, or a workbook that could not be saved.
// An empty folder is refused with its message and the caller's step abandoned (silent abort); a
// text file that cannot be written leaves nothing behind and its error reaches the caller.
void gravarArquivoRoteirizador(ContextoDaRemessa& contexto, const ListaRemessa& registros, int tipo,
                               std::string& nomeArquivo, const std::string& pastaExportacao);

}  // namespace vorda::roteirizacao
