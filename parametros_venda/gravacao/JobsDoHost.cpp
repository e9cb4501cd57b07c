// The host's timed jobs at the save of a company row, steps 46 to 53: the hours typed become the
// stored fractions of a day, jobs are dropped and created through the host's packages and the
// shared jobs' hour and number reach the other companies that use them. Every statement runs in
// the save's transaction: a later refusal or a failed apply takes the jobs back with the row.
#include <cctype>
#include <cmath>
#include <string>

#include "frame_parametros/RotinasXE.h"
#include "parametros_venda/U_ParametrosVenda.h"
#include "parametros_venda/U_ParametrosVendaDetalhe.h"
#include "parametros_venda/gravacao/PassosDaGravacao.h"
#include "platform/base/Abort.h"
#include "platform/db/Query.h"
#include "platform/db/datasets/DataSet.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Dialogs.h"

namespace vorda::parametros_venda {

namespace {

// A fixed number needs no column in the company row: the reminder's step finds, drops and
// recreates the job by this constant.
constexpr double kJobDoLembrete = 200001;

// A value at 4 decimal places, half-way going to the even last digit.
double Arredonda4(double valor)
{
    // One minute is 1/1440 of a day, about 0.0007, so hours a minute apart still differ at 4
    // decimals while noise from storing the fraction disappears.
    return std::nearbyint(valor * 10000) / 10000;
}

// The other companies' hours of the kind (the kind's letter in :TIPO); the reminder has no hour.
// A delinquency job counts only where it runs for the company being saved.
const std::initializer_list<std::string_view> kValidaJob = {
    "SELECT 1 HORARIO_JOB, '' DESC_HR_EXECUCAO_CANCEL_PED",
    "  FROM VORDA_VEN.PARAMETROS",
    " WHERE CODIGO_EMPRESA <> :CODIGO_EMPRESA AND NOTIFICAR_TITULO_VENCENDO = 1 AND :TIPO = 'N'",
    "UNION ALL",
    "SELECT HR_EXECUCAO_JOB_CANCEL_PEDIDO HORARIO_JOB,",
    "       SUBSTR(VORDA.CONVERTE_NUMERO_EM_HORAS(HR_EXECUCAO_JOB_CANCEL_PEDIDO), 1, 10) DESC_HR_EXECUCAO_CANCEL_PED",
    "  FROM VORDA_VEN.PARAMETROS",
    " WHERE CODIGO_EMPRESA <> :CODIGO_EMPRESA AND CANCELAR_AUT_PEDIDOS = 1 AND :TIPO = 'P'",
    "UNION ALL",
    "SELECT HR_EXECUCAO_JOB_PONTUALIDADE HORARIO_JOB,",
    "       SUBSTR(VORDA.CONVERTE_NUMERO_EM_HORAS(HR_EXECUCAO_JOB_PONTUALIDADE), 1, 10) DESC_HR_EXECUCAO_CANCEL_PED",
    "  FROM VORDA_VEN.PARAMETROS",
    " WHERE CODIGO_EMPRESA <> :CODIGO_EMPRESA AND ATIVA_POLITICA_PONTUALIDADE = 1 AND :TIPO = 'T'",
    "UNION ALL",
    "SELECT HORA_BLOQUEIO_INATIVIDADE HORARIO_JOB,",
    "       SUBSTR(VORDA.CONVERTE_NUMERO_EM_HORAS(HORA_BLOQUEIO_INATIVIDADE), 1, 10) DESC_HR_EXECUCAO_CANCEL_PED",
    "  FROM VORDA_VEN.PARAMETROS",
    " WHERE CODIGO_EMPRESA <> :CODIGO_EMPRESA AND PROCESSA_BLOQUEIO_INATIVIDADE = 1 AND :TIPO = 'I'",
    "UNION ALL",
    "SELECT P.HORA_BLOQUEIO_INADIMPLENCIA HORARIO_JOB,",
    "       SUBSTR(VORDA.CONVERTE_NUMERO_EM_HORAS(P.HORA_BLOQUEIO_INADIMPLENCIA), 1, 10) DESC_HR_EXECUCAO_CANCEL_PED",
    "  FROM VORDA_VEN.PARAMETROS P, DBA_JOBS J",
    " WHERE P.CODIGO_EMPRESA <> :CODIGO_EMPRESA AND P.PROCESSA_BLOQUEIO_AUTOMATICO = 1 AND :TIPO = 'D'",
    "   AND J.JOB = P.NUMERO_JOB_INADIMPLENCIA",
    "   AND VORDA.SO_NUMERO(J.WHAT) = TO_CHAR(:CODIGO_EMPRESA)",
    "UNION ALL",
    "SELECT HR_EXECUCAO_MAIOR_ACUMULO HORARIO_JOB,",
    "       SUBSTR(VORDA.CONVERTE_NUMERO_EM_HORAS(HR_EXECUCAO_MAIOR_ACUMULO), 1, 10) DESC_HR_EXECUCAO_CANCEL_PED",
    "  FROM VORDA_VEN.PARAMETROS",
    " WHERE CODIGO_EMPRESA <> :CODIGO_EMPRESA AND PROCESSA_MAIOR_ACUMULO = 1 AND :TIPO = 'M'",
};

// meio must carry its own closing semicolon. The company number is written into the text as a
// literal because the job runs later, outside the session that saved the row; kValidaJob also
// recognises a delinquency job's company from this text.
std::string BlocoDaEmpresa(Gravacao& g, const std::string& meio)
{
    return " begin      vorda.pkg_vorda.Set_Empresa(" + g.EmpresaTexto() + " ) ;  " + meio + "    COMMIT;       " +
           " end;             ";
}

// No company is set, so the block is the same whichever company is saved; the unused parameter
// keeps the signature that TipoDeJob::bloco expects.
std::string BlocoDoCancelamento(Gravacao&)
{
    return " begin      VORDA_VEN.PKG_PEDIDO.CANCELAR_PEDIDOS_PENDENTES;     COMMIT;        end;             ";
}

std::string BlocoDaPontualidade(Gravacao& g)
{
    return BlocoDaEmpresa(g, "    vorda_fin.pkg_historico_pontual_cliente.gerar_pontualidade_cliente; ");
}

std::string BlocoDaInatividade(Gravacao& g)
{
    return BlocoDaEmpresa(g, "    vorda_fin.pkg_cliente.bloqueio_inatividade; ");
}

// Comes from the edit on the screen, not from a column of the row. HorasERotinaDosJobs checks the
// same text before a job is created with it.
std::string RotinaDeInadimplencia(Gravacao& g)
{
    return g.TextoDoControle("edtRotinaInadimplencia");
}

std::string BlocoDaInadimplencia(Gravacao& g)
{
    return BlocoDaEmpresa(g, RotinaDeInadimplencia(g) + ";");
}

// SYSDATE stays inside the text and is evaluated at each run, so a run covers the day before it
// rather than the day before the save.
std::string BlocoDoMaiorAcumulo(Gravacao& g)
{
    return BlocoDaEmpresa(
        g, "    VORDA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_ACUMULO_CLIENTE(0, SYSDATE-1, SYSDATE-1); ");
}

constexpr const char* kBlocoDoLembrete =
    " begin      VORDA.PKG_NOTIFICACAO.NOTIFICA_TITULOS_VENCENDO_DIA;     COMMIT;        end;             ";

// One kind of job of the row: its columns, its statements and its texts.
struct TipoDeJob {
    // Selects the branch of kValidaJob through :TIPO and marks the kind in horariosConfirmados, so
    // it must be unique; JobCompartilhado also tests for 'D' directly.
    char letra;
    const char* chave;        // switch column
    const char* hora;         // fraction of a day
    const char* textoDaHora;  // "HH:MM"
    const char* numero;       // job number column; none for the reminder
    const char* horaExigida;
    bool horaZeroFalta;  // the cancellation refuses a zero hour, the others a null one
    const char* terminoDaPergunta;
    // Must return a column named JOB; no row means the job does not exist yet.
    const char* consultaDoJob;
    // Its parameters must be named exactly as the columns in hora and numero, since
    // JobCompartilhado binds them by those names.
    const char* copia;  // the hour and number to the other companies using the kind; none for delinquency
    // Called only when a job is created, with the save at hand for the company and the typed
    // routine.
    std::string (*bloco)(Gravacao&);
    Foco aba;
    const char* nomeDaAba;
};

// There is no company filter: a number held by any company's row finds the job, which is how a
// company switching the kind on joins the one already running.
std::string ConsultaDoJob(const char* coluna)
{
    return std::string(
               "  SELECT JOB JOB                        FROM DBA_JOBS ,                          VORDA_VEN.PARAMETROS "
               "P        WHERE JOB =   P.") +
           coluna + " ";
}

// These strings must stay defined above the kinds that keep their c_str() pointers: objects in one
// unit are initialised in order of definition, and the text has to outlive the pointers.
const std::string kJobDoCancelamento = ConsultaDoJob("NUMERO_JOB_CANCEL_PEDIDO");
const std::string kJobDaPontualidade = ConsultaDoJob("NUMERO_JOB_PONTUALIDADE");
const std::string kJobDaInatividade = ConsultaDoJob("NUMERO_JOB_INATIVIDADE");
const std::string kJobDoMaiorAcumulo = ConsultaDoJob("NUMERO_JOB_MAIOR_ACUMULO");

constexpr const char* kTerminoComum = "  , deseja realmente alterar o horário do JOB?";

// The one kind with horaZeroFalta set, so midnight, stored as 0, cannot be chosen for it.
const TipoDeJob kCancelamento{
    'P',
    "CANCELAR_AUT_PEDIDOS",
    "HR_EXECUCAO_JOB_CANCEL_PEDIDO",
    "DESC_HR_EXECUCAO_CANCEL_PED",
    "NUMERO_JOB_CANCEL_PEDIDO",
    "É necessário informar o horário para o cancelamento dos pedidos! Verifique a Aba Pedido.",
    true,
    "  , desejá realmente alterar o horário do JOB?",
    kJobDoCancelamento.c_str(),
    // Q_AtualizaParametrosCancelamento
    "UPDATE VORDA_VEN.PARAMETROS SET HR_EXECUCAO_JOB_CANCEL_PEDIDO = :HR_EXECUCAO_JOB_CANCEL_PEDIDO, "
    "NUMERO_JOB_CANCEL_PEDIDO = :NUMERO_JOB_CANCEL_PEDIDO WHERE CODIGO_EMPRESA <> :CODIGO_EMPRESA AND "
    "CANCELAR_AUT_PEDIDOS = 1",
    BlocoDoCancelamento,
    {{"TabSheet7", "tsCancelamentoPedido"}, "edtHorarioCancelamentoPedido"},
    "Pedido / Cancelamento Pedido"};

const TipoDeJob kPontualidade{
    'T',
    "ATIVA_POLITICA_PONTUALIDADE",
    "HR_EXECUCAO_JOB_PONTUALIDADE",
    "DESC_HR_EXECUCAO_PONTUALIDADE",
    "NUMERO_JOB_PONTUALIDADE",
    "É necessário informar o horário para o JOB de Pontualidade! Verifique a Bloqueio / Desbloqueio.",
    false,
    kTerminoComum,
    kJobDaPontualidade.c_str(),
    // Q_AtualizaParametroPontualidade
    "UPDATE VORDA_VEN.PARAMETROS SET HR_EXECUCAO_JOB_PONTUALIDADE = :HR_EXECUCAO_JOB_PONTUALIDADE, "
    "NUMERO_JOB_PONTUALIDADE = :NUMERO_JOB_PONTUALIDADE WHERE CODIGO_EMPRESA <> :CODIGO_EMPRESA AND "
    "ATIVA_POLITICA_PONTUALIDADE = 1",
    BlocoDaPontualidade,
    {{"TabSheet9", "tsBloqueioDesbloqueio"}, "edtHoraPontualidade"},
    "Crédito e Cobrança / Bloqueio / Desbloqueio Cliente"};

const TipoDeJob kInatividade{
    'I',
    "PROCESSA_BLOQUEIO_INATIVIDADE",
    "HORA_BLOQUEIO_INATIVIDADE",
    "DESC_HR_EXECUCAO_INATIVIDADE",
    "NUMERO_JOB_INATIVIDADE",
    "É necessário informar o horário para o JOB de Inatividade! Verifique a Bloqueio / Desbloqueio.",
    false,
    kTerminoComum,
    kJobDaInatividade.c_str(),
    // Q_AtualizaParametroInatividade
    "UPDATE VORDA_VEN.PARAMETROS SET HORA_BLOQUEIO_INATIVIDADE = :HORA_BLOQUEIO_INATIVIDADE, "
    "NUMERO_JOB_INATIVIDADE = :NUMERO_JOB_INATIVIDADE WHERE CODIGO_EMPRESA <> :CODIGO_EMPRESA AND "
    "PROCESSA_BLOQUEIO_INATIVIDADE = 1",
    BlocoDaInatividade,
    {{"TabSheet9", "tsBloqueioDesbloqueio"}, "edtHoraInatividade"},
    "Crédito e Cobrança / Bloqueio / Desbloqueio Cliente"};

// Each company has its own delinquency job, which fixes the company it runs for: its number is
// never copied to other companies, whose own jobs it would orphan.
const TipoDeJob kInadimplencia{
    'D',
    "PROCESSA_BLOQUEIO_AUTOMATICO",
    "HORA_BLOQUEIO_INADIMPLENCIA",
    "DESC_HR_EXECUCAO_INADIMPLE",
    "NUMERO_JOB_INADIMPLENCIA",
    "É necessário informar o horário para o JOB de Inadimplência! Verifique a Bloqueio / Desbloqueio.",
    false,
    kTerminoComum,
    "  SELECT JOB                            FROM DBA_JOBS J,                         VORDA_VEN.PARAMETROS P        "
    "WHERE "
    "J.JOB            =  P.NUMERO_JOB_INADIMPLENCIA      AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA",
    nullptr,
    BlocoDaInadimplencia,
    {{"TabSheet9", "tsBloqueioDesbloqueio"}, "edtHoraInadimplencia"},
    "Crédito e Cobrança / Bloqueio / Desbloqueio Cliente"};

const TipoDeJob kMaiorAcumulo{
    'M',
    "PROCESSA_MAIOR_ACUMULO",
    "HR_EXECUCAO_MAIOR_ACUMULO",
    "DESC_HR_EXECUCAO_MAC",
    "NUMERO_JOB_MAIOR_ACUMULO",
    "É necessário informar o horário para o JOB de Maior Acumulo! Verifique na aba Maior Acúmulo Cliente.",
    false,
    kTerminoComum,
    kJobDoMaiorAcumulo.c_str(),
    // Q_AtualizaParametroMaiorAcumulo
    "UPDATE VORDA_VEN.PARAMETROS SET HR_EXECUCAO_MAIOR_ACUMULO = :HR_EXECUCAO_MAIOR_ACUMULO, "
    "NUMERO_JOB_MAIOR_ACUMULO = :NUMERO_JOB_MAIOR_ACUMULO WHERE CODIGO_EMPRESA <> :CODIGO_EMPRESA AND "
    "PROCESSA_MAIOR_ACUMULO = 1",
    BlocoDoMaiorAcumulo,
    {{"TabSheet9", "tsMaiorAcumulo"}, "edtHrExec"},
    "Crédito e Cobrança / Maior Acúmulo (CISP) / Maior Exposição Cliente"};

// The job hours the save schedules, checked before any job statement runs.
struct HoraDeJob {
    const char* chave;
    const char* textoDaHora;
    Foco aba;
    const char* nomeDaAba;
};

// The five kinds lend their own texts; the reminder and the exposure job have no TipoDeJob and are
// written out. A job left out of this table would reach its step with its hour unchecked.
const HoraDeJob kHorasDosJobs[] = {
    {"NOTIFICAR_TITULO_VENCENDO",
     "DESC_HORA_NOTIF_LEMBRETE_TIT",
     {{"TabSheet9", "tsLembreteVencimento"}, "edtHoraLembreteTitulo"},
     "Crédito e Cobrança / Lembrete Vencimento"},
    {kCancelamento.chave, kCancelamento.textoDaHora, kCancelamento.aba, kCancelamento.nomeDaAba},
    {kPontualidade.chave, kPontualidade.textoDaHora, kPontualidade.aba, kPontualidade.nomeDaAba},
    {kInatividade.chave, kInatividade.textoDaHora, kInatividade.aba, kInatividade.nomeDaAba},
    {kInadimplencia.chave, kInadimplencia.textoDaHora, kInadimplencia.aba, kInadimplencia.nomeDaAba},
    {kMaiorAcumulo.chave, kMaiorAcumulo.textoDaHora, kMaiorAcumulo.aba, kMaiorAcumulo.nomeDaAba},
    {"PROCESSA_MAIOR_EXPOSICAO",
     "DESC_HR_EXECUCAO_MEC",
     {{"TabSheet9", "tsMaiorAcumulo"}, "edtHrExecMEC"},
     "Crédito e Cobrança / Maior Acúmulo (CISP) / Maior Exposição Cliente"},
};

// Reads two digits starting at de, or gives -1 when they are not there. For "07:45" position 0
// gives 7 and position 3 gives 45.
int Digitos(const std::string& texto, std::size_t de)
{
    // The length is tested before the characters are read, and the casts keep accented bytes from
    // reaching isdigit as negative values.
    if (texto.size() < de + 2 || !std::isdigit(static_cast<unsigned char>(texto[de])) ||
        !std::isdigit(static_cast<unsigned char>(texto[de + 1])))
        return -1;
    return (texto[de] - '0') * 10 + (texto[de + 1] - '0');
}

// A name of a database procedure: identifiers joined by dots, nothing that could end the call.
bool NomeDeProcedure(std::string_view nome)
{
    // True while an identifier still needs its first character, at the start and after each dot.
    // Digits, $ and # are accepted only once it is false.
    bool inicio = true;
    for (char c : nome) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '.') {
            if (inicio) return false;
            inicio = true;
        } else if (std::isalpha(u) || c == '_' || (!inicio && (std::isdigit(u) || c == '$' || c == '#'))) {
            inicio = false;
        } else {
            return false;
        }
    }
    // Still at a start means an empty name or one ending in a dot. "PKG.ROTINA" is accepted;
    // "PKG.", "PKG..ROTINA" and "PKG.1A" are not.
    return !inicio;
}

