/*
 * Gives the library's forms Enter-key navigation, setters for the update flags of dataset fields,
 * and the current user's rights. FormKeyPress lets ProximaColunaDaGrade deal with a focused grid
 * first and moves the focus only when there is none. The flag setters are static and change the
 * fields of the given dataset in place.
 */
#include "frame_parametros/C_Global_FormXE.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "frame_parametros/Formularios.h"
#include "frame_parametros/U_Global_Library.h"
#include "platform/db/Query.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Grids.h"

namespace vorda::frame_parametros {

void TCF_Global_FormXE::Publish(ui::Publisher& p)
{
    p.Resource(Formulario("C_Global_FormXE.form"));
    p.Handler("FormKeyPress", &TCF_Global_FormXE::FormKeyPress);
}

bool TCF_Global_FormXE::ProximaColunaDaGrade()
{
    auto* grade = dynamic_cast<ui::DBGrid*>(ActiveControl());
    if (!grade) return false;
    // With 4 columns, index 3 gives (3 + 1) % 4 = 0, the first column. The count test prevents a
    // division by zero, and a grid without columns still returns true.
    if (grade->ColumnCount() > 0) grade->SetSelectedIndex((grade->SelectedIndex() + 1) % grade->ColumnCount());
    return true;
}

void TCF_Global_FormXE::FormKeyPress(ui::Component*, char32_t& Key)
{
    // A grid leaves Key as it was; otherwise it is zeroed so that the focused control does not
    // handle Enter too.
    if (Key != U'\r' || ProximaColunaDaGrade()) return;
    Key = 0;
    SelectNext(ActiveControl(), true, true);
}

void TCF_Global_FormXE::SetFlagField(db::DataSet& DataSet, std::initializer_list<std::string_view> Field,
                                     db::ProviderFlag Flags)
{
    for (std::string_view nome : Field) {
        db::Field& campo = DataSet.FieldByName(nome);
        campo.Flags = Flags;
        campo.Required = false;
    }
}

namespace {

// Field names are found without regard to ASCII case.
struct NomeSemCaixa {
    // An FNV-1a hash over upper-cased bytes: 'n' (110) counts as 110 - 32 = 78, 'N'. It must fold
    // case just as the equality below does, or equal names would land in different buckets.
    std::size_t operator()(std::string_view nome) const
    {
        std::size_t hash = 14695981039346656037ull;
        for (const char c : nome) {
            const auto byte = static_cast<unsigned char>(c);
            hash = (hash ^ (byte >= 'a' && byte <= 'z' ? byte - 32u : byte)) * 1099511628211ull;
        }
        return hash;
    }
    bool operator()(std::string_view a, std::string_view b) const { return text::EqualsIgnoringAsciiCase(a, b); }
};

}  // namespace

// A wide row flags hundreds of its fields at once: one pass over the fields, each looked up
// among the names, spares a search of the fields for every name.
void TCF_Global_FormXE::SetFlagField(db::DataSet& DataSet, std::span<const std::string> Field, db::ProviderFlag Flags)
{
    // The set holds views into Field's strings and drops repeats: "ID", "id" and "NOME" make 2
    // entries, the number that marcados has to reach. Fields already matched keep their new flags
    // when a missing name raises.
    const std::unordered_set<std::string_view, NomeSemCaixa, NomeSemCaixa> nomes(Field.begin(), Field.end());
    std::size_t marcados = 0;
    for (std::size_t i = 0; i < DataSet.FieldCount(); ++i) {
        db::Field& campo = DataSet.Fields(i);
        if (!nomes.contains(campo.FieldName())) continue;
        campo.Flags = Flags;
        campo.Required = false;
        ++marcados;
    }
    // A name the dataset lacks fails as FieldByName fails.
    if (marcados < nomes.size())
        for (const std::string& nome : Field) DataSet.FieldByName(nome);
}

void TCF_Global_FormXE::SetFlagKey(db::DataSet& DataSet, std::initializer_list<std::string_view> Keys)
{
    for (std::size_t i = 0; i < DataSet.FieldCount(); ++i) {
        db::Field& campo = DataSet.Fields(i);
        const bool chave = std::any_of(Keys.begin(), Keys.end(), [&](std::string_view k) {
            return text::EqualsIgnoringAsciiCase(k, campo.FieldName());
        });
        // A non-key field with InUpdate and InWhere keeps InUpdate. Unlike SetFlagField, a key
        // name that the dataset lacks is passed over without an error.
        campo.Flags = chave ? db::ProviderFlag::InUpdate | db::ProviderFlag::InWhere | db::ProviderFlag::InKey
                            : campo.Flags & ~db::ProviderFlag::InWhere;
    }
}

DireitosDoUsuario LeDireitosDoUsuario()
{
    db::Query consulta(&ConexaoDaBiblioteca());
    // NVL turns an unset right into 0, which counts as granted; only the value 1 withholds it.
    // Nothing is cached between calls.
    consulta.SQL.Add(
        "SELECT NVL(vorda.pkg_vorda.get_NO_INSERT,0) NO_INSERT, NVL(vorda.pkg_vorda.get_NO_UPDATE,0) "
        "NO_UPDATE, NVL(vorda.pkg_vorda.get_NO_DELETE,0) NO_DELETE from DUAL");
    consulta.Open();
    return {consulta.FieldByName("NO_INSERT").AsInteger() == 1, consulta.FieldByName("NO_UPDATE").AsInteger() == 1,
            consulta.FieldByName("NO_DELETE").AsInteger() == 1};
}

}  // namespace vorda::frame_parametros
