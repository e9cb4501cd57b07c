/*
 * Holds the table of known settings and reads their values from the process environment. Every
 * read by name goes through Find, so a name must have a row in the table before it can be used.
 * SettingIfSet does the reading and the masking of secrets, SettingValue adds the default, and
 * PositiveSettingNumber parses the result. Nothing is cached: each call looks at the environment
 * again. The check of a role password stands apart and works on whatever text it is given.
 */
#include "platform/app/Settings.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <stdexcept>

#include "platform/net/Secrets.h"

namespace vorda::app {
namespace {

// Names for the table's bool column, so that a row shows at a glance whether its value is masked.
constexpr bool kSecret = true;
constexpr bool kPlain = false;

// Each row gives name, default, secrecy and meaning. The secret rows have empty defaults, and
// should keep them: only a value from the environment is registered for masking, never a default.
// A setting read with PositiveSettingNumber needs a default that is itself a positive number,
// since that is the last fallback.
constexpr Setting kSettings[] = {
    {"VORDA_ROLE_PASSWORD", "", kSecret, "password of the database role `VORDA_USER` (host and plug-ins)"},
    {"VORDA_DEMO_PASSWORD", "", kSecret, "password of the demo accounts made by `init-demo`"},
    {"VORDA_PDV_PASSWORD", "", kSecret,
     "password of the offline point-of-sale account `VORDA$PDV` (the parameters library's thread "
     "connection)"},
    {"VORDA_HOST_USER", "", kPlain, "account of the host's own session (default: the database's `HOST_USER` row)"},
    {"VORDA_HOST_COMPANY", "", kPlain,
     "company the host works for in `run`: the routing form starts on it (default: none; the parameters plug-in gets "
     "1)"},
    {"VORDA_PLUGIN_DIR", "", kPlain,
     "where the host looks for the plug-ins (default: beside `vorda-host`, then one folder up)"},
    {"VORDA_CEP_SERVER", "", kPlain, "address of the postal-code service"},
    {"VORDA_CEP_TOKEN", "", kSecret, "access token of the postal-code service"},
    {"VORDA_CEP_CLIENT_INFO", "", kPlain, "client information sent to the postal-code service"},
    {"VORDA_VISILOG_SERVER", "", kPlain, "address (scheme, host and port) of Visilog's route service"},
    {"VORDA_VISILOG_NAMESPACE", "http://tempuri.org/", kPlain,
     "XML namespace of Visilog's route service contract, read when the routing plug-in loads"},
    {"VORDA_VISILOG_CONTA", "212", kPlain, "Visilog account number sent with the company's user and password"},
    {"VORDA_VISILOG_LOCAL", "001", kPlain, "Visilog local code sent with the company's user and password"},
    {"VORDA_NFE_CONFIG", "", kPlain,
     "the NF-e component's `nfeConfig.ini`, the registry's addresses per state (default: beside the host "
     "program)"},
    {"VORDA_SEFAZ_FALHAS_SEGUIDAS", "3", kPlain,
     "look-ups in a row that SEFAZ does not answer after which a batch check leaves its other orders not consulted "
     "(default 3)"},
    {"VORDA_SEFAZ_ESPERA_MS", "12000", kPlain,
     "how long a SEFAZ look-up through the fiscal-document manager waits for its reply, in milliseconds (default "
     "12000); one that gets none in that time is not answered"},
    {"VORDA_PRINT_DIR", "", kPlain, "folder where \"printing\" writes its PDF files (default: the temporary folder)"},
    {"VORDA_CARGAS_REST_CLIENT", "Cliente", kPlain,
     "last segment of the load-management service's client-specific REST namespace "
     "(`…/Dominio.ObjetosDeValor.WebService.Rest.<segment>`), read once when the routing plug-in loads (default "
     "`Cliente`); it changes that namespace only"},
    {"VORDA_TRAFEGUS_APP_CODE", "", kPlain,
     "the three-character application code that Trafegus assigned to the integration, sent as `X-App-Trafegus` with "
     "every Trafegus request (unset: no Trafegus request is made)"},
    {"VORDA_APISULLOG_URL", "", kPlain,
     "scheme and host of ApisulLog's monitoring-request (SMP) service, as https://smp.example.com (unset: "
     "no SMP request is made)"},
    {"VORDA_APISULLOG_NAMESPACE", "", kPlain,
     "default XML namespace of ApisulLog's SMP service, read when the routing plug-in loads (unset: its "
     "contract registers under a placeholder namespace and no SMP request is made)"},
    {"VORDA_RAVEX_SOAP_HOST", "", kPlain,
     "host of Ravex's SOAP service, whose namespace is http://HOST/sivirafull/Service.asmx, read when the "
     "routing plug-in loads (unset: a placeholder host)"},
    {"VORDA_SAFETRACE_NAMESPACE", "", kPlain,
     "XML namespace of the Safe Trace reader service's contract, read when the routing plug-in loads "
     "(unset: a placeholder namespace)"},
    {"VORDA_PAMCARD_NAMESPACE", "", kPlain,
     "target XML namespace of PamCard's transactional service contract, read when the routing plug-in "
     "loads (unset: a placeholder namespace)"},
    {"ClientName", "", kPlain,
     "name of the remote-desktop client, taken as the station's name when valid (default: the computer's "
     "name)"},
    {"VORDA_MAX_VALUE_BYTES", "100000000", kPlain,
     "longest text or blob (and row) that a host database session may make, in bytes (default 100000000); a longer "
     "one fails with \"string or blob too big\""},
    {"VORDA_BUSY_TIMEOUT_MS", "60000", kPlain,
     "how long a host database session waits for another session's write to end before its own statement fails "
     "with \"database is locked\", in milliseconds from 100 to 3600000 (default 60000)"},
};

// The match is exact and case-sensitive, so "ClientName" is found only in that spelling. The
// reference points into the constant table and stays valid.
const Setting& Find(std::string_view name)
{
    const auto* found =
        std::find_if(std::begin(kSettings), std::end(kSettings), [&](const Setting& s) { return s.name == name; });
    // A misspelt name fails loudly here instead of reading as an unset setting.
    if (found == std::end(kSettings)) throw std::invalid_argument("'" + std::string(name) + "' is not a setting");
    return *found;
}

}  // namespace

std::span<const Setting> Settings()
{
    // The span views the constant table itself, so nothing is copied and the caller has nothing to
    // free.
    return kSettings;
}

std::optional<std::string> SettingIfSet(std::string_view name)
{
    const Setting& setting = Find(name);
    // getenv needs a terminated string, which a string_view does not promise; hence the temporary
    // std::string.
    const char* value = std::getenv(std::string(setting.name).c_str());
    // A variable that is set but empty counts as unset, so SettingValue then gives the default,
    // such as "001" for VORDA_VISILOG_LOCAL.
    if (!value || !*value) return std::nullopt;
    // Registered before the value is handed out, so masking already knows it when a caller first
    // puts it in a message.
    if (setting.secret) net::RegisterProcessSecret(value);
    return std::string(value);
}

std::string SettingValue(std::string_view name)
{
    auto value = SettingIfSet(name);
    // An unknown name has already thrown in SettingIfSet, so this second Find always succeeds.
    return value ? std::move(*value) : std::string(Find(name).defaultValue);
}

int PositiveSettingNumber(std::string_view name)
{
    // Gives 0 for whatever is not a positive int, which works as the "invalid" mark because 0
    // itself is not accepted. "12000" gives 12000 and "001" gives 1; "12s" stops before the end of
    // the text, "-5" is not above zero, and "99999999999" overflows a 32-bit int, so all three
    // give 0. from_chars also refuses a leading space or plus sign.
    const auto positive = [](std::string_view text) {
        int number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        return error == std::errc{} && end == text.data() + text.size() && number > 0 ? number : 0;
    };
    const int value = positive(SettingValue(name));
    // With VORDA_SEFAZ_FALHAS_SEGUIDAS set to "abc" the first parse gives 0 and the default "3"
    // gives 3. A setting whose default is not a positive number can still return 0. No upper limit
    // but that of int is applied here.
    return value > 0 ? value : positive(Find(name).defaultValue);
}

std::string RolePasswordFault(std::string_view value)
{
    // Explicit ASCII ranges keep the rule independent of the locale. An accented letter is
    // refused, because its UTF-8 bytes lie outside all three ranges. The message names the setting
    // but does not repeat the value, so a password is not shown in it.
    for (char c : value)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return "A configuração VORDA_ROLE_PASSWORD contém caracteres que não são letras ou dígitos.";
    // An empty value passes as well, since the loop finds nothing to refuse; a caller that needs a
    // password must test for that itself.
    return {};
}

}  // namespace vorda::app
