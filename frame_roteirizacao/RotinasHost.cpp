/*
 * Asks the host's database short questions, stores chosen values under a key in VORDA.CLAUSULA_IN,
 * and writes grids to spreadsheets. The free routines either build a temporary query of their own
 * or pass the library's database to frame_comum, while RotinasPreparadas repeats several of them
 * over statements it keeps until Libera. Both ways of storing a choice share the same SQL pieces,
 * type table and value conversion, so a change to one of these reaches both. An export runs from
 * the file dialog through opening all groups and writing the rows to closing the groups again, and
 * only then saves the workbook.
 */
#include "frame_roteirizacao/RotinasHost.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <system_error>

#include "frame_comum/RotinasComuns.h"
#include "frame_roteirizacao/Aplicacao.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/sheet/Workbook.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Dialogs.h"

namespace vorda::frame_roteirizacao {

std::string NomeFormularioAtual;
bool FormularioCriado = false;

namespace {

// A query of its own on the library's database, freed when the routine ends.
class ConsultaTemporaria : public db::Query {
public:
    // Each piece becomes one line of SQL, copied into the query, so the views need to live only as
    // long as this call.
    explicit ConsultaTemporaria(std::initializer_list<std::string_view> linhas) : db::Query(SessaoPadrao(), "Data_Base")
    {
        for (const auto linha : linhas) SQL.Add(std::string(linha));
    }
};

// Leaves the query open after reading. A temporary query ends with its routine, and a kept one is
// closed by Instrucao before it is handed out again.
db::Variant PrimeiroValor(db::Query& consulta, std::string_view campo)
{
    consulta.Open();
    if (consulta.IsEmpty()) return db::Variant::Null();
    return consulta.FieldByName(campo).Value();
}

// The column that a value goes to, by its exact type; the text after the first line of the
// statement is kept as the host has always sent it.
struct ColunaDoTipo {
    db::VarType tipo;
    const char* linha;
};

// The match is on the exact type, so a type absent from this table is refused even when its value
// is a number. Each text also carries the parenthesis that closes the column list of the INSERT.
constexpr ColunaDoTipo kColunasClausulaIn[] = {
    {db::VarType::SmallInt, "NUMERO ) "},        {db::VarType::Integer, "NUMERO ) "},
    {db::VarType::Single, "NUMERO ) "},          {db::VarType::Double, "NUMERO ) "},
    {db::VarType::Currency, "NUMERO ) "},        {db::VarType::Byte, "NUMERO ) "},
    {db::VarType::DateTime, "DATA )"},           {db::VarType::AnsiString, "CARACTER ) "},
    {db::VarType::UnicodeString, "CARACTER ) "},
};

// Both insert routines call this while building the statement, so an unlisted type raises before
// anything is run.
const char* LinhaDaColuna(db::VarType tipo)
{
    auto coluna = std::find_if(std::begin(kColunasClausulaIn), std::end(kColunasClausulaIn),
                               [tipo](const ColunaDoTipo& c) { return c.tipo == tipo; });
    if (coluna == std::end(kColunasClausulaIn)) throw std::runtime_error("Tipo de dado inválido!");
    return coluna->linha;
}

constexpr const char* kLimpaClausulaIn = "DELETE VORDA.CLAUSULA_IN WHERE CHAVE = :Chave";

// The insertion is three lines: the middle one names the value's column.
constexpr const char* kInsereClausulaIn = "INSERT INTO VORDA.CLAUSULA_IN ( CHAVE , ";
// With the other two lines this gives, for an Integer, "INSERT INTO VORDA.CLAUSULA_IN ( CHAVE ,
// NUMERO ) VALUES ( :CHAVE , :DADOS )".
constexpr const char* kValoresClausulaIn = "VALUES ( :CHAVE , :DADOS )";

// The value a selection row stores: its text, but a whole number (of fewer than 15 digits) as the
// integer that its text is read back as, so the same number is stored without writing and
// reading the text.
db::Variant DadosDaClausulaIn(const db::Variant& Valor)
{
    // Under this limit a double holds every whole number exactly, so neither the comparison nor
    // the cast below loses a digit.
    constexpr double kLimite = 1e15;
    if (Valor.IsInteger() && std::fabs(Valor.AsFloat()) < kLimite) return db::Variant::Int64(Valor.AsInt64());
    // Only a Double without a fraction takes this way: 12.0 is stored as the integer 12, while
    // 12.5 falls through to its text. The size is tested before the cast because casting a double
    // outside the 64-bit range is undefined.
    if (Valor.Type() == db::VarType::Double && std::fabs(Valor.AsFloat()) < kLimite &&
        Valor.AsFloat() == std::trunc(Valor.AsFloat()))
        return db::Variant::Int64(static_cast<std::int64_t>(Valor.AsFloat()));
    // Dates, texts, fractions and numbers from 1e15 up are bound as text, whichever column
    // receives them.
    return db::Variant::String(Valor.AsString());
}

void ValoresClausulaIn(db::Query& consulta, int Chave, const db::Variant& Valor)
{
    consulta.ParamByName("CHAVE").SetAsInteger(Chave);
    consulta.ParamByName("DADOS").SetValue(DadosDaClausulaIn(Valor));
}

}  // namespace

std::string NomeEmpresa(double Empresa)
{
    if (Empresa <= 0) return "<Todas>";
    // The alias NOME is the field name that PrimeiroValor asks for below; the two must change
    // together.
    ConsultaTemporaria consulta{"select RAZAO_SOCIAL NOME from VORDA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"};
    consulta.ParamByName("empresa").SetAsFloat(Empresa);
    return text::AsciiUpper(PrimeiroValor(consulta, "NOME").AsString());
}

std::string UsuarioAtual()
{
    return frame_comum::UsuarioAtual(BancoDaBiblioteca());
}

int CodigoUsuario()
{
    ConsultaTemporaria consulta{"select uid \"CODIGO_USER\" from dual"};
    return PrimeiroValor(consulta, "CODIGO_USER").AsInteger();
}

// Only Valor is bound; the other pieces are joined into the statement as they stand.
db::Variant Busca(std::string_view Tabela, std::string_view Campo, std::string_view CampoChave,
                  std::string_view Condicao, const db::Variant& Valor)
{
    ConsultaTemporaria consulta{"SELECT " + std::string(Campo) + " FROM " + std::string(Tabela) + " WHERE " +
                                std::string(CampoChave) + " = :1"};
    // The parentheses keep an OR inside the condition from widening the search: with "A = 1 OR B =
    // 2" the key must still match. The line is added before the parameter is set and the query
    // opened.
    if (!Condicao.empty()) consulta.SQL.Add("AND (" + std::string(Condicao) + ")");
    consulta.ParamByName("1").SetAsString(Valor.AsString());
    consulta.Open();
    if (consulta.IsEmpty()) return db::Variant::Null();
    // Read by position, so Campo may be an expression or carry an alias.
    return consulta.Fields(0).Value();
}

db::Variant ConfigValor(std::string_view Coluna)
{
    return frame_comum::ConfigValor(BancoDaBiblioteca(), Coluna);
}

db::Variant EmpresaAtual()
{
    return frame_comum::EmpresaAtual(BancoDaBiblioteca());
}

double ProximoSequencial(std::string_view Sequencia)
{
    return frame_comum::ProximoSequencial(BancoDaBiblioteca(), Sequencia);
}

double DataServidor()
{
    return frame_comum::DataServidor(BancoDaBiblioteca());
}

// Inserting only adds rows, so a key used before keeps its old values unless this runs first.
void LimpaClausulaIn(int Chave)
{
    ConsultaTemporaria consulta{kLimpaClausulaIn};
    consulta.ParamByName("Chave").SetAsInteger(Chave);
    consulta.ExecSQL();
}

void InsereClausulaIn(int Chave, const db::Variant& Valor)
{
    ConsultaTemporaria consulta{kInsereClausulaIn, LinhaDaColuna(Valor.Type()), kValoresClausulaIn};
    ValoresClausulaIn(consulta, Chave, Valor);
    consulta.ExecSQL();
}

// Constructor and destructor are defined here because the header only forward-declares db::Query,
// and freeing the kept queries needs the complete type.
RotinasPreparadas::RotinasPreparadas() = default;
RotinasPreparadas::~RotinasPreparadas() = default;

db::Query& RotinasPreparadas::Instrucao(std::initializer_list<std::string_view> linhas)
{
    chave_.clear();
    // Every line ends in a line break within the key, so the same words split differently over
    // lines count as another statement.
    for (const auto linha : linhas) (chave_ += linha) += '\n';
    if (const auto feita = instrucoes_.find(std::string_view(chave_)); feita != instrucoes_.end()) {
        // Closing drops the rows of the previous use, so a caller still reading them would lose
        // its place.
        feita->second->Close();
        return *feita->second;
    }
    // The map holds pointers, so a query handed out earlier stays where it is when the map grows;
    // its reference is good until Libera or the end of the object.
    return *instrucoes_.emplace(chave_, std::make_unique<ConsultaTemporaria>(linhas)).first->second;
}

std::string RotinasPreparadas::UsuarioAtual()
{
    // Asked once and then repeated until Libera forgets it.
    if (!usuario_) usuario_ = frame_roteirizacao::UsuarioAtual();
    return *usuario_;
}

db::Statement& RotinasPreparadas::Sorteio(std::string_view Sequencia)
{
    // The text of the draw is built and prepared only when this sequence has no statement yet.
    if (db::Statement* feito = sorteios_.Find(Sequencia)) return *feito;
    return sorteios_.Prepare(BancoDaBiblioteca(), std::string(Sequencia),
                             frame_comum::ComandoProximoSequencial(Sequencia));
}

db::Statement& RotinasPreparadas::Comando(std::string_view sql)
{
    return comandos_.ByText(BancoDaBiblioteca(), sql);
}

double RotinasPreparadas::ProximoSequencial(std::string_view Sequencia)
{
    // Preparing is inside the try as well, so an unknown sequence and a draw without a row end in
    // the same message.
    try {
        db::Statement& sorteio = Sorteio(Sequencia);
        if (!sorteio.Step()) throw std::runtime_error("no value drawn");
        // The value is taken before Reset, which gives up the row and readies the statement for
        // the next draw.
        const double valor = sorteio.Real(0);
        sorteio.Reset();
        return valor;
    } catch (const std::exception&) {
        throw std::runtime_error(frame_comum::SequenciaInexistente(Sequencia));
    }
}

double RotinasPreparadas::DataServidor()
{
    // The query stays open after the read. The next call gets it closed from Instrucao and opens
    // it anew, so the clock is read each time and not remembered.
    return PrimeiroValor(Instrucao(frame_comum::kComandoDataServidor), "Data").AsDateTime();
}

void RotinasPreparadas::LimpaClausulaIn(int Chave)
{
    db::Query& consulta = Instrucao(kLimpaClausulaIn);
    consulta.ParamByName("Chave").SetAsInteger(Chave);
    consulta.ExecSQL();
}

void RotinasPreparadas::InsereClausulaIn(int Chave, const db::Variant& Valor)
{
    // Once per row of a run: a plain statement.
    chave_.assign(kInsereClausulaIn).append(LinhaDaColuna(Valor.Type())).append("\n").append(kValoresClausulaIn);
    // chave_ serves here only as a text buffer. The statement is kept in comandos_, apart from the
    // queries that Instrucao keeps, and each value column gets a statement of its own.
    db::Statement& insercao = Comando(chave_);
    // Values are bound by position, so CHAVE must come before DADOS, as in the VALUES line.
    insercao.BindInOrder({{"CHAVE", db::Variant::Integer(Chave)}, {"DADOS", DadosDaClausulaIn(Valor)}});
    insercao.Run();
    insercao.Reset();
}

// References obtained from Instrucao or Comando are dead after this. The object itself can be used
// again: the next call prepares its statement anew and the user is read again.
void RotinasPreparadas::Libera()
{
    instrucoes_.clear();
    sorteios_.Clear();
    comandos_.Clear();
    usuario_.reset();
}

int Inteiro32(const db::Variant& valor, std::string_view oQue)
{
    if (valor.IsNull()) return 0;
    // The range is tested on the double because casting one that does not fit an int is undefined.
    // 2147483647 passes and 2147483648 is refused; a fraction within range is cut off, so 7.9
    // gives 7.
    const double numero = valor.AsFloat();
    if (numero < std::numeric_limits<int>::min() || numero > std::numeric_limits<int>::max())
        throw std::runtime_error("O valor " + valor.AsString() + " de " + std::string(oQue) +
                                 " passa do maior número que esta operação aceita (" +
                                 std::to_string(std::numeric_limits<int>::max()) + "). Por favor verifique.");
    return static_cast<int>(numero);
}

std::string SubstituiTexto(std::string_view Texto, std::string_view Procura, std::string_view Substituto)
{
    return frame_comum::SubstituiTexto(Texto, Procura, Substituto);
}

std::string EscolheArquivoExcel(const std::string& pasta)
{
    ui::Owned<ui::SaveDialog> dialogo(ui::Create<ui::SaveDialog>(nullptr));
    dialogo->SetInitialDir(pasta);
    dialogo->SetTitle("Exportar dados do grid");
    dialogo->SetFilter("Excel XLSX (*.xlsx)|*.XLSX|Excel XLS (*.xls)|*.XLS");
    dialogo->SetDefaultExt("Null");
    if (!dialogo->Execute()) return {};
    std::error_code erro;
    // With the error code, a path that cannot be examined raises nothing and counts as absent, so
    // the replace question is not asked.
    if (std::filesystem::exists(dialogo->FileName(), erro) &&
        ui::MessageDlg("Arquivo já existe. Deseja substituí-lo?", ui::mtConfirmation, ui::mbYesNo) != ui::mrYes)
        return {};
    return dialogo->FileName();
}

namespace {

void EscreveCelula(sheet::Worksheet& folha, int linha, int coluna, ui::GridTableView& vista, int linhaDaVista,
                   const ui::GridColumn& campo)
{
    const db::Variant valor = vista.CellValue(linhaDaVista, campo);
    // A null leaves the cell empty instead of writing a zero or an empty text.
    if (valor.IsNull()) return;
    // Dates are tested before numbers so that they reach the sheet as dates. Whatever is neither
    // goes out as the text the grid displays, not as the raw value.
    if (valor.Type() == db::VarType::DateTime)
        folha.WriteDateTime(linha, coluna, valor.AsDateTime());
    else if (valor.IsNumeric())
        folha.WriteNumber(linha, coluna, valor.AsFloat());
    else
        folha.WriteText(linha, coluna, vista.CellText(linhaDaVista, campo));
}

void ExportaVista(ui::GridTableView& vista, sheet::Worksheet& folha)
{
    const std::vector<ui::GridColumn*> colunas = vista.VisibleColumns();
    for (std::size_t c = 0; c < colunas.size(); ++c) {
        folha.WriteText(0, static_cast<int>(c), colunas[c]->Caption());
        folha.SetColumnWidth(static_cast<int>(c), colunas[c]->Width() / 7.0);
    }
    // Sheet row 0 holds the captions, so view row 0 lands on sheet row 1. A group row fills the
    // first column only and still takes a row of its own.
    for (int linha = 0; linha < vista.DisplayRowCount(); ++linha) {
        const ui::GridTableView::DisplayRow& exibida = vista.Row(linha);
        if (exibida.group) {
            folha.WriteText(linha + 1, 0, exibida.groupText);
            continue;
        }
        for (std::size_t c = 0; c < colunas.size(); ++c)
            EscreveCelula(folha, linha + 1, static_cast<int>(c), vista, linha, *colunas[c]);
    }
}

// The groups the user had closed, closed again after the export opened them all.
class GruposFechados {
public:
    // Must be created before the groups are opened, since it notes which ones are closed at that
    // moment. It keeps their keys, not row numbers, because opening a group shifts the rows below
    // it.
    explicit GruposFechados(ui::GridTableView& vista) : vista_(vista)
    {
        for (int linha = 0; linha < vista.DisplayRowCount(); ++linha)
            if (vista.Row(linha).group && !vista.Row(linha).expanded) chaves_.push_back(vista.Row(linha).groupKey);
    }
    ~GruposFechados()
    {
        // Goes from the bottom up because closing a group removes the rows beneath it. If row 5
        // closes over rows 6 to 8, old row 9 becomes row 6, but rows 0 to 4, still to be visited,
        // keep their numbers.
        for (int linha = vista_.DisplayRowCount() - 1; linha >= 0; --linha) {
            const auto& exibida = vista_.Row(linha);
            if (exibida.group && std::find(chaves_.begin(), chaves_.end(), exibida.groupKey) != chaves_.end())
                vista_.SetExpanded(linha, false);
        }
    }
    GruposFechados(const GruposFechados&) = delete;
    GruposFechados& operator=(const GruposFechados&) = delete;

private:
    // Only a reference, so the view must outlive this object.
    ui::GridTableView& vista_;
    std::vector<std::string> chaves_;
};

}  // namespace

void ExportaGridExcel(ui::GridControl& Grid, const std::string& pasta)
{
    const std::string nome = EscolheArquivoExcel(pasta);
    if (nome.empty()) return;
    const std::string extensao = text::AsciiUpper(std::filesystem::path(nome).extension().string());
    // Checked before the workbook is created, so a refused extension writes nothing. The
    // comparison is on the upper-cased extension, which lets ".xlsx" and ".XLSX" both pass.
    if (extensao != ".XLS" && extensao != ".XLSX") throw std::runtime_error("Extensão de arquivo não suportada!");
    sheet::Workbook livro(nome, extensao == ".XLS" ? sheet::Format::Xls : sheet::Format::Xlsx);
    sheet::Worksheet& folha = livro.AddSheet("Planilha1");
    // Without an active view the file is still saved, with an empty sheet.
    if (ui::GridTableView* vista = Grid.ActiveView()) {
        // Lives for this block only, so the groups close again before the save, and also when
        // writing the rows raises.
        GruposFechados fechados(*vista);
        vista->FullExpand();
        ExportaVista(*vista, folha);
    }
    livro.Save();
    ui::MessageDlg("Exportação do grid concluída.", ui::mtInformation, ui::mbOK);
}

std::string LeParametrosSessao()
{
    // The asterisks in the pattern are plain characters to LIKE; only the percent sign is a
    // wildcard. A row named "*BDE*LANGUAGE" with the value 2 becomes the line LANGUAGE=2.
    ConsultaTemporaria consulta{"select * from vorda.vorda_session where name like '*BDE*%' order by n_value"};
    text::Strings linhas;
    for (consulta.Open(); !consulta.Eof(); consulta.Next())
        linhas.Add(text::ReplaceAll(consulta.FieldByName("name").AsString(), "*BDE*", "") + "=" +
                   consulta.FieldByName("c_value").AsString());
    consulta.Close();
    // The lines are already copied, so the rows can go. A second call returns an empty text unless
    // the host has written new ones.
    ConsultaTemporaria apaga{"delete vorda.vorda_session where name like '*BDE*%'"};
    apaga.ExecSQL();
    return linhas.Text();
}

}  // namespace vorda::frame_roteirizacao
