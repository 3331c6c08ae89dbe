/*
 * Turns a parsed request and the entered values into named byte strings in memory, then hands the
 * whole set to JobOutputs in one call. runTemplateJob calls filesOf, which derives the dial's
 * state and passes it to one maker for each output asked for; the makers build a drawing or a
 * table and encode it. Since all the making comes before writeAll, a fault in the geometry or a
 * failed PDF leaves no file behind. Each failure caught or returned here becomes one translated
 * line for reportError and the error exit status.
 */
#include "app/template_job.hpp"

#include <stdexcept>
#include <utility>
#include <vector>

#include "console/error_stop.hpp"
#include "core/exit_status.hpp"
#include "core/fault.hpp"
#include "core/translation.hpp"
#include "drawing/analemmas.hpp"
#include "drawing/csv_writer.hpp"
#include "drawing/default_area.hpp"
#include "drawing/dial_angles.hpp"
#include "drawing/dxf_writer.hpp"
#include "drawing/equation_of_time.hpp"
#include "drawing/gnomon_sheet.hpp"
#include "drawing/historic_template.hpp"
#include "drawing/shadow_board.hpp"
#include "drawing/svg_writer.hpp"
#include "drawing/table_points.hpp"
#include "drawing/template_builder.hpp"
#include "drawing/title_block.hpp"
#include "geometry/dial_geometry.hpp"

