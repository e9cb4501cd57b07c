/*
 * Writes a list of remittance records to disk as a fixed-width text file or as an XLS workbook,
 * and hands back the bare name of what it wrote. gravarArquivoRoteirizador checks the folder,
 * builds the name from the kind and the server's time, and picks the branch. The text branch runs
 * a record layout over each record; the workbook branch runs a table of columns that point at the
 * record's members. Both work through the send's file set (contexto.Arquivos()): it gives the file
 * or its path, is told each order number as it is written, and is told of the file itself once it
 * is complete.
 */
#include "roteirizacao/GravarArquivoRoteirizador.h"

#include <filesystem>

#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/RotinasHost.h"
#include "platform/base/Abort.h"
#include "platform/sheet/Workbook.h"
#include "platform/text/DateTime.h"
#include "platform/text/FormatSettings.h"
#include "platform/text/RecordLayout.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Dialogs.h"
#include "roteirizacao/remessa/ArquivosDaRemessa.h"
#include "roteirizacao/remessa/Escritores.h"

namespace vorda::roteirizacao {
namespace {

// ---- Text files: the records arrive padded; the layout holds them to their widths.

// `campoDoPedido` names the field that holds an order's number in an order file (nullptr in
// another file): each number written is noted for the send.
template <class T>
void EscreveTexto(ContextoDaRemessa& contexto, const ListaRemessa& registros, const LayoutGenerico<T>& generico,
                  text::RecordFile& arquivo, const char* campoDoPedido)
{
    for (std::size_t i = 0; i < registros.Count(); ++i) {
        contexto.Posicao(static_cast<int>(i));
        // The list has to hold the record type that goes with the kind of file: std::get throws on
        // a record of another type.
        const T& registro = std::get<T>(registros.Registro(i));
        // Column c of the layout takes the member at the same index of `membros`, so the two must
        // keep the same order; a member moved in one of them puts its text under another column's
        // width.
        generico.layout.AppendFixed(arquivo.Line(),
                                    [&](std::size_t c) -> std::string_view { return registro.*generico.membros[c]; });
        // The number is read back from the finished line and not from the record, so what is noted
        // is what the file really carries after the widths were applied. It has to come before
        // EndLine, which closes the line being read.
        if (campoDoPedido)
            contexto.Arquivos().PedidoEscrito(CampoDoRegistro(arquivo.Line(), generico.layout, campoDoPedido));
        arquivo.EndLine();
        frame_roteirizacao::Application().ProcessMessages();
    }
}

// ---- Workbooks: a caption row with the column widths, then one row per record.

enum class Celula { Texto, Numero, Data };

// One column of a workbook: its caption, its width and the member it shows. `celula` tells which
// pointer is set: Texto reads `texto`, while Numero and Data read `numero`. EscrevePlanilha
// follows the pointer without a check, so build the entries with the three helpers below, which
// keep the pairing.
template <class T>
struct ColunaPlanilha {
    const char* titulo;
    double largura;
    std::string T::*texto = nullptr;
    double T::*numero = nullptr;
    Celula celula = Celula::Texto;
};

template <class T>
constexpr ColunaPlanilha<T> Texto(const char* titulo, double largura, std::string T::*membro)
{
    return {titulo, largura, membro, nullptr, Celula::Texto};
}
template <class T>
constexpr ColunaPlanilha<T> Numero(const char* titulo, double largura, double T::*membro)
{
    return {titulo, largura, nullptr, membro, Celula::Numero};
}
// A date is held in a double like a number, so only `celula` tells them apart: it gives the cell
// its date format and lets a 0 stay blank.
template <class T>
constexpr ColunaPlanilha<T> Data(const char* titulo, double largura, double T::*membro)
{
    return {titulo, largura, nullptr, membro, Celula::Data};
}

using P = TPedidoRastreador;
// An entry's place in the table is its column on the sheet, so a new entry in the middle shifts
// all the columns after it. Longitude comes before Latitude here, the reverse of the customer
// table.
const ColunaPlanilha<P> kColunasPedido[] = {
    Texto("Documento", 12, &P::Documento),
    Texto("CNPJ Cliente", 15, &P::CNPJCliente),
    Texto("Nome", 7, &P::Nome),
    Texto("Dt. Registro", 15, &P::DTRegistro),
    Data("Dt Prevista de Operacao", 26, &P::DTPrevistaOperacao),
    Numero("Peso", 7, &P::Peso),
    Numero("Volume", 9, &P::Volume),
    Numero("Valor", 8, &P::Valor),
    Numero("Tempo Servico", 16, &P::TempoServico),
    Numero("Inicio Janela", 16, &P::InicioJanela),
    Numero("Fim Janela", 13, &P::FimJanela),
    Texto("Endereco", 11, &P::Endereco),
    Texto("Numero", 9, &P::Numero),
    Texto("Bairro", 9, &P::Bairro),
    Texto("Cidade", 9, &P::Cidade),
    Texto("Estado (UF)", 14, &P::EstadoUF),
    Texto("CEP", 6, &P::CEP),
    Texto("Complemento", 14, &P::Complemento),
    Texto("Referencia", 13, &P::Referencia),
    Numero("Longitude", 12, &P::Longitude),
    Numero("Latitude", 11, &P::Latitude),
    Texto("Obs.", 7, &P::Obs),
    Texto("Tipo Trans (D,I)", 19, &P::TipoTrans),
    Texto("Tipo Operacao", 16, &P::TipoOperacao),
};

using C = TClienteRastreador;
// Latitude comes before Longitude in this table, for the customer and for the transport address
// alike. Some captions differ from their members' names (Interface reads Interfac), so search by
// member when changing one.
const ColunaPlanilha<C> kColunasCliente[] = {
    Texto("ID_Entrada", 13, &C::IDEntrada),
    Texto("CNPJ", 7, &C::CNPJ),
    Texto("Nome", 7, &C::Nome),
    Texto("Endereco", 11, &C::Endereco),
    Texto("Numero", 9, &C::Numero),
    Texto("Referencia", 13, &C::Referencia),
    Texto("Bairro", 9, &C::Bairro),
    Texto("Cidade", 9, &C::Cidade),
    Texto("Estado (UF)", 14, &C::EstadoUF),
    Texto("CEP", 6, &C::CEP),
    Texto("Interface", 12, &C::Interfac),
    Texto("Complemento", 14, &C::Complemento),
    Numero("Latitude", 11, &C::Latitude),
    Numero("Longitude", 12, &C::Longitude),
    Texto("Tipo Transp (D,I)", 20, &C::TipoTransp),
    Texto("Dt. Registro", 15, &C::DTRegistro),
    Numero("Inicio Janela", 16, &C::InicioJanela),
    Numero("Fim Janela", 13, &C::FimJanela),
    Numero("Tempo Servico", 16, &C::TempoServico),
    Texto("Cod. Setor", 13, &C::CodSetor),
    Texto("Descr. Setor", 15, &C::DescSetor),
    Texto("Cod. SubSetor", 16, &C::CodSubSetor),
    Texto("Descr. SubSetor", 18, &C::DescSubSetor),
    Texto("Cod Regiao", 13, &C::CodRegiao),
    Texto("Descr. Regiao", 16, &C::DescRegiao),
    Texto("Obs.", 7, &C::Obs),
    Texto("Endere. Transp", 17, &C::EndereTransp),
    Texto("Num. Transp", 14, &C::NumTransp),
    Texto("CEP Transp", 13, &C::CepTransp),
    Texto("Bairro Transp", 16, &C::BairroTransp),
    Texto("Cidade Transp", 16, &C::CidadeTransp),
    Texto("Estado (UF) Transp", 21, &C::EstadoUFTransp),
    Texto("Complemento Transp", 21, &C::ComplemTransp),
    Texto("Nome Transp", 14, &C::NomeTransp),
    Numero("Latitude Transp", 18, &C::LatitudeTransp),
    Numero("Longitude Transp", 19, &C::LongitudeTransp),
};

// `pedido` is the member whose text is an order's number in an order workbook (nullptr in
// another): each number written is noted for the send.
template <class T, std::size_t N>
void EscrevePlanilha(ContextoDaRemessa& contexto, const ListaRemessa& registros, const ColunaPlanilha<T> (&colunas)[N],
                     sheet::Worksheet& folha, std::string T::*pedido)
{
    for (std::size_t i = 0; i < registros.Count(); ++i) {
        // The captions and widths go out with the first record, so an empty list leaves the sheet
        // without even its caption row.
        if (i == 0) {
            contexto.Posicao(0);
            for (std::size_t c = 0; c < N; ++c) {
                folha.SetColumnWidth(static_cast<int>(c), colunas[c].largura);
                folha.WriteText(0, static_cast<int>(c), colunas[c].titulo);
            }
        }
        const T& registro = std::get<T>(registros.Registro(i));
        // Row 0 holds the captions, so record 0 goes to row 1 and record 9 to row 10.
        const int linha = static_cast<int>(i) + 1;
        for (std::size_t c = 0; c < N; ++c) {
            const ColunaPlanilha<T>& coluna = colunas[c];
            const int col = static_cast<int>(c);
            // A date of 0 means that there is none (PedidoRastreador gives 0 for a null
            // DATA_ENTREGA) and its cell stays empty instead of showing the calendar's first day.
            // A plain number of 0 is written as 0.
            if (coluna.celula == Celula::Texto)
                folha.WriteText(linha, col, registro.*coluna.texto);
            else if (coluna.celula == Celula::Numero)
                folha.WriteNumber(linha, col, registro.*coluna.numero);
            else if (registro.*coluna.numero != 0)
                folha.WriteNumber(linha, col, registro.*coluna.numero, "dd/mm/yyyy");
        }
        if (pedido) contexto.Arquivos().PedidoEscrito(registro.*pedido);
        frame_roteirizacao::Application().ProcessMessages();
    }
}

// The kind gives the prefix and the extension, the server's time the rest. With a long time format
// of hh:mm:ss, kPedidosTexto at 14/12/2026 18:40:05 gives PED14122026_184005.txt. Two files of one
// kind in the same second get the same name, which each branch settles in its own way.
std::string NomeDoArquivo(int tipo)
{
    const text::FormatSettings& formato = text::CurrentFormatSettings();
    std::string momento =
        text::FormatDateTime("dd/mm/yyyy " + formato.LongTimeFormat, frame_roteirizacao::DataServidor());
    // Slashes and colons cannot stand in a Windows file name. Just these and the blanks are
    // replaced; whatever else the configured time format yields stays in the name.
    momento = text::ReplaceAll(text::ReplaceAll(text::ReplaceAll(momento, "/", ""), ":", ""), " ", "_");
    const bool pedidos = tipo == kPedidosTexto || tipo == kPedidosVisilog;
    const bool texto = tipo == kPedidosTexto || tipo == kClientesTexto;
    return std::string(pedidos ? "PED" : "CLI") + momento + (texto ? ".txt" : ".xls");
}

// A text file under the name, or under NAME_1.txt ... when a remittance of the same second left
// one: an earlier file that the route-planning system has not read yet is never replaced.
std::string GravaTexto(ContextoDaRemessa& contexto, const ListaRemessa& registros, int tipo,
                       const std::filesystem::path& pasta, const std::string& nome)
{
    // The name is split so that a number can be put between stem and extension when the name is
    // taken.
    const std::filesystem::path base(nome);
    text::RecordFile arquivo = contexto.Arquivos().Arquivo(pasta, base.stem().string(), base.extension().string());
    if (tipo == kPedidosTexto)
        EscreveTexto(contexto, registros, LayoutPedidoGenerico(), arquivo, "FNumeroPedido");
    else
        EscreveTexto(contexto, registros, LayoutClienteGenerico(), arquivo, nullptr);
    // The file is reported to the send after its commit, so a commit that throws leaves no
    // unfinished file reported as written.
    arquivo.Commit();
    contexto.Arquivos().Escrito(arquivo.Path());
    // The name is taken from the file's own path, since it may carry a _1 that `nome` lacks, and
    // the caller has to record the name that exists.
    return arquivo.Path().filename().string();
}

// Gives the bare name, or an empty text when the user keeps the existing workbook or the save
// fails; the caller then has no file to mark orders against. Unlike a text file, a workbook may
// replace one of the same name, once the user agrees.
std::string GravaPlanilha(ContextoDaRemessa& contexto, const ListaRemessa& registros, int tipo,
                          const std::filesystem::path& pasta, const std::string& nome)
{
    const std::filesystem::path caminho = pasta / nome;
    // With an error code, exists() answers false on a failure instead of throwing, so a folder
    // that cannot be read brings no question and the trouble shows at the save.
    std::error_code erro;
    if (std::filesystem::exists(caminho, erro) &&
        ui::MessageDlg("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?", ui::mtWarning,
                       ui::mbYesNo) != ui::mrYes)
        return {};
    // The path is reserved after the user's answer, so a refusal leaves nothing reserved. The
    // workbook is saved to the path that Reserva returns, while Escrito below is told the final
    // one.
    sheet::Workbook livro(contexto.Arquivos().Reserva(caminho), sheet::Format::Xls);
    if (tipo == kPedidosVisilog)
        EscrevePlanilha(contexto, registros, kColunasPedido, livro.AddSheet("Pedidos_xls"), &P::Documento);
    else
        EscrevePlanilha<C>(contexto, registros, kColunasCliente, livro.AddSheet("Clientes_xls"), nullptr);
    try {
        // Escrito follows Save inside the same block, so a workbook that failed to save is not
        // reported as written. Just SheetError becomes a warning; any other exception goes on to
        // the caller.
        livro.Save();
        contexto.Arquivos().Escrito(caminho);
    } catch (const sheet::SheetError&) {
        // Nothing was written under the name, so no order may be recorded against it.
        ui::MessageDlg("Erro ao Salvar o arquivo no caminho " + caminho.string(), ui::mtWarning, ui::mbOK);
        return {};
    }
    return nome;
}

}  // namespace

void gravarArquivoRoteirizador(ContextoDaRemessa& contexto, const ListaRemessa& registros, int tipo,
                               std::string& nomeArquivo, const std::string& pastaExportacao)
{
    // Cleared before any check, so that a refusal or an exception cannot leave the name of an
    // earlier file with the caller.
    nomeArquivo.clear();
    // -1 and 7 both become 3. The choice between text and workbook below compares with
    // kClientesTexto, so a negative number left as it is would be taken for a text file.
    if (tipo < kPedidosTexto || tipo > kClientesVisilog) tipo = kClientesVisilog;
    if (const std::string problema = ProblemaDaPastaExportacao(pastaExportacao, false); !problema.empty()) {
        ui::MessageDlg(problema, ui::mtError, ui::mbOK);
        // Abort leaves by an exception, so the panel has to be hidden before it.
        contexto.OcultaPainel();
        app::Abort();
    }
    contexto.Legenda("...");
    contexto.Maximo(static_cast<int>(registros.Count()));
    frame_roteirizacao::Application().ProcessMessages();
    const std::string nome = NomeDoArquivo(tipo);
    contexto.Legenda("Gerando Arquivo " + nome + "...");
    const std::filesystem::path pasta(pastaExportacao);
    nomeArquivo = tipo <= kClientesTexto ? GravaTexto(contexto, registros, tipo, pasta, nome)
                                         : GravaPlanilha(contexto, registros, tipo, pasta, nome);
}

}  // namespace vorda::roteirizacao
