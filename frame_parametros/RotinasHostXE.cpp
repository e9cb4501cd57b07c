/*
 * Answers short database questions for the library's forms, along with a few local ones about
 * datasets and the workstation. The keyed lookups build a ConsultaTemporaria on the connection
 * from ConexaoDaBiblioteca, which throws while the holder form does not exist, so the library must
 * have started first. AbreComChave binds the key and tells whether a row came back, and its
 * callers choose their own answer for a missing row. Several other routines only pass that same
 * connection on to frame_comum.
 */
#include "frame_parametros/RotinasHostXE.h"

#include <unistd.h>

#include <cstdlib>
#include <initializer_list>
#include <stdexcept>

#include "frame_comum/RotinasComuns.h"
#include "frame_parametros/U_Global_Library.h"
#include "platform/app/Settings.h"
#include "platform/db/Query.h"
#include "platform/db/datasets/DataSet.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Dialogs.h"

namespace vorda::frame_parametros {

bool FormularioCriado = false;

namespace {

// A query of its own on the library's connection, freed when the routine ends.
class ConsultaTemporaria : public db::Query {
public:
    // Each list element is added to SQL as an entry of its own, in the order given.
    explicit ConsultaTemporaria(std::initializer_list<std::string> linhas) : db::Query(&ConexaoDaBiblioteca())
    {
        for (const auto& linha : linhas) SQL.Add(linha);
    }
};

// The single row of a statement keyed by one number, or nothing.
bool AbreComChave(db::Query& consulta, std::string_view parametro, double chave)
{
    consulta.ParamByName(parametro).SetAsFloat(chave);
    consulta.Open();
    return !consulta.IsEmpty();
}

// Names that terminal services give when they have no client to name.
bool NomeDeClienteValido(std::string_view nome)
{
    const std::string_view aparado = text::Trim(nome);
    // The length and the fixed names are tested on the trimmed text, so "  PC1  " is refused for
    // having three characters; '?' and "ÿ" are looked for in the untrimmed name.
    return !aparado.empty() && aparado != "Console" && aparado != "MS Sans Serif" && text::Length(aparado) >= 4 &&
           nome.find('?') == std::string_view::npos && nome.find("ÿ") == std::string_view::npos;
}

std::string NomeDoComputador()
{
    // gethostname is offered 15 of the 16 bytes, so the last zero still ends the string if the
    // call writes no terminator. A failure gives an empty name.
    char nome[16] = {};
    if (gethostname(nome, sizeof nome - 1) != 0) return {};
    return nome;
}

}  // namespace

std::string UsuarioAtual()
{
    return frame_comum::UsuarioAtual(ConexaoDaBiblioteca());
}

db::Variant Busca(std::string_view Tabela, std::string_view Campo, std::string_view CampoChave,
                  std::string_view Condicao, const db::Variant& Valor)
{
    // Table and column names cannot be bound as parameters, so they are joined into the text and
    // only Valor is bound. Tabela "T", Campo "A" and CampoChave "K" give SELECT A FROM T WHERE K =
    // :1.
    ConsultaTemporaria consulta{"SELECT " + std::string(Campo) + " FROM " + std::string(Tabela) + " WHERE " +
                                std::string(CampoChave) + " = :1"};
    // The parentheses keep an OR inside Condicao from escaping the key test: "X = 1 OR Y = 2"
    // still restricts only the rows whose key matches.
    if (!Condicao.empty()) consulta.SQL.Add("AND (" + std::string(Condicao) + ")");
    consulta.ParamByName("1").SetValue(Valor);
    consulta.Open();
    // Null means that no row was found; a row gives a string variant even when the column is
    // numeric.
    if (consulta.IsEmpty()) return db::Variant::Null();
    return db::Variant::String(consulta.Fields(0).AsString());
}

db::Variant ConfigValor(std::string_view Coluna)
{
    return frame_comum::ConfigValor(ConexaoDaBiblioteca(), Coluna);
}

db::Variant EmpresaAtual()
{
    return frame_comum::EmpresaAtual(ConexaoDaBiblioteca());
}

double ProximoSequencial(std::string_view Sequencia)
{
    return frame_comum::ProximoSequencial(ConexaoDaBiblioteca(), Sequencia);
}

double DataServidor()
{
    return frame_comum::DataServidor(ConexaoDaBiblioteca());
}

std::string SubstituiTexto(std::string_view Texto, std::string_view Procura, std::string_view Substituto)
{
    return frame_comum::SubstituiTexto(Texto, Procura, Substituto);
}

bool RegistroAlterado(const db::DataSet* DataSet)
{
    // The null test must come first, because the other two dereference the pointer.
    if (!DataSet || !DataSet->Active() || DataSet->IsEmpty()) return false;
    const db::DataSetState estado = DataSet->State();
    for (std::size_t i = 0; i < DataSet->FieldCount(); ++i) {
        const db::Field& campo = DataSet->Fields(i);
        // A large value counts by its modified flag, in any state.
        if (campo.DataType() == db::FieldType::Memo || campo.DataType() == db::FieldType::Blob) {
            if (campo.Modified()) return true;
            continue;
        }
        // On insert, a non-null field counts whoever filled it. On edit, texts are compared, so a
        // field rewritten with the same text is no change. In other states ordinary fields do not
        // count.
        if (estado == db::DataSetState::Insert && !campo.IsNull()) return true;
        if (estado == db::DataSetState::Edit && campo.NewValue().AsString() != campo.OldValue().AsString()) return true;
    }
    return false;
}

std::string NomeEstacao()
{
    const auto cliente = app::SettingIfSet("ClientName");
    // The client name is dereferenced only once it is known to be set; a refused one, such as
    // "Console", falls back to the computer's name.
    const std::string nome = cliente && NomeDeClienteValido(*cliente) ? *cliente : NomeDoComputador();
    return text::AsciiUpper(nome);
}

bool CategoriaAtiva(double Sequencial)
{
    if (Sequencial == 0) return true;
    ConsultaTemporaria consulta{" Select Ativa ", "   from vorda_ven.categoria_pedido ",
                                "  where sequencial_categoria_pedido = :sequencial_categoria_pedido"};
    // A missing category and an inactive one both give false, but with different messages.
    if (!AbreComChave(consulta, "sequencial_categoria_pedido", Sequencial)) {
        ui::MessageBox("Categoria não cadastrada!", "Atenção", ui::MB_OK | ui::MB_ICONWARNING);
        return false;
    }
    if (consulta.FieldByName("Ativa").AsInteger() == 0) {
        ui::MessageBox("Atenção! Esta categoria está desativada!", "Atenção", ui::MB_OK | ui::MB_ICONERROR);
        return false;
    }
    return true;
}

int EntidadeAtiva(double IdEntidade)
{
    ConsultaTemporaria consulta{" select ativa ", "   from vorda_ven.entidade ", "  where id_entidade = :id_entidade "};
    // The result 0 covers both a missing entity and an inactive one, so a caller cannot tell them
    // apart.
    return AbreComChave(consulta, "id_entidade", IdEntidade) ? consulta.FieldByName("ativa").AsInteger() : 0;
}

double LayoutAtivo(double IdLayout)
{
    ConsultaTemporaria consulta{"SELECT ativo FROM vorda_ven.layout_exp WHERE id_layout_exp = :id_layout_exp"};
    return AbreComChave(consulta, "id_layout_exp", IdLayout) ? consulta.FieldByName("ativo").AsFloat() : 0;
}

}  // namespace vorda::frame_parametros