namespace meridiana {

namespace {

// The entered values with their derived angles; every other variable is
// set by the operation that reads it.
DialState derivedFrom(const EnteredValues& entered) {
    DialState s = calculationOf(entered);
    deriveAngles(s);
    return s;
}

// The year of a request that names none and whose caller could not tell the
// current one.
constexpr int fallbackYear = 2000;

// The request's options, the area aside.
TemplateOptions requestOptions(const CommandRequest& r) {
    // The area keeps its default, so outputs that draw no wall (the angle lines, the analemma
    // table, the equation of time, the historic hours) can use these options without working one
    // out.
    TemplateOptions options;
    options.stepMinutes = r.stepMinutes;
    options.meanTime = r.meanTime;
    // Outputs that need a year take it from here, so one run agrees with itself: with none named,
    // the template and the tables all use 2000.
    options.year = r.year.value_or(fallbackYear);
    options.dateLines = r.dateLines;
    options.summerTime = r.summerTime;
    options.hourSystems = r.hourSystems;
    return options;
}

// With the area drawn: the one asked for, or the whole lit dial.
TemplateOptions templateOptionsOf(const CommandRequest& r, const DialState& s) {
    TemplateOptions options = requestOptions(r);
    // defaultArea reads the options too, so the other fields must be filled in before this call.
    options.area = r.area ? *r.area : defaultArea(s, options);
    return options;
}

// The gnomon's plate for the template's area.
Drawing gnomonSheetOf(const CommandRequest& r, DialState s) {
    // s is this function's own copy, so nothing done to it while the angles are worked out reaches
    // the caller's state.
    const DialAngles angles = dialAngles(s);
    // The area comes from the same function as the template's, so the plate matches the template
    // even when only the gnomon is asked for.
    return gnomonSheet(gnomonShape(s, angles, templateOptionsOf(r, s).area));
}

// The template; the PDF and the DXF carry the gnomon sheet too.
std::string templateBytes(const CommandRequest& r, const DialState& s, JobOutputs& outputs) {
    const Drawing drawing = buildTemplate(s, templateOptionsOf(r, s));
    switch (r.templateFormat) {
        // With no default label a compiler can warn of a format left out; Svg leaves the switch
        // for the return at the end.
        case TemplateFormat::Svg: break;
        case TemplateFormat::Pdf: {
            const Drawing sheet = gnomonSheetOf(r, s);
            // The sheet is a local passed by address, so renderPdf may use it only during the
            // call.
            return outputs.renderPdf(drawing, r.paper, &sheet);
        }
        case TemplateFormat::Dxf: {
            const Drawing sheet = gnomonSheetOf(r, s);
            return templateDxf(drawing, &sheet);
        }
    }
    return templateSvg(drawing);
}

// The plate as a file of its own, in gnomonFormat, which is independent of templateFormat. Here it
// is the main drawing, so the PDF gets no second sheet.
std::string gnomonBytes(const CommandRequest& r, const DialState& s, JobOutputs& outputs) {
    const Drawing sheet = gnomonSheetOf(r, s);
    switch (r.gnomonFormat) {
        case TemplateFormat::Svg: break;
        case TemplateFormat::Pdf: return outputs.renderPdf(sheet, r.paper, nullptr);
        case TemplateFormat::Dxf: return gnomonSheetDxf(sheet);
    }
    return gnomonSheetSvg(sheet);
}

std::string anglesText(DialState s, const CommandRequest& r) {
    const DialAngles angles = dialAngles(s);
    std::string text;
    for (const std::string& line : titleLines(s, angles, requestOptions(r))) text += line + "\n";
    return text;
}

std::string boardBytes(const CommandRequest& r, JobOutputs& outputs) {
    // The same paper must size the board and lay out the page. The format also decides where the
    // bars go: in the sheet's margins for the PDF, on the board itself for the SVG.
    if (r.boardFormat == TemplateFormat::Pdf) {
        return outputs.renderPdf(shadowBoard(r.nailMm, r.paper, BoardBars::InSheetMargins), r.paper, nullptr);
    }
    return shadowBoardSvg(shadowBoard(r.nailMm, r.paper, BoardBars::OnBoard));
}

// Every file's bytes, before any is written.
std::vector<OutputFile> filesOf(const CommandRequest& r, const EnteredValues& entered, JobOutputs& outputs) {
    std::vector<OutputFile> files;
    // The shadow board is drawn before the wall is known: it alone.
    if (r.boardPath) {
        // Returning here leaves the entered values unread and skips any other output the request
        // names.
        files.push_back({*r.boardPath, boardBytes(r, outputs)});
        return files;
    }
    // Shared as const by the makers below, so no output can alter the next one's input. A throw
    // from any of them discards the files gathered so far.
    const DialState s = derivedFrom(entered);
    if (r.templatePath) files.push_back({*r.templatePath, templateBytes(r, s, outputs)});
    if (r.tablePath) files.push_back({*r.tablePath, tableCsv(tablePoints(s, r.stepMinutes))});
    if (r.analemmasPath) {
        files.push_back({*r.analemmasPath, analemmaCsv(analemmaPoints(s, requestOptions(r).year, r.stepMinutes))});
    }
    if (r.gnomonPath) files.push_back({*r.gnomonPath, gnomonBytes(r, s, outputs)});
    if (r.equationOfTimePath) {
        files.push_back({*r.equationOfTimePath, equationOfTimeCsv(yearCorrections(requestOptions(r).year, s.timeZone))});
    }
    if (r.hoursTablePath) {
        const TemplateOptions options = requestOptions(r);
        // This table starts from a fresh calculationOf(entered), not from s, so wallSiteOf gets a
        // state deriveAngles has not touched.
        files.push_back({*r.hoursTablePath,
                         historicHoursCsv(historicTable(wallSiteOf(calculationOf(entered)), options.hourSystems, solsticeSpan(options.year)))});
    }
    // The report travels as a file named "-", so it takes the same writeAll path as the rest. Only
    // this text goes through forTerminal.
    if (!r.wantsFiles()) files.push_back({"-", outputs.forTerminal(anglesText(s, r))});
    return files;
}

std::string quotedList(const std::vector<std::string>& paths) {
    std::string list;
    // The separator depends on whether anything is in the list yet: a.svg and b.csv give 'a.svg',
    // 'b.csv', and no paths give an empty string.
    for (const std::string& path : paths) list += (list.empty() ? "'" : ", '") + path + "'";
    return list;
}

// What the failure left: nothing new, or (past a rename) which files are.
std::string outcomeOf(const OutputsFailure& failure) {
    // With nothing written, the notWritten paths are not listed.
    if (failure.written.empty()) return tr("; nessun file scritto");
    return trf("; già scritti: %s; non scritti: %s", {quotedList(failure.written), quotedList(failure.notWritten)});
}

}  // namespace

std::string writeFailureLine(const OutputsFailure& failure) {
    // outcomeOf's text brings its own leading "; ", so the two parts join directly.
    return trf("meridiana: impossibile scrivere %s", {failure.reason}) + outcomeOf(failure);
}

int runTemplateJob(const CommandRequest& request, const EnteredValues& entered, JobOutputs& outputs) {
    std::vector<OutputFile> files;
    try {
        files = filesOf(request, entered, outputs);
    } catch (const Fault& fault) {
        // A Fault carries only a number here; errorMessage turns it into text, which is translated
        // before it goes into the line.
        outputs.reportError(trf("meridiana: errore nel calcolo: %s; nessun file scritto",
                                {tr(errorMessage(fault.errorNumber).data())}));
        return errorExitStatus;
    } catch (const std::runtime_error& e) {
        // This is the failure renderPdf declares; its own text is shown untranslated.
        outputs.reportError(trf("meridiana: PDF non creato: %s; nessun file scritto", {e.what()}));
        return errorExitStatus;
    }
    // An empty optional means success; a value says why the write failed and what is already in
    // place.
    if (const auto failure = outputs.writeAll(files)) {
        outputs.reportError(writeFailureLine(*failure));
        return errorExitStatus;
    }
    return successExitStatus;
}

}  // namespace meridiana
