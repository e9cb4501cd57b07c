#include "roteirizacao/retorno/LayoutsRetornoPathFind.h"

#include <gtest/gtest.h>

#include "platform/text/RecordReader.h"

namespace vorda::roteirizacao {
namespace {

using text::RecordReader;

// A line with `text` put at the 1-based position `at` of each piece, blanks elsewhere.
std::string Linha(std::initializer_list<std::pair<std::size_t, std::string>> pieces, std::size_t length)
{
    std::string line(length, ' ');
    for (const auto& [at, text] : pieces) line.replace(at - 1, text.size(), text);
    return line;
}

TEST(LayoutsRetornoPathFind, ReadTheFieldsAtTheirPositions)
{
    const std::string header = Linha({{1, "HEADER"}, {8, "ABC-1234"}, {25, "12"}, {76, "153.4"}, {84, "27.90"}}, 90);
    ASSERT_EQ(CabecalhoRetornoPathFind().Width(), kTamanhoCabecalhoPathFind);
    const auto h = RecordReader::Fixed(CabecalhoRetornoPathFind()).Read(header, 1);
    EXPECT_EQ(h.Text("TIPO"), "HEADER");
    EXPECT_EQ(h.Text("PLACA"), "ABC-1234");
    EXPECT_DOUBLE_EQ(h.Number("ENTREGAS"), 12);
    EXPECT_DOUBLE_EQ(h.Number("DISTANCIA"), 153.4);
    EXPECT_DOUBLE_EQ(h.Number("PEDAGIO"), 27.9);

    const std::string pedido =
        Linha({{8, "ABC-1234"}, {17, "  3"}, {20, "501"}, {44, "900017"}, {62, "-16.6869"}, {73, "-49.2648"}}, 82);
    const auto p = RecordReader::Fixed(PedidoRetornoPathFind()).Read(pedido, 2);
    EXPECT_EQ(p.Text("PLACA"), "ABC-1234");
    EXPECT_DOUBLE_EQ(p.Number("ORDEM_CARREGAMENTO"), 3);
    EXPECT_DOUBLE_EQ(p.Number("CODIGO_CLIENTE"), 501);
    EXPECT_DOUBLE_EQ(p.Number("SEQUENCIAL_PEDIDO"), 900017);
    EXPECT_EQ(p.Text("LATITUDE"), "-16.6869");
    EXPECT_EQ(p.Text("LONGITUDE"), "-49.2648");

    const std::string rota = Linha({{1, "R0001"},
                                    {10, "a1b2c3"},
                                    {35, "XYZ9A87"},
                                    {44, "10"},
                                    {47, "77"},
                                    {71, "900018"},
                                    {87, "POI-CENTRO"},
                                    {105, "-15.1"},
                                    {116, "-47.2"}},
                                   125);
    const auto r = RecordReader::Fixed(PedidoRetornoPathFindRotas()).Read(rota, 3);
    EXPECT_EQ(r.Text("ROTA_CODIGO"), "R0001");
    EXPECT_EQ(r.Text("ROTA_ID"), "a1b2c3");
    EXPECT_EQ(r.Text("PLACA"), "XYZ9A87");
    EXPECT_DOUBLE_EQ(r.Number("ORDEM_CARREGAMENTO"), 10);
    EXPECT_DOUBLE_EQ(r.Number("CODIGO_CLIENTE"), 77);
    EXPECT_DOUBLE_EQ(r.Number("SEQUENCIAL_PEDIDO"), 900018);
    EXPECT_EQ(r.Text("POI"), "POI-CENTRO");
    EXPECT_EQ(r.Text("LATITUDE"), "-15.1");
    EXPECT_EQ(r.Text("LONGITUDE"), "-47.2");

    const auto poly = RecordReader::Fixed(PolylineRetornoPathFind()).Read("POLY            abc~def ", 4);
    EXPECT_EQ(poly.Text("POLYLINE"), "abc~def ");
}

}  // namespace
}  // namespace vorda::roteirizacao
