/*
 * Writes the remittance files from database queries and gives the writers their shared steps. A
 * record file opens its query, creates the file, resolves the layout's columns once, counts the
 * rows for the bar and then appends one line per row, committing only after the last. Orders with
 * items instead walk a second query in step with the first. FechaAoSair must be built before a
 * query is opened, because it records the read mode that AbreConsulta changes.
 */
#include "roteirizacao/remessa/Escritores.h"

#include <stdexcept>

#include "frame_roteirizacao/Aplicacao.h"
#include "frame_roteirizacao/Rotinas.h"
#include "frame_roteirizacao/RotinasHost.h"
#include "platform/base/Abort.h"
#include "platform/text/DateTime.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Dialogs.h"
#include "roteirizacao/ConsultasRemessa.h"
#include "roteirizacao/remessa/Campos.h"

namespace vorda::roteirizacao {

// The slashes are replaced because the text becomes part of a file name, where a slash would
// separate folders.
std::string DataDoArquivo()
{
    return frame_roteirizacao::TrocarCaractere(text::FormatDateTime("dd/mm/yyyy", frame_roteirizacao::DataServidor()),
                                               U'/', U'-');
}

// The null kept for a filler holds its place, so index i means the same field here and in the
// layout. The pointers belong to the dataset and are not owned by the vector.
std::vector<const db::Field*> CamposDoLayout(const text::RecordLayout& layout, const db::DataSet& dados)
{
    std::vector<const db::Field*> campos;
    for (const text::Field& campo : layout.Fields())
        campos.push_back(campo.IsFiller() ? nullptr : &dados.FieldByName(campo.name));
    return campos;
}

// The field's start is the sum of the widths before it: after fields of 15 and 15, the third
// starts at 30. This holds for fixed-width records only. A name that is not in the layout gives an
// empty view.
std::string_view CampoDoRegistro(std::string_view registro, const text::RecordLayout& layout, std::string_view nome)
{
    std::size_t inicio = 0;
    for (const text::Field& campo : layout.Fields()) {
        if (campo.name == nome) return text::Substr(registro, inicio, campo.width);
        inicio += campo.width;
    }
    return {};
}

void AcrescentaRegistro(std::string& linha, const text::RecordLayout& layout,
                        const std::vector<const db::Field*>& campos)
{
    // Declared outside the lambda because the returned view points into it; each call overwrites
    // the value of the one before.
    std::string valor;
    layout.AppendFixed(linha, [&](std::size_t i) -> std::string_view {
        valor = campos[i]->AsString();
        return valor;
    });
}

void ExecutaGeracao(std::string_view oQue, const std::function<void()>& trabalho)
{
    try {
        trabalho();
    } catch (const app::EAbort&) {
        // An abort passes through unreported, so a failure already shown by a nested call does not
        // bring up a second message.
        throw;
    } catch (const std::exception& erro) {
        ui::MessageDlg("Não foi possível gerar o arquivo de remessa para " + std::string(oQue) + "! \r" +
                           "Ocorreu o seguinte erro: " + erro.what(),
                       ui::mtError, ui::mbOK);
        app::Abort();
    }
}

// The parameter and the read mode are set between Close and Open so that the opening runs with
// them. The "abre " prefix keeps this wait's measure apart from that of the count, which uses the
// same SQL text.
void AbreConsulta(ContextoDaRemessa& contexto, db::Query& consulta, int empresa, bool ligaEmpresa)
{
    consulta.Close();
    if (ligaEmpresa) consulta.ParamByName("CODIGO_EMPRESA").SetAsFloat(empresa);
    // A large send's rows are written as they are read, never held all at once.
    consulta.UniDirectional = true;
    // The statement of a large send takes a while before its first row: the panel says what
    // the wait is for, and its bar moves with the statement's work.
    contexto.Aguarda("Lendo os registros da remessa...", "abre " + consulta.SQL.Text(), [&] { consulta.Open(); });
}

// A second query does the counting, so the writer's own query keeps its place. Its parameter
// values are copied, so they must already be set, as they are after AbreConsulta.
int RegistrosDaConsulta(ContextoDaRemessa& contexto, db::Query& consulta)
{
    db::Query contagem(consulta.GetDatabase());
    contagem.SQL.SetText(consultas::Contagem(consulta.SQL.Text()));
    contagem.Params.AssignValues(consulta.Params);
    contexto.Aguarda("Contando os registros da remessa...", "conta " + consulta.SQL.Text(), [&] { contagem.Open(); });
    return contagem.Fields(0).AsInteger();
}

// A folder that already exists is no error; one that cannot be created throws before a file is
// asked for.
text::RecordFile CriaArquivo(ContextoDaRemessa& contexto, const std::string& pasta, std::string_view tipo)
{
    std::filesystem::create_directories(pasta);
    return contexto.Arquivos().Arquivo(pasta, std::string(tipo) + "-" + DataDoArquivo(), ".txt");
}

void IniciaProgresso(ContextoDaRemessa& contexto, int registros, const std::filesystem::path& arquivo)
{
    contexto.Legenda("...");
    contexto.Maximo(registros);
    contexto.Legenda("Gerando arquivo " + arquivo.string() + "...");
    // Lets the window show the new caption before the first record is written.
    frame_roteirizacao::Application().ProcessMessages();
}

FechaAoSair::FechaAoSair(std::initializer_list<db::Query*> consultas)
{
    for (db::Query* consulta : consultas) consultas_.push_back({consulta, consulta->UniDirectional});
}

// The catch sits inside the loop so that one failing query does not keep the others from being
// closed and restored. An exception leaving a destructor would end the program. The queries must
// outlive this object.
FechaAoSair::~FechaAoSair()
{
    for (const auto& [consulta, unidirecional] : consultas_) {
        try {
            consulta->Close();
        } catch (const std::exception&) {
            // A query that cannot close has nothing left to give; the writer's own outcome stands.
        }
        consulta->UniDirectional = unidirecional;
    }
}

// A query without rows still commits a file, with no records in it, and returns its name.
std::string EscreveArquivoDeRegistros(ContextoDaRemessa& contexto, const std::string& pasta, int empresa,
                                      db::Query& consulta, const ArquivoDeRegistros& arquivo)
{
    // Declared first, so it is destroyed last: the query closes after the file and the field
    // pointers are gone, also when an exception ends the work.
    FechaAoSair fecha{&consulta};
    AbreConsulta(contexto, consulta, empresa, arquivo.ligaEmpresa);
    text::RecordFile saida = CriaArquivo(contexto, pasta, arquivo.tipo);
    const std::vector<const db::Field*> campos = CamposDoLayout(arquivo.layout, consulta);
    IniciaProgresso(contexto, RegistrosDaConsulta(contexto, consulta), saida.Path());
    std::string valor;
    const auto valores = [&](std::size_t i) -> std::string_view {
        valor = campos[i]->AsString();
        return valor;
    };
    int escritos = 0;
    for (consulta.First(); !consulta.Eof(); consulta.Next()) {
        // The bar gets the number of records already finished, so the first row shows 0.
        contexto.Posicao(escritos++);
        if (arquivo.delimitado) {
            arquivo.layout.AppendDelimited(saida.Line(), kSeparador, kSubstitutoDoSeparador, valores);
            // With two fields, A and B, the line ends as A;B; instead of A;B.
            if (arquivo.separadorNoFim) saida.Append(std::string_view(&kSeparador, 1));
        } else {
            arquivo.layout.AppendFixed(saida.Line(), valores);
        }
        saida.EndLine();
    }
    // An exception in the loop skips this, so the file does not take its final name, nor is it
    // reported as written below.
    saida.Commit();
    contexto.Arquivos().Escrito(saida.Path());
    return saida.Path().string();
}

// Opens the query but leaves closing it to the caller. The field is looked up once and then read
// on each row; both it and the query must outlive this object.
ItensDosPedidos::ItensDosPedidos(ContextoDaRemessa& contexto, db::Query& itens, int empresa) : itens_(itens)
{
    AbreConsulta(contexto, itens_, empresa, true);
    pedido_ = &itens_.FieldByName("SEQUENCIAL_PEDIDO");
}

// Moves forward only. With item rows of orders 7, 7, 9, asking for 7 visits two and stops at 9,
// asking for 8 visits none, and asking for 9 visits the last. Asking for 9 first would visit none
// and stay at 7. `visita` must not move the query, since the loop does.
void ItensDosPedidos::Percorre(std::int64_t pedido, const std::function<void()>& visita)
{
    for (; !itens_.Eof() && pedido_->AsLargeInt() == pedido; itens_.Next()) visita();
}

// An order without items passes unnoticed, as it leaves no row behind; only unread rows fail.
void ItensDosPedidos::Termina() const
{
    // An order whose items were not where its turn came left them unread.
    if (!itens_.Eof()) throw std::runtime_error("os itens dos pedidos não vieram na ordem dos pedidos");
}

}  // namespace vorda::roteirizacao