// The hours a job would run at must be clock times, and the delinquency job may only name a
// procedure: its text goes into a block the database runs every day.
void HorasERotinaDosJobs(Gravacao& g)
{
    for (const HoraDeJob& h : kHorasDosJobs) {
        if (g.Numero(h.chave) != 1) continue;
        const std::string texto = g.Texto(h.textoDaHora);
        const int horas = Digitos(texto, 0), minutos = Digitos(texto, 3);
        // Text without two digits gives -1 and passes: "25:00" and "10:75" are refused here, while
        // a blank hour is left to the job's own step.
        if (horas > 23 || minutos > 59)
            RecusaComAviso(g, std::string("Atenção! Hora Inválida. Por favor verifique. Aba ") + h.nomeDaAba + ".",
                           h.aba);
    }
    if (g.Numero(kInadimplencia.chave) == 1 && !NomeDeProcedure(RotinaDeInadimplencia(g)))
        RecusaComAviso(g,
                       "Rotina de bloqueio por inadimplência inválida. Informe o nome de uma procedure "
                       "(ESQUEMA.PACOTE.PROCEDURE).",
                       {{"TabSheet9", "tsBloqueioDesbloqueio"}, "edtRotinaInadimplencia"});
}

// The hour typed becomes the stored fraction when it differs (a null hour reads as 0).
void LeHora(Gravacao& g, const char* hora, const char* textoDaHora, bool exata)
{
    // Writing only on a difference keeps an untouched hour from looking like a moved one. 10:20 is
    // 0.430555...; a stored 0.4306 is equal at 4 decimals and stays, while exata would replace it.
    const double fracao = frame_parametros::HoraParaFracaoDia(g.Texto(textoDaHora));
    const double atual = g.Numero(hora);
    const bool difere = exata ? fracao != atual : Arredonda4(fracao) != Arredonda4(atual);
    if (difere) g.Define(hora, db::Variant::Double(fracao));
}

