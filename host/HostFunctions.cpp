/*
 * Gives an SQLite connection the SQL functions that play the Oracle server's identity functions,
 * sequences and stored packages. RegisterHostFunctions walks the kFunctions table and registers
 * each entry with a Binding of its body and the connection's session. When SQL calls one, Invoke
 * unpacks the Binding, opens a HostScope, runs the body and turns its Result into an SQL value or
 * its exception into an SQL error. The bodies share one SessionState per connection: logon, role
 * and company calls change it, and later calls read it. Bodies that touch tables work on the
 * caller's connection, and so within its transaction.
 */
#include "host/HostFunctions.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <variant>

#include "host/Accounts.h"
#include "host/HostAuthorizer.h"
#include "host/HostError.h"
#include "host/HostSettings.h"
#include "host/PkgRomaneio.h"
#include "host/Sequences.h"
#include "host/SessionState.h"
#include "platform/db/Connection.h"
#include "platform/db/oracle/StatementSecrets.h"

namespace vorda::host {

namespace {

// One call of a host function: its arguments and the session of its connection.
struct Call {
    // The connection that made this call; a body's own statements run on it and see the caller's
    // uncommitted changes.
    sqlite3* db;
    SessionState& session;
    int argc;
    sqlite3_value** argv;

    // The index is not checked here. It must be below the argument count given in kFunctions,
    // which SQLite enforces before it calls.
    bool IsNull(int i) const { return sqlite3_value_type(argv[i]) == SQLITE_NULL; }
    // The argument's text, valid while the call lasts.
    std::string_view View(int i) const
    {
        // The text has to be fetched before its byte count: fetching may convert the value, and
        // the count then belongs to the converted text. NULL comes back as an empty view, so a
        // body that must tell the two apart asks IsNull first.
        const auto* text = sqlite3_value_text(argv[i]);
        return text ? std::string_view(reinterpret_cast<const char*>(text),
                                       static_cast<std::size_t>(sqlite3_value_bytes(argv[i])))
                    : std::string_view();
    }
    std::string Text(int i) const { return std::string(View(i)); }
    double Number(int i) const
    {
        // SQLite first tries to read a text as a number: '12' passes as 12, while 'abc' stays text
        // and is refused. NULL would come out as 0, so callers test for it beforehand.
        if (sqlite3_value_numeric_type(argv[i]) == SQLITE_TEXT) throw HostError("ORA-01722: invalid number");
        return sqlite3_value_double(argv[i]);
    }
};

using Result = std::variant<std::monostate, std::int64_t, double, std::string>;
using Body = Result (*)(Call&);

// One row of the registration table. The dots in a name such as VORDA.SO_NUMERO are part of a
// single SQLite function name, not a schema prefix. The argument count is exact, so a call with
// another number never reaches the body.
struct FunctionSpec {
    const char* name;
    int args;
    int flags;
    Body body;
    int secret = -1;  // the argument (from 0) that is a password, which no echo of a call shows
};

// What SQLite hands back on each call. The shared pointer keeps the session alive for as long as
// any function of the connection is registered.
struct Binding {
    std::shared_ptr<SessionState> session;
    Body body;
};

void SetResult(sqlite3_context* context, const Result& result)
{
    // One overload for each alternative of Result. The empty alternative becomes NULL, which is
    // why a body writes return {} to answer NULL.
    struct Setter {
        sqlite3_context* context;
        void operator()(std::monostate) const { sqlite3_result_null(context); }
        void operator()(std::int64_t v) const { sqlite3_result_int64(context, v); }
        void operator()(double v) const { sqlite3_result_double(context, v); }
        void operator()(const std::string& v) const
        {
            // SQLITE_TRANSIENT makes SQLite take its own copy, since the string is gone once
            // Invoke returns.
            sqlite3_result_text(context, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        }
    };
    std::visit(Setter{context}, result);
}

// The single entry point for all the functions. No exception may pass through SQLite's C code, so
// failures are caught here and become the error of the calling statement, with the ORA- text that
// the body threw.
void Invoke(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    auto* binding = static_cast<Binding*>(sqlite3_user_data(context));
    try {
        Call call{sqlite3_context_db_handle(context), *binding->session, argc, argv};
        HostScope scope(call.db);  // the host's own code, whoever called it
        SetResult(context, binding->body(call));
    } catch (const std::exception& e) {
        sqlite3_result_error(context, e.what(), -1);
    }
}

// Yes-or-no answers leave as 1 or 0, for Result has no boolean alternative.
Result Flag(bool value)
{
    return std::int64_t{value ? 1 : 0};
}

// Identity and logon.

Result User(Call& call)
{
    // NULL as long as nobody has logged on. Uid tests the same field, so name and number appear
    // together.
    if (!call.session.user) return {};
    return *call.session.user;
}

Result Uid(Call& call)
{
    if (!call.session.user) return {};
    return call.session.userId;
}

Result SessionId(Call& call)
{
    // Needs no logon, unlike the user's name and number.
    return call.session.sessionId;
}

Result LogonFunction(Call& call)
{
    // Refused here because Text would turn NULL into an empty text and pass it on as if it had
    // been given.
    if (call.IsNull(0) || call.IsNull(1)) throw HostError("ORA-01017: invalid username/password; logon denied");
    // Logon reports a refusal by throwing, so the 1 below is returned only after it has succeeded.
    Logon(call.db, call.Text(0), call.Text(1));
    return std::int64_t{1};
}

Result SetRoleFunction(Call& call)
{
    if (call.IsNull(0)) throw HostError("ORA-01924: role '' not granted or does not exist");
    // A NULL password is handed on as an empty one; only the role's name is required.
    SetRole(call.db, call.Text(0), call.IsNull(1) ? std::string() : call.Text(1));
    return {};
}

// Sequences.

Result NextVal(Call& call)
{
    return NextValue(call.db, call.session, call.View(0));
}
Result CurrVal(Call& call)
{
    return CurrentValue(call.db, call.Text(0));
}

// Package PKG_VORDA: the session's company and the user's rights.

bool CompanyExists(sqlite3* db, double code)
{
    // The quoted name is one table name containing a dot. The code is bound as a double, which
    // SQLite compares with integers by value, so 3.0 finds company 3.
    db::Statement query(db, "SELECT 1 FROM \"VORDA_FIS.EMPRESA\" WHERE CODIGO_EMPRESA = ?1");
    query.Bind(1, code);
    return query.Step();
}

// Writes whole numbers without a decimal part: 7.0 gives "7" and 2.5 gives "2.5". Fifteen
// significant digits are kept, so from 1e15 on the exponent form appears.
std::string CodeText(double code)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", code);
    return text;
}

Result SetEmpresa(Call& call)
{
    if (call.IsNull(0)) throw HostError("ORA-20001: Empresa não informada.");
    const double code = call.Number(0);
    // Company 0 stands for "no company chosen" and is always accepted.
    if (code != 0 && !CompanyExists(call.db, code))
        throw HostError("ORA-20001: Empresa " + CodeText(code) + " não cadastrada.");
    // Stored only after the checks above, so a refused code leaves the session on its former
    // company.
    call.session.company = static_cast<std::int64_t>(code);
    return {};
}

Result GetEmpresa(Call& call)
{
    return call.session.company;
}
Result GetNoInsert(Call& call)
{
    // The three getters report restrictions, not permissions: 1 means that the flag withholding
    // the action is set.
    return Flag(call.session.rights.noInsert);
}
Result GetNoUpdate(Call& call)
{
    return Flag(call.session.rights.noUpdate);
}
Result GetNoDelete(Call& call)
{
    return Flag(call.session.rights.noDelete);
}

Result SetNlsParameters(Call& call)
{
    // The same set-up that InitHostConnection applies when the connection opens, run again on
    // request.
    ApplyNlsSettings(call.db);
    return {};
}

Result PermissaoEmpresa(Call& call)
{
    // Answers 0 rather than NULL when nobody is logged on or no company is given, so the result is
    // usable as a plain condition. A user with all companies gets 1 without a look at the tables.
    if (!call.session.user || call.IsNull(0)) return Flag(false);
    if (call.session.allCompanies) return Flag(true);
    db::Statement query(call.db,
                        "SELECT 1 FROM main.\"VORDA.HOST_ACCOUNT_EMPRESA\" WHERE USER_ID = ?1 AND CODIGO_EMPRESA = ?2");
    // The main. prefix in the query matters: without it SQLite would look for the name among
    // temporary tables first.
    query.Bind(1, call.session.userId).Bind(2, call.Number(0));
    return Flag(query.Step());
}

// Text helpers of the host.

Result SoNumero(Call& call)
{
    if (call.IsNull(0)) return {};
    // A number is read as the server shows it, without a trailing ".0".
    const std::string text = sqlite3_value_type(call.argv[0]) == SQLITE_FLOAT ? CodeText(call.Number(0)) : call.Text(0);
    // '12.345-6' gives '123456'. The float 1250.0 was read as "1250" above; as "1250.0" its last
    // zero would count as a digit and give 12500.
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    if (digits.empty()) return {};  // the empty text is NULL on the server
    return digits;
}

Result ConverteNumeroEmHoras(Call& call)
{
    if (call.IsNull(0)) return {};
    const double fraction = call.Number(0);
    // The argument is a part of a day: 0.5 is 720 minutes, shown as 12:00, and 1.25 is 1800
    // minutes, shown as 30:00, since hours do not wrap at 24. Rounding to whole minutes comes
    // before the split, so the minutes part never reaches 60.
    const auto minutes = static_cast<long long>(std::llround(std::fabs(fraction) * 24 * 60));
    char text[32];
    // The sign is written apart from the magnitude, so -0.0625 gives -01:30. A negative value that
    // rounds to no minutes is shown as 00:00 without a sign.
    std::snprintf(text, sizeof text, "%s%02lld:%02lld", fraction < 0 && minutes > 0 ? "-" : "", minutes / 60,
                  minutes % 60);
    return std::string(text);
}

// Package PKG_ERRO: the message the error dialog shows for a server message.

std::string ErrorCode(const std::string& message)
{
    const auto at = message.find("ORA-");
    // A code is nine characters, "ORA-" and five digits. Only the first "ORA-" of the message is
    // looked at; if it is cut short or not followed by digits, the result is empty and
    // MensagemErro returns the message as it came.
    if (at == std::string::npos || message.size() < at + 9) return {};
    std::string code = message.substr(at, 9);
    for (std::size_t i = 4; i < code.size(); ++i)
        if (code[i] < '0' || code[i] > '9') return {};
    return code;
}

std::optional<std::string> TranslatedMessage(sqlite3* db, const std::string& code)
{
    // Asked first because preparing the query would fail without the table, and the user would see
    // that failure instead of the original message.
    if (!db::TableExists(db, "VORDA.MENSAGEM_ERRO")) return std::nullopt;
    db::Statement query(db, "SELECT MENSAGEM FROM \"VORDA.MENSAGEM_ERRO\" WHERE CODIGO = ?1");
    query.Bind(1, code);
    // No row and a row without text both mean that there is no translation.
    return query.Step() ? query.OptionalText(0) : std::nullopt;
}

Result MensagemErro(Call& call)
{
    if (call.IsNull(0)) return {};
    const std::string message = call.Text(0);
    const std::string code = ErrorCode(message);
    if (code.empty()) return message;
    // A stored translation goes before the text carried by the message, even for the application's
    // own codes.
    if (auto translated = TranslatedMessage(call.db, code)) return *translated;
    // ORA-20000 to ORA-20999 carry the application's own text after the code.
    if (code.compare(4, 2, "20") == 0) {
        // "ORA-20001: Empresa 9 não cadastrada." followed by further lines becomes "Empresa 9 não
        // cadastrada.": the code, the colon with its space and all after the first line are
        // dropped.
        auto text = message.substr(message.find(code) + code.size());
        if (text.starts_with(": ")) text.erase(0, 2);
        return text.substr(0, text.find('\n'));
    }
    return message;
}

// Package PKG_INCONSISTENCIA_CONTABIL: the accounting inconsistencies of the online accounting.

Result GravaInconsistencia(Call& call)
{
    // Copies every pending row and removes none; emptying the pending table is left to
    // ZeraInconsistencia, which therefore has to run after this one.
    db::Execute(call.db,
                "INSERT INTO \"VORDA_FIS.INCONSISTENCIA_CONTABILIZACAO\" "
                "(CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) "
                "SELECT CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO "
                "FROM \"VORDA_FIS.INCONSISTENCIA_PENDENTE\"");
    return {};
}

Result ZeraInconsistencia(Call& call)
{
    // There is no condition, so the pending rows of every company go.
    db::Execute(call.db, "DELETE FROM \"VORDA_FIS.INCONSISTENCIA_PENDENTE\"");
    return {};
}

// Package PKG_ENTIDADE.

Result TelefoneEntidade(Call& call)
{
    if (call.IsNull(0)) return {};
    db::Statement query(call.db, "SELECT TELEFONE FROM \"VORDA_VEN.ENTIDADE\" WHERE ID_ENTIDADE = ?1");
    query.Bind(1, call.Number(0));
    // An unknown entity and an entity without a telephone both give NULL.
    if (!query.Step() || query.IsNull(0)) return {};
    return query.Text(0);
}

// The fleet's name of a vehicle: its description and, after " - ", its plate.
Result DescricaoEquipamento(Call& call)
{
    if (call.IsNull(0)) return {};
    db::Statement query(call.db,
                        "SELECT DESCRICAO, NUMERO_PLACA FROM \"VORDA_FRO.EQUIPAMENTO\" WHERE CODIGO_EQUIPAMENTO = ?1");
    query.Bind(1, call.Number(0));
    if (!query.Step()) return {};
    std::string descricao = query.IsNull(0) ? std::string() : query.Text(0);
    // A description "Truck" and a plate "ABC1234" give "Truck - ABC1234"; with only one of them
    // present, that one stands alone. A vehicle with neither gives an empty text, while an unknown
    // vehicle gives NULL.
    if (!query.IsNull(1)) descricao += (descricao.empty() ? "" : " - ") + query.Text(1);
    return descricao;
}

// Documents as the host prints them: the digits of a CPF (11) or a CNPJ (14) with their
// punctuation; a text of another length comes back as its digits.

std::string Digitos(Call& call)
{
    std::string digits;
    for (char c : call.Text(0))
        if (c >= '0' && c <= '9') digits += c;
    return digits;
}

// Each mark goes before the digit at its position, counted in the bare digits. Positions must rise
// and stay within the text, since each piece runs from the previous position to the next.
std::string Pontua(const std::string& digits, std::initializer_list<std::pair<std::size_t, char>> marks)
{
    std::string text;
    std::size_t from = 0;
    for (const auto& [at, mark] : marks) {
        text += digits.substr(from, at - from);
        text += mark;
        from = at;
    }
    return text + digits.substr(from);
}

Result FormataCpf(Call& call)
{
    if (call.IsNull(0)) return {};
    const std::string digits = Digitos(call);
    // Leading zeros count towards the length, so a document passed as a number that lost one comes
    // back as bare digits.
    if (digits.size() != 11) return digits;
    // 12345678901 becomes 123.456.789-01.
    return Pontua(digits, {{3, '.'}, {6, '.'}, {9, '-'}});
}

Result FormataCnpj(Call& call)
{
    if (call.IsNull(0)) return {};
    const std::string digits = Digitos(call);
    if (digits.size() != 14) return digits;
    // 12345678000195 becomes 12.345.678/0001-95.
    return Pontua(digits, {{2, '.'}, {5, '.'}, {8, '/'}, {12, '-'}});
}

// Package PKG_CONTA_CONTABIL: 1 when other accounts sum into the account (it is no leaf).
Result PossuiFilhos(Call& call)
{
    // Without an account the answer is 0, not NULL.
    if (call.IsNull(0)) return std::int64_t{0};
    db::Statement query(call.db,
                        "SELECT 1 FROM \"VORDA_FIS.CONTA_CONTABIL\" WHERE CODIGO_CONTA_CONTABIL_PAI = ?1 LIMIT 1");
    query.Bind(1, call.Number(0));
    return std::int64_t{query.Step() ? 1 : 0};
}

// Packages PKG_NOTIFICACAO and PKG_CLIENTE_ACUMULO_DEBITO: the host's timed jobs. They write the
// job view in the caller's transaction and commit nothing, so a save that fails later takes its
// jobs back with it.

std::int64_t JobNumber(Call& call)
{
    if (call.IsNull(0)) throw HostError("ORA-20110: Número do job não informado.");
    const double number = call.Number(0);
    // Refuses fractions such as 2.5 and whatever lies outside 1 to 2147483647, the largest signed
    // 32-bit number. Checking the double first keeps the conversion below exact.
    if (number != std::trunc(number) || number < 1 || number > 2147483647)
        throw HostError("ORA-20110: Número de job inválido: " + CodeText(number) + ".");
    return static_cast<std::int64_t>(number);
}

bool JobExists(sqlite3* db, std::int64_t job)
{
    db::Statement query(db, "SELECT 1 FROM \"DBA_JOBS\" WHERE JOB = ?1");
    query.Bind(1, job);
    return query.Step();
}

// (job, first run, interval expression, block to run)
Result CriarJob(Call& call)
{
    const std::int64_t job = JobNumber(call);
    // Checked beforehand so that a taken number gets its own message.
    if (JobExists(call.db, job)) throw HostError("ORA-20111: O job " + std::to_string(job) + " já existe.");
    if (call.IsNull(1) || call.IsNull(3)) throw HostError("ORA-20112: Job sem data de execução ou sem bloco.");
    db::Statement insert(call.db, "INSERT INTO \"DBA_JOBS\" (JOB, WHAT, NEXT_DATE, INTERVAL) VALUES (?1, ?2, ?3, ?4)");
    // The order of the arguments differs from that of the columns: the block (argument 3) goes to
    // WHAT, the first run (1) to NEXT_DATE and the interval (2) to INTERVAL. The first run must be
    // numeric, or Number throws.
    insert.Bind(1, job).Bind(2, call.Text(3)).Bind(3, call.Number(1));
    // The interval is the one part that may be missing, and it is then stored as NULL.
    if (call.IsNull(2))
        insert.BindNull(4);
    else
        insert.Bind(4, call.Text(2));
    insert.Step();
    return {};
}

Result DropJob(Call& call)
{
    const std::int64_t job = JobNumber(call);
    // A DELETE that matches no row succeeds silently, so the missing job has to be noticed here.
    if (!JobExists(call.db, job))
        throw HostError("ORA-23421: job number " + std::to_string(job) + " is not a job in the job queue");
    db::Statement drop(call.db, "DELETE FROM \"DBA_JOBS\" WHERE JOB = ?1");
    drop.Bind(1, job);
    drop.Step();
    return {};
}

// The procedures that the jobs' blocks run; the stand-in has no customer batch work to do.
Result JobWork(Call&)
{
    return {};
}

// Package PKG_CLIENTE_ACUMULO_DEBITO's recomputations and PKG_ALCADA_LIMITE_CREDITO's copy of
// the credit rules: the stand-in has no customer figures to compute, so each call leaves a row
// of what it was asked ("VORDA.HOST_CHAMADA"), its arguments as the server shows them.

std::string ArgumentText(Call& call, int i)
{
    if (call.IsNull(i)) return {};
    // Numbers go through CodeText, so 5.0 is recorded as "5"; other values are recorded as their
    // text.
    const int type = sqlite3_value_type(call.argv[i]);
    return type == SQLITE_FLOAT || type == SQLITE_INTEGER ? CodeText(call.Number(i)) : call.Text(i);
}

Result RecordCall(Call& call, const char* procedure)
{
    // The arguments 7, NULL and 'S' are stored as "7;;S": a NULL leaves its place empty, so the
    // later ones keep their position.
    std::string arguments;
    for (int i = 0; i < call.argc; ++i) arguments += (i ? ";" : "") + ArgumentText(call, i);
    HostScope scope(call.db);
    db::Statement insert(call.db, "INSERT INTO \"VORDA.HOST_CHAMADA\" (ROTINA, ARGUMENTOS) VALUES (?1, ?2)");
    insert.Bind(1, std::string(procedure)).Bind(2, arguments).Step();
    return {};
}

Result CalculaAcumuloCliente(Call& call)
{
    // A body is not told under which name SQL called it, so each recorded procedure has a body of
    // its own that supplies the name.
    return RecordCall(call, "VORDA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_ACUMULO_CLIENTE");
}

Result CalculaMaiorExposicao(Call& call)
{
    return RecordCall(call, "VORDA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_MAIOR_EXPOSICAO");
}

Result CopiarRegrasAnaliseCredito(Call& call)
{
    return RecordCall(call, "VORDA_VEN.PKG_ALCADA_LIMITE_CREDITO.COPIAR_REGRAS_ANALISE_CREDITO");
}

// For functions whose answer depends on the session or on tables, or that change them; SQLite must
// not assume that equal arguments give equal results.
constexpr int kPlain = SQLITE_UTF8;
// Only for functions that depend on nothing but their arguments, since SQLite may then reuse one
// result for several calls. A body that starts to read a table or the session has to move to
// kPlain.
constexpr int kPure = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
// Functions that change who the session is may not run from a trigger or a view.
constexpr int kDirect = SQLITE_UTF8 | SQLITE_DIRECTONLY;

// The argument count of a row must cover every index its body reads. The two packages with timed
// jobs share CriarJob and DropJob, and with them one set of job numbers. The trailing 1 on the
// logon and role rows marks their second argument as the password.
constexpr FunctionSpec kFunctions[] = {
    {"vorda_user", 0, kPlain, User},
    {"vorda_uid", 0, kPlain, Uid},
    {"vorda_session_id", 0, kPlain, SessionId},
    {"vorda_logon", 2, kDirect, LogonFunction, 1},
    {"vorda_set_role", 2, kDirect, SetRoleFunction, 1},
    {"vorda_nextval", 1, kPlain, NextVal},
    {"vorda_currval", 1, kPlain, CurrVal},
    {"VORDA.PKG_VORDA.SET_EMPRESA", 1, kPlain, SetEmpresa},
    {"VORDA.PKG_VORDA.GET_EMPRESA", 0, kPlain, GetEmpresa},
    {"VORDA.PKG_VORDA.GET_NO_INSERT", 0, kPlain, GetNoInsert},
    {"VORDA.PKG_VORDA.GET_NO_UPDATE", 0, kPlain, GetNoUpdate},
    {"VORDA.PKG_VORDA.GET_NO_DELETE", 0, kPlain, GetNoDelete},
    {"VORDA.SET_NLS_PARAMETERS", 0, kPlain, SetNlsParameters},
    {"VORDA.PERMISSAO_EMPRESA", 1, kPlain, PermissaoEmpresa},
    {"VORDA.SO_NUMERO", 1, kPure, SoNumero},
    {"VORDA.CONVERTE_NUMERO_EM_HORAS", 1, kPure, ConverteNumeroEmHoras},
    {"VORDA.PKG_ERRO.MENSAGEM_ERRO", 1, kPlain, MensagemErro},
    {"VORDA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA", 0, kPlain, GravaInconsistencia},
    {"VORDA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA", 0, kPlain, ZeraInconsistencia},
    {"VORDA_VEN.PKG_ENTIDADE.TELEFONE_ENTIDADE", 2, kPlain, TelefoneEntidade},
    {"VORDA_FRO.DESCRICAO_EQUIPAMENTO", 1, kPlain, DescricaoEquipamento},
    {"VORDA.FORMATA_CPF", 1, kPure, FormataCpf},
    {"VORDA.FORMATA_CNPJ", 1, kPure, FormataCnpj},
    {"VORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS", 1, kPlain, PossuiFilhos},
    {"VORDA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO", 4, kDirect, CriarJob},
    {"VORDA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO", 1, kDirect, DropJob},
    {"VORDA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CRIAR_JOB_MAIOR_EXPOSICAO", 4, kDirect, CriarJob},
    {"VORDA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.DROP_JOB_MAIOR_EXPOSICAO", 1, kDirect, DropJob},
    {"VORDA.PKG_NOTIFICACAO.NOTIFICA_TITULOS_VENCENDO_DIA", 0, kDirect, JobWork},
    {"VORDA_VEN.PKG_PEDIDO.CANCELAR_PEDIDOS_PENDENTES", 0, kDirect, JobWork},
    {"VORDA_FIN.PKG_HISTORICO_PONTUAL_CLIENTE.GERAR_PONTUALIDADE_CLIENTE", 0, kDirect, JobWork},
    {"VORDA_FIN.PKG_CLIENTE.BLOQUEIO_INATIVIDADE", 0, kDirect, JobWork},
    {"VORDA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA", 0, kDirect, JobWork},
    {"VORDA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_ACUMULO_CLIENTE", 3, kDirect, CalculaAcumuloCliente},
    {"VORDA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_MAIOR_EXPOSICAO", 2, kDirect, CalculaMaiorExposicao},
    {"VORDA_VEN.PKG_ALCADA_LIMITE_CREDITO.COPIAR_REGRAS_ANALISE_CREDITO", 4, kDirect, CopiarRegrasAnaliseCredito},
};

}  // namespace

void RegisterHostFunctions(sqlite3* db, const std::shared_ptr<SessionState>& session)
{
    // Each function gets its own Binding, but all of them point to the same session, so a company
    // set through one is seen by the others.
    for (const auto& entry : kFunctions) {
        auto binding = std::make_unique<Binding>(Binding{session, entry.body});
        // SQLite owns the binding from here on and deletes it when the connection closes (or, on
        // failure, at once).
        const int rc = sqlite3_create_function_v2(db, entry.name, entry.args, entry.flags, binding.release(), Invoke,
                                                  nullptr, nullptr, [](void* p) { delete static_cast<Binding*>(p); });
        // The throw leaves the functions registered so far in place; InitHostConnection catches it
        // and reports that the connection's set-up failed.
        if (rc != SQLITE_OK) throw HostError(std::string("cannot register ") + entry.name + ": " + sqlite3_errmsg(db));
        // A new function that takes a password needs its argument's position in the table, or this
        // call is skipped for it.
        if (entry.secret >= 0) db::RegisterSecretArgument(entry.name, entry.secret);
    }
    RegisterPkgRomaneio(db);
}

}  // namespace vorda::host
