/*
 * Gives the save steps one shared way to read and change the posted row, to refuse the save and to
 * run SQL. Gravacao reaches columns by name through the row and controls by name through the
 * editor, while Comando runs its statements on the connection that Banco takes from the list
 * form's MainTable. A refusal runs in a fixed order: message box, focus, then an abort that does
 * not return to the step. The last functions build on Comando and the host routines to look up an
 * expense type and to number and schedule jobs.
 */
#include "parametros_venda/gravacao/PassosDaGravacao.h"

#include <cmath>
#include <stdexcept>

#include "frame_parametros/RotinasHostXE.h"
#include "parametros_venda/U_ParametrosVenda.h"
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "platform/base/Abort.h"
#include "platform/db/Query.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/VerticalGrid.h"

namespace vorda::parametros_venda {

// ---- The row

db::Variant Gravacao::Valor(std::string_view coluna) const
{
    return linha.FieldByName(coluna).Value();
}

bool Gravacao::Nulo(std::string_view coluna) const
{
    return linha.FieldByName(coluna).IsNull();
}

// Null and blank text both count as 0, so a switch or number that was never filled in reads as off
// or zero. Other values go through AsFloat.
double Gravacao::Numero(std::string_view coluna) const
{
    const db::Variant valor = Valor(coluna);
    if (valor.IsNull()) return 0;
    if (valor.IsText() && text::Trim(valor.Text()).empty()) return 0;
    return valor.AsFloat();
}

std::string Gravacao::Texto(std::string_view coluna) const
{
    const db::Variant valor = Valor(coluna);
    return valor.IsNull() ? std::string() : valor.AsString();
}

db::Variant Gravacao::ValorAnterior(std::string_view coluna) const
{
    return linha.FieldByName(coluna).OldValue();
}

void Gravacao::Define(std::string_view coluna, const db::Variant& valor)
{
    linha.FieldByName(coluna).SetValue(valor);
}

void Gravacao::Limpa(std::initializer_list<std::string_view> colunas)
{
    for (std::string_view coluna : colunas) linha.FieldByName(coluna).Clear();
}

bool Gravacao::Inserindo() const
{
    return linha.State() == db::DataSetState::Insert;
}

double Gravacao::Empresa() const
{
    return linha.FieldByName("CODIGO_EMPRESA").AsFloat();
}

// Rounds to a whole number before writing, so company 12 gives "12"; std::to_string on the double
// itself would give "12.000000".
std::string Gravacao::EmpresaTexto() const
{
    return std::to_string(static_cast<long long>(std::llround(Empresa())));
}

// Throws when the list form has no MainTable or the table has no database, so no Comando can be
// built without a connection.
db::Database& Gravacao::Banco() const
{
    db::Database* banco = lista.MainTable ? lista.MainTable->GetDatabase() : nullptr;
    if (!banco) throw std::logic_error("the company row has no connection to be saved on");
    return *banco;
}

// Gives what the editor shows at this moment, which can differ from the row's column;
// TipoDeCadastro depends on that difference.
std::string Gravacao::TextoDoControle(std::string_view controle) const
{
    return editor.Controle<ui::Control>(controle).Text();
}

bool Gravacao::TemFoco(std::string_view controle) const
{
    return editor.Controle<ui::Control>(controle).Focused();
}

// ---- Refusals

void Focaliza(Gravacao& g, const Foco& foco)
{
    Focaliza(g.editor, foco);
}

void Focaliza(TF_ParametrosVendaDetalhe& editor, const Foco& foco)
{
    for (const std::string& nome : foco.paginas) {
        auto& pagina = editor.Controle<ui::TabSheet>(nome);
        if (pagina.PageControl()) pagina.PageControl()->SetActivePage(&pagina);
    }
    // A Foco without a control stops here, with just its pages brought forward.
    if (foco.controle.empty()) return;
    auto* controle = &editor.Controle<ui::Control>(foco.controle);
    std::vector<ui::TabSheet*> paginas;
    // The walk goes from the control outwards and inserts each page at the front, so the loop
    // below activates the outermost page first.
    for (ui::Control* c = controle->Parent(); c; c = c->Parent())
        if (auto* pagina = dynamic_cast<ui::TabSheet*>(c)) paginas.insert(paginas.begin(), pagina);
    for (ui::TabSheet* pagina : paginas)
        if (pagina->PageControl()) pagina->PageControl()->SetActivePage(pagina);
    // Tested after the pages are in front, since their state can decide whether the control
    // accepts focus. A control that refuses it still gets its grid row set below.
    if (controle->CanFocus()) controle->SetFocus();
    auto* grade = dynamic_cast<ui::DBVerticalGrid*>(controle);
    if (foco.linha.empty() || !grade) return;
    grade->SetFocusedRow(&editor.Controle<ui::VerticalGridRow>(foco.linha));
}

// Focus has to move before Abort, because nothing after Abort runs.
void RecusaSemMensagem(Gravacao& g, const Foco& foco)
{
    Focaliza(g, foco);
    app::Abort();
}

void RecusaComErro(Gravacao& g, const std::string& mensagem, const Foco& foco)
{
    ui::MessageDlg(mensagem, ui::mtError, ui::mbOK);
    RecusaSemMensagem(g, foco);
}

void RecusaComAviso(Gravacao& g, const std::string& mensagem, const Foco& foco)
{
    ui::MessageDlg(mensagem, ui::mtWarning, ui::mbOK);
    RecusaSemMensagem(g, foco);
}

// ---- Statements of a step

Comando::Comando(Gravacao& g, std::initializer_list<std::string_view> linhas)
    : consulta_(std::make_unique<db::Query>(&g.Banco()))
{
    for (std::string_view linha : linhas) consulta_->SQL.Add(std::string(linha));
}

// Defined here because the header merely forward-declares db::Query, and unique_ptr needs the
// complete type to delete it.
Comando::~Comando() = default;

// Returns the command itself, as do Texto and Valor, so parameters can be chained in one
// expression.
Comando& Comando::Numero(std::string_view parametro, double valor)
{
    consulta_->ParamByName(parametro).SetAsFloat(valor);
    return *this;
}

Comando& Comando::Texto(std::string_view parametro, std::string_view valor)
{
    consulta_->ParamByName(parametro).SetAsString(valor);
    return *this;
}

Comando& Comando::Valor(std::string_view parametro, const db::Variant& valor)
{
    consulta_->ParamByName(parametro).SetValue(valor);
    return *this;
}

// Must run before Coluna, which reads the row this call leaves current.
bool Comando::TemLinha()
{
    consulta_->Open();
    return !consulta_->IsEmpty();
}

db::Variant Comando::Coluna(std::string_view nome) const
{
    return consulta_->FieldByName(nome).Value();
}

void Comando::Executa()
{
    consulta_->ExecSQL();
}

// Writes sequencial and descricao for Credito alone; on the other two results the caller's
// variants stay as they were. A TIPO_DESPESA other than "C" is reported as Debito.
Despesa TipoDeDespesa(Gravacao& g, const db::Variant& codigo, db::Variant& sequencial, db::Variant& descricao)
{
    Comando consulta(g, {"SELECT T.SEQUENCIAL_TIPO_DESPESA,         ", "       T.DESCRICAO,                       ",
                         "       T.TIPO_DESPESA                     ", "  FROM VORDA_FRO.TIPO_DESPESA T           ",
                         " WHERE T.CODIGO_DESPESA = :CODIGO_DESPESA "});
    consulta.Numero("CODIGO_DESPESA", TF_ParametrosVenda::ConverteVariantNumero(codigo));
    if (!consulta.TemLinha()) return Despesa::Inexistente;
    if (consulta.Coluna("TIPO_DESPESA").AsString() != "C") return Despesa::Debito;
    sequencial = consulta.Coluna("SEQUENCIAL_TIPO_DESPESA");
    descricao = consulta.Coluna("DESCRICAO");
    return Despesa::Credito;
}

// ---- Jobs

double ProximoNumeroDeJob(Gravacao& g)
{
    Comando maior(g, {"  SELECT max(JOB) maior_job         FROM DBA_JOBS    "});
    // Called to open the query; its result can be ignored because max() without grouping gives one
    // row even over an empty table. That row then holds Null, which yields 1, while a largest job
    // of 41 yields 42.
    maior.TemLinha();
    const db::Variant valor = maior.Coluna("MAIOR_JOB");
    return (valor.IsNull() ? 0 : valor.AsFloat()) + 1;
}

// The hour is a fraction of a day. With the server at 45000.6 and hora 0.25, the floor drops the
// time and the result is 45001.25, which is 06:00 the next day.
double ProximaExecucao(double hora)
{
    return std::floor(frame_parametros::DataServidor()) + 1 + hora;
}

std::string IntervaloDoJob(double hora)
{
    const std::string numero = db::Variant::Double(hora).AsString();
    // A local format may write 0.25 as "0,25", and a comma would break the expression. The fixed
    // part holds no comma, so replacing over the whole text changes just the number, giving
    // "trunc(SYSDATE) + 1 +  0.25".
    return frame_parametros::SubstituiTexto("trunc(SYSDATE) + 1 +  " + numero, ",", ".");
}

}  // namespace vorda::parametros_venda