// Asks the database's job view rather than the row, whose number may belong to a job dropped
// since.
bool JobExiste(Gravacao& g, double numero)
{
    Comando consulta(g, {"  SELECT 1 QTDE          FROM DBA_JOBS       WHERE JOB = :JOB"});
    consulta.Numero("JOB", numero);
    return consulta.TemLinha();
}

constexpr const char* kDropDoJob = "VORDA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO";
constexpr const char* kDropDaExposicao = "VORDA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.DROP_JOB_MAIOR_EXPOSICAO";

// parametro is both the bind name in the text and the name the value is set under. The argument is
// passed by position, which is why callers can use JOB or numero_job with the same procedure.
void RemoveJob(Gravacao& g, const char* procedure, const char* parametro, double numero)
{
    Comando drop(g, {"BEGIN                                         ",
                     std::string("  ") + procedure + "(:" + parametro + "); ", "END;     "});
    drop.Numero(parametro, numero);
    drop.Executa();
}

// Two saves never take one number: the job view's key refuses the second, whose save then
// writes nothing.
void CriaJob(Gravacao& g, const char* procedure, double numero, double hora, const std::string& bloco)
{
    Comando cria(g, {"  BEGIN                                          ",
                     std::string("     ") + procedure + "(:job , :p_nextDate, :p_interval , :p_what); ", "  END;    "});
    cria.Numero("job", numero);
    cria.Consulta().ParamByName("p_nextDate").SetAsDateTime(ProximaExecucao(hora));
    cria.Texto("p_interval", IntervaloDoJob(hora));
    cria.Texto("p_what", bloco);
    // An abort passes on untouched, and its handler must come first, or the general one could turn
    // it into a second message. Other failures, such as a number already taken, become a refusal
    // that asks for another save.
    try {
        cria.Executa();
    } catch (const app::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        RecusaComErro(g, "Não foi possível agendar o job " + std::to_string(static_cast<long long>(numero)) +
                             ". Grave novamente.\r\n" + e.what());
    }
}

