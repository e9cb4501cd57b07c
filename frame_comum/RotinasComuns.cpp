/*
 * Runs short statements on the database that the caller passes, most of them through a temporary
 * query whose single value is read from the first row. PrimeiroValor carries the reading path and
 * Executa the path of statements that return nothing. PreparaSessao chains the role, the NLS
 * settings and the company on one connection, and takes the role's password from
 * SenhaPapelVordaUser. The routines keep nothing between calls: what they set lives in the
 * database session.
 */
#include "frame_comum/RotinasComuns.h"

#include <initializer_list>
#include <stdexcept>

#include "platform/app/Settings.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/net/Secrets.h"
#include "platform/text/Strings.h"
#include "platform/text/Utf8.h"

namespace vorda::frame_comum {

namespace {

// A query of its own on the library's database, freed when the routine ends.
class ConsultaTemporaria : public db::Query {
public:
    // Each element becomes one line of the statement; nothing runs until the caller opens or
    // executes the query.
    ConsultaTemporaria(db::Database& banco, std::initializer_list<std::string> linhas) : db::Query(&banco)
    {
        for (const auto& linha : linhas) SQL.Add(linha);
    }
};

// Gives Null for an empty result, so a caller can tell "no row" from a failed statement, which
// throws. The name passed as campo has to be a column or alias of the statement.
db::Variant PrimeiroValor(db::Query& consulta, std::string_view campo)
{
    consulta.Open();
    if (consulta.IsEmpty()) return db::Variant::Null();
    return consulta.FieldByName(campo).Value();
}

// For statements without parameters; SelecionaEmpresa builds its own query because it has a value
// to bind.
void Executa(db::Database& banco, std::initializer_list<std::string> linhas)
{
    ConsultaTemporaria consulta(banco, linhas);
    consulta.ExecSQL();
}

}  // namespace

std::string UsuarioAtual(db::Database& banco)
{
    // USER is a reserved word in Oracle, so it can serve as an alias only between quotes.
    ConsultaTemporaria consulta(banco, {"select user \"USER\" from dual"});
    return PrimeiroValor(consulta, "USER").AsString();
}

db::Variant ConfigValor(db::Database& banco, std::string_view Coluna)
{
    // An identifier cannot be a bind parameter, so the column name is joined to the text and then
    // used again to find the field.
    ConsultaTemporaria consulta(banco, {"SELECT " + std::string(Coluna) + " FROM VORDA.CONFIG_VORDA"});
    return PrimeiroValor(consulta, Coluna);
}

db::Variant EmpresaAtual(db::Database& banco)
{
    ConsultaTemporaria consulta(banco, {"select VORDA.PKG_VORDA.Get_Empresa EMPRESA from dual"});
    return db::Variant::Integer(PrimeiroValor(consulta, "EMPRESA").AsInteger());
}

std::string ComandoProximoSequencial(std::string_view Sequencia)
{
    // With " SEQ_A " the result is "SELECT SEQ_A.NEXTVAL SEQUENCIAL FROM DUAL".
    return "SELECT " + std::string(text::Trim(Sequencia)) + ".NEXTVAL SEQUENCIAL FROM DUAL";
}

std::string SequenciaInexistente(std::string_view Sequencia)
{
    return "Sequence " + std::string(text::Trim(Sequencia)) + " não existe!";
}

double ProximoSequencial(db::Database& banco, std::string_view Sequencia)
{
    try {
        // Built inside the try, so that a failure to build, open or read ends in the same message.
        ConsultaTemporaria consulta(banco, {ComandoProximoSequencial(Sequencia)});
        return PrimeiroValor(consulta, "SEQUENCIAL").AsFloat();
    } catch (const std::exception&) {
        throw std::runtime_error(SequenciaInexistente(Sequencia));
    }
}

double DataServidor(db::Database& banco)
{
    ConsultaTemporaria consulta(banco, {kComandoDataServidor});
    return PrimeiroValor(consulta, "Data").AsDateTime();
}

std::string SubstituiTexto(std::string_view Texto, std::string_view Procura, std::string_view Substituto)
{
    return text::ReplaceAll(Texto, Procura, Substituto);
}

void SelecionaEmpresa(db::Database& banco, double empresa)
{
    ConsultaTemporaria consulta(banco, {"BEGIN VORDA.PKG_VORDA.SET_EMPRESA(:empresa); END;"});
    consulta.ParamByName("empresa").SetAsFloat(empresa);
    consulta.ExecSQL();
}

double EmpresaPadrao(const text::Strings& parametros, double padrao)
{
    try {
        // Only a DbError selects the default; another kind of exception still reaches the caller.
        return db::TextToFloat(parametros.Values("DEFAULT COMPANY"));
    } catch (const db::DbError&) {
        return padrao;
    }
}

void PreparaSessao(db::Database& banco, double empresa)
{
    // These are separate statements, and an exception in one stops the rest: no company is
    // selected when the role was refused.
    Executa(banco, {"SET ROLE VORDA_USER IDENTIFIED BY " + SenhaPapelVordaUser(banco)});
    Executa(banco, {"BEGIN VORDA.SET_NLS_PARAMETERS; END;"});
    SelecionaEmpresa(banco, empresa);
}

std::string SenhaPapelVordaUser(const db::Database& banco)
{
    if (const std::string dada = banco.Params.Values(app::kRolePasswordParameter); !dada.empty()) {
        // Registered before the check, so a password that the check refuses is registered as well.
        net::RegisterProcessSecret(dada);
        if (!app::RolePasswordFault(dada).empty())
            throw std::runtime_error(
                "A senha do papel VORDA_USER dada pelo host contém caracteres que não são letras ou dígitos.");
        return dada;
    }
    const std::string valor = app::SettingValue("VORDA_ROLE_PASSWORD");
    if (valor.empty())
        throw std::runtime_error("A senha do papel VORDA_USER não está configurada (VORDA_ROLE_PASSWORD).");
    // PreparaSessao joins the password to the text of SET ROLE, so its characters are checked here
    // first.
    if (const std::string falha = app::RolePasswordFault(valor); !falha.empty()) throw std::runtime_error(falha);
    return valor;
}

}  // namespace vorda::frame_comum
