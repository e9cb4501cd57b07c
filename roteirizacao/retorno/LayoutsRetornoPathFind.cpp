/*
 * Lays out the fixed columns of each kind of return line and tells the kinds apart by their tags.
 * The two predicates classify a line, and the matching layout then says where its fields lie. One
 * line may satisfy both predicates, so the order in which a caller asks them matters. Each layout
 * is a local static, built on first use and shared by reference afterwards.
 */
#include "roteirizacao/retorno/LayoutsRetornoPathFind.h"

#include "platform/text/Utf8.h"

namespace vorda::roteirizacao {
namespace {

using text::Align;
using text::Field;

Field Campo(const char* name, std::size_t width)
{
    return {name, width, U' ', Align::Left, {}, {}, true};
}
// A nameless field: it only takes up columns, so that the fields after it keep their place.
Field Lacuna(std::size_t width)
{
    return {{}, width, U' ', Align::Left, {}, {}, false};
}

}  // namespace

const text::RecordLayout& CabecalhoRetornoPathFind()
{
    // The widths must add up to kTamanhoCabecalhoPathFind: 7+8+9+2+49+8+7 = 90, which puts PEDAGIO
    // in characters 84 to 90.
    static const text::RecordLayout layout{
        Campo("TIPO", 7), Campo("PLACA", 8),     Lacuna(9),           Campo("ENTREGAS", 2),
        Lacuna(49),       Campo("DISTANCIA", 8), Campo("PEDAGIO", 7),
    };
    return layout;
}

const text::RecordLayout& PolylineRetornoPathFind()
{
    static const text::RecordLayout layout{Lacuna(16), {"POLYLINE", 0, U' ', Align::Left, {}, {}, false}};
    return layout;
}

bool EhCabecalhoPathFind(std::string_view linha)
{
    // The width is taken from the layout, so the test follows a change of the first column.
    const text::Field& tipo = CabecalhoRetornoPathFind().Fields().front();
    return text::Trim(text::Left(linha, tipo.width)) == kTagCabecalhoPathFind;
}

bool EhPolylinePathFind(std::string_view linha)
{
    return linha.find(kTagPolylinePathFind) != std::string_view::npos;
}

const text::RecordLayout& PedidoRetornoPathFind()
{
    static const text::RecordLayout layout{
        Lacuna(7),
        Campo("PLACA", 8),
        Lacuna(1),
        Campo("ORDEM_CARREGAMENTO", 3),
        Campo("CODIGO_CLIENTE", 15),
        Lacuna(9),
        Campo("SEQUENCIAL_PEDIDO", 15),
        Lacuna(3),
        Campo("LATITUDE", 10),
        Lacuna(1),
        Campo("LONGITUDE", 10),
    };
    return layout;
}

const text::RecordLayout& PedidoRetornoPathFindRotas()
{
    // ROTA_CODIGO and ROTA_ID push PLACA from character 8 to character 35.
    static const text::RecordLayout layout{
        Campo("ROTA_CODIGO", 9),
        Campo("ROTA_ID", 25),
        Campo("PLACA", 8),
        Lacuna(1),
        Campo("ORDEM_CARREGAMENTO", 3),
        Campo("CODIGO_CLIENTE", 15),
        Lacuna(9),
        Campo("SEQUENCIAL_PEDIDO", 15),
        Lacuna(1),
        Campo("POI", 15),
        Lacuna(3),
        Campo("LATITUDE", 10),
        Lacuna(1),
        Campo("LONGITUDE", 10),
    };
    return layout;
}

}  // namespace vorda::roteirizacao