// ---- Step 46, the due-title reminder: one job, 200001, for all companies.

void LembreteDeVencimento(Gravacao& g)
{
    // Turned on, the job is created if missing, and dropped and created again if this row's hour
    // changed. Turned off, it is dropped only if no other company still uses it.
    const bool ligado = g.Numero("NOTIFICAR_TITULO_VENCENDO") == 1;
    if (ligado) LeHora(g, "HORA_NOTIFICACAO_LEMBRETE_TIT", "DESC_HORA_NOTIF_LEMBRETE_TIT", true);
    if (ligado && g.Numero("ID_AUTO_TEXTO") == 0)
        RecusaComAviso(g, "É Necessário Informar o Auto Texto! Verifique a Aba Lembrete Vencimento.");
    const double hora = g.Numero("HORA_NOTIFICACAO_LEMBRETE_TIT");
    // The hour is read as a number, so null and midnight are both 0 and both refused.
    if (ligado && hora == 0)
        RecusaComAviso(g, "É necessário informar o horário da notificação! Verifique a Aba Lembrete Vencimento.");
    bool existe = JobExiste(g, kJobDoLembrete);
    const db::Variant anterior = g.ValorAnterior("HORA_NOTIFICACAO_LEMBRETE_TIT");
    // Compared exactly, matching the exact mode of LeHora above. A new row has no earlier hour and
    // does not count as moved.
    const bool movida = !g.Inserindo() && hora != (anterior.IsNull() ? 0 : anterior.AsFloat());
    // Taken before the drop below sets existe to false; computed later it would be false just when
    // the job moved. From 0.25 to 0.5 with the job running: it is dropped, created at 0.5, and 0.5
    // goes to the other companies.
    const bool copia = existe && ligado && (g.Inserindo() || movida);
    if (movida && existe && ligado) {
        RemoveJob(g, kDropDoJob, "JOB", kJobDoLembrete);
        existe = false;
    }
    if (!existe && ligado)
        CriaJob(g, "VORDA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO", kJobDoLembrete, hora, kBlocoDoLembrete);
    if (copia) {
        // Q_AtualizaParametrosNotificacao
        Comando atualiza(
            g, {"UPDATE VORDA_VEN.PARAMETROS SET HORA_NOTIFICACAO_LEMBRETE_TIT = :HORA_NOTIFICACAO_LEMBRETE_TIT",
                " WHERE CODIGO_EMPRESA <> :CODIGO_EMPRESA AND NOTIFICAR_TITULO_VENCENDO = 1"});
        atualiza.Numero("HORA_NOTIFICACAO_LEMBRETE_TIT", hora).Numero("CODIGO_EMPRESA", g.Empresa()).Executa();
    }
    // existe still tells what was found at the start, since it is changed only while the switch is
    // on.
    if (existe && !ligado) {
        Comando outras(g, kValidaJob);
        outras.Numero("CODIGO_EMPRESA", g.Empresa()).Texto("TIPO", "N");
        if (!outras.TemLinha()) RemoveJob(g, kDropDoJob, "JOB", kJobDoLembrete);
    }
}

