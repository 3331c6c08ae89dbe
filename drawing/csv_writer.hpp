#pragma once
// The hour-line table as CSV (RFC 4180: CRLF line ends, a header line):
//   ora,giorno,x_cm,y_cm,illuminato
// ora the clock time in hours, giorno the table's season (-1 winter solstice,
// 0 equinoxes, 1 summer solstice), x_cm and y_cm the shadow point in cm from
// the gnomon's foot (X right facing the wall, Y up) with the fewest digits
// that give back the single exactly, illuminato 1 where the sun reaches the
// wall. Where no shadow point exists the coordinates are empty and
// illuminato is 0.
#include <string>
#include <vector>

#include "drawing/analemmas.hpp"
#include "drawing/historic_hours.hpp"
#include "drawing/table_points.hpp"

namespace meridiana {

std::string tableCsv(const std::vector<TablePoint>& points);

// The analemmas' points as CSV, with the same rules:
//   ora,data,x_cm,y_cm,illuminato
// data the day as YYYY-MM-DD; hour by hour, and within an hour day by day.
std::string analemmaCsv(const std::vector<AnalemmaPoint>& points);

// The historic hours' points as CSV, with the same rules:
//   sistema,ora,giorno,x_cm,y_cm,illuminato
// sistema italiche, babilonesi or temporarie; ora the hour of that count;
// giorno -1 the December solstice, 0 the equinox, 1 the June solstice (the
// year's own). The coordinates are long double results rounded to double,
// with the fewest digits that give that double back.
std::string historicHoursCsv(const std::vector<HistoricTablePoint>& points);

}  // namespace meridiana
