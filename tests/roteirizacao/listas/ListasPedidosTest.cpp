// The order lists' totals, one order per way an item counts, over a real host database.
#include <gtest/gtest.h>

#include <string>

#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "roteirizacao/listas/ListasPedidos.h"
#include "support/TestHost.h"

namespace vorda::test {
namespace {

using roteirizacao::InstrucaoListaPedidos;
using roteirizacao::ListaPedidos;

// Day number that ends the lists' date window. The seeded orders are issued on 45995, five days
// before it.
constexpr double kHoje = 46000;

// One way an item counts, with the totals of an order holding just that item. The text of `item`
// goes as it stands into the INSERT's VALUES, so its order must follow the column list there. In
// ByWeightMakingVolumes, 9 kg of a 2 kg product give 9 / 2 = 4.5 volumes and 9 x 10 = 90; in
// ByWeightUnderOneVolume, 1 / 2 is raised to 1. UnitsInKg is priced by its weight (4 x 2 x 10 =
// 80), UnitsNotInKg by its units (4 x 10 = 40).
struct CasoItem {
    // Becomes part of the generated test's name, so it must be unique and hold just letters,
    // digits or underscores.
    const char* nome;
    const char* item;  // EXPEDIDO, TIPO_UNIDADE_MEDIDA, QUANTIDADE, QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO,
                       // MODO_EMBARQUE, PESO_MEDIO_ESTOQUE, product (1: 2 kg in KG, 2: 10 kg in CX, 3: no weight)
    double volumes, peso, valor;
};

// Every item is worth 10 a unit.
constexpr CasoItem kCasos[] = {
    {"ShippedByWeightInKg", "1, 'U', 5, 7, 12.5, 'N', NULL, 1", 7, 12.5, 125},
    {"ShippedNothingCountedAndLoose", "1, 'U', 5, 0, NULL, 'B', NULL, 1", 5, 10, 100},
    {"ShippedOtherUnitWithoutWeight", "1, 'P', 3, NULL, 0, 'N', NULL, 1", 3, 3, 30},
    {"ShippedUnitsNotInKg", "1, 'U', 4, 6, NULL, 'N', NULL, 2", 6, 4, 60},
    {"UnitsInKg", "0, 'U', 4, NULL, NULL, NULL, NULL, 1", 4, 8, 80},
    {"UnitsNotInKg", "0, 'U', 4, NULL, NULL, NULL, NULL, 2", 4, 40, 40},
    {"UnitsWithTheirAverageWeight", "0, 'U', 4, NULL, NULL, NULL, 1.5, 2", 4, 6, 40},
    {"ByWeightMakingVolumes", "0, 'P', 9, NULL, NULL, NULL, NULL, 1", 4.5, 9, 90},
    {"ByWeightUnderOneVolume", "0, 'P', 1, NULL, NULL, NULL, NULL, 1", 1, 1, 10},
    {"ByWeightOfAZeroAverage", "0, 'P', 3, NULL, NULL, NULL, 0, 1", 1, 3, 30},
    {"ByWeightOfAProductWithoutWeight", "0, 'P', 3, NULL, NULL, NULL, NULL, 3", 1, 3, 30},
};

class TotaisDoPedido : public ::testing::TestWithParam<CasoItem> {
protected:
    TotaisDoPedido()
    {
        // Order 1 gets every register the pending list joins on but no item: each parameterized
        // case adds its own, so the totals come from that one item.
        host.Exec(R"(
INSERT INTO "VORDA_FIS.EMPRESA" (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Empresa Um');
INSERT INTO "VORDA_VEN.PARAMETROS" (CODIGO_EMPRESA, ROTEIRIZAR_PEDIDOS, ROTEIRIZAR_PEDIDOS_FILTRO) VALUES (1, 'F', 'E');
INSERT INTO "VORDA_MAT.ESTADO" (UF, NOME) VALUES ('GO', 'Goiás');
INSERT INTO "VORDA_FIN.CLIENTE" (CODIGO_CLIENTE, RAZAO_SOCIAL, UF) VALUES (1, 'Cliente', 'GO');
INSERT INTO "VORDA_FIN.REPRESENTANTE" (CODIGO_REPRESENTANTE, NOME_FANTASIA) VALUES (1, 'Carlos');
INSERT INTO "VORDA_VEN.CATEGORIA_PEDIDO" (SEQUENCIAL_CATEGORIA_PEDIDO) VALUES (1);
INSERT INTO "VORDA_VEN.PRODUTO" (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, PESO_LIQUIDO, CODIGO_UNIDADE_MEDIDA, CODIGO_UNIDADE_PESO) VALUES
  (1, 'A', 2, 'CX', 'KG'), (2, 'B', 10, 'CX', NULL), (3, 'C', NULL, 'CX', NULL);
INSERT INTO "VORDA_VEN.PEDIDO" (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE,
  SEQUENCIAL_CATEGORIA_PEDIDO, SITUACAO, FECHADO, DATA_EMISSAO) VALUES (1, 1, 1, 1, 1, 'F', 1, 45995);
)");
        // The query runs on the host's own connection and so sees the rows put in through
        // `host.Exec`.
        banco.AttachHandle(host.db());
    }

    // The totals of order 1 in a list.
    db::Query& Lista(ListaPedidos qual)
    {
        // There is one query object: a second call replaces the statement and the rows, and a
        // reference kept from an earlier call then shows the new list.
        lista.SQL.SetText(InstrucaoListaPedidos(qual));
        lista.ParamByName("CODIGO_EMPRESA").SetAsFloat(1);
        // The window runs from 45970 to 46000, which takes in the issue date 45995.
        lista.ParamByName("DATA_INICIAL").SetAsDateTime(kHoje - 30);
        lista.ParamByName("DATA_FINAL").SetAsDateTime(kHoje);
        lista.ParamByName("ID_JANELA_ENTREGA").SetAsFloat(0);
        lista.Open();
        return lista;
    }

    // Declared first so that it is destroyed last, after the query and the database that use its
    // handle.
    TestHost host;
    db::Database banco{"Data_Base"};
    db::Query lista{&banco};
};

TEST_P(TotaisDoPedido, EachWayAnItemCountsGivesItsVolumesWeightAndValue)
{
    // The case's eight values land between the two keys and the unit price of 10.
    host.Exec(std::string("INSERT INTO \"VORDA_VEN.ITEM_PEDIDO\" (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, EXPEDIDO, "
                          "TIPO_UNIDADE_MEDIDA, QUANTIDADE, QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO, MODO_EMBARQUE, "
                          "PESO_MEDIO_ESTOQUE, SEQUENCIAL_PRODUTO, VALOR_UNITARIO) VALUES (1, 1, ") +
              GetParam().item + ", 10)");
    db::Query& pedidos = Lista(ListaPedidos::Pendentes);
    // An assertion that stops the test, since the fields below mean nothing without a row.
    ASSERT_EQ(pedidos.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(pedidos.FieldByName("TOTAL_QTDE").AsFloat(), GetParam().volumes);
    EXPECT_DOUBLE_EQ(pedidos.FieldByName("TOTAL_PESO").AsFloat(), GetParam().peso);
    EXPECT_DOUBLE_EQ(pedidos.FieldByName("VALOR_TOTAL").AsFloat(), GetParam().valor);
}

INSTANTIATE_TEST_SUITE_P(ListasPedidos, TotaisDoPedido, ::testing::ValuesIn(kCasos),
                         [](const auto& caso) { return std::string(caso.param.nome); });

// Orders that miss a register the lists join on are left out of every list (the category only
// of the pending one).
TEST_F(TotaisDoPedido, OrdersWithoutItemsOrRepresentativeAreInNoList)
{
    // This test has no parameter, so neither it nor the fixture's constructor may call GetParam().
    // Order 2 has an item but no representative; order 3 has a representative but no item.
    host.Exec(R"(
INSERT INTO "VORDA_VEN.PEDIDO" (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, CODIGO_REPRESENTANTE,
  SEQUENCIAL_CATEGORIA_PEDIDO, SITUACAO, SITUACAO_SINTEGRA, FECHADO, DATA_EMISSAO) VALUES
  (2, 1, 1, NULL, 1, 'F', 'B', 1, 45995), (3, 1, 1, 1, 1, 'F', 'B', 1, 45995);
INSERT INTO "VORDA_VEN.ITEM_PEDIDO" (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE) VALUES (2, 2, 1, 1);
)");
    EXPECT_EQ(Lista(ListaPedidos::Pendentes).RecordCount(), 0);       // 1 has no items
    EXPECT_EQ(Lista(ListaPedidos::Inconsistentes).RecordCount(), 0);  // 2 no representative, 3 no items
}

}  // namespace
}  // namespace vorda::test