// ---- Steps 47 and 49 to 52, the jobs a kind's companies share.

// Another company runs the kind's job at another hour than the one saved.
bool OutroHorario(Gravacao& g, const TipoDeJob& t, Comando& outras)
{
    // The caller must have found a row already; only that first row is compared, with a null hour
    // taken as 0.
    const db::Variant horario = outras.Coluna("HORARIO_JOB");
    return (horario.IsNull() ? 0 : horario.AsFloat()) != g.Numero(t.hora);
}

// The person says whether the shared job moves to the hour saved; no refuses the save.
void PerguntaSeMuda(Gravacao& g, const TipoDeJob& t, Comando& outras)
{
    // The column named after the cancellation carries the hour's text for every kind, because all
    // branches of kValidaJob use that alias.
    const std::string pergunta = "Atenção! Já existe um outro JOB cadastrado no horário: " +
                                 outras.Coluna("DESC_HR_EXECUCAO_CANCEL_PED").AsString() + t.terminoDaPergunta;
    if (ui::MessageDlg(pergunta, ui::mtConfirmation, ui::mbYesNo) != ui::mrYes) RecusaSemMensagem(g, t.aba);
}

// The kinds to ask about, in the order of steps 47 and 49 to 52; a new kind belongs here and in
// kHorasDosJobs as well.
const TipoDeJob* const kCompartilhados[] = {&kCancelamento, &kPontualidade, &kInatividade, &kInadimplencia,
                                            &kMaiorAcumulo};

