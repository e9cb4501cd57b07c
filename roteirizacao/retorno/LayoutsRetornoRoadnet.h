#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/text/RecordLayout.h"
#include "platform/text/RecordReader.h"

// The lines of Roadnet's return file: one order of a route per line, six ';'-separated fields
// (plate, distance of the route, loading order, date, order, route key), each trimmed; fields
// after the sixth are ignored.
namespace vorda::roteirizacao {

const text::RecordLayout& LinhaRetornoRoadnet();

struct LinhaRoadnet {
    std::string placa;
    double distancia = 0;  // may be written with a decimal comma
    double ordem = 0;      // the order's loading order, "." for decimals only
    double pedido = 0;
    double rota = 0;  // a change of it starts the next route
};

// One line read and checked: too few fields, a value that is not a number, or a date that is not
// year-month-day of the calendar raise text::RecordError naming the line and the field.
LinhaRoadnet LeLinhaRoadnet(std::string_view linha, std::size_t numero);

}  // namespace vorda::roteirizacao
