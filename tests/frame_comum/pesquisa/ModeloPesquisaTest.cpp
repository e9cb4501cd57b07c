#include "frame_comum/ModeloPesquisa.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vorda::frame_comum {
namespace {

// The statement text that both libraries' dialogs run: the caller's SQL wrapped, one filter and
// one order, each replacing the previous one between the markers; identifiers stay inside
// their quotes and the typed text never enters the statement.
TEST(ModeloPesquisa, WrapsFiltersAndOrdersBetweenTheMarkers)
{
    text::Strings sql = EnvolveInstrucao("SELECT A, B FROM T", Envoltorio::Simples, " B ");
    EXPECT_EQ(sql, (text::Strings{"SELECT * FROM (", "SELECT A, B FROM T", ")", "/* Clausula WHERE */",
                                  "/* Clausula ORDER BY */", "ORDER BY \"B\""}));

    const Predicado primeiro = MontaPredicado("A", "Contendo", ModoCaixa::Maiusculas, " x' OR 1=1 ");
    EXPECT_EQ(primeiro.condicao, "UPPER(\"A\") LIKE UPPER(:VALOR_PESQUISA)");
    EXPECT_EQ(primeiro.valor, "%x' OR 1=1%");
    SubstituiFiltro(sql, {"WHERE " + primeiro.condicao});
    const Predicado segundo = MontaPredicado("Nome \"X\"", ">=", ModoCaixa::Identico, "5");
    SubstituiFiltro(sql, {"WHERE " + segundo.condicao, "AND \"ATIVO\" = 1"});
    OrdenaPorCampo(sql, "A");
    EXPECT_EQ(sql, (text::Strings{"SELECT * FROM (", "SELECT A, B FROM T", ")", "/* Clausula WHERE */",
                                  "WHERE \"Nome \"\"X\"\"\" >= :VALOR_PESQUISA", "AND \"ATIVO\" = 1",
                                  "/* Clausula ORDER BY */", "ORDER BY \"A\""}));
    EXPECT_EQ(segundo.valor, "5");

    EXPECT_EQ(EnvolveInstrucao("SELECT 1 X FROM DUAL", Envoltorio::ApelidoT)[0], "SELECT T.*  FROM (");
    EXPECT_EQ(EnvolveInstrucao("SELECT 1 X FROM DUAL", Envoltorio::ApelidoT)[2], ") T ");
    EXPECT_EQ(MontaPredicado("A", "Iniciado", ModoCaixa::Minusculas, "b").condicao,
              "LOWER(\"A\") LIKE LOWER(:VALOR_PESQUISA)");
    EXPECT_THROW(MontaPredicado("A", "LIKE", ModoCaixa::Identico, "b"), std::invalid_argument);
    text::Strings semMarcas{"SELECT 1 FROM DUAL"};
    EXPECT_THROW(SubstituiFiltro(semMarcas, {"WHERE 1 = 1"}), std::logic_error);
}

}  // namespace
}  // namespace vorda::frame_comum