// Step 45b: each shared job's question is asked before any step writes (the reminder's job, a
// moved job of another kind), so that while it waits for the person the save holds no lock over
// the other users. A kind whose hour is missing is left to its step, which refuses it.
void PerguntasDosJobsCompartilhados(Gravacao& g)
{
    for (const TipoDeJob* t : kCompartilhados) {
        if (g.Numero(t->chave) != 1) continue;
        // The hour enters the row here already; when the kind's step calls LeHora again with the
        // same text it finds no difference.
        LeHora(g, t->hora, t->textoDaHora, false);
        if (t->horaZeroFalta ? g.Numero(t->hora) == 0 : g.Nulo(t->hora)) continue;
        Comando outras(g, kValidaJob);
        outras.Numero("CODIGO_EMPRESA", g.Empresa()).Texto("TIPO", std::string(1, t->letra));
        if (!outras.TemLinha() || !OutroHorario(g, *t, outras)) continue;
        PerguntaSeMuda(g, *t, outras);
        // The letter records the yes, and JobCompartilhado does not ask again for that kind.
        g.horariosConfirmados += t->letra;
    }
}

// Brings one kind's job in line with the row: settle the hour, see who else uses the job, find it,
// drop it if the hour moved, create it if missing, store its number, then pass hour and number to
// the other companies. The order matters because later decisions read existe, the row's number or
// the answer left by the earlier ones.
void JobCompartilhado(Gravacao& g, const TipoDeJob& t)
{
    const bool ligado = g.Numero(t.chave) == 1;
    if (ligado) LeHora(g, t.hora, t.textoDaHora, false);
    const bool falta = t.horaZeroFalta ? g.Numero(t.hora) == 0 : g.Nulo(t.hora);
    if (ligado && falta) RecusaComAviso(g, t.horaExigida, t.aba);
    const double hora = g.Numero(t.hora);
    const db::Variant inicio = g.ValorAnterior(t.hora);
    // A new row, or one without an earlier hour, starts from 0, so a nonzero hour counts as moved.
    double anterior = !g.Inserindo() && !inicio.IsNull() ? inicio.AsFloat() : 0;

    Comando outras(g, kValidaJob);
    outras.Numero("CODIGO_EMPRESA", g.Empresa()).Texto("TIPO", std::string(1, t.letra));
    const bool outrasUsam = outras.TemLinha();
    if (outrasUsam && ligado && OutroHorario(g, t, outras)) {
        // The question normally belongs to step 45b; it is asked here only if the other companies'
        // hour came to differ since then.
        if (g.horariosConfirmados.find(t.letra) == std::string::npos) PerguntaSeMuda(g, t, outras);
        // Forces the move on an edited row even if its own hour is unchanged: with 0.25 before and
        // now and 0.5 in the other companies, 0.25 is compared with 0, so the shared job is
        // dropped and recreated at 0.25.
        anterior = 0;
    }

    Comando consulta(g, {t.consultaDoJob});
    // The delinquency query is the only one that has this parameter.
    if (t.letra == 'D') consulta.Numero("CODIGO_EMPRESA", g.Empresa());
    bool existe = consulta.TemLinha();
    const double encontrado = existe ? consulta.Coluna("JOB").AsFloat() : 0;
    const bool movida = Arredonda4(hora) != Arredonda4(anterior);
    // Decided before the drop clears existe, and false for delinquency, which has no copy
    // statement.
    const bool copia = t.copia && existe && ligado && (g.Inserindo() || movida);

    // Only an edited row whose hour moved drops a job here. Its number is cleared along with it,
    // so the row does not keep pointing at the dropped job.
    if (!g.Inserindo() && movida && encontrado != 0 && ligado) {
        RemoveJob(g, kDropDoJob, "numero_job", encontrado);
        g.Limpa({t.numero});
        existe = false;
    }
    const double proximo = ProximoNumeroDeJob(g);
    // An existing job is joined under its own number; otherwise the row takes the new one.
    if (ligado) g.Define(t.numero, db::Variant::Double(existe ? encontrado : proximo));
    if (ligado && g.Numero(t.numero) != 0) {
        if (!existe) {
            CriaJob(g, "VORDA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO", proximo, hora, t.bloco(g));
            g.Define(t.numero, db::Variant::Double(proximo));
        }
    } else if (!ligado && g.Numero(t.numero) != 0 && !outrasUsam) {
        // With no other company using the kind, the job itself goes. With others still using it,
        // only this row's number is cleared below and the job keeps running.
        RemoveJob(g, kDropDoJob, "JOB", g.Numero(t.numero));
        g.Limpa({t.numero});
    }
    if (!ligado) g.Limpa({t.numero});

    // The other companies take the job once it exists: a number copied before the move would
    // be the dropped one.
    if (copia) {
        Comando atualiza(g, {t.copia});
        // The number is read back from the row, which holds the new job's after a move; encontrado
        // would still be the old one.
        atualiza.Numero(t.hora, hora)
            .Numero(t.numero, g.Numero(t.numero))
            .Numero("CODIGO_EMPRESA", g.Empresa())
            .Executa();
    }
}

