/*
 * Keeps the host's accounts and roles in the database and turns a successful logon into the
 * session state of a connection. Names are put in capitals before they are stored or looked up, so
 * they match whatever ASCII case is typed. Logon accepts either the account's own password or one
 * issued by IssueSessionPassword, then BecomeUser replaces the session; SetRole adds roles to that
 * session afterwards. The denial counts and issued passwords live in process-wide tables, each
 * behind its own mutex, and are shared by all connections.
 */
#include "host/Accounts.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "host/Crypto.h"
#include "host/HostAuthorizer.h"
#include "host/HostError.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/text/Utf8.h"

namespace vorda::host {

namespace {

constexpr const char* kLogonDenied = "ORA-01017: invalid username/password; logon denied";

// A denied logon waits before it answers, twice as long with each denial of the same user in a
// row (up to a limit), so that guessing a password by trying many is slow.
constexpr std::chrono::milliseconds kFirstDenialPause{250};
// The pauses run 250, 500, 1000 and 2000 ms, and from the fifth denial in a row stay at 250 * 16 =
// 4000 ms.
constexpr int kPauseDoublings = 4;

struct Denials {
    std::mutex mutex;
    std::map<std::string, int> inARow;  // by user, in capitals
};

Denials& DenialsOf()
{
    static Denials denials;
    return denials;
}

// Unknown user, empty password and wrong password all end here with the same message, so the
// answer does not tell which it was. It never returns, which is what lets Logon use the account
// after its checks.
[[noreturn]] void DenyLogon(const std::string& user)
{
    int denials = 0;
    {
        auto& all = DenialsOf();
        std::lock_guard lock(all.mutex);
        // A user not yet in the map starts at 0, so the first denial counts as 1 and shifts by 0.
        // The lock ends with this block, before the sleep, so one user's pause does not hold up
        // the counting for others.
        denials = ++all.inARow[user];
    }
    std::this_thread::sleep_for(kFirstDenialPause * (1 << std::min(denials - 1, kPauseDoublings)));
    throw HostError(kLogonDenied);
}

void ForgetDenials(const std::string& user)
{
    auto& all = DenialsOf();
    std::lock_guard lock(all.mutex);
    all.inARow.erase(user);
}

struct AccountRow {
    std::int64_t id = 0;
    std::string name;
    PasswordHash password;
    Rights rights;
    bool allCompanies = false;
};

std::optional<AccountRow> FindAccount(sqlite3* db, std::string_view user)
{
    db::Statement query(db,
                        "SELECT USER_ID, USER_NAME, PASSWORD_SALT, PASSWORD_HASH, PASSWORD_ITERATIONS, NO_INSERT, "
                        "NO_UPDATE, NO_DELETE, TODAS_EMPRESAS FROM main.\"VORDA.HOST_ACCOUNT\" WHERE USER_NAME = ?1");
    query.Bind(1, text::AsciiUpper(user));
    if (!query.Step()) return std::nullopt;
    AccountRow row;
    row.id = query.Int(0);
    row.name = query.Text(1);
    row.password = {query.Text(2), query.Text(3), static_cast<int>(query.Int(4))};
    // The columns hold prohibitions: 1 forbids the action. SQLite reads NULL as the integer 0, so
    // an unset flag forbids nothing, and an unset TODAS_EMPRESAS does not give all companies.
    row.rights = {query.Int(5) == 1, query.Int(6) == 1, query.Int(7) == 1};
    row.allCompanies = query.Int(8) == 1;
    return row;
}

void BecomeUser(sqlite3* db, const AccountRow& account)
{
    auto& session = SessionOf(db);
    // The connection's private rows stay its own.
    const auto connection = session.sessionId;
    const bool mayHoldRows = session.mayHoldRows;
    // Everything not saved above is reset, including roles set for the previous user, so a second
    // logon on the same connection does not inherit them.
    session = SessionState{};
    session.sessionId = connection;
    session.mayHoldRows = mayHoldRows;
    session.user = account.name;
    session.userId = account.id;
    session.rights = account.rights;
    session.allCompanies = account.allCompanies;
}

// Passwords issued to the host's session for its plug-ins, by user: SHA-256 of each.
struct IssuedPasswords {
    std::mutex mutex;
    // One user can hold several issued passwords at once; issuing another leaves the earlier ones
    // valid.
    std::multimap<std::string, crypto::Sha256Digest> byUser;
};

IssuedPasswords& Issued()
{
    static IssuedPasswords issued;
    return issued;
}

bool IsIssuedPassword(const std::string& user, std::string_view password)
{
    // Hashing is done before the lock is taken, so the mutex is held only for the comparisons. A
    // user with no issued password gives an empty range and false.
    const crypto::Sha256Digest candidate = crypto::Sha256(password);
    auto& issued = Issued();
    std::lock_guard lock(issued.mutex);
    auto [first, last] = issued.byUser.equal_range(user);
    for (auto it = first; it != last; ++it)
        if (crypto::EqualInConstantTime(it->second, candidate)) return true;
    return false;
}

}  // namespace

std::int64_t CreateAccount(sqlite3* db, const AccountSpec& account)
{
    HostScope scope(db);
    if (account.user.empty()) throw HostError("an account needs a name");
    if (FindAccount(db, account.user)) throw HostError("account " + text::AsciiUpper(account.user) + " already exists");
    // The account, its dictionary row and its company grants belong together, so the savepoint is
    // released only after the last insert has run.
    db::Savepoint savepoint(db);
    // The next id is one above the highest: ids 1, 2 and 5 give 6, and an empty table gives 1
    // because MAX is then NULL.
    db::Statement next(db, "SELECT COALESCE(MAX(USER_ID), 0) + 1 FROM main.\"VORDA.HOST_ACCOUNT\"");
    next.Step();
    const std::int64_t id = next.Int(0);
    const auto hash = HashPassword(account.password, account.iterations);
    db::Statement insert(db,
                         "INSERT INTO main.\"VORDA.HOST_ACCOUNT\" (USER_ID, USER_NAME, PASSWORD_SALT, PASSWORD_HASH, "
                         "PASSWORD_ITERATIONS, NO_INSERT, NO_UPDATE, NO_DELETE, TODAS_EMPRESAS) "
                         "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    insert.Bind(1, id).Bind(2, text::AsciiUpper(account.user)).Bind(3, hash.salt).Bind(4, hash.hash);
    insert.Bind(5, std::int64_t{hash.iterations});
    insert.Bind(6, std::int64_t{account.rights.noInsert}).Bind(7, std::int64_t{account.rights.noUpdate});
    insert.Bind(8, std::int64_t{account.rights.noDelete}).Bind(9, std::int64_t{account.allCompanies});
    insert.Run();
    db::Statement dictionary(db, "INSERT INTO \"DBA_USERS\" (USERNAME, USER_ID) VALUES (?1, ?2)");
    dictionary.Bind(1, text::AsciiUpper(account.user)).Bind(2, id).Run();
    db::Statement grant(db,
                        "INSERT INTO main.\"VORDA.HOST_ACCOUNT_EMPRESA\" (USER_ID, CODIGO_EMPRESA) VALUES (?1, ?2)");
    for (auto company : account.companies) {
        // SQLite does not accept new bindings on a statement that has been stepped until it is
        // reset, so this must come before Bind in each round.
        grant.Reset();
        grant.Bind(1, id).Bind(2, company).Run();
    }
    savepoint.Release();
    return id;
}

void CreateRole(sqlite3* db, std::string_view role, std::string_view password, int iterations)
{
    HostScope scope(db);
    if (role.empty()) throw HostError("a role needs a name");
    const auto hash = HashPassword(password, iterations);
    // With ROLE_NAME as the unique key, creating a role again replaces its salt, hash and
    // iterations, which makes this the way to change its password too.
    db::Statement upsert(db,
                         "INSERT OR REPLACE INTO main.\"VORDA.HOST_ROLE\" (ROLE_NAME, PASSWORD_SALT, PASSWORD_HASH, "
                         "PASSWORD_ITERATIONS) VALUES (?1, ?2, ?3, ?4)");
    upsert.Bind(1, text::AsciiUpper(role))
        .Bind(2, hash.salt)
        .Bind(3, hash.hash)
        .Bind(4, std::int64_t{hash.iterations})
        .Run();
}

void GrantRole(sqlite3* db, std::string_view role, std::string_view user)
{
    HostScope scope(db);
    if (!FindAccount(db, user)) throw HostError("account " + text::AsciiUpper(user) + " does not exist");
    // The account has to exist, but repeating a grant is no error: a row that would break a
    // uniqueness rule is ignored.
    db::Statement grant(db, "INSERT OR IGNORE INTO \"DBA_ROLE_PRIVS\" (GRANTEE, GRANTED_ROLE) VALUES (?1, ?2)");
    grant.Bind(1, text::AsciiUpper(user)).Bind(2, text::AsciiUpper(role)).Run();
}

void Logon(sqlite3* db, std::string_view user, std::string_view password)
{
    HostScope scope(db);
    auto account = FindAccount(db, user);
    // An empty password is refused before either check. The typed name is used here because there
    // may be no account row to take it from; capitals make it the same counter key as the stored
    // name.
    if (!account || password.empty()) DenyLogon(text::AsciiUpper(user));
    // The session password issued to a plug-in is checked first: it costs no key derivation.
    if (!IsIssuedPassword(account->name, password) && !VerifyPassword(password, account->password))
        DenyLogon(account->name);
    // Success clears the count, so the next wrong password waits 250 ms again instead of
    // continuing the doubling.
    ForgetDenials(account->name);
    BecomeUser(db, *account);
}

// Takes no password and touches no denial count: the caller vouches for the user, and only the
// account's existence is checked.
void LogonTrusted(sqlite3* db, std::string_view user)
{
    HostScope scope(db);
    auto account = FindAccount(db, user);
    if (!account) throw HostError("the host's user " + text::AsciiUpper(user) + " has no account in this database");
    BecomeUser(db, *account);
}

std::string IssueSessionPassword(sqlite3* hostDb)
{
    HostScope scope(hostDb);
    const auto& session = SessionOf(hostDb);
    if (!session.user) throw HostError("the host's session is not logged on");
    auto password = RandomPassword(32, kLettersAndDigits);
    auto& issued = Issued();
    std::lock_guard lock(issued.mutex);
    // Only the digest is kept, so the returned text is the sole copy and cannot be fetched again.
    // Because the table is process-wide, Logon accepts it on another connection for the same user.
    issued.byUser.emplace(*session.user, crypto::Sha256(password));
    return password;
}

void SetRole(sqlite3* db, std::string_view role, std::string_view password)
{
    HostScope scope(db);
    const std::string name = text::AsciiUpper(role);
    db::Statement query(db,
                        "SELECT PASSWORD_SALT, PASSWORD_HASH, PASSWORD_ITERATIONS FROM main.\"VORDA.HOST_ROLE\" "
                        "WHERE ROLE_NAME = ?1");
    query.Bind(1, name);
    if (!query.Step()) throw HostError("ORA-01924: role '" + name + "' not granted or does not exist");
    const PasswordHash stored{query.Text(0), query.Text(1), static_cast<int>(query.Int(2))};
    if (!VerifyPassword(password, stored))
        throw HostError("ORA-01979: missing or invalid password for role '" + name + "'");
    // The role is added only after its password has been verified, and lasts until BecomeUser
    // resets the session. Setting it twice changes nothing.
    SessionOf(db).roles.insert(name);
}

}  // namespace vorda::host
