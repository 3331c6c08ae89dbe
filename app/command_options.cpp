/*
 * Turns the options as given into one checked CommandRequest, or into the message for the first
 * thing found wrong. readCommand drives it: it counts the names to refuse repeats, passes each
 * option to readOne, which picks the reader for its name, and then checks the rules that join
 * several options. The readers share one convention: an empty optional means the value was
 * accepted and stored in the request, a string is the message to show. Rules between options wait
 * until all have been read, so the order on the command line doesn't matter to them. The request's
 * action also steers the later steps, since anything but Interactive ends the checking early.
 */
#include "app/command_options.hpp"

#include <algorithm>
#include <charconv>
#include <map>
#include <utility>
#include <variant>

#include "console/number_entry.hpp"
#include "core/translation.hpp"
#include "format/plain_decimal.hpp"

namespace meridiana {

namespace {

// A value option's limits, inclusive unless said.
struct ValueOption {
    // Matched against the name of a given option, and also printed after "--" in the messages, so
    // it is the long name without dashes.
    const char* name;
    // A pointer to the member that receives the number, which lets one function, readValue, serve
    // all five values.
    float EnteredValues::*field;
    float low, high;
    // True for the gnomon alone, whose length must be above 0. The upper limit is inclusive for
    // every entry.
    bool lowExcluded;
    const char* range;  // in words, for the message (looked up in the catalogue)
};

// The limit is also written out in the range text below and in the help's text for --gnomon. All
// three must change together.
constexpr float maximumGnomonCm = 10000;
// readOne searches this table to recognise a value option, and readCommand walks it to count the
// values given and to name the missing ones, in this order. An entry added here therefore becomes
// a value that every Job must have.
const ValueOption valueOptions[] = {
    {"latitude", &EnteredValues::latitude, -90, 90, false, N_("da -90 a 90 gradi")},
    {"longitude", &EnteredValues::longitude, -180, 180, false, N_("da -180 a 180 gradi")},
    {"azimuth", &EnteredValues::wallAzimuth, 0, 360, false, N_("da 0 a 360 gradi")},
    {"gnomon", &EnteredValues::gnomonLength, 0, maximumGnomonCm, true, N_("maggiore di 0 e al più 10000 cm")},
    {"zone", &EnteredValues::timeZone, -14, 14, false, N_("da -14 a 14 ore")},
};

// Options refused by readCommand when no output file is named, since they would have no effect.
// --hours-table isn't listed because it names a file itself.
const char* const templateOnlyOptions[] = {"paper", "landscape", "step", "area", "mean-time", "year", "date-lines",
                                           "summer-time", "hours"};

// The years of the Gregorian calendar that the solar model serves well.
constexpr int firstYear = 1583, lastYear = 2999;

// An --area coordinate beyond this many centimetres is no wall.
constexpr double areaLimitCm = 1e6;

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

std::string notANumber(const std::string& option, const std::string& text) {
    return trf("--%s: %s non è un numero decimale (per esempio 45, -12.5, 1e1)", {option, quoted(text)});
}

// The number is stored only after every check has passed, so a refused value leaves entered as it
// was.
std::optional<std::string> readValue(const ValueOption& o, const std::string& text, EnteredValues& entered) {
    if (!isPlainDecimal(text)) return notANumber(o.name, text);
    // Beyond the single range the entry refuses a number: out of range here.
    const std::optional<float> value = parseEntry(text).value;
    // The comparisons are written as negated successes, so a NaN, which fails every comparison,
    // would count as out of range. For the gnomon, 0 gives !(0 > 0) and is refused; for the
    // azimuth, 0 gives !(0 >= 0) and passes.
    const bool below = value && (o.lowExcluded ? !(*value > o.low) : !(*value >= o.low));
    if (!value || below || !(*value <= o.high)) {
        return trf("--%s=%s: fuori dall'intervallo (%s)", {o.name, text, tr(o.range)});
    }
    // The dot binds tighter than .*, so this reads o.field first and then applies it to entered.
    entered.*o.field = *value;
    return std::nullopt;
}

std::optional<std::string> readStep(const std::string& text, CommandRequest& r) {
    // The text itself is compared, so "30.0" or "060" is refused, and stoi sees only three known
    // strings and can't throw.
    if (text == "60" || text == "30" || text == "15") {
        r.stepMinutes = std::stoi(text);
        return std::nullopt;
    }
    return trf("--step=%s: i minuti tra le linee orarie sono 60, 30 o 15", {text});
}

std::optional<std::string> readPaper(const std::string& text, CommandRequest& r) {
    if (text == "a4") r.paper.paper = Paper::A4;
    else if (text == "a3") r.paper.paper = Paper::A3;
    else if (text == "letter") r.paper.paper = Paper::Letter;
    else return trf("--paper=%s: i formati sono a4, a3 e letter", {text});
    return std::nullopt;
}

std::optional<std::string> readArea(const std::string& text, CommandRequest& r) {
    // Built before any check because each failure below gives this same message.
    const std::string wrong = trf("--area=%s: servono quattro numeri in cm, SINISTRA,ALTO,DESTRA,BASSO, ciascuno da "
                                  "-1000000 a 1000000, con SINISTRA < DESTRA e BASSO < ALTO", {text});
    std::vector<double> values;
    for (const std::string& field : fieldsOf(text, ',')) {
        const auto value = plainDecimalWithin(field, areaLimitCm);
        if (!value) return wrong;
        values.push_back(*value);
    }
    // The count is tested first, because the comparisons after it index the four values. The order
    // is left, top, right, bottom: "-50,20,50,-80" passes with -50 < 50 and -80 < 20, while
    // "-50,-80,50,20" fails because 20 isn't below -80. Equal sides are refused too, so the area
    // has some width and height.
    if (values.size() != 4 || !(values[0] < values[2]) || !(values[3] < values[1])) return wrong;
    r.area = WallArea{values[0], values[1], values[2], values[3]};
    return std::nullopt;
}

// A drawing's format by its file name: .pdf, .svg or .dxf; "-" is SVG.
std::optional<TemplateFormat> drawingFormat(const std::string& path) {
    auto endsWith = [&](const char* suffix) {
        const std::string s = suffix;
        // Without this test a path shorter than the suffix would make the iterator below start
        // before the path's beginning.
        if (path.size() < s.size()) return false;
        // Only the path's letters are lowered, so "SAGOMA.PDF" matches, but the suffixes passed in
        // must themselves be in lower case.
        return std::equal(s.begin(), s.end(), path.end() - static_cast<long>(s.size()),
                          [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    };
    if (path == "-" || endsWith(".svg")) return TemplateFormat::Svg;
    if (endsWith(".pdf")) return TemplateFormat::Pdf;
    if (endsWith(".dxf")) return TemplateFormat::Dxf;
    return std::nullopt;
}

std::optional<std::string> readDrawingPath(const std::string& option, const std::string& path,
                                           std::optional<std::string>& to, TemplateFormat& format) {
    const auto found = drawingFormat(path);
    if (!found) {
        return trf("--%s=%s: il nome del file finisce in .pdf, .svg o .dxf (oppure - per l'SVG sullo standard output)",
                   {option, path});
    }
    // Format and path are set together and only after the ending is recognised, so a stored path
    // has the format that belongs to it. An empty path has no ending and is refused above.
    format = *found;
    to = path;
    return std::nullopt;
}

std::optional<std::string> readYear(const std::string& text, CommandRequest& r) {
    int year = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), year);
    // from_chars stops at the first character that isn't part of the number, so "19a5" reads as 19
    // and is caught by the test on end. The length alone wouldn't do: "-999" and "0999" have four
    // characters and fail on the range instead.
    if (text.size() != 4 || error != std::errc() || end != text.data() + text.size() || year < firstYear ||
        year > lastYear) {
        return trf("--year=%s: l'anno ha quattro cifre, da %s a %s",
                   {text, std::to_string(firstYear), std::to_string(lastYear)});
    }
    r.year = year;
    return std::nullopt;
}

std::optional<std::string> readDateLines(const std::string& text, CommandRequest& r) {
    if (text == "solstices") r.dateLines = DateLineSet::Solstices;
    else if (text == "signs") r.dateLines = DateLineSet::Signs;
    else if (text == "months") r.dateLines = DateLineSet::Months;
    else return trf("--date-lines=%s: le linee diurne sono solstices, signs o months", {text});
    return std::nullopt;
}

std::optional<std::string> readAnalemmasPath(const std::string& path, CommandRequest& r) {
    // Only an empty name is refused. The CSV outputs have one format, so their ending isn't looked
    // at, and "-" passes like any other name.
    if (path.empty()) return trf("--%s: manca il nome del file", {"analemmas"});
    r.analemmasPath = path;
    return std::nullopt;
}

std::optional<std::string> readTablePath(const std::string& path, CommandRequest& r) {
    if (path.empty()) return trf("--%s: manca il nome del file", {"table"});
    r.tablePath = path;
    return std::nullopt;
}

// --- The hours counted: --hours and --hours-table ---------------------------

// A comma-separated list of modern, italic, babylonian and temporary, each
// at most once, in the order given.
std::optional<std::string> readHours(const std::string& text, CommandRequest& r) {
    const std::string wrong = trf("--hours=%s: un elenco separato da virgole di modern, italic, babylonian e temporary, "
                                  "ciascuno una volta sola", {text});
    std::vector<HourSystem> systems;
    for (const std::string& name : fieldsOf(text, ',')) {
        const std::optional<HourSystem> system = hourSystemNamed(name);
        // An unknown name is caught first, so system is dereferenced only when it holds a value;
        // the second test refuses a system already in the list.
        if (!system || draws(systems, *system)) return wrong;
        systems.push_back(*system);
    }
    // The list replaces the default rather than adding to it: --hours=italic alone leaves the
    // modern hours out. It is stored only when every name was accepted.
    r.hourSystems = std::move(systems);
    return std::nullopt;
}

std::optional<std::string> readHoursTablePath(const std::string& path, CommandRequest& r) {
    // Whether --hours names a historic system can't be judged here, as that option may come later.
    // readCommand checks it at the end.
    if (path.empty()) return trf("--%s: manca il nome del file", {"hours-table"});
    r.hoursTablePath = path;
    return std::nullopt;
}

bool anyHistoric(const std::vector<HourSystem>& systems) {
    return std::any_of(systems.begin(), systems.end(), isHistoric);
}

std::optional<std::string> readShadowOption(const std::string& text, CommandRequest& r) {
    // Readings are numbered from 1 in the order given: with two already stored, this one is number
    // 3.
    auto reading = readShadow(text, static_cast<int>(r.shadows.size()) + 1);
    if (auto* refused = std::get_if<std::string>(&reading)) return *refused;
    // Text and reading are added together, and only for an accepted reading, so the same index in
    // both lists means the same --shadow.
    r.shadowTexts.push_back(text);
    r.shadows.push_back(std::get<ShadowReading>(reading));
    return std::nullopt;
}

// The board is a sheet to print: PDF or SVG.
std::optional<std::string> readBoardPath(const std::string& path, CommandRequest& r) {
    const auto format = drawingFormat(path);
    // The ending is recognised by the same function as for the templates, so DXF has to be
    // excluded here.
    if (!format || *format == TemplateFormat::Dxf) {
        return trf("--%s=%s: il nome del file finisce in .pdf o in .svg (oppure - per l'SVG sullo standard output)",
                   {"shadow-board", path});
    }
    r.boardFormat = *format;
    r.boardPath = path;
    return std::nullopt;
}

// The nail of the board, in mm.
constexpr float shortestNailMm = 5, longestNailMm = 500;

std::optional<std::string> readNail(const std::string& text, CommandRequest& r) {
    const std::optional<float> value = plainDecimal(text);
    // Both limits are inclusive: 5 and 500 pass, 4.9 doesn't. The message writes the same limits
    // as text, so they must change with the constants.
    if (!value || !(*value >= shortestNailMm && *value <= longestNailMm)) {
        return trf("--nail=%s: la lunghezza del chiodo è in mm, da 5 a 500", {text});
    }
    r.nailMm = *value;
    return std::nullopt;
}

// Each name leads to one reader, and the order of the tests doesn't matter because the names
// differ. A name that nothing matches falls to the last else and is reported as unknown.
std::optional<std::string> readOne(const GivenOption& o, CommandRequest& r) {
    if (o.name == "hours") return readHours(o.value, r);
    if (o.name == "hours-table") return readHoursTablePath(o.value, r);
    for (const ValueOption& v : valueOptions) {
        if (o.name == v.name) return readValue(v, o.value, r.entered);
    }
    if (o.name == "template") return readDrawingPath(o.name, o.value, r.templatePath, r.templateFormat);
    if (o.name == "gnomon-template") return readDrawingPath(o.name, o.value, r.gnomonPath, r.gnomonFormat);
    if (o.name == "equation-of-time") {
        if (o.value.empty()) return trf("--%s: manca il nome del file", {"equation-of-time"});
        r.equationOfTimePath = o.value;
        return std::nullopt;
    }
    if (o.name == "table") return readTablePath(o.value, r);
    if (o.name == "step") return readStep(o.value, r);
    if (o.name == "paper") return readPaper(o.value, r);
    if (o.name == "area") return readArea(o.value, r);
    if (o.name == "year") return readYear(o.value, r);
    if (o.name == "date-lines") return readDateLines(o.value, r);
    if (o.name == "analemmas") return readAnalemmasPath(o.value, r);
    if (o.name == "shadow") return readShadowOption(o.value, r);
    if (o.name == "shadow-board") return readBoardPath(o.value, r);
    if (o.name == "nail") return readNail(o.value, r);
    // The options without a value end the chain, and their value isn't looked at. An option with a
    // reader of its own must return before this point, or it would be reported as unknown.
    if (o.name == "landscape") r.paper.landscape = true;
    else if (o.name == "mean-time") r.meanTime = true;
    else if (o.name == "summer-time") r.summerTime = true;
    else if (o.name == "help") r.action = CommandAction::Help;
    else if (o.name == "version") r.action = CommandAction::Version;
    else return trf("opzione sconosciuta: --%s", {o.name});
    return std::nullopt;
}

// A reading run takes the site and its readings; the board, the paper.
std::optional<std::string> readWallMeasure(const std::map<std::string, int>& seen, CommandRequest& r) {
    // Works on the names seen rather than on the values, which readOne has already checked. When
    // neither --shadow nor --shadow-board was given it returns without a message and leaves the
    // action Interactive, which tells readCommand to go on.
    const bool readings = seen.contains("shadow"), board = seen.contains("shadow-board");
    if (readings && board) return std::string(tr("--shadow e --shadow-board non si usano insieme"));
    if (seen.contains("nail") && !board) return std::string(tr("--nail serve solo con --shadow-board"));
    if (!readings && !board) return std::nullopt;
    // A list of what is allowed, so an option added to the program later is refused in these two
    // runs until it is named here.
    const std::vector<std::string> allowed =
        readings ? std::vector<std::string>{"shadow", "latitude", "longitude", "zone"}
                 : std::vector<std::string>{"shadow-board", "nail", "paper", "landscape"};
    // The map is sorted by name, so the first refused option alphabetically is reported, not the
    // first typed: with --template and --gnomon beside --shadow, the message names --gnomon.
    for (const auto& [name, count] : seen) {
        if (std::find(allowed.begin(), allowed.end(), name) != allowed.end()) continue;
        if (readings) return trf("--%s non si usa con --shadow: le letture vogliono solo --latitude, --longitude e --zone", {name});
        return trf("--%s non si usa con --shadow-board: la tavoletta non dipende dal luogo né dalla parete", {name});
    }
    if (readings) {
        // All missing names are gathered into one message: --shadow with only --latitude reports
        // "--longitude, --zone".
        std::string missing;
        for (const char* name : {"latitude", "longitude", "zone"}) {
            if (!seen.contains(name)) missing += std::string(missing.empty() ? "" : ", ") + "--" + name;
        }
        if (!missing.empty()) return trf("--shadow vuole anche: %s", {missing});
    }
    r.action = readings ? CommandAction::Readings : CommandAction::Board;
    return std::nullopt;
}

}  // namespace

std::optional<float> plainDecimal(const std::string& text) {
    // The form is tested before parseEntry sees the text. An empty result thus means either that
    // the text isn't a plain decimal or that the entry refused the number.
    if (!isPlainDecimal(text)) return std::nullopt;
    return parseEntry(text).value;
}

std::optional<std::string> sameFileOutputs(const CommandRequest& r,
                                           const std::function<bool(const std::string&, const std::string&)>& same) {
    // The pairs point into r and copy nothing, so they are valid only during this call. An output
    // added to the request must be listed here as well to be compared.
    const std::pair<const char*, const std::optional<std::string>*> paths[] = {
        {"--template", &r.templatePath}, {"--table", &r.tablePath}, {"--analemmas", &r.analemmasPath},
        {"--gnomon-template", &r.gnomonPath}, {"--equation-of-time", &r.equationOfTimePath},
        {"--hours-table", &r.hoursTablePath}};
    for (std::size_t i = 0; i < std::size(paths); ++i) {
        // Starting at i + 1 compares each pair once and no output with itself: 15 pairs for the 6
        // outputs.
        for (std::size_t j = i + 1; j < std::size(paths); ++j) {
            const auto &a = *paths[i].second, &b = *paths[j].second;
            // same is called only when both outputs were asked for. With readCommand's comparison
            // of names, --template=- and --table=- clash, so two outputs can't share standard
            // output.
            if (a && b && same(*a, *b)) {
                return trf("%s e %s non possono scrivere lo stesso file", {paths[i].first, paths[j].first});
            }
        }
    }
    return std::nullopt;
}

CommandReading readCommand(const std::vector<GivenOption>& given) {
    CommandRequest r;
    std::map<std::string, int> seen;
    // Repeats are looked for in a pass of their own, before any value is read, so a repeated
    // option is reported even when an earlier one has a bad value. The count is tested at exactly
    // 2 because the function returns there.
    for (const GivenOption& o : given) {
        // Only the readings come many at a time.
        if (++seen[o.name] == 2 && o.name != "shadow") return {std::nullopt, trf("l'opzione --%s è data due volte", {o.name})};
    }
    for (const GivenOption& o : given) {
        if (auto error = readOne(o, r)) return {std::nullopt, *error};
    }
    // Help and version return only after every option has been read: --help with --step=7 still
    // gives the error for the step. When both are given, the later one wins.
    if (r.action != CommandAction::Interactive) return {r, ""};
    if (auto error = readWallMeasure(seen, r)) return {std::nullopt, *error};
    if (r.action != CommandAction::Interactive) return {r, ""};
    int values = 0;
    std::string missing;
    for (const ValueOption& v : valueOptions) {
        if (seen.contains(v.name)) ++values;
        else missing += std::string(missing.empty() ? "" : ", ") + "--" + v.name;
    }
    // Either none or all five values are accepted. With only --latitude and --longitude the
    // message lists --azimuth, --gnomon, --zone.
    if (values != 0 && !missing.empty()) return {std::nullopt, trf("mancano i valori: %s", {missing})};
    if (auto clash = sameFileOutputs(r, [](const std::string& a, const std::string& b) { return a == b; })) {
        return {std::nullopt, *clash};
    }
    if (!r.wantsFiles()) {
        for (const char* name : templateOnlyOptions) {
            if (seen.contains(name)) {
                return {std::nullopt, trf("--%s serve solo con un file da scrivere (--template, --table, --analemmas, "
                                          "--gnomon-template, --equation-of-time, --hours-table)", {name})};
            }
        }
    }
    // Needs the finished list of systems. Without --hours it holds only Modern, so --hours-table
    // alone is refused.
    if (r.hoursTablePath && !anyHistoric(r.hourSystems)) {
        return {std::nullopt, tr("--hours-table serve con --hours che nomini italic, babylonian o temporary")};
    }
    // Five values make a Job even with no file named; with none the action stays Interactive, and
    // any named files stay in the request.
    if (values != 0) r.action = CommandAction::Job;
    return {r, ""};
}

}  // namespace meridiana
