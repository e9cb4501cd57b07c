#pragma once
#include <cstddef>
#include <string_view>

#include "platform/text/RecordLayout.h"

// The lines of PathFind's return file, by position: a header starts each route, a polyline
// carries the route's drawn path, every other line is one order of the route. The standard file
// and the one that also carries the trip-monitoring route of each order differ only in their
// order lines. Every field is read with its blanks trimmed; numbers have "." for decimals.
namespace vorda::roteirizacao {

// The first line must be exactly this long.
inline constexpr std::size_t kTamanhoCabecalhoPathFind = 90;

// The kind of a line, by the tag of its layout: a header's TIPO (its first field) reads "HEADER";
// a polyline carries "POLY", which the planners' files are read to carry anywhere in the line (a
// header that carries it is a polyline as well); any other line is an order.
inline constexpr std::string_view kTagCabecalhoPathFind = "HEADER";
inline constexpr std::string_view kTagPolylinePathFind = "POLY";
bool EhCabecalhoPathFind(std::string_view linha);
bool EhPolylinePathFind(std::string_view linha);

// TIPO ("HEADER"), PLACA, ENTREGAS, DISTANCIA, PEDAGIO.
const text::RecordLayout& CabecalhoRetornoPathFind();
// POLYLINE: the text from the 17th character to the end of the line.
const text::RecordLayout& PolylineRetornoPathFind();
// PLACA, ORDEM_CARREGAMENTO, CODIGO_CLIENTE, SEQUENCIAL_PEDIDO, LATITUDE, LONGITUDE.
const text::RecordLayout& PedidoRetornoPathFind();
// ROTA_CODIGO, ROTA_ID, PLACA, ORDEM_CARREGAMENTO, CODIGO_CLIENTE, SEQUENCIAL_PEDIDO, POI,
// LATITUDE, LONGITUDE.
const text::RecordLayout& PedidoRetornoPathFindRotas();

}  // namespace vorda::roteirizacao
