#pragma once
// What the command line asks for, read from its options: the interactive
// program, the help, the version, or a template and a table for five
// values. Every check of a value is here; the arguments themselves are
// split by the platform (getopt_long), which hands over each option by its
// long name with the text of its value.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/shadow_readings.hpp"
#include "core/ascii_text.hpp"
#include "drawing/drawing.hpp"
#include "drawing/drawing.hpp"
#include "drawing/hour_systems.hpp"
#include "drawing/paper.hpp"
#include "drawing/template_options.hpp"
#include "geometry/dial_state.hpp"

namespace meridiana {

struct GivenOption {
    std::string name;   // the long name without dashes: "latitude", "template", ...
    std::string value;  // "" for an option without a value
};

enum class CommandAction {
    Interactive,  // the screens; files, if named, at the run's normal end
    Help,
    Version,
    Job,          // the five values given: no screens
    Readings,     // shadow readings: the wall's azimuth
    Board,        // the board for the shadow readings
};

enum class TemplateFormat { Svg, Pdf, Dxf };

struct CommandRequest {
    CommandAction action = CommandAction::Interactive;
    EnteredValues entered;  // the five values, for a Job
    std::optional<std::string> templatePath, tablePath, analemmasPath;  // "-" for standard output
    std::optional<std::string> hoursTablePath;  // the historic hours' CSV
    TemplateFormat templateFormat = TemplateFormat::Svg;
    int stepMinutes = 60;
    std::optional<WallArea> area;  // absent: the screen picture's frame
    PaperLayout paper;
    bool meanTime = false;
    std::optional<int> year;  // absent: the current year, which the platform fills in
    DateLineSet dateLines = DateLineSet::Solstices;
    std::vector<HourSystem> hourSystems{HourSystem::Modern};  // as --hours lists them
    // The wall measured by a nail's shadow: the readings as given and as
    // read, and the board to take them on.
    std::vector<std::string> shadowTexts;
    std::vector<ShadowReading> shadows;
    std::optional<std::string> boardPath;
    TemplateFormat boardFormat = TemplateFormat::Svg;
    float nailMm = 50;
    // The gnomon sheet alone (--gnomon-template), in the format of its name;
    // the equation of time's CSV (--equation-of-time); the hour lines
    // numbered a second time for summer time (--summer-time).
    std::optional<std::string> gnomonPath, equationOfTimePath;
    TemplateFormat gnomonFormat = TemplateFormat::Svg;
    bool summerTime = false;
    bool wantsFiles() const {
        return templatePath || tablePath || analemmasPath || gnomonPath || equationOfTimePath || hoursTablePath;
    }
};

// A request, or the message of a usage or value error (usageExitStatus).
struct CommandReading {
    std::optional<CommandRequest> request;
    std::string error;
};

CommandReading readCommand(const std::vector<GivenOption>& given);

// The message for two of the request's outputs that are one file by same()
// (readCommand compares the names; the platform also where they lead).
std::optional<std::string> sameFileOutputs(const CommandRequest& r,
                                           const std::function<bool(const std::string&, const std::string&)>& same);

// A number as the entry reads it (through a double, rounded to the nearest
// single), but only a plain decimal in the C locale: an optional sign,
// digits with at most one point, an optional exponent. Nothing else, not
// even a blank.
std::optional<float> plainDecimal(const std::string& text);

// The texts the command line prints, each ending in a line end, in the
// user's language (core/translation.hpp) and the terminal's characters.
std::string helpText(Charset charset);
std::string versionText();
std::string usageHint();  // one line pointing to --help

}  // namespace meridiana