// A step receives only the Gravacao, so this function and the similar ones after it each fix the
// kind.
void JobDeCancelamentoDePedidos(Gravacao& g)
{
    JobCompartilhado(g, kCancelamento);
}

void JobDePontualidade(Gravacao& g)
{
    JobCompartilhado(g, kPontualidade);
}

void JobDeInatividade(Gravacao& g)
{
    JobCompartilhado(g, kInatividade);
}

void JobDeInadimplencia(Gravacao& g)
{
    JobCompartilhado(g, kInadimplencia);
}

void JobDeMaiorAcumulo(Gravacao& g)
{
    JobCompartilhado(g, kMaiorAcumulo);
}

// ---- Step 48, Safe Trace

void IntegracaoSafeTrace(Gravacao& g)
{
    // Any nonzero switch demands the whole set: the auto text, the five text columns and at least
    // one client. The gaps are gathered so that one message covers them all.
    if (g.Numero("INTEGRA_SAFE_TRACE") != 0) {
        db::Query& clientes = *g.editor.Q_ClientesSafeTrace;
        clientes.Close();
        clientes.Open();
        bool incompleto = g.Numero("ID_AUTO_TEXTO_SAFE_TRACE") <= 0 || clientes.IsEmpty();
        for (const char* coluna :
             {"HOST_SAFE_TRACE", "URL_SAFE_TRACE", "USUARIO_SAFE_TRACE", "SENHA_SAFE_TRACE", "DESTINATARIO_SAFE_TRACE"})
            incompleto = incompleto || g.Texto(coluna).empty();
        if (incompleto)
            RecusaComAviso(g,
                           "Atenção! O parâmetro Realiza Integração Safe Trace está marcado, portando é necessário "
                           "preencher todos os campos referênte a Integração e adicionar os clientes que ativos na "
                           "integração. ");
        return;
    }
    g.Limpa({"HOST_SAFE_TRACE", "URL_SAFE_TRACE", "USUARIO_SAFE_TRACE", "SENHA_SAFE_TRACE", "DESTINATARIO_SAFE_TRACE",
             "ID_AUTO_TEXTO_SAFE_TRACE"});
    // The client's flag carries no company, so it is cleared only when no other company has the
    // integration on.
    Comando clientes(
        g, {"BEGIN", "  UPDATE VORDA_FIN.CLIENTE ", "     SET ATIVO_SAFE_TRACE = 0 ", "   WHERE ATIVO_SAFE_TRACE = 1 ",
            "     AND NOT EXISTS (SELECT 1 ", "                     FROM VORDA_VEN.PARAMETROS ",
            "                    WHERE CODIGO_EMPRESA <> :CODIGO_EMPRESA ",
            "                      AND INTEGRA_SAFE_TRACE = 1); ", "END;"});
    clientes.Numero("CODIGO_EMPRESA", g.Empresa()).Executa();
}

