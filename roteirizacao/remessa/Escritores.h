#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/db/Query.h"
#include "platform/text/RecordLayout.h"
#include "roteirizacao/remessa/ArquivosDaRemessa.h"

// What the writers of the remittance files share: the file-name date, the records of a query's
// rows, the loop of one file of one record per row, the items of the orders read with them, and
// the way a failure is reported.
namespace vorda::roteirizacao {

// The server's date as the remittance file names carry it: 14-12-2026.
std::string DataDoArquivo();

// The dataset's fields for the named fields of a layout, in layout order (nullptr for fillers);
// a missing column fails here, before any record is written.
std::vector<const db::Field*> CamposDoLayout(const text::RecordLayout& layout, const db::DataSet& dados);

// What a fixed-width record holds in the named field of its layout.
std::string_view CampoDoRegistro(std::string_view registro, const text::RecordLayout& layout, std::string_view nome);

// Appends a fixed-width record of the current row.
void AcrescentaRegistro(std::string& linha, const text::RecordLayout& layout,
                        const std::vector<const db::Field*>& campos);

// Runs a writer's work. A failure (a database error, a folder or file that cannot be made or
// written, a missing column) is shown as "Não foi possível gerar o arquivo de remessa para
// `oQue`! " CR "Ocorreu o seguinte erro: " and the error's message, and then ends the caller's
// step with the silent abort: the writer's files are never left half-written, and the caller
// marks nothing as sent.
void ExecutaGeracao(std::string_view oQue, const std::function<void()>& trabalho);

// One file of one record per row of a query, named KIND-DATE.txt (KIND-DATE_1.txt ... while the
// name is taken). The query is closed, given `empresa` as :CODIGO_EMPRESA with `ligaEmpresa`, and opened;
// the export folder is created with its parents; the records are written with the progress shown
// and the file takes its name when whole. Returns the file's full name.
struct ArquivoDeRegistros {
    std::string_view tipo;  // "REMESSA_CLIENTE"
    const text::RecordLayout& layout;
    bool ligaEmpresa = true;
    // Fields separated by ';' (each followed by one when `separadorNoFim`) instead of fixed widths.
    bool delimitado = false;
    bool separadorNoFim = false;
};
std::string EscreveArquivoDeRegistros(ContextoDaRemessa& contexto, const std::string& pasta, int empresa,
                                      db::Query& consulta, const ArquivoDeRegistros& arquivo);

// Opens a query for a writer: closed, given :CODIGO_EMPRESA when asked, opened to be read forward
// (FechaAoSair gives it back as it was).
void AbreConsulta(ContextoDaRemessa& contexto, db::Query& consulta, int empresa, bool ligaEmpresa);
// The rows of a writer's query as the server counts them with its parameters, for the progress
// bar (which moves with the count's work): the query read forward holds its current row alone.
int RegistrosDaConsulta(ContextoDaRemessa& contexto, db::Query& consulta);

// The record file of a kind in the export folder (created with its parents when missing).
text::RecordFile CriaArquivo(ContextoDaRemessa& contexto, const std::string& pasta, std::string_view tipo);

// The progress display before the first record: caption "...", the bar's maximum, then
// "Gerando arquivo NAME...".
void IniciaProgresso(ContextoDaRemessa& contexto, int registros, const std::filesystem::path& arquivo);

// Closes the queries when the writer ends, however it ends, each read as it was read before.
class FechaAoSair {
public:
    explicit FechaAoSair(std::initializer_list<db::Query*> consultas);
    ~FechaAoSair();
    FechaAoSair(const FechaAoSair&) = delete;
    FechaAoSair& operator=(const FechaAoSair&) = delete;

private:
    std::vector<std::pair<db::Query*, bool>> consultas_;  // with its UniDirectional
};

// The items of a send's orders, read forward by one join (given :CODIGO_EMPRESA) in the order
// of the orders themselves: a writer walks each order's items when it reaches the order, without
// a query of its own per order and without holding the items.
class ItensDosPedidos {
public:
    ItensDosPedidos(ContextoDaRemessa& contexto, db::Query& itens, int empresa);
    db::Query& Consulta() { return itens_; }
    // Stands the query on each item of the order in turn, calling `visita` for each: the orders
    // asked for one after the other in the order query's order.
    void Percorre(std::int64_t pedido, const std::function<void()>& visita);
    // After the last order: fails when an order's items were not read in its turn (the two
    // queries disagreed on the order), rather than leave a file without them.
    void Termina() const;

private:
    db::Query& itens_;
    const db::Field* pedido_;
};

}  // namespace vorda::roteirizacao