// ---- Step 53, the largest exposure: one job per company.

void JobDeMaiorExposicao(Gravacao& g)
{
    if (g.Numero("PROCESSA_MAIOR_EXPOSICAO") != 1) {
        // Rounded because the number is held as a double; without a positive number there is no
        // job to look for.
        if (std::llround(g.Numero("NUMERO_JOB_MAIOR_EXPOSICAO")) > 0) {
            Comando consulta(g, {"  SELECT JOB JOB                        FROM DBA_JOBS ,                          "
                                 "VORDA_VEN.PARAMETROS P        WHERE JOB =   P.NUMERO_JOB_MAIOR_EXPOSICAO      AND "
                                 "P.CODIGO_EMPRESA = :CODIGO_EMPRESA "});
            consulta.Numero("CODIGO_EMPRESA", g.Empresa());
            if (consulta.TemLinha()) {
                RemoveJob(g, kDropDaExposicao, "JOB", consulta.Coluna("JOB").AsFloat());
                // The hour is cleared only together with a job that was found and dropped; the
                // number below is cleared either way.
                g.Limpa({"HR_EXECUCAO_MAIOR_EXPOSICAO"});
            }
        }
        g.Limpa({"NUMERO_JOB_MAIOR_EXPOSICAO"});
        return;
    }
    LeHora(g, "HR_EXECUCAO_MAIOR_EXPOSICAO", "DESC_HR_EXECUCAO_MEC", false);
    if (g.Nulo("HR_EXECUCAO_MAIOR_EXPOSICAO"))
        RecusaComAviso(
            g,
            "É necessário informar o horário para o JOB de Maior Exposição Cliente! Verifique na aba \"Maior "
            "Acúmulo (CISP) / Maior Exposição Cliente\".",
            {{"TabSheet9", "tsMaiorAcumulo"}, "edtHrExecMEC"});
    // The method takes the hour from the row, so LeHora and the null check have to come first.
    g.lista.AgendaJobMaiorExposicao();
}

}  // namespace

// The exposure job is dropped and created again on every save with the switch on, under the
// number the row keeps.
void TF_ParametrosVenda::AgendaJobMaiorExposicao()
{
    // Built from the form's own members and the editor's global pointer, which is dereferenced
    // here, so the editor must already exist.
    Gravacao g{*this, *MainTable, *F_ParametrosVendaDetalhe, {}};
    const bool numerado = !g.Nulo("NUMERO_JOB_MAIOR_EXPOSICAO");
    const double numero = numerado ? std::nearbyint(g.Numero("NUMERO_JOB_MAIOR_EXPOSICAO")) : 0;
    if (numerado && JobExiste(g, numero)) RemoveJob(g, kDropDaExposicao, "JOB", numero);
    // Only a row without a number draws a new one. A row holding 500 has job 500 dropped, if it is
    // still there, and created again as 500.
    const double job = numerado ? numero : ProximoNumeroDeJob(g);
    const double hora = g.Numero("HR_EXECUCAO_MAIOR_EXPOSICAO");
    CriaJob(g, "VORDA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CRIAR_JOB_MAIOR_EXPOSICAO", job, hora,
            " begin         vorda.set_nls_parameters;     vorda.pkg_vorda.Set_Empresa(" + g.EmpresaTexto() + " ) ;  " +
                "    vorda_fin.pkg_cliente_acumulo_debito.calcula_maior_exposicao(0, SYSDATE-1); " + "    COMMIT; " +
                " end;      ");
    // Both columns are set after CriaJob, so a refused creation leaves them as they were. The next
    // run shown comes from the same hour the job was given.
    g.Define("NUMERO_JOB_MAIOR_EXPOSICAO", db::Variant::Double(job));
    g.Define("DESC_PROXIMA_EXEC_MEC", db::Variant::DateTime(ProximaExecucao(hora)));
}

const std::vector<PassoAntesDeGravar>& PassosDosJobs()
{
    // Built once and kept for the program's life, so the returned reference stays valid. The order
    // carries meaning: hours and routine are checked first, the questions come next, and only then
    // do the steps drop or create jobs.
    static const std::vector<PassoAntesDeGravar> passos = {
        {"45a", "Horas e rotina dos jobs", HorasERotinaDosJobs},
        {"45b", "Perguntas dos jobs compartilhados", PerguntasDosJobsCompartilhados},
        {"46", "Job do lembrete de vencimento", LembreteDeVencimento},
        {"47", "Job do cancelamento de pedidos", JobDeCancelamentoDePedidos},
        {"48", "Integração Safe Trace", IntegracaoSafeTrace},
        {"49", "Job da pontualidade", JobDePontualidade},
        {"50", "Job da inatividade", JobDeInatividade},
        {"51", "Job da inadimplência", JobDeInadimplencia},
        {"52", "Job do maior acúmulo", JobDeMaiorAcumulo},
        {"53", "Job da maior exposição", JobDeMaiorExposicao},
    };
    return passos;
}

}  // namespace vorda::parametros_venda
